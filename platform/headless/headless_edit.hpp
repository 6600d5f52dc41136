#pragma once

#include "platform/controls.hpp"

#include <functional>
#include <string>
#include <string_view>

namespace sortiecraft::headless {

// An edit box. The limit and the digits-only style judge each typed character, as the toolkit
// does; text set by the program is never cut.
class HeadlessEdit : public platform::Edit {
  public:
    explicit HeadlessEdit(bool digitsOnly) : digitsOnly_(digitsOnly) {}

    void setText(std::string_view text) override {
        text_ = text;
        foreign_.clear();
    }
    std::string text() const override { return text_; }
    std::string foreignCharacters() const override { return foreign_; }
    // Zero or less means no limit, as EM_LIMITTEXT takes 0 for "as much as the edit holds".
    void setLimit(int characters) override { limit_ = characters; }

    // The user's keystrokes, appended one by one; the refused ones are left out. taken is told
    // after each keystroke the edit took.
    void type(std::string_view characters, const std::function<void()>& taken);
    // Keystrokes of characters the code page cannot hold, given in UTF-8: each takes one place
    // and reads as '?', as the toolkits hand such a character out.
    void typeForeign(std::string_view utf8, const std::function<void()>& taken);

  private:
    bool accepts(char character) const;

    bool digitsOnly_;
    int limit_ = 0;
    std::string text_;
    std::string foreign_;
};

} // namespace sortiecraft::headless
