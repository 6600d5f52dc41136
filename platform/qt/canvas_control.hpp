#pragma once

#include "platform/canvas.hpp"
#include "platform/qt/qt_control.hpp"

#include <QWidget>

namespace sortiecraft::qt {

// The widget of a canvas: its client paints it whenever Qt paints it, and hears of the primary
// button, every move of the mouse over it, the wheel in whole notches, and the canvas's keys. Any
// other key is left to the window, so Tab and Escape do there what they always do. A press gives
// it the focus.
class CanvasWidget final : public QWidget {
  public:
    explicit CanvasWidget(QWidget* parent);

    void setClient(platform::CanvasClient* client);

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

  private:
    // Tells the client of the mouse; a press, release or double-click only of the left button.
    void report(QMouseEvent& event, platform::CanvasMouse::Kind kind);

    platform::CanvasClient* client_ = nullptr;
    // What the wheel turned short of a whole notch, kept for the next turn.
    int wheelRemainder_ = 0;
};

class CanvasControl final : public QtControl, public platform::Canvas {
  public:
    explicit CanvasControl(CanvasWidget* canvas) : QtControl(canvas), canvas_(canvas) {}

    void setClient(platform::CanvasClient* client) override { canvas_->setClient(client); }
    // Qt comes to one paint for the updates asked for before it.
    void redraw() override { canvas_->update(); }
    int width() const override { return canvas_->width(); }
    int height() const override { return canvas_->height(); }

  private:
    CanvasWidget* canvas_;
};

} // namespace sortiecraft::qt
