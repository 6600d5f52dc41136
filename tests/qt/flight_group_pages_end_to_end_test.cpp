/*
 * Opens a mission through the real widgets, changes it page by page in the flight group editor,
 * saves it under a second name and compares the bytes written with those expected. The edits come
 * as data: each names a tab, a page and a list of steps, and Perform turns a step into typing,
 * picking, clicking or a check on the control it names. The fixture's applier makes the same edits
 * on the mission's content without any widget, which gives the expected file.
 */
#include "found_widgets.hpp"
#include "platform/qt/qt_desktop.hpp"
#include "resources/ids.hpp"
#include "scripted_dialogs.hpp"
#include "shell/application.hpp"
#include "support/byte_differences.hpp"
#include "support/flight_group_page_edits.hpp"
#include "support/realistic_mission.hpp"
#include "support/temporary_folder.hpp"
#include "widget_user.hpp"

#include <QAction>
#include <QLineEdit>
#include <QMainWindow>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <string>

namespace sortiecraft::qt_test {
namespace {

using namespace resources;
using fixture::PageStep;

// Carries out a step of a page edit on the page's real widget.
void Perform(QWidget* page, const PageStep& step) {
    switch (step.act) {
    case PageStep::Act::TypeOver:
        TypeOver(ControlOf<QLineEdit>(page, step.control), QString::fromLatin1(step.text));
        break;
    case PageStep::Act::PickRow: {
        auto* selector = ControlOf<QComboBox>(page, step.control);
        // The row's text is checked before it is picked, so a list whose rows have moved fails
        // here. The assertion leaves only this function; the caller's loop goes on with the next
        // step.
        ASSERT_EQ(selector->itemText(step.row).toStdString(), step.text);
        PickRow(selector, step.row);
        break;
    }
    case PageStep::Act::Click:
        Click(ControlOf<QAbstractButton>(page, step.control));
        break;
    case PageStep::Act::SeesDisabled:
        EXPECT_FALSE(ControlOf<QWidget>(page, step.control)->isEnabled());
        break;
    }
}

// The editor as a person meets it, on a realistic mission opened from a file: the Application
// on the Qt desktop, file dialogs answered from the test's script.
class FlightGroupPagesSession : public testing::Test {
  protected:
    // Members are initialised in the order they are declared: dialogs_ keeps a plain pointer
    // before desktop_ takes over ownership, and the windows can be looked up only once
    // application_ has been constructed.
    FlightGroupPagesSession()
        : dialogs_(new ScriptedDialogs), desktop_(std::unique_ptr<ScriptedDialogs>(dialogs_)),
          application_(desktop_), main_(qobject_cast<QMainWindow*>(TopLevel("main_window"))),
          flightGroups_(ChildWindow(main_, FLIGHT_GROUPS_PAGE)),
          editor_(TopLevelOnceDrawn(QStringLiteral("window_%1").arg(FLIGHT_GROUP_EDITOR))) {}

    void choose(int commandId) {
        ChooseMenuItem(main_->menuBar(),
                       main_->findChild<QAction*>(QStringLiteral("command_%1").arg(commandId)));
    }
    std::string file(const char* name) const { return folder_.filePath(name).toStdString(); }

    // Declared first, so the folder is removed last, after the application and the desktop are
    // gone.
    QTemporaryDir folder_;
    ScriptedDialogs* dialogs_;
    qt::QtDesktop desktop_;
    shell::Application application_;
    QMainWindow* main_;
    QWidget* flightGroups_;
    QWidget* editor_;
};

TEST_F(FlightGroupPagesSession, AChangeOnEachPageReachesTheFileAndNothingElseDoes) {
    const fixture::MissionContent original = fixture::RealisticMission();
    fixture::WriteFileBytes(file("convoy.tie"), fixture::Assemble(original).bytes);
    const fixture::MissionContent expected = fixture::AfterPageEdits(original);

    // The answer is set before the command is chosen, because the file dialog is answered while
    // choose runs.
    dialogs_->answerNextFileDialog(file("convoy.tie"));
    choose(ID_OPEN_MISSION);
    ClickRow(ControlOf<QListWidget>(flightGroups_, IDC_FLIGHT_GROUP_LIST),
             fixture::EDITED_FLIGHT_GROUP);
    Click(ControlOf<QAbstractButton>(flightGroups_, IDC_EDIT_FLIGHT_GROUP));
    ASSERT_TRUE(editor_->isVisible());
    for (const fixture::PageEdit& edit : fixture::FlightGroupPageEdits()) {
        // Adds the edit's description to any failure below, including those inside Perform.
        SCOPED_TRACE(edit.what);
        ClickTab(ControlOf<QTabWidget>(editor_, IDC_EDITOR_TABS), edit.tab);
        QWidget* page = ChildWindow(editor_, edit.page);
        ASSERT_TRUE(page->isVisible());
        for (const PageStep& step : edit.steps) {
            Perform(page, step);
        }
    }
    Click(ControlOf<QAbstractButton>(editor_, IDC_EDITOR_DONE));
    EXPECT_FALSE(editor_->isVisible());
    dialogs_->answerNextFileDialog(file("rogue.tie"));
    choose(ID_SAVE_MISSION_AS);

    // Whole files are compared, so a byte changed outside the edits fails the test just as a lost
    // edit does.
    EXPECT_EQ(fixture::Differences(fixture::Assemble(expected).bytes,
                                   fixture::ReadFileBytes(file("rogue.tie"))),
              "");
    EXPECT_TRUE(dialogs_->messages().empty());
}

} // namespace
} // namespace sortiecraft::qt_test
