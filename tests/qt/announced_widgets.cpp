/*
 * Reads a widget's role and name through Qt's accessibility interface and turns them into the
 * platform's own announcement type, so that Qt widgets can be compared in the same terms as other
 * backends.
 */
#include "announced_widgets.hpp"

#include <QAccessible>

namespace sortiecraft::qt_test {
namespace {

using platform::AnnouncedRole;

AnnouncedRole RoleOf(QAccessible::Role role) {
    switch (role) {
    // Client and Pane are folded into one role, so callers cannot tell them apart.
    case QAccessible::Client:
    case QAccessible::Pane:
        return AnnouncedRole::Pane;
    case QAccessible::Dialog:
        return AnnouncedRole::Dialog;
    case QAccessible::Button:
        return AnnouncedRole::PushButton;
    case QAccessible::CheckBox:
        return AnnouncedRole::CheckBox;
    case QAccessible::RadioButton:
        return AnnouncedRole::RadioButton;
    case QAccessible::ComboBox:
        return AnnouncedRole::ComboBox;
    case QAccessible::EditableText:
        return AnnouncedRole::EditableText;
    case QAccessible::List:
        return AnnouncedRole::List;
    case QAccessible::StaticText:
        return AnnouncedRole::StaticText;
    case QAccessible::Graphic:
        return AnnouncedRole::Graphic;
    // Roles without a counterpart above become Other instead of failing.
    default:
        return AnnouncedRole::Other;
    }
}

} // namespace

platform::Announcement Announced(QWidget* widget) {
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(widget);
    const auto labels = accessible->relations(QAccessible::Label);
    // A name set on the widget itself comes first, then the first label tied to it. With neither,
    // the name is whatever the interface reports.
    const QString name = !widget->accessibleName().isEmpty() || labels.isEmpty()
                             ? accessible->text(QAccessible::Name)
                             : labels.front().first->text(QAccessible::Name);
    return {RoleOf(accessible->role()), name.toStdString()};
}

} // namespace sortiecraft::qt_test
