#pragma once

#include "resources/window_template.hpp"

#include <QFont>
#include <QPoint>
#include <QRect>
#include <QSize>

namespace sortiecraft::qt {

// Turns a template's dialog units into pixels the way Win32 does for a dialog: the base units
// are the font's average width of the 52 letters and its height; a horizontal unit is a quarter
// of the first, a vertical unit an eighth of the second.
class DialogUnits {
  public:
    explicit DialogUnits(const QFont& font);

    int x(int units) const;
    int y(int units) const;
    QPoint position(const resources::Rect& rect) const;
    QSize size(const resources::Rect& rect) const;
    QRect rect(const resources::Rect& rect) const;

  private:
    int baseWidth_;
    int baseHeight_;
};

// The font a template names. A face the machine lacks is replaced by a sans-serif one, the kind
// every template face is.
QFont TemplateFont(const resources::FontSpec& font);

} // namespace sortiecraft::qt
