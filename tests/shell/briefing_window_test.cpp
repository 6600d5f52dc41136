/*
 * Drives the Briefing window on the headless desktop by simulated clicks, typing, keys and time,
 * then compares what the window shows with what the document holds. The fixture opens a mission
 * file and the window; tests act through window(), read the bytes back through briefing() and the
 * Undo caption through undoText(). A test that puts events into the document directly picks the
 * briefing's row again, so that the window shows them. Typed text is held first and written when
 * the user moves to another row, saves or closes.
 */
#include "model/briefing_script.hpp"
#include "shell_fixture.hpp"
#include "support/realistic_mission.hpp"
#include "support/temporary_folder.hpp"

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <vector>

// The Briefing window as a person uses it on the realistic mission's briefings: the rows it
// shows, what its buttons and fields write, what it refuses, and its preview.
namespace sortiecraft::shell {
namespace {

using namespace resources;
using headless::DrawnItem;
using Briefing = std::vector<std::uint8_t>;

// Rows of the Type selector.
constexpr int NARRATION_ROW = 3;
// Rows are not the event types stored in the briefing: for each row named here the stored type is
// two higher, so narration is row 3 but type 5, and the first marker is row 7 but type 9.
constexpr int MOVE_ROW = 4;
constexpr int ZOOM_ROW = 5;
constexpr int MARK_1_ROW = 7;
constexpr int LABEL_1_ROW = 16;

class BriefingWindowTest : public ShellTest {
  protected:
    // The realistic mission opened from its file, so that Undo has no step before the window's,
    // and the Briefing window open on its first briefing.
    BriefingWindowTest() {
        // The file must exist and the dialog's answer must be waiting before the open command
        // runs, because that command asks for the file. The drawing comes last, so the preview has
        // been painted when a test starts.
        fixture::WriteFileBytes(path_, fixture::RealisticMissionBytes());
        desktop.answerNextFileDialog(path_);
        chooseMenu(ID_OPEN_MISSION);
        chooseMenu(ID_BRIEFING);
        desktop.drawWindows();
    }

    headless::HeadlessWindow& window() { return desktop.window(BRIEFING_WINDOW); }
    Briefing& briefing(std::size_t number = 0) { return document().sections.briefings[number]; }
    std::vector<std::string> eventRows() { return Rows(window().listBox(IDC_BRIEFING_EVENTS)); }
    std::string undoText() { return mainWindow().menuItemText(ID_UNDO); }
    std::size_t messageCount() { return desktop.shownMessages().size(); }
    std::string lastMessage() { return desktop.shownMessages().back().text; }
    // The preview's clock, "0:03.5 / 0:10.0".
    std::string clock() {
        // Draws first so that the items belong to the current frame. The clock is known by the
        // slash between its two times, and an empty string comes back when no text has one.
        desktop.drawWindows();
        for (const DrawnItem& item : window().canvas(IDC_BRIEFING_CANVAS).drawn()) {
            if (item.kind == DrawnItem::Kind::Text && item.text.find(" / ") != std::string::npos) {
                return item.text;
            }
        }
        return {};
    }

