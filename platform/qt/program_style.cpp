/*
 * Draws the menu bar's overflow picture in code and leaves the other icons to the underlying
 * style. The colour comes from the widget's palette, or from the application's when no widget is
 * given.
 */
#include "platform/qt/program_style.hpp"

#include <QApplication>
#include <QPainter>
#include <QPixmap>
#include <QWidget>

namespace sortiecraft::qt {
namespace {

// Two chevrons pointing right, the usual sign for "more", in the text colour.
QIcon OverflowIcon(const QColor& colour) {
    constexpr int SIZE = 16;
    QPixmap pixmap(SIZE, SIZE);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(colour, 1.5));
    for (const qreal left : {4.0, 9.0}) {
        // With left at 4 the line runs (4, 4), (7.5, 8), (4, 12); with left at 9 its tip is at
        // 12.5, so both chevrons fit the 16-pixel square.
        const QPointF chevron[] = {{left, 4.0}, {left + 3.5, 8.0}, {left, 12.0}};
        painter.drawPolyline(chevron, 3);
    }
    return QIcon(pixmap);
}

} // namespace

QIcon ProgramStyle::standardIcon(StandardPixmap standardIcon, const QStyleOption* option,
                                 const QWidget* widget) const {
    if (standardIcon == SP_ToolBarHorizontalExtensionButton) {
        return OverflowIcon(widget != nullptr
                                ? widget->palette().color(QPalette::ButtonText)
                                : QApplication::palette().color(QPalette::ButtonText));
    }
    return QProxyStyle::standardIcon(standardIcon, option, widget);
}

void ProgramStyle::Install() {
    // Creating a further desktop finds the style in place and does not replace it.
    if (dynamic_cast<const ProgramStyle*>(QApplication::style()) == nullptr) {
        QApplication::setStyle(new ProgramStyle);
    }
}

} // namespace sortiecraft::qt
