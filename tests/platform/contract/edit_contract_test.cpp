/*
 * Checks how an edit treats text from two sources: the program, through setText, and the user,
 * through the driver's keystrokes. The length limit and the digits-only style filter what is
 * typed, while text set by the program is kept whole and reads back unchanged. The last case
 * compares the recorder's list as well, and clears it after each set-up so that it holds the
 * typing alone.
 */
#include "contract/contract_templates.hpp"
#include "contract/platform_contract.hpp"

#include <cstddef>
#include <string>
#include <vector>

namespace sortiecraft::contract {
namespace {

TEST_P(PlatformContract, ALimitBindsTypingButNotTheProgram) {
    platform::Edit& edit = form().edit(IDC_LIMITED_EDIT);
    edit.setLimit(5);

    // Twelve characters against a limit of 5 must all be kept; the x typed next then finds no room
    // and is dropped.
    edit.setText("Red Squadron");
    EXPECT_EQ(edit.text(), "Red Squadron");
    driver().type(form(), IDC_LIMITED_EDIT, "x");
    EXPECT_EQ(edit.text(), "Red Squadron");

    edit.setText("Red");
    // Red leaves room for two more characters, so of dish only d and i are taken.
    driver().type(form(), IDC_LIMITED_EDIT, "dish");
    EXPECT_EQ(edit.text(), "Reddi");
}

TEST_P(PlatformContract, ADigitsOnlyEditRefusesOtherTypedCharacters) {
    struct Case {
        const char* typed;
        const char* kept;
    };
    constexpr Case cases[] = {
        {"2024", "2024"}, {"12a3-4 5", "12345"}, {"-7", "7"}, {"3.5", "35"}, {"x", ""},
    };
    platform::Edit& edit = form().edit(IDC_DIGITS_EDIT);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        // Typing adds to what the edit already holds, so each case has to start from an empty one.
        edit.setText("");
        driver().type(form(), IDC_DIGITS_EDIT, c.typed);
        EXPECT_EQ(edit.text(), c.kept);
    }
    // The style judges keystrokes only.
    edit.setText("-12 ships");
    EXPECT_EQ(edit.text(), "-12 ships");
}

TEST_P(PlatformContract, TextPutInByTheProgramReadsBackExactly) {
    EXPECT_EQ(form().staticText(IDC_STATUS_TEXT).text(), STATUS_TEMPLATE_TEXT);

    struct Case {
        int id;
        bool isEdit;
        std::string text;
    };
    const Case cases[] = {
        {IDC_LIMITED_EDIT, true, "Alpha Wing"},
        {IDC_NOTES_EDIT, true, "First line\r\nSecond line\r\n"},
        {IDC_NOTES_EDIT, true, ""},
        // Every byte a mission text holds is a character the edit can hold.
        {IDC_NOTES_EDIT, true, "Caf\xE9 \x80 \x9F \xFF"},
        {IDC_STATUS_TEXT, false, "Flight Groups: 12"},
        {IDC_STATUS_TEXT, false, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "control " << c.id << ", \"" << c.text << '"');
        if (c.isEdit) {
            form().edit(c.id).setText(c.text);
            EXPECT_EQ(form().edit(c.id).text(), c.text);
            // The bytes above 7F must not be reported as foreign either, since the edit can hold
            // them.
            EXPECT_EQ(form().edit(c.id).foreignCharacters(), "");
        } else {
            form().staticText(c.id).setText(c.text);
            EXPECT_EQ(form().staticText(c.id).text(), c.text);
        }
    }
}

TEST_P(PlatformContract, EachKeystrokeAnEditTakesIsHeardWithTheTextItLeftAndTheProgramsTextIsNot) {
    struct Case {
        int id;
        std::string shown; // put in by the program first
        const char* typed;
        const char* kept;
    };
    const Case cases[] = {
        {IDC_LIMITED_EDIT, "Red", "dish", "Reddish"},
        {IDC_NOTES_EDIT, "First line\r\n", "ab", "First line\r\nab"},
        {IDC_DIGITS_EDIT, "", "42", "42"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "control " << c.id << ", typed \"" << c.typed << '"');
        platform::Edit& edit = form().edit(c.id);
        edit.setText(c.shown);
        forget();
        driver().type(form(), c.id, c.typed);
        // The list built below expects one entry for each typed character, so a case that lost a
        // character stops here.
        ASSERT_EQ(edit.text(), c.kept);
        std::vector<Notification> expected;
        for (std::size_t typed = 1; typed <= std::string(c.typed).size(); ++typed) {
            // Each keystroke appends one character, and the recorder reads the length as it is
            // heard: dish typed after Red gives 4, 5, 6 and 7. A line break in the shown text
            // counts as two.
            expected.push_back({Heard::Edited, c.id, static_cast<int>(c.shown.size() + typed)});
        }
        EXPECT_EQ(heard(), expected);

        forget();
        edit.setText("Put in by the program");
        edit.setText("");
        EXPECT_EQ(heard(), std::vector<Notification>{});
    }
}

} // namespace
} // namespace sortiecraft::contract