    fixture::TemporaryFolder folder_;
    std::string path_ = folder_.File("kessel.tie");
};

TEST_F(BriefingWindowTest, ShowsTheEventsInTimeOrderAndTheLabelsAndTextsAsNumberedRows) {
    EXPECT_EQ(eventRows(),
              (std::vector<std::string>{
                  "0:00.0  Title: Operation Kessel Run",
                  "0:00.0  Narration: The convoy Bantha carries medical supplies to our base on "
                  "Thyferra.",
                  "0:04.5  Narration: Red group stays with the containers. Gold group follows as "
                  "soon as the skies are clear.",
                  "0:09.0  Narration: " + std::string(BriefingText(briefing(), 3)),
              }));
    const std::vector<std::string> labels = Rows(window().listBox(IDC_BRIEFING_TAGS));
    ASSERT_EQ(labels.size(), 32U);
    EXPECT_EQ(labels[0], "1: Red");
    EXPECT_EQ(labels[3], "4:");
    EXPECT_EQ(Rows(window().listBox(IDC_BRIEFING_TEXTS))[0], "1: Operation Kessel Run");
    EXPECT_EQ(window().edit(IDC_BRIEFING_DURATION).text(), "10");
    EXPECT_TRUE(window().button(IDC_BRIEFING_TEAMS[0]).isChecked());
    EXPECT_FALSE(window().button(IDC_BRIEFING_TEAMS[1]).isChecked());

    window().userPickRow(IDC_BRIEFING_NUMBER, 1);
    EXPECT_EQ(eventRows(), (std::vector<std::string>{"0:00.0  Title: Intercept",
                                                     "0:01.5  Narration: A Rebel convoy has been "
                                                     "sighted. Alpha group will launch from the "
                                                     "Tyrant and destroy it."}));
    EXPECT_EQ(window().edit(IDC_BRIEFING_DURATION).text(), "22.5");
}

TEST_F(BriefingWindowTest, RowsSayWhatEachEventSetsAndWhatItNamesThatIsEmptyOrMissing) {
    // In the first case time 20 is one second, type 18 is Label 1, tag index 3 is label 4, which
    // is empty, and colour 1 is red. The stored 1024, -512 reads 10.00, 5.00, so y is shown with
    // its sign turned; the numbers of a zoom are shown as stored.
    const struct {
        BriefingEventEntry event;
        const char* row;
    } cases[] = {
        {{20, 18, {3, 1024, -512, 1}}, "0:01.0  Label 1: label 4 (empty) at 10.00, 5.00 (red)"},
        {{20, 10, {7}}, "0:01.0  Mark flight group 2: flight group 8 (missing)"},
        {{20, 7, {48, 64}}, "0:01.0  Zoom map: 48, 64"},
        {{20, 6, {1024, -512}}, "0:01.0  Move map: 10.00, 5.00"},
        {{20, 4, {40}}, "0:01.0  Title: text 41 (missing)"},
        {{20, 17, {}}, "0:01.0  Clear labels"},
    };
    for (const auto& c : cases) {
        ASSERT_TRUE(InsertBriefingEvent(briefing(), c.event).done());
    }
    window().userPickRow(IDC_BRIEFING_NUMBER, 0); // shows the briefing afresh
    const std::vector<std::string> rows = eventRows();
    for (std::size_t k = 0; k < std::size(cases); ++k) {
        // Two events at time 0 come first. The inserted ones share time 20 and keep the order they
        // were inserted in, so case k is at row 2 + k.
        EXPECT_EQ(rows[2 + k], cases[k].row);
    }
    window().userSelectListRow(IDC_BRIEFING_EVENTS, 3);
    EXPECT_EQ(window().comboBox(IDC_BRIEFING_GROUP).selection(), -1) << "a missing group";
    // The selector has no row for the missing group 8, yet a change of type must keep the stored
    // index 7 and not write the empty selection over it.
    window().userPickRow(IDC_BRIEFING_TYPE, MARK_1_ROW);
    EXPECT_EQ(BriefingEvents(briefing())[3], (BriefingEventEntry{20, 9, {7}}))
        << "another marker naming the same group";
}

TEST_F(BriefingWindowTest, AddingANarrationAndMarkingAGroupWriteTheEventsEachOneStep) {
    const Briefing original = briefing();
    // Row 2 is the narration at frame 90. The added event takes its time and type, goes in behind
    // it and names text 0.
    window().userSelectListRow(IDC_BRIEFING_EVENTS, 2);
    window().userClick(IDC_BRIEFING_ADD);
    EXPECT_EQ(BriefingEvents(briefing())[3], (BriefingEventEntry{90, 5, {0}}))
        << "after the events of its time, of the selected type";
    EXPECT_EQ(window().listBox(IDC_BRIEFING_EVENTS).selection(), 3);
    EXPECT_EQ(eventRows()[3], "0:04.5  Narration: Operation Kessel Run");
    EXPECT_EQ(undoText(), "&Undo Add Event");

    window().userPickRow(IDC_BRIEFING_TYPE, MARK_1_ROW);
    window().userPickRow(IDC_BRIEFING_GROUP, 1);
    EXPECT_EQ(BriefingEvents(briefing())[3], (BriefingEventEntry{90, 9, {1}}));
    EXPECT_EQ(eventRows()[3],
              "0:04.5  Mark flight group 1: " + Rows(window().comboBox(IDC_BRIEFING_GROUP))[1]);
    EXPECT_EQ(undoText(), "&Undo Change Event");

    // Three steps are undone: the add, the change of type and the change of group. The bytes must
    // then be those of the copy taken at the start.
    chooseMenu(ID_UNDO);
    chooseMenu(ID_UNDO);
    chooseMenu(ID_UNDO);
    EXPECT_EQ(briefing(), original);
    EXPECT_EQ(eventRows().size(), 4U);
}

TEST_F(BriefingWindowTest, OnlyTheFieldsTheTypeTakesAreEnabledAndTheOthersEmpty) {
    // Each case changes the same event from the type of the case before, so values left over from
    // one type would show up in the next. Zoom starts at 32 and relabels the X field. A type that
    // takes no text leaves that selector without rows, not only disabled.
    const struct {
        int typeRow;
        bool text, group, label, xy, colour;
        const char* xLabel;
        const char* x;
    } cases[] = {
        {NARRATION_ROW, true, false, false, false, false, "&X:", ""},
        {MOVE_ROW, false, false, false, true, false, "&X:", "0.00"},
        {ZOOM_ROW, false, false, false, true, false, "Zoom X:", "32"},
        {MARK_1_ROW, false, true, false, false, false, "&X:", ""},
        {LABEL_1_ROW, false, false, true, true, true, "&X:", "0.00"},
        {0, false, false, false, false, false, "&X:", ""},
    };
    EXPECT_FALSE(window().isEnabled(IDC_BRIEFING_TIME)) << "no event is selected yet";
    EXPECT_FALSE(window().isEnabled(IDC_BRIEFING_TYPE));
    EXPECT_EQ(window().edit(IDC_BRIEFING_TIME).text(), "");
    window().userSelectListRow(IDC_BRIEFING_EVENTS, 0);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typeRow);
        window().userPickRow(IDC_BRIEFING_TYPE, c.typeRow);
        headless::HeadlessWindow& w = window();
        EXPECT_EQ(w.isEnabled(IDC_BRIEFING_TEXT), c.text);
        EXPECT_EQ(w.isEnabled(IDC_BRIEFING_GROUP), c.group);
        EXPECT_EQ(w.isEnabled(IDC_BRIEFING_LABEL), c.label);
        EXPECT_EQ(w.isEnabled(IDC_BRIEFING_X), c.xy);
        EXPECT_EQ(w.isEnabled(IDC_BRIEFING_Y), c.xy);
        EXPECT_EQ(w.isEnabled(IDC_BRIEFING_COLOUR), c.colour);
        EXPECT_EQ(w.comboBox(IDC_BRIEFING_TEXT).rowCount(), c.text ? 32 : 0);
        EXPECT_EQ(w.comboBox(IDC_BRIEFING_GROUP).selection(), c.group ? 0 : -1);
        EXPECT_EQ(w.staticText(IDC_BRIEFING_X_LABEL).text(), c.xLabel);
        EXPECT_EQ(w.edit(IDC_BRIEFING_X).text(), c.x);
    }
}

