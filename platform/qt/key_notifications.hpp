#pragma once

#include "platform/qt/listener_slot.hpp"

#include <QListWidget>
#include <QWidget>

namespace sortiecraft::qt {

// The keys the window logic hears of that Qt's widgets do not report themselves. Each is heard
// only when the widget with the focus leaves the key alone: Escape on an open list closes the
// list and nothing else.

// Escape in a top-level window made from a template asks it to close, as its close box does.
void CloseOnEscape(QWidget& window, const ListenerSlot& listener);

// Enter on a list with a selected row opens that row, as a double-click does; the Delete key on
// the list is reported as such.
void ReportListKeys(QListWidget& list, const ListenerSlot& listener, int id);

} // namespace sortiecraft::qt
