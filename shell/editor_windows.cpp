#include "shell/editor_windows.hpp"

#include "editors/flight_group_editor.hpp"
#include "editors/radio_message_editor.hpp"
#include "shell/about_box.hpp"

#include <utility>

namespace sortiecraft::shell {

EditorWindows::EditorWindows(platform::Desktop& desktop, MissionDocument& document,
                             editors::RecordStored flightGroupStored,
                             editors::RecordStored messageStored)
    : desktop_(desktop), document_(document), flightGroupStored_(std::move(flightGroupStored)),
      messageStored_(std::move(messageStored)) {}

EditorWindows::~EditorWindows() = default;

void EditorWindows::build() {
    if (flightGroupEditor_) {
        return;
    }
    flightGroupEditor_ =
        std::make_unique<editors::FlightGroupEditor>(desktop_, document_, flightGroupStored_);
    radioMessageEditor_ =
        std::make_unique<editors::RadioMessageEditor>(desktop_, document_, messageStored_);
    aboutBox_ = std::make_unique<AboutBox>(desktop_);
}

void EditorWindows::storeOpenRecords() {
    flightGroupEditor().storeOpenRecord();
    radioMessageEditor().storeOpenRecord();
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
