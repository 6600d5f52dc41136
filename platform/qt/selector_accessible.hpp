#pragma once

#include <QAccessibleWidget>
#include <QComboBox>

namespace sortiecraft::qt {

// A selector as assistive technology reaches it: a combo box whose children are its list and,
// when it is editable, its edit field. Its value, the row it shows or the text in its field, is
// its text, which a screen reader reads after its name; a selector named by a label of its own
// (Qt's rule on Unix desktops) is otherwise named by that row, and one that carries a name of
// its own is named by that name and so would offer no value at all.
class SelectorAccessible final : public QAccessibleWidget, public QAccessibleTextInterface {
  public:
    explicit SelectorAccessible(QComboBox* selector);

    void* interface_cast(QAccessible::InterfaceType type) override;

    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    QAccessibleInterface* focusChild() const override;
    QString text(QAccessible::Text kind) const override;

    QStringList actionNames() const override;
    void doAction(const QString& action) override;
    QStringList keyBindingsForAction(const QString& action) const override;

    // The value, read only: nothing in it can be selected, and the caret stays at its start.
    QString text(int startOffset, int endOffset) const override;
    int characterCount() const override;
    void selection(int selectionIndex, int* startOffset, int* endOffset) const override;
    int selectionCount() const override;
    void addSelection(int startOffset, int endOffset) override;
    void removeSelection(int selectionIndex) override;
    void setSelection(int selectionIndex, int startOffset, int endOffset) override;
    int cursorPosition() const override;
    void setCursorPosition(int position) override;
    QRect characterRect(int offset) const override;
    int offsetAtPoint(const QPoint& point) const override;
    void scrollToSubstring(int startIndex, int endIndex) override;
    QString attributes(int offset, int* startOffset, int* endOffset) const override;

  private:
    QComboBox* selector() const;
    QString shown() const;
};

} // namespace sortiecraft::qt