TEST_F(BriefingWindowTest, AnAddThatWouldOverflowTheEventsSaysSoAndChangesNothing) {
    // Runs until an insert is refused, which leaves no room for another event of even this size,
    // one without variables.
    while (InsertBriefingEvent(briefing(), {0, 3, {}}).done()) {
    }
    window().userPickRow(IDC_BRIEFING_NUMBER, 0); // shows the briefing afresh
    const Briefing full = briefing();
    const std::string undo = undoText();
    window().userClick(IDC_BRIEFING_ADD);
    ASSERT_EQ(messageCount(), 1U);
    EXPECT_NE(lastMessage().find("full"), std::string::npos) << lastMessage();
    EXPECT_NE(lastMessage().find("Delete an event"), std::string::npos) << lastMessage();
    EXPECT_EQ(briefing(), full);
    EXPECT_EQ(undoText(), undo);
}

TEST_F(BriefingWindowTest, ABadTimeIsRefusedWithAMessageAndStaysWhereItWasTyped) {
    const Briefing original = briefing();
    window().userSelectListRow(IDC_BRIEFING_EVENTS, 1);
    // One of each kind of bad input: no number, too large a number, a fraction that is no multiple
    // of 0.05, and a negative number. Twenty frames a second make 0.05 the smallest step.
    for (const char* typed : {"soon", "500", "1.02", "-1"}) {
        SCOPED_TRACE(typed);
        const std::size_t before = messageCount();
        window().userReplaceText(IDC_BRIEFING_TIME, typed);
        // Picking another row is what makes the window take the typed time. As it is refused, the
        // selection has to go back to row 1, or the typed text would stand beside the wrong event.
        window().userSelectListRow(IDC_BRIEFING_EVENTS, 0);
        EXPECT_EQ(messageCount(), before + 1);
        EXPECT_NE(lastMessage().find("0.05 seconds"), std::string::npos) << lastMessage();
        EXPECT_EQ(window().edit(IDC_BRIEFING_TIME).text(), typed);
        EXPECT_EQ(window().listBox(IDC_BRIEFING_EVENTS).selection(), 1);
        EXPECT_EQ(briefing(), original);
    }
    window().userReplaceText(IDC_BRIEFING_TIME, "5.25");
    EXPECT_EQ(undoText(), "&Undo Change Event") << "held, and named as the step it will be";
    window().userSelectListRow(IDC_BRIEFING_EVENTS, 0);
    // 5.25 seconds are frame 105, so the event moves from index 1 past the one at 90 to index 2.
    EXPECT_EQ(BriefingEvents(briefing())[2].time, 105) << "after the event at 4.5 seconds";
    EXPECT_EQ(eventRows()[2].substr(0, 8), "0:05.25 ");

    window().userReplaceText(IDC_BRIEFING_DURATION, "12.5");
    // No row is picked here, so the save itself has to take the field: 12.5 seconds are 250
    // frames.
    chooseMenu(ID_SAVE_MISSION);
    EXPECT_EQ(BriefingDuration(briefing()), 250) << "a save takes what is typed";

    const Briefing saved = briefing();
    window().userReplaceText(IDC_BRIEFING_DURATION, "long");
    const std::size_t before = messageCount();
    // A close that cannot take the text must not go on, or the typed duration would be lost. With
    // 14 typed it succeeds and writes 280 frames.
    window().userClick(IDC_BRIEFING_CLOSE);
    EXPECT_TRUE(window().isVisible()) << "a close keeps the window open on what was typed";
    EXPECT_EQ(messageCount(), before + 1);
    EXPECT_EQ(window().edit(IDC_BRIEFING_DURATION).text(), "long");
    EXPECT_EQ(briefing(), saved);
    window().userReplaceText(IDC_BRIEFING_DURATION, "14");
    window().userClick(IDC_BRIEFING_CLOSE);
    EXPECT_FALSE(window().isVisible());
    EXPECT_EQ(BriefingDuration(briefing()), 280);
    EXPECT_EQ(undoText(), "&Undo Briefing Duration");
}

