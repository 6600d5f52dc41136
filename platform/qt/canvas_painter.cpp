#include "platform/qt/canvas_painter.hpp"

#include "platform/qt/text_conversion.hpp"

#include <QFontMetrics>
#include <QPen>

namespace sortiecraft::qt {
namespace {

QColor ToQColor(platform::Colour colour) {
    return {colour.red, colour.green, colour.blue};
}

// The middle of the pixel, through which lines are drawn.
constexpr qreal CENTRE = 0.5;
// The top-left corner of the pixel, where a polygon's corners are.
constexpr qreal CORNER = 0.0;

QPointF Centre(platform::CanvasPoint point) {
    return {point.x + CENTRE, point.y + CENTRE};
}

} // namespace

CanvasPainter::CanvasPainter(QPainter& painter, QRect area)
    : painter_(painter), area_(area), ascent_(painter.fontMetrics().ascent()) {}

void CanvasPainter::usePen(std::optional<platform::Colour> colour, int width) {
    const QPen& pen = painter_.pen();
    if (!colour) {
        if (pen.style() != Qt::NoPen) {
            painter_.setPen(Qt::NoPen);
        }
        return;
    }
    if (pen.style() != Qt::SolidLine || pen.width() != width || pen.color() != ToQColor(*colour)) {
        painter_.setPen(QPen(ToQColor(*colour), width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    }
}

void CanvasPainter::useBrush(std::optional<platform::Colour> colour) {
    const QBrush& brush = painter_.brush();
    if (!colour) {
        if (brush.style() != Qt::NoBrush) {
            painter_.setBrush(Qt::NoBrush);
        }
        return;
    }
    if (brush.style() != Qt::SolidPattern || brush.color() != ToQColor(*colour)) {
        painter_.setBrush(ToQColor(*colour));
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
    usePen(colour, width);
    painter_.drawLine(Centre(from), Centre(to));
}

void CanvasPainter::polyline(std::span<const platform::CanvasPoint> points, platform::Colour colour,
                             int width) {
    usePen(colour, width);
    const auto& through = placed(points, CENTRE);
    painter_.drawPolyline(through.data(), static_cast<int>(through.size()));
}

// A circle spans 2 * radius + 1 pixels across, its centre pixel in the middle: Qt strokes the
// outline of a rectangle a pixel to the right of and below its edges, and a disc is its outline
// filled. Integer rectangles take Qt's fast way of drawing ellipses, several times faster than
// one placed by its centre.
void CanvasPainter::circle(platform::CanvasPoint centre, int radius, platform::Colour colour,
                           bool filled) {
    usePen(colour, 1);
    useBrush(filled ? std::optional(colour) : std::nullopt);
    painter_.drawEllipse(QRect(centre.x - radius, centre.y - radius, 2 * radius, 2 * radius));
}

void CanvasPainter::polygon(std::span<const platform::CanvasPoint> corners,
                            platform::Colour colour) {
    usePen(std::nullopt);
    useBrush(colour);
    const auto& around = placed(corners, CORNER);
    painter_.drawPolygon(around.data(), static_cast<int>(around.size()));
}

void CanvasPainter::text(platform::CanvasPoint topLeft, std::string_view text,
                         platform::Colour colour) {
    usePen(colour, 1);
    painter_.drawText(QPoint(topLeft.x, topLeft.y + ascent_), ToQString(text));
}

} // namespace sortiecraft::qt
