#pragma once

#include "resources/window_template.hpp"

#include <windows.h>

#include <map>
#include <span>
#include <string>
#include <string_view>

namespace sortiecraft::win32 {

// The main window's menus with the texts and states the program gave their items. A hidden item
// takes no room, so the bar is made anew from the menus whenever an item changes.
class MenuBar {
  public:
    explicit MenuBar(std::span<const resources::Menu> menus);

    // A new menu bar as the items now stand; the caller owns it.
    HMENU build() const;
    // Throws std::logic_error for an id the menus do not have.
    void set(int commandId, std::string_view text, bool enabled, bool visible);
    // Whether a command may run: its item exists, is shown and is not greyed. Accelerator keys
    // reach the window whatever the menu shows, so the window asks this first.
    bool accepts(int commandId) const;
    // The accelerator table of the items' shortcuts; the caller owns it.
    HACCEL buildAccelerators() const;

  private:
    struct ItemState {
        std::string text;
        bool enabled = true;
        bool visible = true;
        std::string_view shortcut;
    };

    std::span<const resources::Menu> menus_;
    std::map<int, ItemState> items_;
};

} // namespace sortiecraft::win32
