/*
 * Carries out a client's drawing calls with GDI on one device context. Each shape first selects
 * its pen and brush through usePen, useBrush or useNoBrush, which create an object on first use,
 * keep it in a map and skip the selection when it is already current. Since pen_ and brush_ mirror
 * what the context holds, nothing else may select a pen or brush into it while the painter lives.
 */
#include "platform/win32/gdi_painter.hpp"

#include "platform/win32/wide_1252.hpp"

#include <string>

namespace sortiecraft::win32 {
namespace {

using platform::CanvasPoint;
using platform::Colour;

COLORREF ColourRef(Colour colour) {
    return RGB(colour.red, colour.green, colour.blue);
}

} // namespace

// Remembers the three objects the context came with; SelectObject returns the former font as it
// selects the new one. A null font stands for the system's default GUI font.
GdiPainter::GdiPainter(HDC target, int width, int height, HFONT font)
    : target_(target), area_{0, 0, width, height}, originalPen_(GetCurrentObject(target, OBJ_PEN)),
      originalBrush_(GetCurrentObject(target, OBJ_BRUSH)),
      originalFont_(
          SelectObject(target, font != nullptr ? font : GetStockObject(DEFAULT_GUI_FONT))) {
    SetBkMode(target_, TRANSPARENT);
}

// The originals go back first, because GDI does not delete a pen or brush that is still selected
// into a context.
GdiPainter::~GdiPainter() {
    SelectObject(target_, originalPen_);
    SelectObject(target_, originalBrush_);
    SelectObject(target_, originalFont_);
    for (const auto& [key, pen] : pens_) {
        DeleteObject(pen);
    }
    for (const auto& [key, brush] : brushes_) {
        DeleteObject(brush);
    }
}

void GdiPainter::usePen(Colour colour, int width) {
    const COLORREF ref = ColourRef(colour);
    // The width fills the upper 32 bits and the colour the lower: width 2 in pure red gives
    // 0x00000002000000FF, so equal colours of different widths get separate pens.
    const std::uint64_t key = (static_cast<std::uint64_t>(width) << 32) | ref;
    auto found = pens_.find(key);
    if (found == pens_.end()) {
        found = pens_.emplace(key, CreatePen(PS_SOLID, width, ref)).first;
    }
    if (pen_ != found->second) {
        pen_ = found->second;
        SelectObject(target_, pen_);
    }
}

void GdiPainter::useBrush(Colour colour) {
    const COLORREF ref = ColourRef(colour);
    auto found = brushes_.find(ref);
    if (found == brushes_.end()) {
        found = brushes_.emplace(ref, CreateSolidBrush(ref)).first;
    }
    if (brush_ != found->second) {
        brush_ = found->second;
        SelectObject(target_, brush_);
    }
}

void GdiPainter::useNoBrush() {
    // The stock brush stays out of brushes_, so the destructor does not delete it.
    if (HGDIOBJ none = GetStockObject(NULL_BRUSH); brush_ != none) {
        brush_ = none;
        SelectObject(target_, brush_);
    }
}

// The array is reused, so the returned pointer holds only until the next call.
const POINT* GdiPainter::points(std::span<const CanvasPoint> from) {
    points_.clear();
    for (const CanvasPoint point : from) {
        points_.push_back({point.x, point.y});
    }
    return points_.data();
}

void GdiPainter::fill(Colour colour) {
    useBrush(colour);
    // useBrush has just made brush_ the solid brush of this colour, which is what makes the cast
    // right.
    FillRect(target_, &area_, static_cast<HBRUSH>(brush_));
}

void GdiPainter::line(CanvasPoint from, CanvasPoint to, Colour colour, int width) {
    const CanvasPoint ends[] = {from, to};
    polyline(ends, colour, width);
}

void GdiPainter::polyline(std::span<const CanvasPoint> points, Colour colour, int width) {
    usePen(colour, width);
    Polyline(target_, this->points(points), static_cast<int>(points.size()));
}

// With centre 10 and radius 3 the rectangle runs from 7 to 14, so pixels 7 to 13 are covered and
// the centre stays in the middle. The interior needs a choice each time, since a brush left from
// an earlier shape would fill an outline.
void GdiPainter::circle(CanvasPoint centre, int radius, Colour colour, bool filled) {
    usePen(colour, 1);
    if (filled) {
        useBrush(colour);
    } else {
        useNoBrush();
    }
    // The bounding rectangle leaves out its right and bottom edges.
    Ellipse(target_, centre.x - radius, centre.y - radius, centre.x + radius + 1,
            centre.y + radius + 1);
}

void GdiPainter::polygon(std::span<const CanvasPoint> corners, Colour colour) {
    usePen(colour, 1);
    useBrush(colour);
    Polygon(target_, points(corners), static_cast<int>(corners.size()));
}

void GdiPainter::text(CanvasPoint topLeft, std::string_view text, Colour colour) {
    SetTextColor(target_, ColourRef(colour));
    const std::wstring wide = WideFrom1252(text);
    TextOutW(target_, topLeft.x, topLeft.y, wide.c_str(), static_cast<int>(wide.size()));
}

} // namespace sortiecraft::win32
