#pragma once

#include <QString>

namespace sortiecraft::shell {
class Application;
} // namespace sortiecraft::shell

namespace sortiecraft::app {

// Once the event loop runs, saves a picture of the shown main window as a PNG file at path and
// ends the program: 0 when the file was written, 1 when it could not be. Lets scripts take the
// README's picture on a virtual display without any screen-capture tool.
void SaveScreenshotWhenShown(const QString& path);

// Once the event loop runs, shows each tab of the Flight Group Editor in turn, as a click on
// the tab does, on the flight group opened at start (SORTIECRAFT_OPEN_MISSION and
// SORTIECRAFT_OPEN_FLIGHT_GROUP), saving a picture of the editor window as
// folder/flight-group-editor-<tab>.png ("arrival-conditions" for "Arrival Conditions"). Then
// ends the program: 0 when every picture was written, 1 when no flight group was open or a file
// could not be written. Lets anyone see each page's layout. Then the Radio Message Editor on the
// first message and each window the menus open are saved as folder/<caption>.png
// ("mission-settings.png").
void SaveEditorPagesWhenShown(shell::Application& editor, const QString& folder);

} // namespace sortiecraft::app
