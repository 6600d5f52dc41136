#pragma once

#include "platform/controls.hpp"
#include "platform/win32/win32_control.hpp"

namespace sortiecraft::win32 {

// A tab strip. The first tab inserted becomes the current one; the pages it shows are windows of
// their own, which the window logic shows and hides when it hears of a switch.
class TabControlControl final : public Win32Control, public platform::TabControl {
  public:
    TabControlControl(HWND handle, int id);
    void insertTab(int position, std::string_view text) override;
    int tabCount() const override;
    std::string tabText(int tab) const override;
    int currentTab() const override;
    void setCurrentTab(int tab) override;
};

} // namespace sortiecraft::win32
