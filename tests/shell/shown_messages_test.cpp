/*
 * Runs a table of cases that each bring up one message or question and compares its whole text
 * with the expected UTF-8. A case queues its dialog answers, drives the windows or opens a file,
 * and leaves the result for LastShownText to fetch. Every case gets its own desktop and program,
 * while the temporary folder and the path in it are shared by the whole table.
 */
#include "model/text_field.hpp"
#include "shell_fixture.hpp"
#include "support/realistic_mission.hpp"
#include "support/temporary_folder.hpp"

#include <functional>
#include <string>

// Messages and questions are UTF-8, whatever script a file's name is in; the mission's own texts,
// in its code page (Windows-1252), are turned into UTF-8 where a message quotes them.
namespace sortiecraft::shell {
namespace {

using namespace resources;

constexpr std::uint8_t DESTROYED_GROUP = 2;
constexpr std::uint8_t BY_FLIGHT_GROUP = 1;

// "Misión Δ.tie" in UTF-8, as paths are.
constexpr std::string_view NON_ASCII_NAME = "Misi\xC3\xB3n \xCE\x94.tie";

// A program of its own for each case of the table below.
struct MessageSession {
    // The first drawing builds the windows that start hidden, among them the flight group editor
    // that one case opens.
    MessageSession() { desktop.drawWindows(); }
    headless::HeadlessWindow& main() { return desktop.mainWindow(); }
    FlightGroup& group(int slot) {
        return app.document().flightGroups[static_cast<std::size_t>(slot)];
    }
    void addFlightGroups(int count) {
        for (int added = 0; added < count; ++added) {
            desktop.window(FLIGHT_GROUPS_PAGE).userClick(IDC_ADD_FLIGHT_GROUP);
        }
    }
    void selectFlightGroup(int row) {
        desktop.window(FLIGHT_GROUPS_PAGE).userSelectListRow(IDC_FLIGHT_GROUP_LIST, row);
    }

    // Declared before app, which is constructed from it; members are destroyed in reverse, so the
    // desktop also outlives the program.
    headless::HeadlessDesktop desktop;
    Application app{desktop};
};

// What the last message box or question said.
std::string LastShownText(const headless::HeadlessDesktop& desktop) {
    // A question wins over a message box whichever came later, so a case that expects a message
    // must not bring up a question.
    if (!desktop.questions().empty()) {
        return desktop.questions().back().text;
    }
    return desktop.shownMessages().empty() ? std::string() : desktop.shownMessages().back().text;
}

TEST(ShownMessages, NonAsciiFileAndFlightGroupNamesShowAsUtf8) {
    fixture::TemporaryFolder folder;
    const std::string path = folder.File(NON_ASCII_NAME);
    const struct {
        const char* name;
        std::function<void(MessageSession&)> act;
        std::string shown;
    } cases[] = {
        {"the save question names the file",
         [&path](MessageSession& s) {
             // The first group and Save As give the mission its file name. The second group is a
             // change since that save, so New Mission has something to ask about.
             s.addFlightGroups(1);
             s.desktop.answerNextFileDialog(path);
             s.main().userChooseMenu(ID_SAVE_MISSION_AS);
             s.addFlightGroups(1);
             s.desktop.answerNextQuestion(std::nullopt);
             s.main().userChooseMenu(ID_NEW_MISSION);
         },
         "Save changes to " + std::string(NON_ASCII_NAME) + "?"},
        {"the delete question names the flight group and its users",
         [](MessageSession& s) {
             s.addFlightGroups(2);
             StoreText(s.group(0).designation, "Caf\xE9");
             // In Windows-1252 the byte 80 is the euro sign, which takes three bytes in UTF-8, E2
             // 82 AC. Copying the bytes, or treating them as Latin-1, would fail here.
             StoreText(s.group(1).designation, "Se\xF1or \x80");
             // The third value is the zero-based slot referred to, here group 0, the one about to
             // be deleted.
             s.group(1).start1A = {DESTROYED_GROUP, BY_FLIGHT_GROUP, 0, 0};
             s.selectFlightGroup(0);
             s.desktop.answerNextQuestion(std::nullopt);
             s.desktop.window(FLIGHT_GROUPS_PAGE).userClick(IDC_DELETE_FLIGHT_GROUP);
         },
         "'Caf\xC3\xA9' is used by: Se\xC3\xB1or \xE2\x82\xAC start 1.\n\nDeleting it makes all "
         "of these refer to none."},
        {"an open error names the file",
         [&path](MessageSession& s) {
             fixture::Bytes cut = fixture::RealisticMissionBytes();
             // One missing byte at the end is enough to bring up the message about a file that
             // ends early.
             cut.pop_back();
             fixture::WriteFileBytes(path, cut);
             s.app.openFile(path);
         },
         "\"" + path +
             "\": The file ends early. Its flight groups and radio messages were loaded; the "
             "missing parts were filled in as for a new mission, and saving writes a complete "
             "file."},
        {"a refused text quotes the flight group name",
         [](MessageSession& s) {
             s.addFlightGroups(1);
             s.selectFlightGroup(0);
             s.desktop.window(FLIGHT_GROUPS_PAGE).userClick(IDC_EDIT_FLIGHT_GROUP);
             s.desktop.window(GENERAL_PAGE).userReplaceText(IDC_DESIGNATION, "Caf\xE9 ");
             // CE 94 is U+0394, which Windows-1252 lacks. The edit holds "?" in its place, and the
             // message gives the code point.
             s.desktop.window(GENERAL_PAGE).userTypeForeign(IDC_DESIGNATION, "\xCE\x94");
             s.desktop.window(FLIGHT_GROUP_EDITOR).userClick(IDC_EDITOR_DONE);
         },
         "The text \"Caf\xC3\xA9 ?\" was not stored: a mission cannot hold the characters shown "
         "as \"?\" (U+0394). Replace them and store the text again."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh session per case keeps an earlier case's question from hiding the text under
        // test.
        MessageSession s;
        c.act(s);
        EXPECT_EQ(LastShownText(s.desktop), c.shown);
    }
}

} // namespace
} // namespace sortiecraft::shell
