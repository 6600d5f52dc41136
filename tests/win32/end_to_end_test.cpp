#include "editor_session.hpp"
#include "found_windows.hpp"
#include "lists/choice_lists.hpp"
#include "lists/team_names.hpp"
#include "model/global_goal_record.hpp"
#include "model/mission_document.hpp"
#include "model/mission_file.hpp"
#include "model/text_field.hpp"
#include "platform/win32/win32_control.hpp"
#include "resources/ids.hpp"
#include "shell/message_texts.hpp"
#include "shown_text.hpp"
#include "support/temporary_folder.hpp"
#include "win32_user.hpp"

#include <windows.h>

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace sortiecraft::win32_test {
namespace {

using namespace resources;
using Texts = std::vector<std::string>;

std::string RowText(const ChoiceList& list, int row) {
    return std::string(list.rows[static_cast<std::size_t>(row)]);
}

bool IsShown(const win32::Win32Window& window) {
    return IsWindowVisible(window.handle()) != FALSE;
}

// The main window's pages and the Radio Message Editor, found among the program's windows.
class EditingSession : public EditorSession {
  protected:
    EditingSession()
        : mainDialog_(ChildWindow(main_, MAIN_DIALOG)),
          flightGroups_(ChildWindow(mainDialog_, FLIGHT_GROUPS_PAGE)),
          radioMessages_(ChildWindow(mainDialog_, RADIO_MESSAGES_PAGE)),
          description_(ChildWindow(mainDialog_, DESCRIPTION_PAGE)),
          messageEditor_(TopLevelOnceDrawn(RADIO_MESSAGE_EDITOR)) {}

    void showPage(int tab) { ClickTab(mainDialog_.controlHandle(IDC_MAIN_TABS), tab); }
    HWND flightGroupList() const { return flightGroups_.controlHandle(IDC_FLIGHT_GROUP_LIST); }
    HWND messageList() const { return radioMessages_.controlHandle(IDC_RADIO_MESSAGE_LIST); }
    HWND descriptionEdit() const { return description_.controlHandle(IDC_DESCRIPTION_TEXT); }
    HWND editorControl(int id) const { return messageEditor_.controlHandle(id); }
    std::string editorText(int id) const { return win32::TextOf(editorControl(id)); }
    // A modal dialog gives the window it came from the activation, and so the keyboard, back.
    bool mainWindowIsActive() const { return GetActiveWindow() == main_.handle(); }

    void editFirstMessage() {
        showPage(1);
        ClickRow(messageList(), 0);
        Click(radioMessages_.controlHandle(IDC_EDIT_RADIO_MESSAGE));
        ASSERT_TRUE(IsShown(messageEditor_));
    }

    win32::Win32Window& mainDialog_;
    win32::Win32Window& flightGroups_;
    win32::Win32Window& radioMessages_;
    win32::Win32Window& description_;
    win32::Win32Window& messageEditor_;
};

TEST_F(EditingSession, WhatIsEditedSavedAndReopenedComesBackInTheListsAndTheEditor) {
    const std::string shortDescription = "Ambush";
    const std::string text = "Red Two, break left!";
    constexpr int TRIGGER_ROW = 2;
    constexpr int FLIGHT_GROUP_DEPENDENCY = 1;
    constexpr int AT_LEAST_ONE_ROW = 4;
    const std::string flightGroup = "New Flightgroup 1";
    const std::string goalText = "The freighter is gone";
    constexpr int BONUS = 2;
    ASSERT_EQ(RowText(DependTypeList, FLIGHT_GROUP_DEPENDENCY), "Flight Group");
    ASSERT_EQ(RowText(AmountList, AT_LEAST_ONE_ROW), "At Least 1");

    Click(flightGroups_.controlHandle(IDC_ADD_FLIGHT_GROUP));
    showPage(1);
    Click(radioMessages_.controlHandle(IDC_ADD_RADIO_MESSAGE));
    editFirstMessage();
    TypeOver(editorControl(IDC_MESSAGE_SHORT_DESCRIPTION), shortDescription);
    TypeOver(editorControl(IDC_MESSAGE_TEXT), text);
    TypeOver(editorControl(IDC_MESSAGE_DELAY), "12");
    PickRow(editorControl(IDC_MESSAGE_TRIGGER), TRIGGER_ROW);
    // A new Depend Type fills the target list with the mission's flight groups.
    PickRow(editorControl(IDC_MESSAGE_DEPEND_TYPE), FLIGHT_GROUP_DEPENDENCY);
    EXPECT_EQ(SelectorRows(editorControl(IDC_MESSAGE_TARGET)), Texts{flightGroup});
    PickRow(editorControl(IDC_MESSAGE_TARGET), 0);
    // Team 2 hears the message too, and its second pair waits for at least one of something.
    Click(editorControl(IDC_MESSAGE_TEAMS[1]));
    PickRow(editorControl(IDC_MESSAGE_CONDITIONS[2].amount), AT_LEAST_ONE_ROW);
    Click(editorControl(IDC_MESSAGE_DONE));
    EXPECT_FALSE(IsShown(messageEditor_));
    EXPECT_EQ(ListRows(messageList()), Texts{shortDescription});

    // The first team's bonus goal waits for the flight group, with a text of its own once met.
    choose(ID_GLOBAL_GOALS);
    const win32::Win32Window& goals = TopLevelOnceDrawn(GLOBAL_GOALS_WINDOW);
    ASSERT_TRUE(IsShown(goals));
    PickRow(goals.controlHandle(IDC_GLOBAL_GOAL_GOAL), BONUS);
    PickRow(goals.controlHandle(IDC_GLOBAL_GOAL_DEPEND_TYPES[0]), FLIGHT_GROUP_DEPENDENCY);
    EXPECT_EQ(SelectorRows(goals.controlHandle(IDC_GLOBAL_GOAL_TARGETS[0])), Texts{flightGroup});
    PickRow(goals.controlHandle(IDC_GLOBAL_GOAL_TRIGGERS[0]), TRIGGER_ROW);
    TypeOver(goals.controlHandle(IDC_GLOBAL_GOAL_TEXTS[0][1]), goalText);
    Click(goals.controlHandle(IDC_GLOBAL_GOAL_DONE));
    EXPECT_FALSE(IsShown(goals));

    // The mission gets a time limit, and the second team a name.
    choose(ID_MISSION_SETTINGS);
    const win32::Win32Window& settings = TopLevelOnceDrawn(MISSION_SETTINGS_WINDOW);
    TypeOver(settings.controlHandle(IDC_SETTINGS_TIME_LIMIT), "25");
    Click(settings.controlHandle(IDC_SETTINGS_DONE));
    EXPECT_FALSE(IsShown(settings));
    choose(ID_TEAMS);
    const win32::Win32Window& teams = TopLevelOnceDrawn(TEAMS_WINDOW);
    PickRow(teams.controlHandle(IDC_TEAMS_TEAM), 1);
    TypeOver(teams.controlHandle(IDC_TEAMS_NAME), "Rebels");
    Click(teams.controlHandle(IDC_TEAMS_DONE));
    EXPECT_FALSE(IsShown(teams));

    // A line break is typed as the Return key, and the edit holds it as CR LF.
    showPage(2);
    TypeAtEnd(descriptionEdit(), "Escort the convoy.\nWatch for mines.");
    Click(description_.controlHandle(IDC_UPDATE_DESCRIPTION));
    const std::string description = "Escort the convoy.\r\nWatch for mines.";
    EXPECT_TRUE(mainWindowIsActive()) << "after the message box";

    fixture::TemporaryFolder folder;
    const std::string path = folder.File("convoy.tie");
    dialogs_.answerNextFileDialog(path);
    choose(ID_SAVE_MISSION);
    EXPECT_TRUE(mainWindowIsActive()) << "after the file dialog";

    choose(ID_NEW_MISSION);
    EXPECT_EQ(ListRows(flightGroupList()), Texts{});
    EXPECT_EQ(ListRows(messageList()), Texts{});
    EXPECT_EQ(win32::TextOf(descriptionEdit()), "");

    dialogs_.answerNextFileDialog(path);
    choose(ID_OPEN_MISSION);
    EXPECT_EQ(ListRows(flightGroupList()), Texts{flightGroup});
    EXPECT_EQ(ListRows(messageList()), Texts{shortDescription});
    // The signature every save appends follows the text.
    EXPECT_EQ(win32::TextOf(descriptionEdit()), description + SAVE_SIGNATURE);
    editFirstMessage();
    EXPECT_EQ(editorText(IDC_MESSAGE_SHORT_DESCRIPTION), shortDescription);
    EXPECT_EQ(editorText(IDC_MESSAGE_TEXT), text);
    EXPECT_EQ(editorText(IDC_MESSAGE_DELAY), "12");
    EXPECT_EQ(editorText(IDC_MESSAGE_TRIGGER), RowText(TriggerList, TRIGGER_ROW));
    EXPECT_EQ(editorText(IDC_MESSAGE_DEPEND_TYPE), "Flight Group");
    EXPECT_EQ(editorText(IDC_MESSAGE_TARGET), flightGroup);
    EXPECT_EQ(editorText(IDC_MESSAGE_CONDITIONS[2].amount), "At Least 1");

    MissionDocument reread;
    ASSERT_EQ(LoadMission(reread, path).status, LoadStatus::Loaded);
    EXPECT_EQ(reread.radioMessages[0].teams[1], 1);
    EXPECT_EQ(reread.sections.header.timeLimitMinutes, 25);
    EXPECT_EQ(TeamName(reread, 1), "Rebels");
    EXPECT_EQ(reread.radioMessages[0].pair2A.amount, 4);
    EXPECT_EQ(DescriptionText(reread), description + SAVE_SIGNATURE);
    const auto& bonus =
        *reinterpret_cast<const GlobalGoal*>(GlobalGoalBytes(reread.sections, 0, BONUS).data());
    EXPECT_EQ(bonus.conditions.first.trigger, TRIGGER_ROW);
    EXPECT_EQ(bonus.conditions.first.dependType, FLIGHT_GROUP_DEPENDENCY);
    EXPECT_EQ(bonus.conditions.first.target, 0);
    const auto& bonusTexts = *reinterpret_cast<const GlobalGoalTexts*>(
        GlobalGoalTextBytes(reread.sections, 0, BONUS).data());
    EXPECT_EQ(ReadText(bonusTexts.texts[0][1]), goalText);
    // Save started from no name, and so did Open after New.
    EXPECT_EQ(dialogs_.proposedPaths(), (Texts{"", ""}));
    // The only message box was Update's confirmation; nothing failed on the way.
    ASSERT_EQ(dialogs_.messages().size(), 1U);
    EXPECT_EQ(dialogs_.messages()[0].caption, shell::INFORMATION_CAPTION);
    EXPECT_EQ(dialogs_.messages()[0].text, shell::DESCRIPTION_SAVED_MESSAGE);
}

// Two messages wait for flight groups 1 and 3. Deleting the first, which a message uses, asks
// first; once confirmed, the file holds the message about it cleared and the other one following
// its flight group to the new number. The Edit menu's keys move and check through the program's
// accelerator table.
TEST_F(EditingSession, DeletingAFlightGroupInUseRenumbersWhatTheFileSays) {
    constexpr int DESTROYED = 2;
    constexpr int FLIGHT_GROUP_DEPENDENCY = 1;
    for (int add = 0; add < 3; ++add) {
        Click(flightGroups_.controlHandle(IDC_ADD_FLIGHT_GROUP));
    }
    showPage(1);
    for (const int target : {2, 0}) {
        Click(radioMessages_.controlHandle(IDC_ADD_RADIO_MESSAGE));
        ClickRow(messageList(), static_cast<int>(ListRows(messageList()).size()) - 1);
        Click(radioMessages_.controlHandle(IDC_EDIT_RADIO_MESSAGE));
        PickRow(editorControl(IDC_MESSAGE_TRIGGER), DESTROYED);
        PickRow(editorControl(IDC_MESSAGE_DEPEND_TYPE), FLIGHT_GROUP_DEPENDENCY);
        PickRow(editorControl(IDC_MESSAGE_TARGET), target);
        Click(editorControl(IDC_MESSAGE_DONE));
    }

    // Ctrl+Down on the last message moves nothing; Ctrl+Up moves it above the first.
    ClickRow(messageList(), 1);
    PressKey(desktop_, messageList(), VK_DOWN, FCONTROL);
    EXPECT_EQ(ListRows(messageList()), (Texts{"New Radio 1", "New Radio 2"}));
    PressKey(desktop_, messageList(), VK_UP, FCONTROL);
    EXPECT_EQ(ListRows(messageList()), (Texts{"New Radio 2", "New Radio 1"}));
    EXPECT_EQ(SendMessageW(messageList(), LB_GETCURSEL, 0, 0), 0);

    showPage(0);
    ClickRow(flightGroupList(), 0);
    dialogs_.answerNextQuestion(0); // Delete
    Click(flightGroups_.controlHandle(IDC_DELETE_FLIGHT_GROUP));
    ASSERT_EQ(dialogs_.questions().size(), 1U);
    EXPECT_EQ(dialogs_.questions()[0], "'New Flightgroup 1' is used by: message 1.\n\nDeleting "
                                       "it makes all of these refer to none.");
    EXPECT_EQ(ListRows(flightGroupList()), (Texts{"New Flightgroup 2", "New Flightgroup 3"}));

    fixture::TemporaryFolder folder;
    const std::string path = folder.File("renumbered.tie");
    dialogs_.answerNextFileDialog(path);
    choose(ID_SAVE_MISSION);
    MissionDocument reread;
    ASSERT_EQ(LoadMission(reread, path).status, LoadStatus::Loaded);
    ASSERT_EQ(reread.radioMessageCount, 2);
    EXPECT_EQ(reread.radioMessages[0].dependType, 0) << "it waited for the deleted group";
    EXPECT_EQ(reread.radioMessages[0].target, 0);
    EXPECT_EQ(reread.radioMessages[1].dependType, FLIGHT_GROUP_DEPENDENCY);
    EXPECT_EQ(reread.radioMessages[1].target, 1) << "New Flightgroup 3 is second now";

    // F7 shows the check of the mission.
    PressKey(desktop_, flightGroupList(), VK_F7, 0);
    const win32::Win32Window& check = TopLevelOnceDrawn(CHECK_MISSION_WINDOW);
    EXPECT_TRUE(IsShown(check));
    EXPECT_GT(ListRows(check.controlHandle(IDC_FINDING_LIST)).size(), 0U);
    EXPECT_TRUE(dialogs_.messages().empty());
}

// Two changes, then Quit: Cancel keeps the program and both changes; Undo takes the second
// back, and Quit asks again, as the first is still unsaved; Discard ends the program, whose loop
// then finds the quit message waiting with the exit code.
TEST_F(EditingSession, QuitAsksAboutChangesAndUndoTakesOneBack) {
    HWND add = flightGroups_.controlHandle(IDC_ADD_FLIGHT_GROUP);
    Click(add);
    Click(add);
    EXPECT_EQ(win32::TextOf(main_.handle()), "*Sortiecraft");
    dialogs_.answerNextQuestion(2); // Cancel
    choose(ID_QUIT);
    ASSERT_EQ(dialogs_.questions().size(), 1U);
    EXPECT_EQ(dialogs_.questions()[0], "Save changes to Untitled?");
    // The keyboard is back where it was, on the button last clicked.
    EXPECT_TRUE(mainWindowIsActive());
    EXPECT_EQ(GetFocus(), add);
    MSG quit{};
    EXPECT_EQ(PeekMessageW(&quit, nullptr, WM_QUIT, WM_QUIT, PM_NOREMOVE), FALSE);
    EXPECT_TRUE(IsShown(main_));
    EXPECT_EQ(ListRows(flightGroupList()).size(), 2U);

    EXPECT_EQ(MenuItemTextOf(GetMenu(main_.handle()), ID_UNDO, MF_BYCOMMAND).label,
              "&Undo Add Flight Group");
    PressKey(desktop_, flightGroupList(), 'Z', FCONTROL);
    EXPECT_EQ(ListRows(flightGroupList()), Texts{"New Flightgroup 1"});
    EXPECT_EQ(win32::TextOf(main_.handle()), "*Sortiecraft");

    dialogs_.answerNextQuestion(1); // Discard
    choose(ID_QUIT);
    ASSERT_NE(PeekMessageW(&quit, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE), FALSE)
        << "Discard ends the program";
    EXPECT_EQ(quit.wParam, 0U);
    EXPECT_EQ(dialogs_.questions().size(), 2U);
}

// A designation typed into the open Flight Group Editor, without Done, is what Save writes; one
// typed after the save is a change that Quit asks about.
TEST_F(EditingSession, SaveWritesWhatTheOpenEditorHoldsAndQuitAsksAboutIt) {
    Click(flightGroups_.controlHandle(IDC_ADD_FLIGHT_GROUP));
    fixture::TemporaryFolder folder;
    const std::string path = folder.File("typed.tie");
    dialogs_.answerNextFileDialog(path);
    choose(ID_SAVE_MISSION);

    win32::Win32Window& editor = TopLevelOnceDrawn(FLIGHT_GROUP_EDITOR);
    ClickRow(flightGroupList(), 0);
    Click(flightGroups_.controlHandle(IDC_EDIT_FLIGHT_GROUP));
    ASSERT_TRUE(IsShown(editor));
    HWND designation = ChildWindow(editor, GENERAL_PAGE).controlHandle(IDC_DESIGNATION);
    TypeOver(designation, "Red Leader");
    choose(ID_SAVE_MISSION);
    MissionDocument reread;
    ASSERT_EQ(LoadMission(reread, path).status, LoadStatus::Loaded);
    EXPECT_EQ(ReadText(reread.flightGroups[0].designation), "Red Leader");
    EXPECT_EQ(win32::TextOf(main_.handle()), "typed.tie - Sortiecraft");
    EXPECT_EQ(ListRows(flightGroupList()), Texts{"Red Leader"});

    TypeOver(designation, "Gold Leader");
    dialogs_.answerNextQuestion(2); // Cancel
    choose(ID_QUIT);
    ASSERT_EQ(dialogs_.questions().size(), 1U);
    EXPECT_EQ(dialogs_.questions()[0], "Save changes to typed.tie?");
    EXPECT_EQ(win32::TextOf(main_.handle()), "*typed.tie - Sortiecraft");
    MSG quit{};
    EXPECT_EQ(PeekMessageW(&quit, nullptr, WM_QUIT, WM_QUIT, PM_NOREMOVE), FALSE);
    EXPECT_EQ(win32::TextOf(designation), "Gold Leader");
    EXPECT_TRUE(dialogs_.messages().empty());
}

// A session at the keyboard alone: Enter presses the focused Add of a page and opens a row in
// the editor, Escape closes the editor with what was typed kept, Escape in the main window closes
// nothing, Delete deletes a row, Ctrl+S saves, Alt+F then N starts a new mission, Ctrl+O opens
// the saved one again, Ctrl+N starts anew, F10 reaches the menus and Ctrl+Q quits.
TEST_F(EditingSession, TheKeyboardAloneEditsDeletesSavesOpensAndQuits) {
    HWND add = flightGroups_.controlHandle(IDC_ADD_FLIGHT_GROUP);
    PressKey(desktop_, add, VK_RETURN, 0);
    PressKey(desktop_, add, VK_RETURN, 0);
    EXPECT_EQ(ListRows(flightGroupList()).size(), 2U);

    win32::Win32Window& editor = TopLevelOnceDrawn(FLIGHT_GROUP_EDITOR);
    ClickRow(flightGroupList(), 1);
    PressKey(desktop_, flightGroupList(), VK_RETURN, 0);
    ASSERT_TRUE(IsShown(editor));
    HWND designation = ChildWindow(editor, GENERAL_PAGE).controlHandle(IDC_DESIGNATION);
    TypeOver(designation, "Red Leader");
    PressKey(desktop_, designation, VK_ESCAPE, 0);
    EXPECT_FALSE(IsShown(editor));
    EXPECT_EQ(ListRows(flightGroupList()), (Texts{"New Flightgroup 1", "Red Leader"}));

    PressKey(desktop_, flightGroupList(), VK_ESCAPE, 0);
    EXPECT_TRUE(IsShown(main_));
    EXPECT_TRUE(dialogs_.questions().empty());

    ClickRow(flightGroupList(), 0);
    PressKey(desktop_, flightGroupList(), VK_DELETE, 0);
    EXPECT_EQ(ListRows(flightGroupList()), Texts{"Red Leader"});

    fixture::TemporaryFolder folder;
    const std::string path = folder.File("keys.tie");
    dialogs_.answerNextFileDialog(path);
    PressKey(desktop_, flightGroupList(), 'S', FCONTROL);
    EXPECT_EQ(win32::TextOf(main_.handle()), "keys.tie - Sortiecraft");

    ChooseByMnemonics(desktop_, flightGroupList(), L'f', L'n');
    EXPECT_TRUE(ListRows(flightGroupList()).empty()) << "Alt+F, N chose New Mission";

    dialogs_.answerNextFileDialog(path);
    PressKey(desktop_, flightGroupList(), 'O', FCONTROL);
    EXPECT_EQ(ListRows(flightGroupList()), Texts{"Red Leader"});
    PressKey(desktop_, flightGroupList(), 'N', FCONTROL);
    EXPECT_TRUE(ListRows(flightGroupList()).empty());
    dialogs_.answerNextFileDialog(path);
    ChooseInFirstMenuAfterF10(desktop_, flightGroupList(), L'o');
    EXPECT_EQ(ListRows(flightGroupList()), Texts{"Red Leader"}) << "F10, Down, O: Open Mission";

    PressKey(desktop_, flightGroupList(), 'Q', FCONTROL);
    MSG quit{};
    ASSERT_NE(PeekMessageW(&quit, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE), FALSE)
        << "Ctrl+Q ends the program";
    EXPECT_TRUE(dialogs_.questions().empty());
    EXPECT_TRUE(dialogs_.messages().empty());
}

} // namespace
} // namespace sortiecraft::win32_test
