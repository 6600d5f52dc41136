/*
 * Finds live widgets for the tests by the object names the desktop gives them, throwing instead of
 * returning null when a window is absent.
 */
#include "found_widgets.hpp"

#include "platform/qt/qt_window.hpp"
#include "widget_user.hpp"

#include <QApplication>

namespace sortiecraft::qt_test {

QWidget* WidgetOf(platform::Window& window) {
    // A cast to a reference throws std::bad_cast if the window belongs to another backend.
    return dynamic_cast<qt::QtWindow&>(window).widget();
}

QWidget* TopLevel(const QString& name) {
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (widget->objectName() == name) {
            return widget;
        }
    }
    throw std::logic_error("No top-level window " + name.toStdString());
}

QWidget* TopLevelOnceDrawn(const QString& name) {
    LetTheWindowsDraw();
    return TopLevel(name);
}

QWidget* ChildWindow(QWidget* parent, int templateId) {
    // The search is recursive, so a page nested several widgets deep is found too.
    auto* found = parent->findChild<QWidget*>(QStringLiteral("window_%1").arg(templateId));
    if (found == nullptr) {
        throw std::logic_error("No window " + std::to_string(templateId) + " in " +
                               parent->objectName().toStdString());
    }
    return found;
}

} // namespace sortiecraft::qt_test
