#pragma once

#include "platform/desktop.hpp"

#include <string_view>

namespace sortiecraft::shell {

// Message boxes carry one of two captions: one for what went wrong, one for confirmations.
inline constexpr std::string_view ERROR_CAPTION = "Sortiecraft - Error";
inline constexpr std::string_view INFORMATION_CAPTION = "Sortiecraft";

inline constexpr std::string_view NO_FLIGHT_GROUP_SELECTED_MESSAGE =
    "You must select a Flight Group before you can edit anything. Try adding a Flight Group then "
    "selecting it in the list box then hitting edit.";
inline constexpr std::string_view DESCRIPTION_SAVED_MESSAGE =
    "Mission Descriptions have been saved.";

// What a list row shows for a record whose name is empty, so the row can still be picked.
inline constexpr std::string_view BLANK_FLIGHT_GROUP_NAME = "(Blank FG Name)";
inline constexpr std::string_view BLANK_RADIO_DESCRIPTION = "(Blank Radio Desc)";

inline void ShowError(platform::Desktop& desktop, std::string_view message) {
    desktop.showMessage(message, ERROR_CAPTION, platform::MessageKind::Error);
}

inline void ShowInformation(platform::Desktop& desktop, std::string_view message) {
    desktop.showMessage(message, INFORMATION_CAPTION, platform::MessageKind::Information);
}

} // namespace sortiecraft::shell
