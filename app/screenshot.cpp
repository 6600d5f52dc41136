/*
 * Drives the running editor through its own windows, writes them as PNG files and ends the program
 * with an exit code. Both entry points only queue a zero-delay timer, so the work starts inside
 * QApplication::exec(), where exit() takes effect. The page run switches tabs and sends menu
 * commands one at a time, processing events before each picture; a picture that fails is reported
 * and makes the exit code 1 without stopping the rest.
 */
#include "app/screenshot.hpp"

#include "editors/flight_group_editor.hpp"
#include "editors/radio_message_editor.hpp"
#include "platform/qt/qt_window.hpp"
#include "resources/ids.hpp"
#include "resources/menu_windows.hpp"
#include "resources/templates.hpp"
#include "shell/application.hpp"

#include <QApplication>
#include <QDir>
#include <QPixmap>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTimer>
#include <QWidget>
#include <iostream>

namespace sortiecraft::app {
namespace {

// "Arrival/Departure" gives "arrival-departure": a name every file system and URL takes.
QString FileNamePart(const QString& tabText) {
    // Capitals fall outside the pattern, so the text is lowered before the replacement. The +
    // turns a whole run into one hyphen: "Goals / Orders" gives "goals-orders".
    static const QRegularExpression separators(QStringLiteral("[^a-z0-9]+"));
    return tabText.toLower().replace(separators, QStringLiteral("-"));
}

bool SavePicture(QWidget* window, const QString& path) {
    // grab() renders the widget itself, so the window manager's frame is not in the picture and
    // windows lying over it do not show.
    const bool saved = window->grab().save(path, "PNG");
    if (!saved) {
        std::cerr << "sortiecraft: could not write " << path.toStdString() << '\n';
    }
    return saved;
}

// The editor shows the flight group that SORTIECRAFT_OPEN_FLIGHT_GROUP opened at start.
bool SaveEditorPages(shell::Application& editor, const QString& folder) {
    if (!editor.flightGroupEditor().openRecord()) {
        std::cerr << "sortiecraft: no flight group is open in the editor to take pictures of\n";
        return false;
    }
    auto& frame = dynamic_cast<qt::QtWindow&>(editor.flightGroupEditor().window());
    auto* tabs = qobject_cast<QTabWidget*>(frame.controlWidget(resources::IDC_EDITOR_TABS));
    bool saved = true;
    for (int tab = 0; tab < tabs->count(); ++tab) {
        // The tab widget reports the change to the editor as it reports a click on the tab.
        tabs->setCurrentIndex(tab);
        // Delivers the events the switch has queued, so that the page is up to date when it is
        // grabbed.
        QApplication::processEvents();
        const QString name =
            QStringLiteral("flight-group-editor-%1.png").arg(FileNamePart(tabs->tabText(tab)));
        // SavePicture stands left of && so that an earlier failure does not skip the remaining
        // tabs.
        saved = SavePicture(frame.widget(), QDir(folder).filePath(name)) && saved;
    }
    return saved;
}

// The Radio Message Editor on the first message, and each window the menus open, each saved as
// folder/<caption>.png ("mission-settings.png").
bool SaveOtherWindows(shell::Application& editor, const QString& folder) {
    const auto save = [&folder](int templateId) {
        QApplication::processEvents();
        const QString caption =
            QString::fromLatin1(resources::WindowTemplateById(templateId).caption);
        for (QWidget* window : QApplication::topLevelWidgets()) {
            // Windows are matched by the template id in their object name; the caption only names
            // the file and the error.
            if (window->objectName() == QStringLiteral("window_%1").arg(templateId)) {
                return SavePicture(window, QDir(folder).filePath(FileNamePart(caption) + ".png"));
            }
        }
        std::cerr << "sortiecraft: no window " << caption.toStdString()
                  << " to take a picture of\n";
        return false;
    };
    bool saved = true;
    if (editor.document().radioMessageCount > 0) {
        editor.radioMessageEditor().open(0);
        saved = save(resources::RADIO_MESSAGE_EDITOR) && saved;
    }
    for (const resources::MenuWindow& window : resources::MENU_WINDOWS) {
        editor.onMenuCommand(window.command);
        saved = save(window.templateId) && saved;
    }
    return saved;
}

} // namespace

void SaveScreenshotWhenShown(const QString& path) {
    QTimer::singleShot(0, qApp, [path] {
        for (QWidget* window : QApplication::topLevelWidgets()) {
            if (window->objectName() == QLatin1String("main_window") && window->isVisible()) {
                QApplication::exit(SavePicture(window, path) ? 0 : 1);
                return;
            }
        }
        std::cerr << "sortiecraft: no main window was shown to take a picture of\n";
        QApplication::exit(1);
    });
}

void SaveEditorPagesWhenShown(shell::Application& editor, const QString& folder) {
    // The editor is held by reference and must outlive the event loop; the folder is copied
    // because the caller's string may be gone by then.
    QTimer::singleShot(0, qApp, [&editor, folder] {
        const bool pages = SaveEditorPages(editor, folder);
        // SaveOtherWindows comes first in the condition, so it runs even when the editor pages
        // failed.
        QApplication::exit(SaveOtherWindows(editor, folder) && pages ? 0 : 1);
    });
}

} // namespace sortiecraft::app
