#include "app/screenshot.hpp"

#include <QApplication>
#include <QPixmap>
#include <QTimer>
#include <QWidget>
#include <iostream>

namespace sortiecraft::app {

void SaveScreenshotWhenShown(const QString& path) {
    QTimer::singleShot(0, qApp, [path] {
        for (QWidget* window : QApplication::topLevelWidgets()) {
            if (window->objectName() == QLatin1String("main_window") && window->isVisible()) {
                const bool saved = window->grab().save(path, "PNG");
                if (!saved) {
                    std::cerr << "sortiecraft: could not write " << path.toStdString() << '\n';
                }
                QApplication::exit(saved ? 0 : 1);
                return;
            }
        }
        std::cerr << "sortiecraft: no main window was shown to take a picture of\n";
        QApplication::exit(1);
    });
}

} // namespace sortiecraft::app
