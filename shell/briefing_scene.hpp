#pragma once

#include "model/briefing_playback.hpp"
#include "model/mission_document.hpp"
#include "platform/canvas.hpp"

#include <cstddef>

namespace sortiecraft::shell {

// Where a place on the briefing's map shows on a canvas of the size: the state's centre at the
// canvas's centre, zoomX and zoomY pixels to 256 units across and down. The stored y grows down
// the canvas, as the map draws it from above.
platform::CanvasPoint BriefingCanvasPoint(const BriefingState& state, int width, int height, int x,
                                          int y);

// Draws briefing number briefing of the mission as it shows in the state: every flight group
// with a place on this briefing's map, its symbol and name in its IFF's colour, the marked ones
// ringed and drawn over the others; the labels in their colours; the narration wrapped at the
// bottom; and the clock, "0:03.5 / 0:45.0", in the top left corner.
void PaintBriefing(platform::Painter& painter, int width, int height,
                   const MissionDocument& document, std::size_t briefing,
                   const BriefingState& state);

} // namespace sortiecraft::shell
