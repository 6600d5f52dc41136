#pragma once

#include "platform/controls.hpp"
#include "resources/window_template.hpp"

#include <string>
#include <string_view>

namespace sortiecraft::headless {

inline constexpr int NO_RADIO_GROUP = -1;

// A push button, check box or radio button. A radio button knows its group so that a click can
// uncheck the others of that group only.
class HeadlessButton : public platform::Button {
  public:
    HeadlessButton(int id, resources::ControlKind kind, int radioGroup, std::string_view text);

    // A push button has no check mark; checking one is the window logic's mistake.
    void setChecked(bool checked) override;
    bool isChecked() const override { return checked_; }
    void setText(std::string_view text) override { text_ = text; }
    // The caption: the template's text until the program replaces it.
    const std::string& text() const { return text_; }

    resources::ControlKind kind() const { return kind_; }
    int radioGroup() const { return radioGroup_; }

  private:
    int id_;
    resources::ControlKind kind_;
    int radioGroup_;
    bool checked_ = false;
    std::string text_;
};

} // namespace sortiecraft::headless
