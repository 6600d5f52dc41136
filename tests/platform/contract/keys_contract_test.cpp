/*
 * Sends single keys to controls of the shown form and checks what its listener hears. Enter acts
 * on the control that gets the key, while Escape becomes a request to the window. The keys only
 * report: rows stay in the list and the window stays visible, because acting on them is left to
 * the listener.
 */
#include "contract/contract_templates.hpp"
#include "contract/platform_contract.hpp"
#include "contract/row_helpers.hpp"

namespace sortiecraft::contract {
namespace {

using KeyHeards = std::vector<Notification>;

TEST_P(PlatformContract, EnterOpensTheSelectedListRowAndDeleteIsReportedWithTheRowKept) {
    platform::ListBox& list = form().listBox(IDC_SORTED_LIST);
    Fill(list, {"Red 1", "Red 2", "Red 3"});
    form().show();

    driver().pressKey(form(), IDC_SORTED_LIST, Key::Enter);
    EXPECT_EQ(heard(), KeyHeards{}) << "with no row selected there is nothing to open";

    // Selecting from the program raises nothing, so the entry heard after Enter is the opening
    // alone.
    list.setSelection(1);
    driver().pressKey(form(), IDC_SORTED_LIST, Key::Enter);
    EXPECT_EQ(heard(), (KeyHeards{{Heard::DoubleClicked, IDC_SORTED_LIST, 1}}));

    forget();
    driver().pressKey(form(), IDC_SORTED_LIST, Key::Delete);
    EXPECT_EQ(heard(), (KeyHeards{{Heard::DeletePressed, IDC_SORTED_LIST, 1}}));
    EXPECT_EQ(list.rowCount(), 3) << "deleting is the listener's to decide";
    EXPECT_TRUE(form().isVisible()) << "Enter is the list's, not the window's";
}

TEST_P(PlatformContract, EnterPressesThePushButtonWithTheFocus) {
    form().show();
    // Enter on the plain button must not go to the default one: one click is expected, with the id
    // of the button that got the key.
    for (const int id : {IDC_PUSH_BUTTON, IDC_DEFAULT_BUTTON}) {
        SCOPED_TRACE(id);
        forget();
        driver().pressKey(form(), id, Key::Enter);
        EXPECT_EQ(heard(), (KeyHeards{{Heard::Clicked, id, NO_STATE}}));
    }
}

// Escape asks a top-level window to close, as its close box does, wherever the focus is in it;
// the window stays until its listener hides it.
TEST_P(PlatformContract, EscapeAsksATopLevelWindowToCloseFromAnyOfItsControls) {
    Fill(form().listBox(IDC_SORTED_LIST), {"Red 1"});
    form().show();
    for (const int id : {IDC_LIMITED_EDIT, IDC_NOTES_EDIT, IDC_SELECTOR, IDC_SORTED_LIST,
                         IDC_CHECK_BOX, IDC_PUSH_BUTTON}) {
        SCOPED_TRACE(id);
        forget();
        driver().pressKey(form(), id, Key::Escape);
        // The request concerns the window, so its id is NO_ID whichever control had the key.
        EXPECT_EQ(heard(), (KeyHeards{{Heard::CloseRequested, resources::NO_ID, NO_STATE}}));
        EXPECT_TRUE(form().isVisible());
    }
}

} // namespace
} // namespace sortiecraft::contract
