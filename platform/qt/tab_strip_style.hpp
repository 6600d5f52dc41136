#pragma once

#include <QProxyStyle>

namespace sortiecraft::qt {

// Pads each tab of a strip by about a character on either side of its text, as the platform the
// templates were laid out for does. The Qt styles pad twice as wide, and the nine tabs of the
// Flight Group Editor would then run past its width, hiding the last ones behind scroll buttons.
class TabStripStyle final : public QProxyStyle {
  public:
    int pixelMetric(PixelMetric metric, const QStyleOption* option,
                    const QWidget* widget) const override;
};

} // namespace sortiecraft::qt
