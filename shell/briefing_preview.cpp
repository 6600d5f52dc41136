/*
 * Draws one briefing of the mission at one frame and moves that frame by key, by seek or one frame
 * at a time. It keeps just the briefing's number and the frame; paint works out the state from
 * them and the document each time, so an edit shows once refresh is called.
 */
#include "shell/briefing_preview.hpp"

#include "model/briefing_playback.hpp"
#include "model/briefing_time_text.hpp"
#include "shell/briefing_scene.hpp"

#include <algorithm>

namespace sortiecraft::shell {

BriefingPreview::BriefingPreview(platform::Canvas& canvas, const MissionDocument& document)
    : canvas_(canvas), document_(document) {
    canvas_.setClient(this);
}

BriefingPreview::~BriefingPreview() {
    // The canvas must outlive the preview, and must not go on calling a client that is gone.
    canvas_.setClient(nullptr);
}

std::span<const std::uint8_t> BriefingPreview::briefing() const {
    return document_.sections.briefings[briefing_];
}

void BriefingPreview::paint(platform::Painter& painter, int width, int height) {
    PaintBriefing(painter, width, height, document_, briefing_,
                  BriefingStateAt(briefing(), frame_));
}

void BriefingPreview::onKey(platform::CanvasKey key) {
    if (key == platform::CanvasKey::Left) {
        seek(frame_ - BRIEFING_FRAMES_PER_SECOND);
    } else if (key == platform::CanvasKey::Right) {
        seek(frame_ + BRIEFING_FRAMES_PER_SECOND);
    }
}

void BriefingPreview::showBriefing(std::size_t briefing) {
    briefing_ = briefing;
    seek(0);
}

void BriefingPreview::seek(int frame) {
    // The last frame is one before the duration: 100 frames end at 99. A duration of 0 gives an
    // upper bound of 0, as clamp needs bounds in order.
    frame_ = std::clamp(frame, 0, std::max(BriefingDuration(briefing()) - 1, 0));
    canvas_.redraw();
}

void BriefingPreview::advance() {
    frame_ = BriefingFrameShown(briefing(), frame_ + 1);
    canvas_.redraw();
}

void BriefingPreview::refresh() {
    seek(frame_);
}

} // namespace sortiecraft::shell
