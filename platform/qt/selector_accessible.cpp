/*
 * Answers Qt's accessibility queries for a combo box straight from the live widget, keeping no
 * copy of its state. Questions about the value go through shown(), whether they come as a name, a
 * value or a range of characters. The child functions share one numbering, and the actions open or
 * close the list. The caret and selection functions give fixed answers or do nothing, since the
 * text is offered for reading only.
 */
#include "platform/qt/selector_accessible.hpp"

#include <QAbstractItemView>
#include <QLineEdit>

namespace sortiecraft::qt {

SelectorAccessible::SelectorAccessible(QComboBox* selector)
    : QAccessibleWidget(selector, QAccessible::ComboBox) {}

// Qt asks here for the optional interfaces, so without this branch the text functions would not be
// found. The cast has to come before the conversion to void*, because the text base lies at
// another address than the widget base.
void* SelectorAccessible::interface_cast(QAccessible::InterfaceType type) {
    if (type == QAccessible::TextInterface) {
        return static_cast<QAccessibleTextInterface*>(this);
    }
    return QAccessibleWidget::interface_cast(type);
}

int SelectorAccessible::childCount() const {
    return selector()->isEditable() ? 2 : 1;
}

// Child 0 is the list and child 1 the edit field, the numbers indexOfChild gives back; index 1 on
// a selector that is not editable gives null.
QAccessibleInterface* SelectorAccessible::child(int index) const {
    if (index == 0) {
        return QAccessible::queryAccessibleInterface(selector()->view());
    }
    if (index == 1 && selector()->isEditable()) {
        return QAccessible::queryAccessibleInterface(selector()->lineEdit());
    }
    return nullptr;
}

int SelectorAccessible::indexOfChild(const QAccessibleInterface* child) const {
    if (child->object() == selector()->view()) {
        return 0;
    }
    if (selector()->isEditable() && child->object() == selector()->lineEdit()) {
        return 1;
    }
    return -1;
}

// The edit field never has the focus itself, the selector being its focus proxy; what is typed
// there is heard only when it is reported as the focused child.
QAccessibleInterface* SelectorAccessible::focusChild() const {
    return selector()->isEditable() ? child(1) : nullptr;
}

QString SelectorAccessible::text(QAccessible::Text kind) const {
    // With the name "Side" and the row "Red", Name gives "Side" and Value gives "Red"; without a
    // name of its own, both give "Red".
    const QString own = selector()->accessibleName();
    if (kind == QAccessible::Name && !own.isEmpty()) {
        return own;
    }
    if (kind == QAccessible::Name || kind == QAccessible::Value) {
        return shown();
    }
    return QAccessibleWidget::text(kind);
}

QStringList SelectorAccessible::actionNames() const {
    return {QAccessibleActionInterface::showMenuAction(),
            QAccessibleActionInterface::pressAction()};
}

void SelectorAccessible::doAction(const QString& action) {
    if (!actionNames().contains(action)) {
        return;
    }
    // Both actions toggle the list. showPopup is virtual, so a SelectorWidget opened from here
    // runs its beforeOpening_ callback too.
    if (selector()->view()->isVisible()) {
        selector()->hidePopup();
    } else {
        selector()->showPopup();
    }
}

QStringList SelectorAccessible::keyBindingsForAction(const QString& /*action*/) const {
    return {};
}

QString SelectorAccessible::text(int startOffset, int endOffset) const {
    // The end offset is exclusive: for "Ready", offsets 1 and 3 give mid(1, 2), which is "ea".
    return shown().mid(startOffset, endOffset - startOffset);
}

int SelectorAccessible::characterCount() const {
    return static_cast<int>(shown().size());
}

void SelectorAccessible::selection(int /*selectionIndex*/, int* startOffset, int* endOffset) const {
    *startOffset = 0;
    *endOffset = 0;
}

int SelectorAccessible::selectionCount() const {
    return 0;
}

void SelectorAccessible::addSelection(int /*startOffset*/, int /*endOffset*/) {}

void SelectorAccessible::removeSelection(int /*selectionIndex*/) {}

void SelectorAccessible::setSelection(int /*selectionIndex*/, int /*startOffset*/,
                                      int /*endOffset*/) {}

int SelectorAccessible::cursorPosition() const {
    return 0;
}

void SelectorAccessible::setCursorPosition(int /*position*/) {}

// The value is not drawn character by character where the selector could say; it has no
// places of its own on the screen.
QRect SelectorAccessible::characterRect(int /*offset*/) const {
    return {};
}

int SelectorAccessible::offsetAtPoint(const QPoint& /*point*/) const {
    // No character lies at any point, in keeping with the empty rectangles of characterRect.
    return -1;
}

void SelectorAccessible::scrollToSubstring(int /*startIndex*/, int /*endIndex*/) {}

QString SelectorAccessible::attributes(int offset, int* startOffset, int* endOffset) const {
    *startOffset = offset;
    *endOffset = offset;
    return {};
}

QComboBox* SelectorAccessible::selector() const {
    // The constructor takes only a QComboBox, which is what makes this unchecked cast valid.
    return static_cast<QComboBox*>(widget());
}

QString SelectorAccessible::shown() const {
    return selector()->isEditable() ? selector()->lineEdit()->text() : selector()->currentText();
}

} // namespace sortiecraft::qt
