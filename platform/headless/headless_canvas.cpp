/*
 * Turns a paint into a list of drawn items. The client is handed a painter that records its calls,
 * and the finished record then replaces the one from the paint before. Setting a client or
 * resizing only marks the canvas stale; nothing is drawn until paint is called.
 */
#include "platform/headless/headless_canvas.hpp"

#include <utility>

namespace sortiecraft::headless {

namespace {

using platform::CanvasPoint;
using platform::Colour;

class RecordingPainter : public platform::Painter {
  public:
    void fill(Colour colour) override { add(DrawnItem::Kind::Fill, {}, colour, 0, true); }
    void line(CanvasPoint from, CanvasPoint to, Colour colour, int width) override {
        add(DrawnItem::Kind::Line, {from, to}, colour, width, false);
    }
    void polyline(std::span<const CanvasPoint> points, Colour colour, int width) override {
        add(DrawnItem::Kind::Polyline, {points.begin(), points.end()}, colour, width, false);
    }
    void circle(CanvasPoint centre, int radius, Colour colour, bool filled) override {
        add(DrawnItem::Kind::Circle, {centre}, colour, radius, filled);
    }
    void polygon(std::span<const CanvasPoint> corners, Colour colour) override {
        add(DrawnItem::Kind::Polygon, {corners.begin(), corners.end()}, colour, 0, true);
    }
    void text(CanvasPoint topLeft, std::string_view text, Colour colour) override {
        add(DrawnItem::Kind::Text, {topLeft}, colour, 0, false, text);
    }

    // Moves the record out, so it is to be called once, after the client has finished drawing.
    std::vector<DrawnItem> take() { return std::move(items_); }

  private:
    void add(DrawnItem::Kind kind, std::vector<CanvasPoint> points, Colour colour, int size,
             bool filled, std::string_view text = {}) {
        items_.push_back({kind, std::move(points), colour, size, filled, std::string(text)});
    }

    std::vector<DrawnItem> items_;
};

} // namespace

void HeadlessCanvas::setClient(platform::CanvasClient* client) {
    client_ = client;
    stale_ = true;
}

void HeadlessCanvas::paint() {
    // Cleared before the client runs, so a redraw asked for during the paint leaves the canvas
    // stale for another one.
    stale_ = false;
    ++paintCount_;
    RecordingPainter painter;
    // Without a client the paint still counts, and leaves an empty list.
    if (client_ != nullptr) {
        client_->paint(painter, width_, height_);
    }
    drawn_ = painter.take();
}

void HeadlessCanvas::resize(int width, int height) {
    width_ = width;
    height_ = height;
    stale_ = true;
}

} // namespace sortiecraft::headless
