#pragma once

#include "platform/controls.hpp"

#include <string>
#include <string_view>
#include <vector>

namespace sortiecraft::headless {

// A tab strip. As in the Win32 tab control, the first tab inserted becomes the current one and
// the current tab stays the same tab when others are inserted before it.
class HeadlessTabControl : public platform::TabControl {
  public:
    explicit HeadlessTabControl(int id) : id_(id) {}

    void insertTab(int position, std::string_view text) override;
    int tabCount() const override { return static_cast<int>(tabs_.size()); }
    std::string tabText(int tab) const override;
    int currentTab() const override { return current_; }
    // A tab that does not exist is the window logic's mistake and throws std::logic_error.
    void setCurrentTab(int tab) override;

  private:
    void checkTab(int tab) const;

    int id_;
    std::vector<std::string> tabs_;
    int current_ = -1;
};

} // namespace sortiecraft::headless
