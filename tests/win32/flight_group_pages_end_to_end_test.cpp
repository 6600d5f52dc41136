/*
 * Drives the flight group editor through its real Win32 controls, from opening a mission file to
 * saving it. Both tests write a realistic mission to a temporary folder, queue the file dialog's
 * answer before choosing the command that asks for it, then select a flight group and open the
 * editor on it. One test plays scripted edits page by page and compares the saved bytes with an
 * expected mission; the other walks the same tabs and checks where each label's mnemonic puts the
 * focus.
 */
#include "editor_session.hpp"
#include "found_windows.hpp"
#include "platform/mnemonics.hpp"
#include "resources/ids.hpp"
#include "resources/templates.hpp"
#include "shown_text.hpp"
#include "support/byte_differences.hpp"
#include "support/flight_group_page_edits.hpp"
#include "support/realistic_mission.hpp"
#include "support/temporary_folder.hpp"
#include "win32_user.hpp"

#include <windows.h>

#include <gtest/gtest.h>
#include <iterator>
#include <string>

namespace sortiecraft::win32_test {
namespace {

using namespace resources;
using fixture::PageStep;

// Carries out a step of a page edit on the page's real control.
void Perform(const win32::Win32Window& page, const PageStep& step) {
    HWND control = page.controlHandle(step.control);
    switch (step.act) {
    case PageStep::Act::TypeOver:
        TypeOver(control, step.text);
        break;
    case PageStep::Act::PickRow:
        // The row's text is checked before the pick, so a selector whose rows have moved fails
        // here and not as an unexplained byte difference in the saved file. A fatal assertion
        // returns from this function alone, which must therefore return void.
        ASSERT_EQ(SelectorRows(control).at(static_cast<std::size_t>(step.row)), step.text);
        PickRow(control, step.row);
        break;
    case PageStep::Act::Click:
        Click(control);
        break;
    case PageStep::Act::SeesDisabled:
        // Changes nothing: it checks the control's state at this point of the sequence, so its
        // place among the steps matters.
        EXPECT_EQ(IsWindowEnabled(control), FALSE);
        break;
    }
}

// The editor on a realistic mission opened from a file through the Open dialog.
class FlightGroupPagesSession : public EditorSession {
  protected:
    // The editor is found while it is still hidden, since the search matches the template id and
    // not visibility. Either lookup throws when its window is missing.
    FlightGroupPagesSession()
        : flightGroups_(ChildWindow(main_, FLIGHT_GROUPS_PAGE)),
          editor_(TopLevelOnceDrawn(FLIGHT_GROUP_EDITOR)) {}

    fixture::TemporaryFolder folder_;
    win32::Win32Window& flightGroups_;
    win32::Win32Window& editor_;
};

TEST_F(FlightGroupPagesSession, AChangeOnEachPageReachesTheFileAndNothingElseDoes) {
    const fixture::MissionContent original = fixture::RealisticMission();
    fixture::WriteFileBytes(folder_.File("convoy.tie"), fixture::Assemble(original).bytes);
    // Worked out from the mission's content without the interface, so the comparison at the end
    // has an independent side.
    const fixture::MissionContent expected = fixture::AfterPageEdits(original);

    dialogs_.answerNextFileDialog(folder_.File("convoy.tie"));
    choose(ID_OPEN_MISSION);
    ClickRow(flightGroups_.controlHandle(IDC_FLIGHT_GROUP_LIST), fixture::EDITED_FLIGHT_GROUP);
    Click(flightGroups_.controlHandle(IDC_EDIT_FLIGHT_GROUP));
    ASSERT_NE(IsWindowVisible(editor_.handle()), FALSE);
    for (const fixture::PageEdit& edit : fixture::FlightGroupPageEdits()) {
        SCOPED_TRACE(edit.what);
        ClickTab(editor_.controlHandle(IDC_EDITOR_TABS), edit.tab);
        const win32::Win32Window& page = ChildWindow(editor_, edit.page);
        // Shows that the tab's index and the page's template id belong together before any step
        // touches the page.
        ASSERT_NE(IsWindowVisible(page.handle()), FALSE);
        for (const PageStep& step : edit.steps) {
            Perform(page, step);
        }
    }
    Click(editor_.controlHandle(IDC_EDITOR_DONE));
    EXPECT_EQ(IsWindowVisible(editor_.handle()), FALSE);
    // Saving under a second name means the comparison can't read the file that was opened.
    dialogs_.answerNextFileDialog(folder_.File("rogue.tie"));
    choose(ID_SAVE_MISSION_AS);

    // Whole files are compared, so an edit that was lost and a byte changed by accident both show
    // up.
    EXPECT_EQ(fixture::Differences(fixture::Assemble(expected).bytes,
                                   fixture::ReadFileBytes(folder_.File("rogue.tie"))),
              "");
    EXPECT_TRUE(dialogs_.messages().empty());
}

// Alt with the letter a label marks moves the focus to the control the label names, by the
// dialog manager's own rule: the next control after the label that takes the focus with Tab.
TEST_F(FlightGroupPagesSession, ALabelsMnemonicMovesTheFocusToTheControlItNames) {
    const fixture::MissionContent original = fixture::RealisticMission();
    fixture::WriteFileBytes(folder_.File("convoy.tie"), fixture::Assemble(original).bytes);
    dialogs_.answerNextFileDialog(folder_.File("convoy.tie"));
    choose(ID_OPEN_MISSION);
    ClickRow(flightGroups_.controlHandle(IDC_FLIGHT_GROUP_LIST), fixture::EDITED_FLIGHT_GROUP);
    Click(flightGroups_.controlHandle(IDC_EDIT_FLIGHT_GROUP));
    HWND tabs = editor_.controlHandle(IDC_EDITOR_TABS);
    // The pages in the order of their tabs.
    const int pages[] = {
        GENERAL_PAGE, ARRIVAL_CONDITIONS_PAGE, ARRIVAL_DEPARTURE_PAGE, WAYPOINTS_PAGE, GOALS_PAGE,
        ORDERS_PAGE,  SELECTIONS_PAGE,         CRAFT_PAGE,             OPTIONS_PAGE};
    int reached = 0;
    for (int tab = 0; tab < static_cast<int>(std::size(pages)); ++tab) {
        const int pageId = pages[tab];
        SCOPED_TRACE(pageId);
        ClickTab(tabs, tab);
        const win32::Win32Window& page = ChildWindow(editor_, pageId);
        ASSERT_NE(IsWindowVisible(page.handle()), FALSE);
        // Labels come from the page's template, which pairs each one with the id of its control.
        for (const ControlTemplate& label : WindowTemplateById(pageId).controls) {
            const std::string letters = platform::MnemonicsOf(label.text);
            if (label.kind != ControlKind::Label || letters.empty()) {
                continue;
            }
            SCOPED_TRACE(label.text);
            HWND named = page.controlHandle(label.labelFor);
            // Each letter goes to the tab control, not to the control the previous label reached.
            PressMnemonic(desktop_, tabs, letters.front());
            // An editable selector gives the focus to its edit field.
            HWND focused = GetFocus();
            EXPECT_TRUE(focused == named || GetParent(focused) == named);
            // Counts the labels tried, because the loop would also pass if it skipped every one.
            ++reached;
        }
    }
    // The labels of the General page alone have fifteen.
    EXPECT_GE(reached, 15);
}

} // namespace
} // namespace sortiecraft::win32_test
