#pragma once

#include <cstdint>
#include <span>
#include <string_view>

namespace sortiecraft::platform {

struct Colour {
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;

    friend constexpr bool operator==(Colour, Colour) = default;
};

// A place on a canvas in its own pixels: x to the right and y down from its top-left corner.
struct CanvasPoint {
    int x = 0;
    int y = 0;

    friend constexpr bool operator==(CanvasPoint, CanvasPoint) = default;
};

// What a canvas's client draws with while it paints. Every call draws over what was drawn
// before it; nothing drawn outside the canvas shows.
class Painter {
  public:
    virtual ~Painter() = default;
    // Covers the whole canvas.
    virtual void fill(Colour colour) = 0;
    virtual void line(CanvasPoint from, CanvasPoint to, Colour colour, int width) = 0;
    // One line through the points in turn.
    virtual void polyline(std::span<const CanvasPoint> points, Colour colour, int width) = 0;
    virtual void circle(CanvasPoint centre, int radius, Colour colour, bool filled) = 0;
    // A filled polygon with the points as its corners.
    virtual void polygon(std::span<const CanvasPoint> corners, Colour colour) = 0;
    // A line of the mission's 8-bit text in the window's font, its top-left corner at the point.
    virtual void text(CanvasPoint topLeft, std::string_view text, Colour colour) = 0;
};

struct CanvasMouse {
    enum class Kind { Press, Move, Release, DoubleClick, Wheel };
    Kind kind = Kind::Press;
    // Where the pointer is, in the canvas's pixels; a press, release or double-click is of the
    // primary button, and a move is reported with or without it held.
    CanvasPoint at;
    // Wheel: notches turned, positive away from the user.
    int wheelSteps = 0;
};

// The keys a canvas reports while it has the focus; the others go where they always go (Tab
// moves the focus on, Escape closes the window).
enum class CanvasKey { Left, Right, Up, Down, Plus, Minus };

// What a canvas shows and does is its client's: the canvas only paints and reports.
class CanvasClient {
  public:
    virtual ~CanvasClient() = default;
    // Draws the whole canvas, which is width by height pixels now.
    virtual void paint(Painter& painter, int width, int height) = 0;
    virtual void onMouse(const CanvasMouse& /*mouse*/) {}
    virtual void onKey(CanvasKey /*key*/) {}
};

// A control the program draws on. It asks its client to paint whenever it must be drawn: on
// first sight, after a change of size, and after redraw.
class Canvas {
  public:
    virtual ~Canvas() = default;
    // The canvas does not own its client; none draws an empty canvas and reports nothing.
    virtual void setClient(CanvasClient* client) = 0;
    // Asks for a paint soon; several requests before it come to one paint.
    virtual void redraw() = 0;
    virtual int width() const = 0;
    virtual int height() const = 0;
};

} // namespace sortiecraft::platform
