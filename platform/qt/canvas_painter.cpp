#include "platform/qt/canvas_painter.hpp"

#include "platform/qt/text_conversion.hpp"

#include <QFontMetrics>
#include <QPen>

namespace sortiecraft::qt {
namespace {

QColor ToQColor(platform::Colour colour) {
    return {colour.red, colour.green, colour.blue};
}

// The middle of the pixel, through which lines and circles are drawn.
constexpr qreal CENTRE = 0.5;
// The top-left corner of the pixel, where a polygon's corners are.
constexpr qreal CORNER = 0.0;

QPointF Centre(platform::CanvasPoint point) {
    return {point.x + CENTRE, point.y + CENTRE};
}

} // namespace

CanvasPainter::CanvasPainter(QPainter& painter, QRect area)
    : painter_(painter), area_(area), ascent_(painter.fontMetrics().ascent()) {}

void CanvasPainter::stroke(platform::Colour colour, int width) {
    const QPen& pen = painter_.pen();
    if (pen.style() != Qt::SolidLine || pen.width() != width || pen.color() != ToQColor(colour)) {
        painter_.setPen(QPen(ToQColor(colour), width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    }
    if (painter_.brush().style() != Qt::NoBrush) {
        painter_.setBrush(Qt::NoBrush);
    }
}

void CanvasPainter::solid(platform::Colour colour) {
    if (painter_.pen().style() != Qt::NoPen) {
        painter_.setPen(Qt::NoPen);
    }
    const QBrush& brush = painter_.brush();
    if (brush.style() != Qt::SolidPattern || brush.color() != ToQColor(colour)) {
        painter_.setBrush(ToQColor(colour));
    }
}

const std::vector<QPointF>& CanvasPainter::placed(std::span<const platform::CanvasPoint> points,
                                                  qreal inPixel) {
    placed_.clear();
    for (const platform::CanvasPoint point : points) {
        placed_.emplace_back(point.x + inPixel, point.y + inPixel);
    }
    return placed_;
}

void CanvasPainter::fill(platform::Colour colour) {
    painter_.fillRect(area_, ToQColor(colour));
}

void CanvasPainter::line(platform::CanvasPoint from, platform::CanvasPoint to,
                         platform::Colour colour, int width) {
    stroke(colour, width);
    painter_.drawLine(Centre(from), Centre(to));
}

void CanvasPainter::polyline(std::span<const platform::CanvasPoint> points, platform::Colour colour,
                             int width) {
    stroke(colour, width);
    const auto& through = placed(points, CENTRE);
    painter_.drawPolyline(through.data(), static_cast<int>(through.size()));
}

void CanvasPainter::circle(platform::CanvasPoint centre, int radius, platform::Colour colour,
                           bool filled) {
    if (filled) {
        solid(colour);
    } else {
        stroke(colour, 1);
    }
    painter_.drawEllipse(Centre(centre), radius, radius);
}

void CanvasPainter::polygon(std::span<const platform::CanvasPoint> corners,
                            platform::Colour colour) {
    solid(colour);
    const auto& around = placed(corners, CORNER);
    painter_.drawPolygon(around.data(), static_cast<int>(around.size()));
}

void CanvasPainter::text(platform::CanvasPoint topLeft, std::string_view text,
                         platform::Colour colour) {
    stroke(colour, 1);
    painter_.drawText(QPoint(topLeft.x, topLeft.y + ascent_), ToQString(text));
}

} // namespace sortiecraft::qt
