#pragma once

#include "platform/canvas.hpp"

#include <windows.h>

#include <cstdint>
#include <unordered_map>
#include <vector>

namespace sortiecraft::win32 {

// Draws a client's picture with GDI onto a device context of the given size, in the given
// font. The pens and brushes a paint needs are made once each and deleted with the painter,
// which also puts back what the context had selected.
class GdiPainter final : public platform::Painter {
  public:
    GdiPainter(HDC target, int width, int height, HFONT font);
    ~GdiPainter() override;
    GdiPainter(const GdiPainter&) = delete;
    GdiPainter& operator=(const GdiPainter&) = delete;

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
    void usePen(platform::Colour colour, int width);
    void useBrush(platform::Colour colour);
    void useNoBrush();
    const POINT* points(std::span<const platform::CanvasPoint> from);

    HDC target_;
    RECT area_;
    HGDIOBJ originalPen_;
    HGDIOBJ originalBrush_;
    HGDIOBJ originalFont_;
    std::unordered_map<std::uint64_t, HPEN> pens_;
    std::unordered_map<COLORREF, HBRUSH> brushes_;
    HGDIOBJ pen_ = nullptr;
    HGDIOBJ brush_ = nullptr;
    std::vector<POINT> points_;
};

} // namespace sortiecraft::win32
