/*
 * Holds a label's text in memory, starting with the text it is built with and reading back the
 * last one set.
 */
#pragma once

#include "platform/controls.hpp"

#include <string>
#include <string_view>

namespace sortiecraft::headless {

class HeadlessStaticText : public platform::StaticText {
  public:
    explicit HeadlessStaticText(std::string_view text) : text_(text) {}

    void setText(std::string_view text) override { text_ = text; }
    std::string text() const override { return text_; }

  private:
    std::string text_;
};

} // namespace sortiecraft::headless
