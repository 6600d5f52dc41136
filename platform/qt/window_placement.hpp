#pragma once

#include <QWidget>

namespace sortiecraft::qt {

// Opens a top-level window centred over the program's main window the first time it is shown,
// kept inside the screen, rather than in a corner of the screen over the main window's menus.
// Afterwards it stays where the user leaves it: a window shown again comes back at its last
// place.
void CentreOnFirstShow(QWidget& window);

} // namespace sortiecraft::qt
