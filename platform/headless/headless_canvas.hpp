#pragma once

#include "platform/canvas.hpp"

#include <string>
#include <vector>

namespace sortiecraft::headless {

// One call a client made on the painter, kept so that tests can see what was drawn.
struct DrawnItem {
    enum class Kind { Fill, Line, Polyline, Circle, Polygon, Text };
    Kind kind = Kind::Fill;
    // A line's two ends, a polyline's or polygon's points, a circle's centre, a text's corner.
    std::vector<platform::CanvasPoint> points;
    platform::Colour colour;
    // A line's width, a circle's radius.
    int size = 0;
    bool filled = false;
    std::string text;
};

// A canvas in memory: a paint is a list of what the client drew. Its size is the template's
// rectangle at the pixels a dialog unit of the templates' 8-point font takes at 96 dots an inch,
// until a test gives it another.
class HeadlessCanvas : public platform::Canvas {
  public:
    HeadlessCanvas(int width, int height) : width_(width), height_(height) {}

    void setClient(platform::CanvasClient* client) override;
    void redraw() override { stale_ = true; }
    int width() const override { return width_; }
    int height() const override { return height_; }

    platform::CanvasClient* client() const { return client_; }
    // Has the client paint the canvas as it is now, as the desktop's drawing does when the canvas
    // is on screen and was never drawn, or resized, or asked to redraw since.
    void paint();
    bool isStale() const { return stale_; }
    // What the last paint drew, and how many paints there were.
    const std::vector<DrawnItem>& drawn() const { return drawn_; }
    int paintCount() const { return paintCount_; }
    void resize(int width, int height);

  private:
    platform::CanvasClient* client_ = nullptr;
    int width_;
    int height_;
    bool stale_ = true;
    std::vector<DrawnItem> drawn_;
    int paintCount_ = 0;
};

} // namespace sortiecraft::headless
