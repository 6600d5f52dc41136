/*
 * Supplies Qt with accessibility interfaces for some of the backend's own widgets. Once the
 * factory is installed, Qt calls it with a class name and an object, and dynamic casts on the
 * object choose the role or interface.
 */
#include "platform/qt/accessibility.hpp"

#include "platform/qt/canvas_control.hpp"
#include "platform/qt/selector_accessible.hpp"
#include "platform/qt/selector_control.hpp"

#include <QAccessible>
#include <QAccessibleWidget>
#include <mutex>

namespace sortiecraft::qt {
namespace {

// None of these classes declares its own meta-object, so Qt asks for them by their base's class
// name.
QAccessibleInterface* AccessibleFor(const QString& className, QObject* object) {
    if (className == QLatin1String("QWidget")) {
        if (auto* dialog = dynamic_cast<DialogWidget*>(object)) {
            return new QAccessibleWidget(dialog, QAccessible::Dialog);
        }
        if (auto* pane = dynamic_cast<PaneWidget*>(object)) {
            return new QAccessibleWidget(pane, QAccessible::Pane);
        }
        if (auto* canvas = dynamic_cast<CanvasWidget*>(object)) {
            return new QAccessibleWidget(canvas, QAccessible::Graphic);
        }
    } else if (className == QLatin1String("QComboBox")) {
        if (auto* selector = dynamic_cast<SelectorWidget*>(object)) {
            return new SelectorAccessible(selector);
        }
    }
    // Null declines the object, so Qt goes on to its other factories and then to the base class's
    // name; a plain QWidget or QComboBox thus keeps Qt's own interface.
    return nullptr;
}

} // namespace

void InstallAccessibility() {
    static std::once_flag installed;
    std::call_once(installed, [] { QAccessible::installFactory(&AccessibleFor); });
}

} // namespace sortiecraft::qt