TEST_F(BriefingWindowTest, LabelsAndTextsAreEditedDeletedWithTheirEventsAndMoved) {
    window().userSelectListRow(IDC_BRIEFING_TAGS, 3);
    window().userReplaceText(IDC_BRIEFING_TAG_EDIT, std::string(39, 'n'));
    window().userSelectListRow(IDC_BRIEFING_TAGS, 0);
    EXPECT_EQ(BriefingEntry(briefing(), BriefingEntryKind::Tag, 3), std::string(39, 'n'));
    EXPECT_EQ(undoText(), "&Undo Change Label");

    // Text 2 is narrated by the event at 0:00.0; texts 3 and 4 move up and their events follow.
    window().userSelectListRow(IDC_BRIEFING_TEXTS, 1);
    desktop.answerNextQuestion(1); // Cancel
    window().userClick(IDC_BRIEFING_TEXT_DELETE);
    ASSERT_EQ(desktop.questions().size(), 1U);
    EXPECT_EQ(desktop.questions()[0].text,
              "Text 2 is named by 1 event, which goes with it. Delete it?");
    EXPECT_EQ(eventRows().size(), 4U);
    desktop.answerNextQuestion(0); // Delete
    window().userClick(IDC_BRIEFING_TEXT_DELETE);
    // The narration at time 0 that named index 1 is gone, and those that named 2 and 3 now name 1
    // and 2, so they still say the same texts.
    EXPECT_EQ(BriefingEvents(briefing()),
              (std::vector<BriefingEventEntry>{{0, 4, {0}}, {90, 5, {1}}, {180, 5, {2}}}));
    EXPECT_EQ(undoText(), "&Undo Delete Text");

    window().userSelectListRow(IDC_BRIEFING_TEXTS, 1);
    window().userClick(IDC_BRIEFING_TEXT_DOWN);
    EXPECT_EQ(BriefingEvents(briefing())[1].variables[0], 2);
    EXPECT_EQ(window().listBox(IDC_BRIEFING_TEXTS).selection(), 2);
    EXPECT_EQ(undoText(), "&Undo Move Text");
}

