#pragma once

#include "platform/qt/listener_slot.hpp"

#include <QWidget>

namespace sortiecraft::qt {

// Lets the user drop a file from the desktop on the window: a drag that carries a local file is
// accepted, and the drop tells the listener the file's path.
void AcceptDroppedFiles(QWidget& window, const ListenerSlot& listener);

} // namespace sortiecraft::qt
