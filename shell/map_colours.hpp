#pragma once

#include "platform/canvas.hpp"

// The colours the map and the briefing preview draw in.
namespace sortiecraft::shell::map_colours {

inline constexpr platform::Colour BACKGROUND = {16, 20, 32};
inline constexpr platform::Colour HIGHLIGHT = {255, 255, 255};
// The map's scale and the briefing's clock.
inline constexpr platform::Colour LEGEND = {200, 204, 214};
inline constexpr platform::Colour GREEN = {72, 208, 88};
inline constexpr platform::Colour RED = {232, 72, 64};
inline constexpr platform::Colour BLUE = {88, 148, 255};
inline constexpr platform::Colour YELLOW = {236, 204, 64};
inline constexpr platform::Colour ORANGE = {255, 136, 48};
inline constexpr platform::Colour PURPLE = {196, 104, 232};
// What a value the game has no colour for is drawn in.
inline constexpr platform::Colour GREY = {150, 150, 150};

} // namespace sortiecraft::shell::map_colours
