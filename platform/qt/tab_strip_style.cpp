/*
 * Replaces one measure of the base style, the horizontal padding of tabs, and passes every other
 * on.
 */
#include "platform/qt/tab_strip_style.hpp"

#include <QWidget>

namespace sortiecraft::qt {

int TabStripStyle::pixelMetric(PixelMetric metric, const QStyleOption* option,
                               const QWidget* widget) const {
    if (metric == PM_TabBarTabHSpace && widget != nullptr) {
        // The metric covers both sides together: an average width of 7 pixels gives 14.
        return 2 * widget->fontMetrics().averageCharWidth();
    }
    return QProxyStyle::pixelMetric(metric, option, widget);
}

} // namespace sortiecraft::qt