TEST_F(BriefingWindowTest, FollowsAFlightGroupDeletedOrMovedOnTheList) {
    window().userClick(IDC_BRIEFING_ADD);
    window().userPickRow(IDC_BRIEFING_TYPE, MARK_1_ROW);
    window().userPickRow(IDC_BRIEFING_GROUP, 2);
    // With no event selected the add used time 0; the row is remembered because other events have
    // that time too.
    const int added = window().listBox(IDC_BRIEFING_EVENTS).selection();
    const std::size_t at = static_cast<std::size_t>(added);
    const std::string name = Rows(window().comboBox(IDC_BRIEFING_GROUP))[2];
    desktop.answerNextQuestion(0);
    deleteFlightGroup(0);
    // Deleting group 0 moves the marked group from index 2 to 1. The event must follow, and the
    // name taken before the deletion shows that it still marks the same group.
    EXPECT_EQ(BriefingEvents(briefing())[at], (BriefingEventEntry{0, 9, {1}}));
    EXPECT_EQ(eventRows()[at], "0:00.0  Mark flight group 1: " + name);
    EXPECT_EQ(window().comboBox(IDC_BRIEFING_GROUP).selection(), 1);
}

TEST_F(BriefingWindowTest, PlayingAdvancesAFrameEachTickAndWrapsAtTheDuration) {
    EXPECT_EQ(clock(), "0:00.0 / 0:10.0");
    window().userClick(IDC_BRIEFING_PLAY);
    EXPECT_EQ(window().button(IDC_BRIEFING_PLAY).text(), "Pause");
    // A tick is 50 milliseconds, one frame. After 30 ticks the clock is at 1.5 seconds; 180 more
    // make 210, and at a duration of 200 frames that wraps to frame 10, or 0.5 seconds.
    desktop.advanceTime(30 * 50);
    EXPECT_EQ(clock(), "0:01.5 / 0:10.0");
    desktop.advanceTime(180 * 50);
    EXPECT_EQ(clock(), "0:00.5 / 0:10.0") << "200 frames make the briefing";
    window().userClick(IDC_BRIEFING_PLAY);
    desktop.advanceTime(1000);
    EXPECT_EQ(clock(), "0:00.5 / 0:10.0");
    EXPECT_EQ(window().button(IDC_BRIEFING_PLAY).text(), "Play");

    // The Right key steps a whole second, 20 frames, from 0.5 to 1.5.
    window().userCanvasKey(IDC_BRIEFING_CANVAS, platform::CanvasKey::Right);
    EXPECT_EQ(clock(), "0:01.5 / 0:10.0");
    window().userClick(IDC_BRIEFING_PLAY);
    // Picked while playing: the event at frame 180 sets the clock to 9 seconds and stops the play.
    window().userSelectListRow(IDC_BRIEFING_EVENTS, 3);
    EXPECT_EQ(clock(), "0:09.0 / 0:10.0") << "a row shows its time";
    EXPECT_EQ(window().button(IDC_BRIEFING_PLAY).text(), "Play");
    window().userClick(IDC_BRIEFING_TO_START);
    EXPECT_EQ(clock(), "0:00.0 / 0:10.0");
}

