#pragma once

#include "platform/controls.hpp"
#include "platform/qt/qt_control.hpp"

#include <QLabel>

namespace sortiecraft::qt {

class StaticTextControl final : public QtControl, public platform::StaticText {
  public:
    explicit StaticTextControl(QLabel* label);

    void setText(std::string_view text) override;
    std::string text() const override;

  private:
    QLabel* label_;
};

} // namespace sortiecraft::qt
