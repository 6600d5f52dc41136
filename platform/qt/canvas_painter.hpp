#pragma once

#include "platform/canvas.hpp"

#include <QColor>
#include <QPainter>
#include <QPointF>
#include <QRect>
#include <optional>
#include <vector>

namespace sortiecraft::qt {

// A canvas client's painter over a QPainter on the canvas widget. A canvas point names a pixel,
// and Qt's pixel x spans x to x+1, so lines are drawn through the pixels' centres: a line of odd
// width then covers whole pixels. A circle sits evenly around its centre pixel. A polygon's
// corners are the pixels' top-left corners, so it fills the pixels it encloses, up to but not
// including its right and bottom corners, as rectangles are filled. Nothing is antialiased:
// every pixel drawn is in the colour asked for, and a map's hundreds of long lines and circles
// paint several times faster so. The pen and brush are set only when a call needs others than
// the last call's, as a map draws many shapes alike in a row.
class CanvasPainter final : public platform::Painter {
  public:
    // area: the whole canvas, in the painter's coordinates.
    CanvasPainter(QPainter& painter, QRect area);

    void fill(platform::Colour colour) override;
    void line(platform::CanvasPoint from, platform::CanvasPoint to, platform::Colour colour,
              int width) override;
    void polyline(std::span<const platform::CanvasPoint> points, platform::Colour colour,
                  int width) override;
    void circle(platform::CanvasPoint centre, int radius, platform::Colour colour,
                bool filled) override;
    void polygon(std::span<const platform::CanvasPoint> corners, platform::Colour colour) override;
    void text(platform::CanvasPoint topLeft, std::string_view text,
              platform::Colour colour) override;

  private:
    // The pen in the colour at the width, or none; lines and texts take only the pen.
    void usePen(std::optional<platform::Colour> colour, int width = 1);
    // Fills in the colour, or not at all.
    void useBrush(std::optional<platform::Colour> colour);
    // The points moved by inPixel into their pixels (to the middle, or not at all for the
    // top-left corner), in a buffer kept from call to call.
    const std::vector<QPointF>& placed(std::span<const platform::CanvasPoint> points,
                                       qreal inPixel);

    QPainter& painter_;
    QRect area_;
    int ascent_;
    std::vector<QPointF> placed_;
};

} // namespace sortiecraft::qt