TEST_F(BriefingWindowTest, AFindingAboutABriefingOpensTheWindowOnIt) {
    window().userClick(IDC_BRIEFING_CLOSE);
    // Index 2 is briefing 3 in the finding. With the flag of team 2 cleared no team is left to see
    // it, and the double-click must lead to that briefing although the window was closed and had
    // shown the first.
    SetBriefingTeamFlag(briefing(2), 2, false);
    chooseMenu(ID_CHECK_MISSION);
    headless::HeadlessWindow& check = desktop.window(CHECK_MISSION_WINDOW);
    const std::vector<std::string> rows = Rows(check.listBox(IDC_FINDING_LIST));
    const auto unseen = std::ranges::find_if(rows, [](const std::string& row) {
        return row.find("briefing 3") != std::string::npos &&
               row.find("no one sees it") != std::string::npos;
    });
    ASSERT_NE(unseen, rows.end());
    check.userDoubleClickRow(IDC_FINDING_LIST, static_cast<int>(unseen - rows.begin()));
    EXPECT_TRUE(window().isVisible());
    EXPECT_EQ(window().comboBox(IDC_BRIEFING_NUMBER).selection(), 2);
    EXPECT_FALSE(window().button(IDC_BRIEFING_TEAMS[2]).isChecked());
}

TEST_F(BriefingWindowTest, BriefingsNotEditedKeepEveryByte) {
    // A full copy of all briefings, since the document changes under the edits. Those below touch
    // an event, a team flag, the order and a text, all of the first briefing.
    const auto before = document().sections.briefings;
    window().userSelectListRow(IDC_BRIEFING_EVENTS, 1);
    window().userClick(IDC_BRIEFING_ADD);
    window().userPickRow(IDC_BRIEFING_TYPE, LABEL_1_ROW);
    window().userReplaceText(IDC_BRIEFING_X, "7.3");
    window().userClick(IDC_BRIEFING_TEAMS[4]);
    window().userClick(IDC_BRIEFING_UP);
    window().userSelectListRow(IDC_BRIEFING_TEXTS, 0);
    window().userReplaceText(IDC_BRIEFING_TEXT_EDIT, "Kessel");
    window().userClick(IDC_BRIEFING_CLOSE);
    EXPECT_NE(briefing(), before[0]);
    EXPECT_EQ(BriefingEntry(briefing(), BriefingEntryKind::Text, 0), "Kessel");
    for (std::size_t other = 1; other < before.size(); ++other) {
        EXPECT_EQ(briefing(other), before[other]) << other;
    }
}

} // namespace
} // namespace sortiecraft::shell
