/*
 * Turns template rectangles into pixels by a font measured once: a horizontal unit is a quarter of
 * its average letter width, a vertical one an eighth of its height.
 */
#include "platform/qt/dialog_units.hpp"

#include "platform/qt/text_conversion.hpp"

#include <QFontMetrics>
#include <QString>
#include <cmath>

namespace sortiecraft::qt {
namespace {

// Win32's MulDiv: the product divided and rounded to the nearest integer.
int ScaleRounded(int value, int numerator, int denominator) {
    return static_cast<int>(std::lround(static_cast<double>(value) * numerator / denominator));
}

} // namespace

DialogUnits::DialogUnits(const QFont& font) {
    const QFontMetrics metrics(font);
    const int letters = metrics.horizontalAdvance(
        QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"));
    // For 52 letters, dividing by 26 gives twice the average; adding 1 before halving rounds it:
    // an advance of 338 gives 13, then 7.
    baseWidth_ = (letters / 26 + 1) / 2;
    baseHeight_ = metrics.height();
}

int DialogUnits::x(int units) const {
    return ScaleRounded(units, baseWidth_, 4);
}

int DialogUnits::y(int units) const {
    return ScaleRounded(units, baseHeight_, 8);
}

QPoint DialogUnits::position(const resources::Rect& rect) const {
    return {x(rect.x), y(rect.y)};
}

// Rounded apart from the position, so edges can shift: at base width 6, x 1 and width 1 both give
// 2, ending at 4, though x(2) is 3.
QSize DialogUnits::size(const resources::Rect& rect) const {
    return {x(rect.width), y(rect.height)};
}

QRect DialogUnits::rect(const resources::Rect& rect) const {
    return {position(rect), size(rect)};
}

QFont TemplateFont(const resources::FontSpec& font) {
    QFont result(ToQString(font.face), font.pointSize);
    result.setStyleHint(QFont::SansSerif);
    return result;
}

} // namespace sortiecraft::qt
