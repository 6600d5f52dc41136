#include "app/display_check.hpp"
#include "app/font_warm_up.hpp"
#include "app/open_at_start.hpp"
#include "app/screenshot.hpp"
#include "platform/qt/qt_desktop.hpp"
#include "shell/application.hpp"

#include <QApplication>
#include <QFile>
#include <QStringList>

int main(int argc, char* argv[]) {
    if (!sortiecraft::app::HasDisplay()) {
        sortiecraft::app::ReportMissingDisplay();
        return 1;
    }
    const std::jthread fontWarmUp = sortiecraft::app::WarmUpFontConfiguration();
    QApplication application(argc, argv);
    // Closing a window is a request the window logic answers; the program ends only when the
    // logic quits.
    QApplication::setQuitOnLastWindowClosed(false);

    // SORTIECRAFT_OPEN_MISSION opens a file at start through the Open command, and
    // SORTIECRAFT_OPEN_FLIGHT_GROUP then opens the Flight Group Editor on that flight group.
    const QString openMission = qEnvironmentVariable("SORTIECRAFT_OPEN_MISSION");
    sortiecraft::qt::QtDesktop desktop =
        openMission.isEmpty()
            ? sortiecraft::qt::QtDesktop()
            : sortiecraft::qt::QtDesktop(
                  std::make_unique<sortiecraft::app::PresetOpenDialogs>(openMission));
    sortiecraft::shell::Application editor(desktop);
    // "sortiecraft FILE" opens the file, or starts a new mission under that name.
    if (const QStringList arguments = QApplication::arguments(); arguments.size() > 1) {
        editor.openFile(QFile::encodeName(arguments[1]).toStdString());
    }
    if (!openMission.isEmpty()) {
        sortiecraft::app::OpenAtStart(editor,
                                      qEnvironmentVariable("SORTIECRAFT_OPEN_FLIGHT_GROUP"));
    }

    const QString screenshot = qEnvironmentVariable("SORTIECRAFT_SCREENSHOT");
    if (!screenshot.isEmpty()) {
        sortiecraft::app::SaveScreenshotWhenShown(screenshot);
    }
    const QString pages = qEnvironmentVariable("SORTIECRAFT_SCREENSHOT_PAGES");
    if (!pages.isEmpty()) {
        sortiecraft::app::SaveEditorPagesWhenShown(editor, pages);
    }
    return QApplication::exec();
}
