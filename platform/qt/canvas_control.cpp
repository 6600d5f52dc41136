#include "platform/qt/canvas_control.hpp"

#include "platform/qt/canvas_painter.hpp"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>
#include <cmath>
#include <optional>

namespace sortiecraft::qt {
namespace {

using platform::CanvasKey;
using MouseKind = platform::CanvasMouse::Kind;

// One notch of a wheel, as Qt measures its turn.
constexpr int NOTCH = 120;

std::optional<CanvasKey> CanvasKeyOf(const QKeyEvent& event) {
    if ((event.modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier)) != Qt::NoModifier) {
        return std::nullopt;
    }
    switch (event.key()) {
    case Qt::Key_Left:
        return CanvasKey::Left;
    case Qt::Key_Right:
        return CanvasKey::Right;
    case Qt::Key_Up:
        return CanvasKey::Up;
    case Qt::Key_Down:
        return CanvasKey::Down;
    // The plus sign shares its key with the equals sign on many keyboards.
    case Qt::Key_Plus:
    case Qt::Key_Equal:
        return CanvasKey::Plus;
    case Qt::Key_Minus:
        return CanvasKey::Minus;
    default:
        return std::nullopt;
    }
}

// The pixel the pointer is over, wherever in it the pointer is.
platform::CanvasPoint PointOf(QPointF position) {
    return {static_cast<int>(std::floor(position.x())), static_cast<int>(std::floor(position.y()))};
}

} // namespace

CanvasWidget::CanvasWidget(QWidget* parent) : QWidget(parent) {
    setMouseTracking(true);
    // The client paints every pixel; Qt need not clear them first.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void CanvasWidget::setClient(platform::CanvasClient* client) {
    client_ = client;
    update();
}

void CanvasWidget::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    if (client_ == nullptr) {
        painter.fillRect(rect(), palette().window());
        return;
    }
    CanvasPainter canvasPainter(painter, rect());
    client_->paint(canvasPainter, width(), height());
}

void CanvasWidget::report(QMouseEvent& event, MouseKind kind) {
    if (kind != MouseKind::Move && event.button() != Qt::LeftButton) {
        event.ignore();
        return;
    }
    if (client_ != nullptr) {
        client_->onMouse({kind, PointOf(event.position()), 0});
    }
}

void CanvasWidget::mousePressEvent(QMouseEvent* event) {
    report(*event, MouseKind::Press);
}

void CanvasWidget::mouseMoveEvent(QMouseEvent* event) {
    report(*event, MouseKind::Move);
}

void CanvasWidget::mouseReleaseEvent(QMouseEvent* event) {
    report(*event, MouseKind::Release);
}

// Qt sends this in place of the second press of a double-click.
void CanvasWidget::mouseDoubleClickEvent(QMouseEvent* event) {
    report(*event, MouseKind::DoubleClick);
}

void CanvasWidget::wheelEvent(QWheelEvent* event) {
    wheelRemainder_ += event->angleDelta().y();
    const int steps = wheelRemainder_ / NOTCH;
    wheelRemainder_ -= steps * NOTCH;
    if (steps != 0 && client_ != nullptr) {
        client_->onMouse({MouseKind::Wheel, PointOf(event->position()), steps});
    }
}

void CanvasWidget::keyPressEvent(QKeyEvent* event) {
    const std::optional<CanvasKey> key = CanvasKeyOf(*event);
    if (!key) {
        QWidget::keyPressEvent(event);
        return;
    }
    if (client_ != nullptr) {
        client_->onKey(*key);
    }
}

} // namespace sortiecraft::qt
