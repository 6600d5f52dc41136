#include "platform/qt/window_builder.hpp"

#include "platform/qt/accessibility.hpp"
#include "platform/qt/control_factory.hpp"
#include "platform/qt/dialog_units.hpp"
#include "platform/qt/key_notifications.hpp"
#include "platform/qt/text_conversion.hpp"
#include "platform/qt/window_placement.hpp"

#include <QAccessible>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <vector>

namespace sortiecraft::qt {
namespace {

using resources::ControlTemplate;

Qt::WindowFlags TopLevelFlags(const resources::WindowTemplate& layout) {
    Qt::WindowFlags flags = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                            Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    if (layout.minimizeBox) {
        flags |= Qt::WindowMinimizeButtonHint;
    }
    return flags;
}

// Ties each label to the control it names. The controls must all exist first: a label usually
// comes before its control.
void ConnectLabels(const resources::WindowTemplate& layout, const std::vector<QWidget*>& widgets,
                   const QtWindow& window) {
    for (std::size_t index = 0; index < layout.controls.size(); ++index) {
        const ControlTemplate& control = layout.controls[index];
        if (TiesLabelToControl(layout, control)) {
            static_cast<QLabel*>(widgets[index])->setBuddy(window.controlWidget(control.labelFor));
        }
    }
}

// The edit field of an editable selector holds the keyboard focus for it, so it is heard by the
// selector's name: the selector's own, else that of the label tied to it.
void NameEditFields(const std::vector<QWidget*>& widgets) {
    for (QWidget* widget : widgets) {
        auto* selector = qobject_cast<QComboBox*>(widget);
        if (selector == nullptr || !selector->isEditable()) {
            continue;
        }
        QString name = selector->accessibleName();
        if (name.isEmpty()) {
            const auto labels =
                QAccessible::queryAccessibleInterface(selector)->relations(QAccessible::Label);
            if (!labels.isEmpty()) {
                name = labels.front().first->text(QAccessible::Name);
            }
        }
        selector->lineEdit()->setAccessibleName(name);
    }
}

// A page lies on a tab strip when the strip hosts it, or when it is placed over a strip of the
// window that hosts it, as the Flight Group Editor's pages lie over its tabs.
bool LiesOnTabStrip(QWidget* host, const QRect& placed) {
    if (host->inherits("QTabWidget")) {
        return true;
    }
    for (const QTabWidget* tabs : host->findChildren<QTabWidget*>(Qt::FindDirectChildrenOnly)) {
        if (tabs->geometry().contains(placed)) {
            return true;
        }
    }
    return false;
}

} // namespace

std::unique_ptr<QtWindow> BuildTemplateWindow(const resources::WindowTemplate& layout,
                                              QWidget* host) {
    InstallAccessibility();
    const bool topLevel = layout.kind == resources::WindowKind::TopLevel;
    QWidget* root = nullptr;
    if (topLevel) {
        root = new DialogWidget(TopLevelFlags(layout));
    } else if (layout.caption.empty()) {
        root = new QWidget(host);
    } else {
        root = new PaneWidget(host);
        root->setAccessibleName(ToQString(layout.caption));
    }
    auto window = std::make_unique<QtWindow>(root, root);
    root->setObjectName(QStringLiteral("window_%1").arg(layout.id));
    const QFont font = TemplateFont(layout.font);
    root->setFont(font);
    const DialogUnits units(font);
    if (topLevel) {
        root->setWindowTitle(ToQString(layout.caption));
        root->setFixedSize(units.size(layout.rect));
        CentreOnFirstShow(*root);
        CloseOnEscape(*root, window->listener());
    } else {
        root->setGeometry(units.rect(layout.rect));
    }
    // A dialog has a background of its own; a page lets the pane of its tab strip show.
    root->setAutoFillBackground(topLevel || !LiesOnTabStrip(host, root->geometry()));

    ControlFactory factory(*window, layout, units);
    std::vector<QWidget*> widgets;
    widgets.reserve(layout.controls.size());
    for (const ControlTemplate& control : layout.controls) {
        widgets.push_back(factory.build(control));
    }
    ConnectLabels(layout, widgets, *window);
    NameEditFields(widgets);
    root->setVisible(layout.visible);
    return window;
}

} // namespace sortiecraft::qt
