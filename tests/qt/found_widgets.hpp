#pragma once

#include "platform/window.hpp"

#include <QString>
#include <QWidget>
#include <stdexcept>
#include <string>

namespace sortiecraft::qt_test {

// The widget of a window of the Qt desktop.
QWidget* WidgetOf(platform::Window& window);

// A top-level widget by its object name ("main_window", "window_118").
QWidget* TopLevel(const QString& name);
// The same, once the shown windows have been drawn: the windows that start hidden are built then.
QWidget* TopLevelOnceDrawn(const QString& name);

// A window built into another one, such as a page, by its template id.
QWidget* ChildWindow(QWidget* parent, int templateId);

// The control with the id among the window's own controls, as the class the test expects.
template <class Widget> Widget* ControlOf(QWidget* window, int id) {
    auto* found = window->findChild<Widget*>(QStringLiteral("control_%1").arg(id),
                                             Qt::FindDirectChildrenOnly);
    if (found == nullptr) {
        throw std::logic_error("No widget for control " + std::to_string(id) + " in " +
                               window->objectName().toStdString());
    }
    return found;
}

} // namespace sortiecraft::qt_test
