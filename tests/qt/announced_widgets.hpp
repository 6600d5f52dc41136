#pragma once

#include "platform/announcement.hpp"

#include <QWidget>

namespace sortiecraft::qt_test {

// What a screen reader says on reaching the widget, from the interfaces Qt hands assistive
// technology: the role, and the text of the label tied to the widget, else the widget's own
// accessible name. Screen readers on Unix desktops name a control by a tied label first, and Qt
// names a combo box there by its row, leaving its purpose to the label.
platform::Announcement Announced(QWidget* widget);

} // namespace sortiecraft::qt_test
