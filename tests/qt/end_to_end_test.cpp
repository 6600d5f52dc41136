#include "found_widgets.hpp"
#include "lists/choice_lists.hpp"
#include "lists/team_names.hpp"
#include "model/global_goal_record.hpp"
#include "model/mission_document.hpp"
#include "model/mission_file.hpp"
#include "model/text_field.hpp"
#include "platform/qt/qt_desktop.hpp"
#include "resources/ids.hpp"
#include "scripted_dialogs.hpp"
#include "shell/application.hpp"
#include "widget_user.hpp"

#include <QApplication>
#include <QEventLoop>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace sortiecraft::qt_test {
namespace {

using namespace resources;

QString RowText(const ChoiceList& list, int row) {
    const std::string_view text = list.rows[static_cast<std::size_t>(row)];
    return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}

QStringList Rows(QListWidget* list) {
    QStringList rows;
    for (int row = 0; row < list->count(); ++row) {
        rows << list->item(row)->text();
    }
    return rows;
}

QStringList Rows(QComboBox* selector) {
    QStringList rows;
    for (int row = 0; row < selector->count(); ++row) {
        rows << selector->itemText(row);
    }
    return rows;
}

// The editor as a person meets it: the Application on the Qt desktop, its windows found among
// the real widgets, and file dialogs answered from the test's script.
class EditorSession : public testing::Test {
  protected:
    EditorSession()
        : dialogs_(new ScriptedDialogs), desktop_(std::unique_ptr<ScriptedDialogs>(dialogs_)),
          application_(desktop_), main_(qobject_cast<QMainWindow*>(TopLevel("main_window"))),
          mainDialog_(ChildWindow(main_, MAIN_DIALOG)),
          flightGroups_(ChildWindow(main_, FLIGHT_GROUPS_PAGE)),
          radioMessages_(ChildWindow(main_, RADIO_MESSAGES_PAGE)),
          description_(ChildWindow(main_, DESCRIPTION_PAGE)),
          messageEditor_(TopLevelOnceDrawn(QStringLiteral("window_%1").arg(RADIO_MESSAGE_EDITOR))) {
    }

    void choose(int commandId) {
        ChooseMenuItem(main_->menuBar(),
                       main_->findChild<QAction*>(QStringLiteral("command_%1").arg(commandId)));
    }
    void showPage(int tab) { ClickTab(ControlOf<QTabWidget>(mainDialog_, IDC_MAIN_TABS), tab); }
    QListWidget* flightGroupList() {
        return ControlOf<QListWidget>(flightGroups_, IDC_FLIGHT_GROUP_LIST);
    }
    QListWidget* messageList() {
        return ControlOf<QListWidget>(radioMessages_, IDC_RADIO_MESSAGE_LIST);
    }
    QComboBox* editorSelector(int id) { return ControlOf<QComboBox>(messageEditor_, id); }
    QLineEdit* editorEdit(int id) { return ControlOf<QLineEdit>(messageEditor_, id); }
    QPlainTextEdit* descriptionEdit() {
        return ControlOf<QPlainTextEdit>(description_, IDC_DESCRIPTION_TEXT);
    }

    void editFirstMessage() {
        showPage(1);
        ClickRow(messageList(), 0);
        Click(ControlOf<QAbstractButton>(radioMessages_, IDC_EDIT_RADIO_MESSAGE));
        ASSERT_TRUE(messageEditor_->isVisible());
    }

