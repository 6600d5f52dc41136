#pragma once

#include "model/mission_document.hpp"
#include "platform/canvas.hpp"

#include <cstddef>
#include <cstdint>
#include <span>

namespace sortiecraft::shell {

// The Briefing window's preview: one briefing of the mission drawn on its canvas as it shows at
// a frame. Left and Right step one second back and forward.
class BriefingPreview : public platform::CanvasClient {
  public:
    BriefingPreview(platform::Canvas& canvas, const MissionDocument& document);
    ~BriefingPreview() override;
    BriefingPreview(const BriefingPreview&) = delete;
    BriefingPreview& operator=(const BriefingPreview&) = delete;

    void paint(platform::Painter& painter, int width, int height) override;
    void onKey(platform::CanvasKey key) override;

    // Shows the briefing from its start.
    void showBriefing(std::size_t briefing);
    int frame() const { return frame_; }
    // Shows the frame, held within the briefing's duration.
    void seek(int frame);
    // The next frame, back to the start at the duration as the game's player does.
    void advance();
    // The briefing changed: the preview draws it afresh, within its duration.
    void refresh();

  private:
    std::span<const std::uint8_t> briefing() const;

    platform::Canvas& canvas_;
    const MissionDocument& document_;
    std::size_t briefing_ = 0;
    int frame_ = 0;
};

} // namespace sortiecraft::shell
