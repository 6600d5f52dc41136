#pragma once

#include <string>

namespace sortiecraft::shell {
class Application;
} // namespace sortiecraft::shell

namespace sortiecraft::app {

// Once the event loop runs and the main window has been drawn, saves a picture of it as a PNG
// file at path and ends the program: 0 when the file was written, 1 when it could not be.
void SaveScreenshotWhenShown(const std::wstring& path);

// Once the event loop runs, shows each tab of the Flight Group Editor in turn, as a click on the
// tab does, saving a picture of the editor window as folder/flight-group-editor-<tab>.png
// ("arrival-conditions" for "Arrival Conditions"). Then ends the program: 0 when every picture
// was written, 1 when no flight group was open or a file could not be written. Then the Radio
// Message Editor on the first message and each window the menus open are saved as
// folder/<caption>.png ("mission-settings.png").
void SaveEditorPagesWhenShown(shell::Application& editor, const std::wstring& folder);

} // namespace sortiecraft::app
