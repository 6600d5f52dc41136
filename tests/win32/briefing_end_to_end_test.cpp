#include "editor_session.hpp"
#include "found_windows.hpp"
#include "model/briefing_events.hpp"
#include "platform/win32/win32_control.hpp"
#include "resources/ids.hpp"
#include "shown_text.hpp"
#include "support/byte_differences.hpp"
#include "support/saved_realistic_mission.hpp"
#include "support/temporary_folder.hpp"
#include "win32_user.hpp"

#include <windows.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <gtest/gtest.h>
#include <string>
#include <string_view>
#include <vector>

// The Briefing window on the real windows: a mission opened from a file, events added to its
// first briefing through the window's buttons, fields and drop-downs, what reaches the file when
// it is saved, and the preview played and paused.
namespace sortiecraft::win32_test {
namespace {

using namespace resources;
using EventWords = std::vector<std::uint16_t>;

constexpr std::size_t EDITED_BRIEFING = 0;

// The row of a selector that reads text, as a person finds it; -1 when there is none.
int BriefingSelectorRow(HWND comboBox, std::string_view text) {
    const std::vector<std::string> rows = SelectorRows(comboBox);
    const auto found = std::find(rows.begin(), rows.end(), text);
    return found == rows.end() ? -1 : static_cast<int>(found - rows.begin());
}

std::uint16_t WordAt(const fixture::Bytes& bytes, std::size_t at) {
    return static_cast<std::uint16_t>(bytes[at] | bytes[at + 1] << 8);
}

// The editor with the mission opened from a file through the Open dialog and the Briefing
// window opened with Ctrl+B on the first briefing, picked by name.
class BriefingWindowSession : public EditorSession {
  protected:
    BriefingWindowSession()
        : path_(folder_.File("kessel.tie")), content_(fixture::SavedRealisticMission()),
          original_(fixture::Assemble(content_)) {
        fixture::WriteFileBytes(path_, original_.bytes);
        dialogs_.answerNextFileDialog(path_);
        choose(ID_OPEN_MISSION);
        PressKey(desktop_, main_.handle(), 'B', FCONTROL);
        briefing_ = &TopLevelOnceDrawn(BRIEFING_WINDOW);
        EXPECT_NE(IsWindowVisible(briefing_->handle()), FALSE);
        const int first = BriefingSelectorRow(control(IDC_BRIEFING_NUMBER), "Briefing 1");
        EXPECT_EQ(first, static_cast<int>(EDITED_BRIEFING));
        PickRow(control(IDC_BRIEFING_NUMBER), first);
    }

    HWND control(int id) const { return briefing_->controlHandle(id); }
    // Picks the row that reads text in the selector; a selector without it fails the test.
    void pickNamed(int id, std::string_view text) {
        const int row = BriefingSelectorRow(control(id), text);
        ASSERT_GE(row, 0) << "no row " << text;
        PickRow(control(id), row);
    }
    std::string undoLabel() const {
        return MenuItemTextOf(GetMenu(main_.handle()), ID_UNDO, MF_BYCOMMAND).label;
    }
    void save() { PressKey(desktop_, main_.handle(), 'S', FCONTROL); }
    fixture::Bytes saved() const { return fixture::ReadFileBytes(path_); }
    // The mission's file as it was opened, but for the event words of the edited briefing.
    fixture::Bytes originalWith(const EventWords& events) const {
        fixture::MissionContent content = content_;
        content.briefings[EDITED_BRIEFING].events = events;
        return fixture::Assemble(content).bytes;
    }
    // The count of event words in use and as many event words of the edited briefing in a file
    // laid out as the one opened.
    std::uint32_t eventWordCount(const fixture::Bytes& file) const {
        const std::size_t at = original_.briefings[EDITED_BRIEFING] + BRIEFING_EVENT_WORDS_AT;
        return WordAt(file, at) | static_cast<std::uint32_t>(WordAt(file, at + 2)) << 16;
    }
    EventWords eventWords(const fixture::Bytes& file, std::size_t count) const {
        EventWords words;
        for (std::size_t word = 0; word < count; ++word) {
            words.push_back(WordAt(file, original_.briefings[EDITED_BRIEFING] +
                                             BRIEFING_EVENTS_BEGIN + 2 * word));
        }
        return words;
    }
    // The preview as the canvas draws it now.
    std::vector<COLORREF> previewPicture() const {
        return PrintClient(control(IDC_BRIEFING_CANVAS), PRF_CLIENT).pixels;
    }

