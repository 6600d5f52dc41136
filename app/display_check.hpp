#pragma once

namespace sortiecraft::app {

// Whether Qt has a display to open: an X or Wayland session, or a platform chosen explicitly
// (offscreen, vnc, ...). Without one Qt would abort with a message that does not say what to do.
bool HasDisplay();

// Tells the user that the editor needs a display and how to give it a virtual one.
void ReportMissingDisplay();

} // namespace sortiecraft::app
