#pragma once

#include <QWidget>

namespace sortiecraft::qt {

// A control of a window: its widget, and through the derived classes the platform interface it
// offers (a combo box, an edit, ...). The widget belongs to the window's widget tree.
class QtControl {
  public:
    explicit QtControl(QWidget* widget) : widget_(widget) {}
    virtual ~QtControl() = default;
    QtControl(const QtControl&) = delete;
    QtControl& operator=(const QtControl&) = delete;

    QWidget* widget() const { return widget_; }

  private:
    QWidget* widget_;
};

} // namespace sortiecraft::qt
