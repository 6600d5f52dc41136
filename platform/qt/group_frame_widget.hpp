#pragma once

#include <QGroupBox>

namespace sortiecraft::qt {

// A group box drawn the way the templates were laid out for: the frame's top line runs through
// the middle of the title, so the controls placed inside the frame in dialog units clear it.
// Qt's own styles put the title above the frame and the frame lower, onto those controls.
class GroupFrameWidget final : public QGroupBox {
  public:
    GroupFrameWidget(const QString& title, QWidget* parent);

  protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace sortiecraft::qt
