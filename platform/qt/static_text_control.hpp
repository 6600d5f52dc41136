#pragma once

#include "platform/controls.hpp"
#include "platform/qt/qt_control.hpp"

#include <QLabel>
#include <string>

namespace sortiecraft::qt {

// A static text. It reads back exactly the text it was given, and shows it by the templates'
// ampersand rule, as that platform's static texts do.
class StaticTextControl final : public QtControl, public platform::StaticText {
  public:
    // namesControl: the label names another control, as its buddy.
    StaticTextControl(QLabel* label, std::string_view text, bool namesControl);

    void setText(std::string_view text) override;
    std::string text() const override { return text_; }

  private:
    QLabel* label_;
    bool namesControl_;
    std::string text_;
};

} // namespace sortiecraft::qt
