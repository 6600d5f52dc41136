#pragma once

#include <QString>
#include <QWidget>

namespace sortiecraft::qt_test {

// The text a widget draws when it paints itself, run after run in the order drawn: what a person
// reads on the screen once the widget and its style have dealt with the ampersands of its text.
QString DrawnText(QWidget* widget);

} // namespace sortiecraft::qt_test
