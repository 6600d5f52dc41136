#include "platform/qt/group_frame_widget.hpp"

#include <QPainter>
#include <QRegion>
#include <QStyle>
#include <qdrawutil.h>

namespace sortiecraft::qt {

GroupFrameWidget::GroupFrameWidget(const QString& title, QWidget* parent)
    : QGroupBox(title, parent) {}

void GroupFrameWidget::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    const QFontMetrics metrics(font());
    // The title reads its ampersands as a button's text does: "&&" is one ampersand on screen.
    const int mnemonics = style()->styleHint(QStyle::SH_UnderlineShortcut, nullptr, this)
                              ? Qt::TextShowMnemonic
                              : Qt::TextHideMnemonic;
    const QRect titleArea(metrics.averageCharWidth(), 0,
                          title().isEmpty() ? 0 : metrics.size(mnemonics, title()).width() + 4,
                          metrics.height());

    // An etched line; the style's own group frame would move down again below the title. The
    // line stops short of the title on either side instead of striking through it.
    painter.setClipRegion(QRegion(rect()).subtracted(titleArea));
    qDrawShadeRect(&painter, rect().adjusted(0, metrics.height() / 2, 0, 0), palette(), true, 1);
    painter.setClipping(false);
    style()->drawItemText(&painter, titleArea, Qt::AlignCenter | mnemonics, palette(), isEnabled(),
                          title(), QPalette::WindowText);
}

} // namespace sortiecraft::qt
