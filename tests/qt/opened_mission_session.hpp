/*
 * Gives the tests a running editor that already has a mission open. Construction writes the
 * fixture's bytes to a temporary folder, queues that path as the answer to the file dialog and
 * then chooses the Open command, so loading takes the same route as a user's click. Derived tests
 * go on through choose() and compare the file at path_ with original_.
 */
#pragma once

#include "found_widgets.hpp"
#include "platform/qt/qt_desktop.hpp"
#include "resources/ids.hpp"
#include "scripted_dialogs.hpp"
#include "shell/application.hpp"
#include "support/saved_realistic_mission.hpp"
#include "support/temporary_folder.hpp"
#include "widget_user.hpp"

#include <QAction>
#include <QMainWindow>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>
#include <string>

namespace sortiecraft::qt_test {

// The editor on the Qt desktop with the realistic mission, as a save writes it, opened from a
// file through the File menu, as a person opens one.
class OpenedMissionSession : public testing::Test {
  protected:
    // The initializers rely on member order: folder_ exists before path_ is formed, and
    // application_ is constructed before its main window is looked up by name.
    explicit OpenedMissionSession(const char* fileName)
        : dialogs_(new ScriptedDialogs), desktop_(std::unique_ptr<ScriptedDialogs>(dialogs_)),
          application_(desktop_), main_(qobject_cast<QMainWindow*>(TopLevel("main_window"))),
          path_(folder_.filePath(fileName).toStdString()),
          original_(fixture::Assemble(fixture::SavedRealisticMission()).bytes) {
        fixture::WriteFileBytes(path_, original_);
        // Queued before the command is chosen, since an unanswered file dialog throws.
        dialogs_->answerNextFileDialog(path_);
        choose(resources::ID_OPEN_MISSION);
    }

    QAction* command(int commandId) const {
        return main_->findChild<QAction*>(QStringLiteral("command_%1").arg(commandId));
    }
    void choose(int commandId) { ChooseMenuItem(main_->menuBar(), command(commandId)); }
    std::string undoText() const { return command(resources::ID_UNDO)->text().toStdString(); }

    QTemporaryDir folder_;
    // Owned by desktop_, which receives it in a unique_ptr; this pointer is for scripting and
    // reading the dialogs.
    ScriptedDialogs* dialogs_;
    qt::QtDesktop desktop_;
    shell::Application application_;
    QMainWindow* main_;
    std::string path_;
    fixture::Bytes original_;
};

} // namespace sortiecraft::qt_test
