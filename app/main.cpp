#include "app/display_check.hpp"
#include "app/screenshot.hpp"
#include "platform/qt/qt_desktop.hpp"
#include "shell/application.hpp"

#include <QApplication>

int main(int argc, char* argv[]) {
    if (!sortiecraft::app::HasDisplay()) {
        sortiecraft::app::ReportMissingDisplay();
        return 1;
    }
    QApplication application(argc, argv);
    // Closing a window is a request the window logic answers; the program ends only when the
    // logic quits.
    QApplication::setQuitOnLastWindowClosed(false);

    sortiecraft::qt::QtDesktop desktop;
    sortiecraft::shell::Application editor(desktop);

    const QString screenshot = qEnvironmentVariable("SORTIECRAFT_SCREENSHOT");
    if (!screenshot.isEmpty()) {
        sortiecraft::app::SaveScreenshotWhenShown(screenshot);
    }
    const QString pages = qEnvironmentVariable("SORTIECRAFT_SCREENSHOT_PAGES");
    if (!pages.isEmpty()) {
        sortiecraft::app::SaveEditorPagesWhenShown(
            editor, qEnvironmentVariable("SORTIECRAFT_SCREENSHOT_MISSION"), pages);
    }
    return QApplication::exec();
}
