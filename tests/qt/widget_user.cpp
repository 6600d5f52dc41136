#include "widget_user.hpp"

#include <QAbstractItemView>
#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QTabBar>
#include <QTest>
#include <QWheelEvent>
#include <stdexcept>
#include <string>

namespace sortiecraft::qt_test {

namespace {

// A line break is the Return key.
void TypeLines(QWidget* edit, const QString& text) {
    const QStringList lines = text.split(QLatin1Char('\n'));
    for (qsizetype line = 0; line < lines.size(); ++line) {
        if (line > 0) {
            QTest::keyClick(edit, Qt::Key_Return);
        }
        QTest::keyClicks(edit, lines[line]);
    }
}

} // namespace

// Ctrl+End and Ctrl+Home reach the end and start of a multi-line edit; End and Home those of a
// single-line one, which takes no Ctrl.
void LetTheWindowsDraw() {
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window->isVisible() && !QTest::qWaitForWindowExposed(window)) {
            throw std::runtime_error("The window " + window->objectName().toStdString() +
                                     " was never drawn");
        }
    }
    // The drawing queued the tasks that waited for it; this pass runs them.
    QCoreApplication::processEvents();
}

void TypeAtEnd(QWidget* edit, const QString& text) {
    QTest::keyClick(edit, Qt::Key_End, Qt::ControlModifier);
    QTest::keyClick(edit, Qt::Key_End);
    TypeLines(edit, text);
}

void TypeAtStart(QWidget* edit, const QString& text) {
    QTest::keyClick(edit, Qt::Key_Home, Qt::ControlModifier);
    QTest::keyClick(edit, Qt::Key_Home);
    TypeLines(edit, text);
}

void TypeOver(QWidget* edit, const QString& text) {
    QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
    TypeLines(edit, text);
}

void TypeComboText(QComboBox* selector, const QString& text) {
    QLineEdit* field = selector->lineEdit();
    if (field == nullptr) {
        throw std::logic_error("The selector has no edit field to type in");
    }
    QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(field, text);
}

void OpenDropDown(QComboBox* selector) {
    QTest::keyClick(selector, Qt::Key_Down, Qt::AltModifier);
}

void PickRow(QComboBox* selector, int row) {
    if (row < 0 || row >= selector->count()) {
        throw std::logic_error("The selector has no row " + std::to_string(row));
    }
    if (!selector->view()->isVisible()) {
        OpenDropDown(selector);
    }
    QAbstractItemView* list = selector->view();
    if (!list->isVisible()) {
        throw std::logic_error("The selector's list did not open");
    }
    const QModelIndex index = list->model()->index(row, selector->modelColumn());
    list->scrollTo(index);
    const QPoint where = list->visualRect(index).center();
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, where);
}

void PressArrow(QComboBox* selector, int delta) {
    QTest::keyClick(selector, delta > 0 ? Qt::Key_Down : Qt::Key_Up);
}

void Click(QAbstractButton* button) {
    QTest::mouseClick(button, Qt::LeftButton);
}

namespace {

QPoint RowCentre(QListWidget* list, int row) {
    QListWidgetItem* item = list->item(row);
    list->scrollToItem(item);
    return list->visualItemRect(item).center();
}

} // namespace

void ClickRow(QListWidget* list, int row) {
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, RowCentre(list, row));
}

void DoubleClickRow(QListWidget* list, int row) {
    DoubleClick(list->viewport(), RowCentre(list, row));
}

// A double click reaches a widget as a click, then a double-click event in place of the second
// press, then the second release.
void DoubleClick(QWidget* widget, QPoint at) {
    QTest::mouseClick(widget, Qt::LeftButton, {}, at);
    QTest::mouseDClick(widget, Qt::LeftButton, {}, at);
    QTest::mouseRelease(widget, Qt::LeftButton, {}, at);
}

void TurnWheel(QWidget* widget, QPoint at, int angle) {
    QWheelEvent wheel(at, widget->mapToGlobal(at), {}, {0, angle}, Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QSpontaneKeyEvent::setSpontaneous(&wheel);
    QApplication::sendEvent(widget, &wheel);
}

void ClickTab(QTabWidget* tabs, int tab) {
    QTabBar* bar = tabs->tabBar();
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(tab).center());
}

void ChooseMenuItem(QMenuBar* menuBar, QAction* action) {
    for (QAction* title : menuBar->actions()) {
        QMenu* menu = title->menu();
        if (menu == nullptr || !menu->actions().contains(action)) {
            continue;
        }
        // A click on a greyed item leaves its menu open, as it would for a person.
        if (!menu->isVisible()) {
            QTest::mouseClick(menuBar, Qt::LeftButton, {}, menuBar->actionGeometry(title).center());
        }
        if (!menu->isVisible()) {
            throw std::logic_error("The menu did not open");
        }
        QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(action).center());
        return;
    }
    throw std::logic_error("No menu of the menu bar holds the action");
}

void RequestClose(QWidget* window) {
    window->close();
}

// The keys of a window's shortcuts reach it only while it is the active window.
void PressKey(QWidget* control, Qt::Key key, Qt::KeyboardModifiers modifiers) {
    QApplication::setActiveWindow(control->window());
    control->setFocus(Qt::OtherFocusReason);
    QTest::keyClick(control, key, modifiers);
}

} // namespace sortiecraft::qt_test