    ScriptedDialogs* dialogs_;
    qt::QtDesktop desktop_;
    shell::Application application_;
    QMainWindow* main_;
    QWidget* mainDialog_;
    QWidget* flightGroups_;
    QWidget* radioMessages_;
    QWidget* description_;
    QWidget* messageEditor_;
};

TEST_F(EditorSession, WhatIsEditedSavedAndReopenedComesBackInTheListsAndTheEditor) {
    const QString shortDescription = QStringLiteral("Ambush");
    const QString text = QStringLiteral("Red Two, break left!");
    const QString description = QStringLiteral("Escort the convoy.\nWatch for mines.");
    constexpr int TRIGGER_ROW = 2;
    constexpr int FLIGHT_GROUP_DEPENDENCY = 1;
    constexpr int AT_LEAST_ONE_ROW = 4;
    const QString flightGroup = QStringLiteral("New Flightgroup 1");
    const QString goalText = QStringLiteral("The freighter is gone");
    constexpr int BONUS = 2;
    ASSERT_EQ(RowText(DependTypeList, FLIGHT_GROUP_DEPENDENCY), QStringLiteral("Flight Group"));
    ASSERT_EQ(RowText(AmountList, AT_LEAST_ONE_ROW), QStringLiteral("At Least 1"));

    Click(ControlOf<QAbstractButton>(flightGroups_, IDC_ADD_FLIGHT_GROUP));
    showPage(1);
    Click(ControlOf<QAbstractButton>(radioMessages_, IDC_ADD_RADIO_MESSAGE));
    editFirstMessage();
    TypeOver(editorEdit(IDC_MESSAGE_SHORT_DESCRIPTION), shortDescription);
    TypeOver(editorEdit(IDC_MESSAGE_TEXT), text);
    TypeOver(editorEdit(IDC_MESSAGE_DELAY), QStringLiteral("12"));
    PickRow(editorSelector(IDC_MESSAGE_TRIGGER), TRIGGER_ROW);
    // A new Depend Type fills the target list with the mission's flight groups.
    PickRow(editorSelector(IDC_MESSAGE_DEPEND_TYPE), FLIGHT_GROUP_DEPENDENCY);
    EXPECT_EQ(Rows(editorSelector(IDC_MESSAGE_TARGET)), QStringList{flightGroup});
    PickRow(editorSelector(IDC_MESSAGE_TARGET), 0);
    // Team 2 hears the message too, and its second pair waits for at least one of something.
    Click(ControlOf<QAbstractButton>(messageEditor_, IDC_MESSAGE_TEAMS[1]));
    PickRow(editorSelector(IDC_MESSAGE_CONDITIONS[2].amount), AT_LEAST_ONE_ROW);
    Click(ControlOf<QAbstractButton>(messageEditor_, IDC_MESSAGE_DONE));
    EXPECT_FALSE(messageEditor_->isVisible());
    EXPECT_EQ(Rows(messageList()), QStringList{shortDescription});

    // The first team's bonus goal waits for the flight group, with a text of its own once met.
    choose(ID_GLOBAL_GOALS);
    QWidget* goals = TopLevel(QStringLiteral("window_%1").arg(GLOBAL_GOALS_WINDOW));
    ASSERT_TRUE(goals->isVisible());
    PickRow(ControlOf<QComboBox>(goals, IDC_GLOBAL_GOAL_GOAL), BONUS);
    PickRow(ControlOf<QComboBox>(goals, IDC_GLOBAL_GOAL_DEPEND_TYPES[0]), FLIGHT_GROUP_DEPENDENCY);
    EXPECT_EQ(Rows(ControlOf<QComboBox>(goals, IDC_GLOBAL_GOAL_TARGETS[0])),
              QStringList{flightGroup});
    PickRow(ControlOf<QComboBox>(goals, IDC_GLOBAL_GOAL_TRIGGERS[0]), TRIGGER_ROW);
    TypeOver(ControlOf<QLineEdit>(goals, IDC_GLOBAL_GOAL_TEXTS[0][1]), goalText);
    Click(ControlOf<QAbstractButton>(goals, IDC_GLOBAL_GOAL_DONE));
    EXPECT_FALSE(goals->isVisible());

    // The mission gets a time limit, and the second team a name.
    choose(ID_MISSION_SETTINGS);
    QWidget* settings = TopLevel(QStringLiteral("window_%1").arg(MISSION_SETTINGS_WINDOW));
    TypeOver(ControlOf<QLineEdit>(settings, IDC_SETTINGS_TIME_LIMIT), QStringLiteral("25"));
    Click(ControlOf<QAbstractButton>(settings, IDC_SETTINGS_DONE));
    EXPECT_FALSE(settings->isVisible());
    choose(ID_TEAMS);
    QWidget* teams = TopLevel(QStringLiteral("window_%1").arg(TEAMS_WINDOW));
    PickRow(ControlOf<QComboBox>(teams, IDC_TEAMS_TEAM), 1);
    TypeOver(ControlOf<QLineEdit>(teams, IDC_TEAMS_NAME), QStringLiteral("Rebels"));
    Click(ControlOf<QAbstractButton>(teams, IDC_TEAMS_DONE));
    EXPECT_FALSE(teams->isVisible());

    showPage(2);
    TypeAtEnd(descriptionEdit(), description);
    Click(ControlOf<QAbstractButton>(description_, IDC_UPDATE_DESCRIPTION));

    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const std::string path = folder.filePath(QStringLiteral("convoy.tie")).toStdString();
    dialogs_->answerNextFileDialog(path);
    choose(ID_SAVE_MISSION);

    choose(ID_NEW_MISSION);
    EXPECT_EQ(flightGroupList()->count(), 0);
    EXPECT_EQ(messageList()->count(), 0);
    EXPECT_TRUE(descriptionEdit()->toPlainText().isEmpty());

    dialogs_->answerNextFileDialog(path);
    choose(ID_OPEN_MISSION);
    EXPECT_EQ(Rows(flightGroupList()), QStringList{flightGroup});
    EXPECT_EQ(Rows(messageList()), QStringList{shortDescription});
    // The file holds the lines as CR LF, followed by the signature every save appends.
    EXPECT_EQ(descriptionEdit()->toPlainText(), description + QLatin1String(SAVE_SIGNATURE));
    editFirstMessage();
    EXPECT_EQ(editorEdit(IDC_MESSAGE_SHORT_DESCRIPTION)->text(), shortDescription);
    EXPECT_EQ(editorEdit(IDC_MESSAGE_TEXT)->text(), text);
    EXPECT_EQ(editorEdit(IDC_MESSAGE_DELAY)->text(), QStringLiteral("12"));
    EXPECT_EQ(editorSelector(IDC_MESSAGE_TRIGGER)->currentText(),
              RowText(TriggerList, TRIGGER_ROW));
    EXPECT_EQ(editorSelector(IDC_MESSAGE_DEPEND_TYPE)->currentText(),
              QStringLiteral("Flight Group"));
    EXPECT_EQ(editorSelector(IDC_MESSAGE_TARGET)->currentText(), flightGroup);
    EXPECT_TRUE(ControlOf<QAbstractButton>(messageEditor_, IDC_MESSAGE_TEAMS[1])->isChecked());
    EXPECT_EQ(editorSelector(IDC_MESSAGE_CONDITIONS[2].amount)->currentText(),
              QStringLiteral("At Least 1"));

    MissionDocument reread;
    ASSERT_EQ(LoadMission(reread, path).status, LoadStatus::Loaded);
    EXPECT_EQ(reread.radioMessages[0].teams[1], 1);
    EXPECT_EQ(reread.sections.header.timeLimitMinutes, 25);
    EXPECT_EQ(TeamName(reread, 1), "Rebels");
    EXPECT_EQ(reread.radioMessages[0].pair2A.amount, 4);
    EXPECT_EQ(DescriptionText(reread),
              std::string("Escort the convoy.\r\nWatch for mines.") + SAVE_SIGNATURE);
    const auto& bonus =
        *reinterpret_cast<const GlobalGoal*>(GlobalGoalBytes(reread.sections, 0, BONUS).data());
    EXPECT_EQ(bonus.conditions.first.trigger, TRIGGER_ROW);
    EXPECT_EQ(bonus.conditions.first.dependType, FLIGHT_GROUP_DEPENDENCY);
    EXPECT_EQ(bonus.conditions.first.target, 0);
    const auto& bonusTexts = *reinterpret_cast<const GlobalGoalTexts*>(
        GlobalGoalTextBytes(reread.sections, 0, BONUS).data());
    EXPECT_EQ(ReadText(bonusTexts.texts[0][1]), goalText.toStdString());
    // Save started from no name, and so did Open after New.
    EXPECT_EQ(dialogs_->proposedPaths(), (std::vector<std::string>{"", ""}));
    // The only message box was Update's confirmation; nothing failed on the way.
    ASSERT_EQ(dialogs_->messages().size(), 1U);
    EXPECT_EQ(dialogs_->messages()[0].kind, platform::MessageKind::Information);
}

// Two messages wait for flight groups 1 and 3. Deleting the first, which a message uses, asks
// first; once confirmed, the file holds the message about it cleared and the other one following
// its flight group to the new number. The Edit menu's keys move and check on the real widgets.
// The description's scroll bar shows once its lines are more than the edit shows at once.
TEST_F(EditorSession, TheDescriptionScrollsUpAndDownWhenItHoldsMoreLinesThanItShows) {
    showPage(2);
    QScrollBar* scrollBar = descriptionEdit()->verticalScrollBar();
    EXPECT_FALSE(scrollBar->isVisible()) << "with a line only";
    TypeAtEnd(descriptionEdit(), QStringLiteral("Escort the convoy.\n").repeated(20));
    QApplication::processEvents();
    EXPECT_TRUE(scrollBar->isVisible());
}

TEST_F(EditorSession, DeletingAFlightGroupInUseRenumbersWhatTheFileSays) {
    constexpr int DESTROYED = 2;
    constexpr int FLIGHT_GROUP_DEPENDENCY = 1;
    for (int add = 0; add < 3; ++add) {
        Click(ControlOf<QAbstractButton>(flightGroups_, IDC_ADD_FLIGHT_GROUP));
    }
    showPage(1);
    for (const int target : {2, 0}) {
        Click(ControlOf<QAbstractButton>(radioMessages_, IDC_ADD_RADIO_MESSAGE));
        ClickRow(messageList(), messageList()->count() - 1);
        Click(ControlOf<QAbstractButton>(radioMessages_, IDC_EDIT_RADIO_MESSAGE));
        PickRow(editorSelector(IDC_MESSAGE_TRIGGER), DESTROYED);
        PickRow(editorSelector(IDC_MESSAGE_DEPEND_TYPE), FLIGHT_GROUP_DEPENDENCY);
        PickRow(editorSelector(IDC_MESSAGE_TARGET), target);
        Click(ControlOf<QAbstractButton>(messageEditor_, IDC_MESSAGE_DONE));
    }

    // Ctrl+Down on the last message moves nothing; Ctrl+Up moves it above the first.
    QApplication::setActiveWindow(main_);
    ClickRow(messageList(), 1);
    QTest::keyClick(messageList(), Qt::Key_Down, Qt::ControlModifier);
    EXPECT_EQ(Rows(messageList()), (QStringList{"New Radio 1", "New Radio 2"}));
    QTest::keyClick(messageList(), Qt::Key_Up, Qt::ControlModifier);
    EXPECT_EQ(Rows(messageList()), (QStringList{"New Radio 2", "New Radio 1"}));
    EXPECT_EQ(messageList()->currentRow(), 0);

    showPage(0);
    ClickRow(flightGroupList(), 0);
    dialogs_->answerNextQuestion(0); // Delete
    Click(ControlOf<QAbstractButton>(flightGroups_, IDC_DELETE_FLIGHT_GROUP));
    ASSERT_EQ(dialogs_->questions().size(), 1U);
    EXPECT_EQ(dialogs_->questions()[0], "'New Flightgroup 1' is used by: message 1.\n\nDeleting "
                                        "it makes all of these refer to none.");
    EXPECT_EQ(Rows(flightGroupList()), (QStringList{"New Flightgroup 2", "New Flightgroup 3"}));

    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const std::string path = folder.filePath(QStringLiteral("renumbered.tie")).toStdString();
    dialogs_->answerNextFileDialog(path);
    choose(ID_SAVE_MISSION);
    MissionDocument reread;
    ASSERT_EQ(LoadMission(reread, path).status, LoadStatus::Loaded);
    ASSERT_EQ(reread.radioMessageCount, 2);
    EXPECT_EQ(reread.radioMessages[0].dependType, 0) << "it waited for the deleted group";
    EXPECT_EQ(reread.radioMessages[0].target, 0);
    EXPECT_EQ(reread.radioMessages[1].dependType, FLIGHT_GROUP_DEPENDENCY);
    EXPECT_EQ(reread.radioMessages[1].target, 1) << "New Flightgroup 3 is second now";

    // F7 shows the check of the mission.
    QTest::keyClick(flightGroupList(), Qt::Key_F7);
    QWidget* check = TopLevelOnceDrawn(QStringLiteral("window_%1").arg(CHECK_MISSION_WINDOW));
    EXPECT_TRUE(check->isVisible());
    EXPECT_GT(ControlOf<QListWidget>(check, IDC_FINDING_LIST)->count(), 0);
    EXPECT_TRUE(dialogs_->messages().empty());
}

// Two changes, then Quit: Cancel keeps the program and both changes; Undo takes the second
// back, and Quit asks again, as the first is still unsaved; Discard ends the program.
TEST_F(EditorSession, QuitAsksAboutChangesAndUndoTakesOneBack) {
    Click(ControlOf<QAbstractButton>(flightGroups_, IDC_ADD_FLIGHT_GROUP));
    Click(ControlOf<QAbstractButton>(flightGroups_, IDC_ADD_FLIGHT_GROUP));
    EXPECT_EQ(main_->windowTitle(), QStringLiteral("*Sortiecraft"));
    dialogs_->answerNextQuestion(2); // Cancel
    choose(ID_QUIT);
    ASSERT_EQ(dialogs_->questions().size(), 1U);
    EXPECT_EQ(dialogs_->questions()[0], "Save changes to Untitled?");
    EXPECT_TRUE(main_->isVisible());
    EXPECT_EQ(flightGroupList()->count(), 2);

    QAction* undo = main_->findChild<QAction*>(QStringLiteral("command_%1").arg(ID_UNDO));
    EXPECT_EQ(undo->text(), QStringLiteral("&Undo Add Flight Group"));
    QApplication::setActiveWindow(main_);
    QTest::keyClick(flightGroupList(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(Rows(flightGroupList()), QStringList{"New Flightgroup 1"});
    EXPECT_EQ(main_->windowTitle(), QStringLiteral("*Sortiecraft"));

    // The program ends by leaving the event loop that runs it, here one of the test's own.
    dialogs_->answerNextQuestion(1); // Discard
    QEventLoop program;
    QTimer::singleShot(0, &program, [this] { choose(ID_QUIT); });
    QTimer::singleShot(5000, &program, [&program] { program.exit(1); });
    EXPECT_EQ(program.exec(), 0) << "Discard ends the program";
    EXPECT_EQ(dialogs_->questions().size(), 2U);
}

// A designation typed into the open Flight Group Editor, without Done, is what Save writes; one
// typed after the save is a change the title and the Undo item show at once, and that Quit asks
// about.
TEST_F(EditorSession, SaveWritesWhatTheOpenEditorHoldsAndQuitAsksAboutIt) {
    Click(ControlOf<QAbstractButton>(flightGroups_, IDC_ADD_FLIGHT_GROUP));
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const std::string path = folder.filePath(QStringLiteral("typed.tie")).toStdString();
    dialogs_->answerNextFileDialog(path);
    choose(ID_SAVE_MISSION);

    DoubleClickRow(flightGroupList(), 0);
    QWidget* editor = TopLevelOnceDrawn(QStringLiteral("window_%1").arg(FLIGHT_GROUP_EDITOR));
    ASSERT_TRUE(editor->isVisible());
    QLineEdit* designation =
        ControlOf<QLineEdit>(ChildWindow(editor, GENERAL_PAGE), IDC_DESIGNATION);
    TypeOver(designation, QStringLiteral("Red Leader"));
    choose(ID_SAVE_MISSION);
    MissionDocument reread;
    ASSERT_EQ(LoadMission(reread, path).status, LoadStatus::Loaded);
    EXPECT_EQ(ReadText(reread.flightGroups[0].designation), "Red Leader");
    EXPECT_EQ(main_->windowTitle(), QStringLiteral("typed.tie - Sortiecraft"));
    EXPECT_EQ(Rows(flightGroupList()), QStringList{"Red Leader"});

    TypeOver(designation, QStringLiteral("Gold Leader"));
    EXPECT_EQ(main_->windowTitle(), QStringLiteral("*typed.tie - Sortiecraft"));
    EXPECT_EQ(main_->findChild<QAction*>(QStringLiteral("command_%1").arg(ID_UNDO))->text(),
              QStringLiteral("&Undo Edit Flight Group"));
    dialogs_->answerNextQuestion(2); // Cancel
    choose(ID_QUIT);
    ASSERT_EQ(dialogs_->questions().size(), 1U);
    EXPECT_EQ(dialogs_->questions()[0], "Save changes to typed.tie?");
    EXPECT_EQ(main_->windowTitle(), QStringLiteral("*typed.tie - Sortiecraft"));
    EXPECT_TRUE(main_->isVisible());
    EXPECT_EQ(designation->text(), QStringLiteral("Gold Leader"));
    EXPECT_TRUE(dialogs_->messages().empty());
}

// A mission's file name in any script shows as it is named, in the title and the recent item.
TEST_F(EditorSession, AFileNameInAnyScriptShowsInTheTitleAndTheRecentMissions) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString name = QStringLiteral("Misi\u00F3n \u0394.tie");
    const QString path = folder.filePath(name);
    dialogs_->answerNextFileDialog(path.toStdString());
    choose(ID_SAVE_MISSION);
    EXPECT_EQ(main_->windowTitle(), name + QStringLiteral(" - Sortiecraft"));
    const auto* recent =
        main_->findChild<QAction*>(QStringLiteral("command_%1").arg(ID_RECENT_FILE_FIRST));
    EXPECT_EQ(recent->text(), QStringLiteral("&1 ") + path);
    EXPECT_TRUE(dialogs_->messages().empty());
}

// A session at the keyboard alone, after two flight groups were added: Enter opens a row in the
// editor and Escape closes it with what was typed kept; Escape in the main window closes
// nothing; Delete deletes a row; Ctrl+S saves, Alt+F then N starts a new mission, Ctrl+O opens
// the saved one again, Ctrl+N starts anew, F10 reaches the menus, and Ctrl+Q asks about a change.
TEST_F(EditorSession, TheKeyboardAloneEditsDeletesSavesOpensAndQuits) {
    Click(ControlOf<QAbstractButton>(flightGroups_, IDC_ADD_FLIGHT_GROUP));
    Click(ControlOf<QAbstractButton>(flightGroups_, IDC_ADD_FLIGHT_GROUP));
    ClickRow(flightGroupList(), 1);
    PressKey(flightGroupList(), Qt::Key_Return);
    QWidget* editor = TopLevelOnceDrawn(QStringLiteral("window_%1").arg(FLIGHT_GROUP_EDITOR));
    ASSERT_TRUE(editor->isVisible());
    QLineEdit* designation =
        ControlOf<QLineEdit>(ChildWindow(editor, GENERAL_PAGE), IDC_DESIGNATION);
    TypeOver(designation, QStringLiteral("Red Leader"));
    PressKey(designation, Qt::Key_Escape);
    EXPECT_FALSE(editor->isVisible());
    EXPECT_EQ(Rows(flightGroupList()), (QStringList{"New Flightgroup 1", "Red Leader"}));

    PressKey(flightGroupList(), Qt::Key_Escape);
    EXPECT_TRUE(main_->isVisible());
    EXPECT_TRUE(dialogs_->questions().empty());

    ClickRow(flightGroupList(), 0);
    PressKey(flightGroupList(), Qt::Key_Delete);
    EXPECT_EQ(Rows(flightGroupList()), QStringList{"Red Leader"});

    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const std::string path = folder.filePath(QStringLiteral("keys.tie")).toStdString();
    dialogs_->answerNextFileDialog(path);
    PressKey(flightGroupList(), Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(main_->windowTitle(), QStringLiteral("keys.tie - Sortiecraft"));

    PressKey(flightGroupList(), Qt::Key_F, Qt::AltModifier);
    auto* fileMenu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_NE(fileMenu, nullptr) << "Alt+F opens the File menu";
    EXPECT_EQ(fileMenu->title(), QStringLiteral("&File"));
    QTest::keyClick(fileMenu, Qt::Key_N);
    EXPECT_EQ(flightGroupList()->count(), 0) << "N chose New Mission";

    dialogs_->answerNextFileDialog(path);
    PressKey(flightGroupList(), Qt::Key_O, Qt::ControlModifier);
    EXPECT_EQ(Rows(flightGroupList()), QStringList{"Red Leader"});
    PressKey(flightGroupList(), Qt::Key_N, Qt::ControlModifier);
    EXPECT_EQ(flightGroupList()->count(), 0);

    PressKey(flightGroupList(), Qt::Key_F10);
    auto* firstMenu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_NE(firstMenu, nullptr) << "F10 reaches the menus";
    EXPECT_EQ(firstMenu->title(), QStringLiteral("&File"));
    QTest::keyClick(firstMenu, Qt::Key_Escape);

    // Enter presses the Add button that has the focus; Ctrl+Q then asks about the change. The
    // answer keeps the program: a test cannot end it twice.
    PressKey(ControlOf<QAbstractButton>(flightGroups_, IDC_ADD_FLIGHT_GROUP), Qt::Key_Return);
    EXPECT_EQ(Rows(flightGroupList()), QStringList{"New Flightgroup 1"});
    dialogs_->answerNextQuestion(2); // Cancel
    PressKey(flightGroupList(), Qt::Key_Q, Qt::ControlModifier);
    ASSERT_EQ(dialogs_->questions().size(), 1U);
    EXPECT_EQ(dialogs_->questions()[0], "Save changes to Untitled?");
    EXPECT_TRUE(main_->isVisible());
    EXPECT_TRUE(dialogs_->messages().empty());
}

} // namespace
} // namespace sortiecraft::qt_test
