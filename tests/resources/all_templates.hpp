#pragma once

#include "resources/ids.hpp"

namespace sortiecraft::resources {

// Every window template this windows are built from.
inline constexpr int ALL_TEMPLATES[] = {
    MAIN_DIALOG,         FLIGHT_GROUPS_PAGE,   RADIO_MESSAGES_PAGE, DESCRIPTION_PAGE,
    FLIGHT_GROUP_EDITOR, RADIO_MESSAGE_EDITOR, ABOUT_BOX,
};

} // namespace sortiecraft::resources
