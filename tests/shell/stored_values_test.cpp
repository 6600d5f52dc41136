/*
 * Checks the way from an edit control into the mission and back, at the limits of what a field
 * holds. Three tables drive it: texts that are too long to type, numbers out of range, and texts
 * that must be refused. Their rows carry small functions that open a window, type, store or read
 * the stored value, so one loop serves different editors. Rows of a table share one program, so
 * each must leave it in a state the next can start from. The raw stored value and the text on
 * screen are checked separately, because either could be wrong alone.
 */
#include "model/global_goal_record.hpp"
#include "model/mission_file.hpp"
#include "model/team_record.hpp"
#include "model/text_field.hpp"
#include "shell/message_texts.hpp"
#include "shell_fixture.hpp"
#include "support/temporary_folder.hpp"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

// An edit never takes more than its field keeps, a number is held to its field's range and shown
// as stored, and a text the mission cannot hold is refused with a message naming what was left
// out: nothing the user typed is cut or dropped unseen.
namespace sortiecraft::shell {
namespace {

using namespace resources;

// Gives each test one flight group and one radio message, so that slot 0 of both lists can be
// edited.
class StoredValuesTest : public ShellTest {
  protected:
    StoredValuesTest() {
        addFlightGroups(1);
        addRadioMessages(1);
    }
    headless::HeadlessWindow& page(int templateId) { return desktop.window(templateId); }
    // Joins the message boxes shown so far, for the output of a failed check.
    std::string messages() {
        std::string texts;
        for (const auto& shown : desktop.shownMessages()) {
            texts += shown.text + "\n";
        }
        return texts;
    }
};

// Each text edit takes exactly the characters its store keeps, so a store never cuts one.
TEST_F(StoredValuesTest, TextEditsTakeWhatTheirFieldsKeep) {
    const struct {
        const char* what;
        int page;
        int control;
        // The number of characters the edit should take, which is also what the stored text should
        // keep.
        std::size_t length;
        // Empty for the description, whose page needs no editor opened first.
        std::function<void()> open;
        std::function<void()> store;
        std::function<std::string()> stored;
    } edits[] = {
        {"designation", GENERAL_PAGE, IDC_DESIGNATION, 18, [this] { editFlightGroup(0); },
         [this] { flightGroupEditor().userClick(IDC_EDITOR_DONE); },
         [this] { return ReadText(document().flightGroups[0].designation); }},
        {"primary cargo", GENERAL_PAGE, IDC_PRIMARY_CARGO, 18, [this] { editFlightGroup(0); },
         [this] { flightGroupEditor().userClick(IDC_EDITOR_DONE); },
         [this] { return ReadText(document().flightGroups[0].primaryCargo); }},
        {"order text", ORDERS_PAGE, IDC_ORDER_TEXT, 15, [this] { editFlightGroup(0); },
         [this] { flightGroupEditor().userClick(IDC_EDITOR_DONE); },
         [this] { return ReadText(document().flightGroups[0].orders[0].text); }},
        {"message name", RADIO_MESSAGE_EDITOR, IDC_MESSAGE_SHORT_DESCRIPTION, 13,
         [this] { editRadioMessage(0); }, [this] { messageEditor().userClick(IDC_MESSAGE_DONE); },
         [this] { return ReadText(message(0).shortDescription); }},
        {"message text", RADIO_MESSAGE_EDITOR, IDC_MESSAGE_TEXT, 62,
         [this] { editRadioMessage(0); }, [this] { messageEditor().userClick(IDC_MESSAGE_DONE); },
         [this] { return ReadText(message(0).text); }},
        {"IFF name", MISSION_SETTINGS_WINDOW, IDC_SETTINGS_IFF_NAME_FIRST + 3, 19,
         [this] { chooseMenu(ID_MISSION_SETTINGS); },
         [this] { page(MISSION_SETTINGS_WINDOW).userClick(IDC_SETTINGS_DONE); },
         [this] { return ReadText(document().sections.header.iffNames[3]); }},
        {"description", DESCRIPTION_PAGE, IDC_DESCRIPTION_TEXT, 999, [] {},
         [this] { descriptionPage().userClick(IDC_UPDATE_DESCRIPTION); },
         [this] { return DescriptionText(document()); }},
    };
    std::string typed;
    // Makes 1100 characters, more than the longest field's 999, so every row overflows. The
    // repeating letters also show where a cut fell: 13 characters are "abcdefghijabc".
    for (int i = 0; i < 110; ++i) {
        typed += "abcdefghij";
    }
    for (const auto& e : edits) {
        SCOPED_TRACE(e.what);
        e.open();
        page(e.page).userReplaceText(e.control, typed);
        const std::string kept = typed.substr(0, e.length);
        // Checked before storing, so that it is the edit that stops at the limit and not the store
        // that cuts the text.
        EXPECT_EQ(page(e.page).edit(e.control).text(), kept);
        e.store();
        EXPECT_EQ(e.stored(), kept);
    }
    // Only the description's update reports success; the other stores are silent. The count must
    // hold before the first message is read.
    ASSERT_EQ(desktop.shownMessages().size(), 1u);
    EXPECT_EQ(desktop.shownMessages()[0].text, DESCRIPTION_SAVED_MESSAGE);
}

// A number beyond what its field holds is stored as the nearest value it holds, never wrapped
// into another, and the edit shows what was stored as soon as it is.
TEST_F(StoredValuesTest, NumbersAreHeldToTheirFieldsAndShownAsStored) {
    // Each row pairs the raw stored number with the text shown for it. A waypoint unit is 1/160 of
    // the shown one: 32767 / 160 gives 204.79 and -32768 / 160 gives -204.80. Y is stored negated,
    // so 300 would be -48000, is held at -32768 and shows as 204.80. A goal bonus counts 250
    // points a unit, so its limit of 127 shows as 31750. A time limit of 62 seconds becomes 12
    // units of 5 and shows as 60. The delay of 99 is in range and passes unchanged.
    const struct {
        const char* what;
        int page;
        int control;
        const char* typed;
        std::function<int(const FlightGroup&)> stored;
        int expected;
        const char* shown;
    } numbers[] = {
        {"throttle 999", ORDERS_PAGE, IDC_ORDER_THROTTLE, "999",
         [](const FlightGroup& f) { return f.orders[0].throttle; }, 127, "127"},
        {"waypoint X 99999", WAYPOINTS_PAGE, WAYPOINT_ROWS[4].x, "99999",
         [](const FlightGroup& f) { return f.waypointX[4].get(); }, 32767, "204.79"},
        {"waypoint X -1e9", WAYPOINTS_PAGE, WAYPOINT_ROWS[4].x, "-1e9",
         [](const FlightGroup& f) { return f.waypointX[4].get(); }, -32768, "-204.80"},
        {"waypoint Y 300, which the file keeps negated", WAYPOINTS_PAGE, WAYPOINT_ROWS[5].y, "300",
         [](const FlightGroup& f) { return f.waypointY[5].get(); }, -32768, "204.80"},
        {"goal bonus 99999", GOALS_PAGE, IDC_GOAL_BONUS_POINTS, "99999",
         [](const FlightGroup& f) { return f.goals[0].bonusPoints; }, 127, "31750"},
        {"order delay 99", ORDERS_PAGE, IDC_ORDER_DELAY, "99",
         [](const FlightGroup& f) { return f.orders[0].delay; }, 99, "99"},
        // Speeds and time limits count units of 5, at most 255 of them.
        {"order speed 9999", ORDERS_PAGE, IDC_ORDER_SPEED, "9999",
         [](const FlightGroup& f) { return f.orders[0].speed; }, 255, "1275"},
        {"goal time limit 62 seconds", GOALS_PAGE, IDC_GOAL_TIME_LIMIT, "62",
         [](const FlightGroup& f) { return f.goals[0].timeLimit; }, 12, "60"},
    };
    // Opened once for the whole table; each row replaces a value while the editor stays on the
    // same record.
    editFlightGroup(0);
    for (const auto& n : numbers) {
        SCOPED_TRACE(n.what);
        page(n.page).userReplaceText(n.control, n.typed);
        // Opening a slot selector's list stores the record while the editor stays open.
        page(GOALS_PAGE).userPickRow(IDC_GOAL_SLOT, 0);
        EXPECT_EQ(n.stored(document().flightGroups[0]), n.expected);
        // The edit must have been rewritten from the record by now: a typed 99999 reads 204.79
        // though the editor was never closed.
        EXPECT_EQ(page(n.page).edit(n.control).text(), n.shown);
    }
}

// A text its field cannot hold whole is not stored at all: the message names the characters the
// mission cannot keep, or the part that would not fit, and says it was not stored. The text
// stays where it was typed, the editor open on it, and the command that would have taken it
// (Save, Quit) stops before writing or asking anything. Mended, the text goes in at the next save.
TEST_F(StoredValuesTest, TextsTheMissionCannotHoldAreRefusedAndNamed) {
    fixture::TemporaryFolder folder;
    const std::string path = folder.File("mine.tie");
    // Saving once first gives the mission a path, so later saves need no file dialog, and it
    // leaves a file whose bytes can be compared.
    desktop.answerNextFileDialog(path);
    chooseMenu(ID_SAVE_MISSION_AS);
    const struct {
        const char* what;
        int window; // that stays open
        // The page that holds the edit can differ from the window that must stay open: the
        // designation is on the General page inside the flight group editor.
        int page;
        int control;
        std::function<void()> type;
        int command;
        std::function<std::string()> stored;
        // A part the message must contain. In the last row 1000 letters "a" and "bc" make 1002
        // characters; 999 fit, which leaves the last "a" and "bc", so the message quotes "abc".
        const char* named;
    } texts[] = {
        {"characters beyond the code page in a designation", FLIGHT_GROUP_EDITOR, GENERAL_PAGE,
         IDC_DESIGNATION,
         [this] {
             editFlightGroup(0);
             page(GENERAL_PAGE).userReplaceText(IDC_DESIGNATION, "Caf\xE9 ");
             page(GENERAL_PAGE).userTypeForeign(IDC_DESIGNATION, "\xCE\x94\xF0\x9F\x98\x80");
             page(GENERAL_PAGE).userType(IDC_DESIGNATION, "x");
         },
         ID_SAVE_MISSION, [this] { return ReadText(document().flightGroups[0].designation); },
         "\"Caf\xC3\xA9 ??x\" was not stored: a mission cannot hold the characters shown as \"?\" "
         "(U+0394, U+1F600)"},
        {"characters beyond the code page in a message, on Quit", RADIO_MESSAGE_EDITOR,
         RADIO_MESSAGE_EDITOR, IDC_MESSAGE_TEXT,
         [this] {
             // Quit has to take the open editor's text before it can go on, so a refused text must
             // stop it as well.
             editRadioMessage(0);
             messageEditor().userReplaceText(IDC_MESSAGE_TEXT, "Go ");
             messageEditor().userTypeForeign(IDC_MESSAGE_TEXT, "\xE2\x86\x92");
         },
         ID_QUIT, [this] { return ReadText(message(0).text); }, "(U+2192)"},
        {"characters beyond the code page in an IFF name", MISSION_SETTINGS_WINDOW,
         MISSION_SETTINGS_WINDOW, IDC_SETTINGS_IFF_NAME_FIRST,
         [this] {
             chooseMenu(ID_MISSION_SETTINGS);
             page(MISSION_SETTINGS_WINDOW).userReplaceText(IDC_SETTINGS_IFF_NAME_FIRST, "Pirates ");
             page(MISSION_SETTINGS_WINDOW)
                 .userTypeForeign(IDC_SETTINGS_IFF_NAME_FIRST, "\xE2\x98\xA0");
         },
         ID_SAVE_MISSION, [this] { return ReadText(document().sections.header.iffNames[0]); },
         "(U+2620)"},
        {"characters beyond the code page in an end-of-mission message", TEAMS_WINDOW,
         TEAMS_WINDOW, IDC_TEAMS_END_MESSAGES[2],
         [this] {
             chooseMenu(ID_TEAMS);
             page(TEAMS_WINDOW).userReplaceText(IDC_TEAMS_END_MESSAGES[2], "Lost ");
             page(TEAMS_WINDOW).userTypeForeign(IDC_TEAMS_END_MESSAGES[2], "\xE2\x9C\x93");
         },
         ID_SAVE_MISSION,
         [this] {
             // The document keeps the teams as raw bytes, so they are viewed as a TeamRecord to
             // read the third end message, the one typed into above.
             const auto& team = *reinterpret_cast<const TeamRecord*>(
                 TeamBytes(document().sections, 0).data());
             return ReadText(team.endMessages[2]);
         },
         "(U+2713)"},
        {"characters beyond the code page in a global goal text", GLOBAL_GOALS_WINDOW,
         GLOBAL_GOALS_WINDOW, IDC_GLOBAL_GOAL_TEXTS[1][2],
         [this] {
             chooseMenu(ID_GLOBAL_GOALS);
             page(GLOBAL_GOALS_WINDOW).userReplaceText(IDC_GLOBAL_GOAL_TEXTS[1][2], "Gone ");
             page(GLOBAL_GOALS_WINDOW)
                 .userTypeForeign(IDC_GLOBAL_GOAL_TEXTS[1][2], "\xE2\x9C\x97");
         },
         ID_SAVE_MISSION,
         [this] {
             // The indices 1 and 2 are the same as in the edit's id, so the text read is the one
             // that edit stores to.
             const auto& goalTexts = *reinterpret_cast<const GlobalGoalTexts*>(
                 GlobalGoalTextBytes(document().sections, 0, 0).data());
             return ReadText(goalTexts.texts[1][2]);
         },
         "(U+2717)"},
        {"characters beyond the code page in the description", MAIN_DIALOG, DESCRIPTION_PAGE,
         IDC_DESCRIPTION_TEXT,
         [this] {
             descriptionPage().userReplaceText(IDC_DESCRIPTION_TEXT, "Kessel ");
             descriptionPage().userTypeForeign(IDC_DESCRIPTION_TEXT, "\xE2\x98\x85");
         },
         ID_SAVE_MISSION, [this] { return DescriptionText(document()); }, "(U+2605)"},
        {"a description longer than the field keeps", MAIN_DIALOG, DESCRIPTION_PAGE,
         IDC_DESCRIPTION_TEXT,
         [this] {
             // A text put in whole, as a loaded one is; typing alone stops at the limit.
             descriptionPage().edit(IDC_DESCRIPTION_TEXT).setText(std::string(1000, 'a') + "bc");
         },
         ID_SAVE_MISSION, [this] { return DescriptionText(document()); },
         "it has 1002 characters and its field keeps 999. These would not fit: \"abc\""},
    };
    for (const auto& t : texts) {
        SCOPED_TRACE(t.what);
        // File, message count and stored text are taken before typing, as the state a refused
        // command must leave untouched.
        const std::vector<std::uint8_t> file = fixture::ReadFileBytes(path);
        const std::size_t shownBefore = desktop.shownMessages().size();
        const std::string storedBefore = t.stored();
        t.type();
        // Read back from the edit, since what it holds differs from the bytes typed wherever a
        // character became "?".
        const std::string typed = page(t.page).edit(t.control).text();
        chooseMenu(t.command);
        EXPECT_EQ(t.stored(), storedBefore);
        EXPECT_EQ(page(t.page).edit(t.control).text(), typed);
        EXPECT_TRUE(page(t.window).isOnScreen());
        EXPECT_FALSE(desktop.quitCode().has_value());
        // Quit must stop at the refusal, before it asks whether to save the changes.
        EXPECT_TRUE(desktop.questions().empty());
        EXPECT_EQ(fixture::ReadFileBytes(path), file);
        // Exactly one new message: a silent refusal and a repeated one both fail. It is an
        // assertion because the last message is read next.
        ASSERT_EQ(desktop.shownMessages().size(), shownBefore + 1) << messages();
        const auto& shown = desktop.shownMessages().back();
        EXPECT_EQ(shown.kind, platform::MessageKind::Error);
        EXPECT_NE(shown.text.find(t.named), std::string::npos) << shown.text;
        // A message that spoke of the mission as saved would mislead, since nothing was written.
        EXPECT_EQ(shown.text.find("saved"), std::string::npos) << shown.text;

        // Mending the text shows that the refusal is not final. It also clears the way for the
        // next row, whose command would otherwise meet this text again in the window that is still
        // open.
        page(t.page).userReplaceText(t.control, "Mended");
        chooseMenu(ID_SAVE_MISSION);
        EXPECT_EQ(t.stored(), "Mended");
        // A save that succeeds adds no message, so the count stays at the one refusal.
        EXPECT_EQ(desktop.shownMessages().size(), shownBefore + 1) << messages();
        EXPECT_EQ(mainWindow().title(), "mine.tie - Sortiecraft");
    }
}

} // namespace
} // namespace sortiecraft::shell
