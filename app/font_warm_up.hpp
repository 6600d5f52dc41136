#pragma once

#include <thread>

namespace sortiecraft::app {

// Loads the system's font configuration on a second thread. Qt loads it on the main thread the
// first time a window needs a font, and reading it (dozens of configuration files and the font
// caches) is the largest single cost between the program's start and its first window. Started
// before the application object, it runs while Qt connects to the display, so the main thread
// finds it ready. The returned thread joins when it goes out of scope.
std::jthread WarmUpFontConfiguration();

} // namespace sortiecraft::app
