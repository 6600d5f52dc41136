#pragma once

#include <QString>

namespace sortiecraft::app {

// Once the event loop runs, saves a picture of the shown main window as a PNG file at path and
// ends the program: 0 when the file was written, 1 when it could not be. Lets scripts take the
// README's picture on a virtual display without any screen-capture tool.
void SaveScreenshotWhenShown(const QString& path);

} // namespace sortiecraft::app
