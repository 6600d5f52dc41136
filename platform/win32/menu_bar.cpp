/*
 * Keeps the changeable state of each menu item by command id and makes native menus and
 * accelerator tables from it on request. The order and titles come from the menus given at
 * construction, which are only referred to and so must outlive this object. A call to set changes
 * the stored state alone; a bar built earlier stays as it is until build is called again and its
 * result put in place.
 */
#include "platform/win32/menu_bar.hpp"

#include "common/wide_text.hpp"
#include "platform/win32/key_sequence.hpp"
#include "platform/win32/wide_1252.hpp"

#include <stdexcept>
#include <vector>

namespace sortiecraft::win32 {

MenuBar::MenuBar(std::span<const resources::Menu> menus) : menus_(menus) {
    for (const resources::Menu& menu : menus) {
        for (const resources::MenuItem& item : menu.items) {
            // Items with NO_ID are separators and have no state to keep. Should an id occur twice,
            // the later item's state replaces the earlier one.
            if (item.id != resources::NO_ID) {
                items_[item.id] = {std::string(item.text), item.enabled, true, item.shortcut};
            }
        }
    }
}

HMENU MenuBar::build() const {
    HMENU bar = CreateMenu();
    for (const resources::Menu& menu : menus_) {
        HMENU popup = CreatePopupMenu();
        // With its items between them hidden, as the recent missions are while there are none,
        // two separators would stand together; the second one is left out.
        bool afterSeparator = false;
        for (const resources::MenuItem& item : menu.items) {
            if (item.id == resources::NO_ID) {
                // A hidden item leaves afterSeparator as it is: separator, two hidden items,
                // separator, Exit comes out as one separator and Exit.
                if (!afterSeparator) {
                    AppendMenuW(popup, MF_SEPARATOR, 0, nullptr);
                }
                afterSeparator = true;
                continue;
            }
            // The constructor entered every id of these same menus, so the lookup finds its entry.
            const ItemState& state = items_.at(item.id);
            if (!state.visible) {
                continue;
            }
            afterSeparator = false;
            // An item's text names a mission's file, so it is UTF-8 as paths are.
            std::wstring text = WideFromUtf8(state.text);
            // The tab character makes Windows set what follows in a column of its own, where
            // shortcuts stand.
            if (const std::string_view shown = ShownShortcut(state.shortcut); !shown.empty()) {
                text += L'\t' + WideFrom1252(shown);
            }
            AppendMenuW(popup,
                        static_cast<UINT>(MF_STRING | (state.enabled ? MF_ENABLED : MF_GRAYED)),
                        static_cast<UINT_PTR>(item.id), text.c_str());
        }
        // Once attached, the popup belongs to the bar and is destroyed with it, so the caller has
        // just one handle to look after.
        AppendMenuW(bar, MF_POPUP, reinterpret_cast<UINT_PTR>(popup),
                    WideFrom1252(menu.title).c_str());
    }
    return bar;
}

// The shortcut is left alone, so an accelerator table already built remains right after a change.
void MenuBar::set(int commandId, std::string_view text, bool enabled, bool visible) {
    const auto found = items_.find(commandId);
    if (found == items_.end()) {
        throw std::logic_error("The menus have no command " + std::to_string(commandId));
    }
    found->second.text = std::string(text);
    found->second.enabled = enabled;
    found->second.visible = visible;
}

bool MenuBar::accepts(int commandId) const {
    const auto found = items_.find(commandId);
    return found != items_.end() && found->second.enabled && found->second.visible;
}

// Greyed and hidden items are included too, which is why accepts has to be asked before a command
// runs. With no shortcuts at all the result is null. An unreadable shortcut lets the exception of
// AcceleratorsOf through.
HACCEL MenuBar::buildAccelerators() const {
    std::vector<ACCEL> table;
    for (const auto& [id, state] : items_) {
        const std::vector<ACCEL> keys = AcceleratorsOf(state.shortcut, id);
        table.insert(table.end(), keys.begin(), keys.end());
    }
    return table.empty() ? nullptr
                         : CreateAcceleratorTableW(table.data(), static_cast<int>(table.size()));
}

} // namespace sortiecraft::win32
