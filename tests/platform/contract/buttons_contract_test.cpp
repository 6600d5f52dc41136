/*
 * Checks how buttons change state and what the window's listener hears of it, on every backend the
 * suite is instantiated with. A test acts either as the user, through the driver, or as the
 * program, through the form's own controls, and then compares the states read back and the exact
 * list of notifications.
 */
#include "contract/contract_templates.hpp"
#include "contract/platform_contract.hpp"

#include <array>

namespace sortiecraft::contract {
namespace {

using Heards = std::vector<Notification>;

// RadioStates returns its flags in this order, and the expected arrays below rely on it.
constexpr std::array RADIOS{IDC_FIRST_PAIR_A, IDC_FIRST_PAIR_B, IDC_SECOND_PAIR_A,
                            IDC_SECOND_PAIR_B};

std::array<bool, 4> RadioStates(platform::Window& window) {
    std::array<bool, 4> states{};
    for (std::size_t i = 0; i < RADIOS.size(); ++i) {
        states[i] = window.button(RADIOS[i]).isChecked();
    }
    return states;
}

TEST_P(PlatformContract, ClickingARadioButtonSwitchesOnlyItsOwnPair) {
    struct Case {
        int clicked;
        std::array<bool, 4> checked; // first pair A, B; second pair A, B
    };
    // Each case starts with both pairs on their A button.
    constexpr Case cases[] = {
        {IDC_FIRST_PAIR_B, {false, true, true, false}},
        {IDC_SECOND_PAIR_B, {true, false, false, true}},
        {IDC_FIRST_PAIR_A, {true, false, true, false}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.clicked);
        for (const int id : RADIOS) {
            // Checking from the program leaves the partner alone, so the B buttons have to be
            // cleared explicitly; otherwise the previous case's click would carry over.
            form().button(id).setChecked(id == IDC_FIRST_PAIR_A || id == IDC_SECOND_PAIR_A);
        }
        // Drops what was heard so far, so that the comparison below sees the click alone.
        forget();
        driver().click(form(), c.clicked);
        EXPECT_EQ(RadioStates(form()), c.checked);
        // The state is the one after the click. In the last case the button was checked already,
        // and the click is still reported with 1.
        EXPECT_EQ(heard(), (Heards{{Heard::Clicked, c.clicked, 1}}));
    }
}

TEST_P(PlatformContract, CheckingFromTheProgramChangesOnlyThatButton) {
    form().button(IDC_FIRST_PAIR_A).setChecked(true);
    form().button(IDC_FIRST_PAIR_B).setChecked(true);
    EXPECT_EQ(RadioStates(form()), (std::array{true, true, false, false}));

    // Clearing A must not touch B either, so the pair goes from true, true to false, true.
    form().button(IDC_FIRST_PAIR_A).setChecked(false);
    EXPECT_EQ(RadioStates(form()), (std::array{false, true, false, false}));
}

TEST_P(PlatformContract, ClickingACheckBoxTogglesItAndAPushButtonOnlyNotifies) {
    driver().click(form(), IDC_CHECK_BOX);
    driver().click(form(), IDC_CHECK_BOX);
    driver().click(form(), IDC_PUSH_BUTTON);
    driver().click(form(), IDC_DEFAULT_BUTTON);

    // The box starts clear, so its two clicks report 1 and then 0. Push buttons have nothing to
    // toggle and report NO_STATE.
    EXPECT_EQ(heard(), (Heards{{Heard::Clicked, IDC_CHECK_BOX, 1},
                               {Heard::Clicked, IDC_CHECK_BOX, 0},
                               {Heard::Clicked, IDC_PUSH_BUTTON, NO_STATE},
                               {Heard::Clicked, IDC_DEFAULT_BUTTON, NO_STATE}}));
}

// The program greys controls and gives them back, whatever their kind.
TEST_P(PlatformContract, ControlsAreGreyedAndGivenBackByTheProgram) {
    for (const int id : {IDC_NOTES_EDIT, IDC_SELECTOR, IDC_CHECK_BOX, IDC_PUSH_BUTTON}) {
        SCOPED_TRACE(id);
        EXPECT_TRUE(driver().isEnabled(form(), id));
        form().setEnabled(id, false);
        EXPECT_FALSE(driver().isEnabled(form(), id));
        form().setEnabled(id, true);
        EXPECT_TRUE(driver().isEnabled(form(), id));
    }
}

} // namespace
} // namespace sortiecraft::contract
