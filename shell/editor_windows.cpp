#include "shell/editor_windows.hpp"

#include "editors/flight_group_editor.hpp"
#include "editors/radio_message_editor.hpp"
#include "shell/about_box.hpp"
#include "shell/control_operations.hpp"

namespace sortiecraft::shell {

EditorWindows::EditorWindows(platform::Desktop& desktop, MissionDocument& document,
                             platform::Window& flightGroupsPage,
                             platform::Window& radioMessagesPage)
    : desktop_(desktop), document_(document), flightGroupsPage_(flightGroupsPage),
      radioMessagesPage_(radioMessagesPage) {}

EditorWindows::~EditorWindows() = default;

void EditorWindows::build() {
    if (flightGroupEditor_) {
        return;
    }
    flightGroupEditor_ =
        std::make_unique<editors::FlightGroupEditor>(desktop_, document_, flightGroupsPage_);
    radioMessageEditor_ =
        std::make_unique<editors::RadioMessageEditor>(desktop_, document_, radioMessagesPage_);
    aboutBox_ = std::make_unique<AboutBox>(desktop_);
    FillRadioMessageEditorLists(radioMessageEditor_->window());
}

editors::FlightGroupEditor& EditorWindows::flightGroupEditor() {
    build();
    return *flightGroupEditor_;
}

editors::RadioMessageEditor& EditorWindows::radioMessageEditor() {
    build();
    return *radioMessageEditor_;
}

AboutBox& EditorWindows::aboutBox() {
    build();
    return *aboutBox_;
}

} // namespace sortiecraft::shell