    fixture::TemporaryFolder folder_;
    std::string path_;
    fixture::MissionContent content_;
    fixture::MissionFile original_;
    win32::Win32Window* briefing_ = nullptr;
};

TEST_F(BriefingWindowSession, ANarrationAndAMarkAddedAreSavedInTimeOrderAndUndoneToTheOriginal) {
    ASSERT_EQ(ListRows(control(IDC_BRIEFING_EVENTS)).size(), 4U);
    constexpr int TEXT_ROW = 2;  // "3: Red group stays with the containers..."
    constexpr int GROUP_ROW = 1; // the mission's second flight group

    Click(control(IDC_BRIEFING_ADD));
    pickNamed(IDC_BRIEFING_TYPE, "Narration");
    TypeOver(control(IDC_BRIEFING_TIME), "6.5");
    PickRow(control(IDC_BRIEFING_TEXT), TEXT_ROW);

    Click(control(IDC_BRIEFING_ADD));
    pickNamed(IDC_BRIEFING_TYPE, "Mark flight group 1");
    TypeOver(control(IDC_BRIEFING_TIME), "2");
    PickRow(control(IDC_BRIEFING_GROUP), GROUP_ROW);
    EXPECT_EQ(undoLabel(), "&Undo Change Event");
    const std::vector<std::string> rows = ListRows(control(IDC_BRIEFING_EVENTS));
    ASSERT_EQ(rows.size(), 6U);
    EXPECT_EQ(rows[2].rfind("0:02.0  Mark flight group 1: ", 0), 0U) << rows[2];
    EXPECT_EQ(rows[4].rfind("0:06.5  Narration: Red group stays", 0), 0U) << rows[4];
    save();

    // The title and the first narration at 0, the mark at 2 seconds (40 frames), the narration
    // at 4.5, the one added at 6.5 and the one at 9, each its time, type and variable; then the
    // end.
    using fixture::EVENT_CAPTION;
    const std::vector<EventWords> inOrder = {{0, fixture::EVENT_TITLE, 0},
                                             {0, EVENT_CAPTION, 1},
                                             {40, BRIEFING_FIRST_FLIGHT_GROUP_TAG, GROUP_ROW},
                                             {90, EVENT_CAPTION, 2},
                                             {130, EVENT_CAPTION, TEXT_ROW},
                                             {180, EVENT_CAPTION, 3},
                                             {fixture::EVENT_END_TIME, fixture::EVENT_END}};
    EventWords events;
    for (const EventWords& event : inOrder) {
        events.insert(events.end(), event.begin(), event.end());
    }
    const fixture::Bytes edited = saved();
    EXPECT_EQ(eventWordCount(edited), events.size());
    EXPECT_EQ(eventWords(edited, events.size()), events);
    EXPECT_EQ(fixture::Differences(originalWith(events), edited), "");

    // Two additions, the narration's time and text taken as one change, the mark's type and
    // then its time and group.
    constexpr int STEPS = 5;
    for (int step = 0; step < STEPS; ++step) {
        choose(ID_UNDO);
    }
    EXPECT_EQ(undoLabel(), "&Undo");
    EXPECT_EQ(ListRows(control(IDC_BRIEFING_EVENTS)).size(), 4U);
    save();
    EXPECT_EQ(fixture::Differences(original_.bytes, saved()), "");
    EXPECT_TRUE(dialogs_.messages().empty());
}

TEST_F(BriefingWindowSession, PlayMovesThePreviewOnTheWindowsTimerUntilPause) {
    HWND play = control(IDC_BRIEFING_PLAY);
    LetTheWindowsDraw();
    const std::vector<COLORREF> start = previewPicture();
    EXPECT_EQ(win32::TextOf(play), "&Play");

    Click(play);
    EXPECT_EQ(win32::TextOf(play), "Pause");
    RunMessagesUntil([&] { return previewPicture() != start; });
    ASSERT_TRUE(previewPicture() != start) << "the preview never moved from its start";

    Click(play);
    EXPECT_EQ(win32::TextOf(play), "Play");
    const std::vector<COLORREF> paused = previewPicture();
    // The messages are handled for ten frames of 50 ms: a timer left running would have moved
    // the clock, one stopped never does.
    const ULONGLONG tenFramesLater = GetTickCount64() + 10 * 50;
    RunMessagesUntil([&] { return GetTickCount64() >= tenFramesLater; });
    EXPECT_TRUE(previewPicture() == paused) << "the preview moved after Pause";
    EXPECT_TRUE(dialogs_.messages().empty());
}

} // namespace
} // namespace sortiecraft::win32_test
