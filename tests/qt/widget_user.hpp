#pragma once

#include <QAbstractButton>
#include <QComboBox>
#include <QListWidget>
#include <QMenuBar>
#include <QString>
#include <QTabWidget>
#include <QWidget>

namespace sortiecraft::qt_test {

// A user at the keyboard and mouse, acting on real widgets through the events a person's
// actions produce, so the widgets react and notify exactly as they do on a desktop.

// Lets the event loop run until the shown windows have been drawn and what their drawing queued
// has run, as it has by the time a person can act on them.
void LetTheWindowsDraw();
// Types the characters one keystroke each at the end of an edit's text.
void TypeAtEnd(QWidget* edit, const QString& text);
// Types the characters one keystroke each at the start of an edit's text.
void TypeAtStart(QWidget* edit, const QString& text);
// Selects the whole text of an edit and types over it.
void TypeOver(QWidget* edit, const QString& text);
// Selects the whole text in an editable selector's edit field and types over it.
void TypeComboText(QComboBox* selector, const QString& text);
// Opens a selector's list from the keyboard (Alt+Down).
void OpenDropDown(QComboBox* selector);
// Clicks the row in the selector's list, opening the list first when it is closed.
void PickRow(QComboBox* selector, int row);
// Presses the down (delta 1) or up (delta -1) arrow key on the closed selector.
void PressArrow(QComboBox* selector, int delta);
void Click(QAbstractButton* button);
void ClickRow(QListWidget* list, int row);
void DoubleClickRow(QListWidget* list, int row);
// The left button double-clicked at the point of the widget.
void DoubleClick(QWidget* widget, QPoint at);
// What Qt counts a notch of a mouse wheel as, in eighths of a degree.
inline constexpr int WHEEL_NOTCH = 120;
// The wheel turned over the point of the widget by the angle, in eighths of a degree, away from
// the user when positive.
void TurnWheel(QWidget* widget, QPoint at, int angle);
void ClickTab(QTabWidget* tabs, int tab);
// Opens the menu of the menu bar that holds the action and clicks the action in it.
void ChooseMenuItem(QMenuBar* menuBar, QAction* action);
// The close box of a window.
void RequestClose(QWidget* window);
// Gives the control the focus and presses the key on it, with the modifiers held.
void PressKey(QWidget* control, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);

} // namespace sortiecraft::qt_test
