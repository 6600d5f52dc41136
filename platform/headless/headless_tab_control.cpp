/*
 * Keeps the tabs' texts in order beside the index of the current tab, and throws on a position
 * outside them before anything changes.
 */
#include "platform/headless/headless_tab_control.hpp"

#include <cstddef>
#include <stdexcept>

namespace sortiecraft::headless {

void HeadlessTabControl::insertTab(int position, std::string_view text) {
    // A position equal to the count is allowed and appends.
    if (position < 0 || position > tabCount()) {
        throw std::logic_error("tab control " + std::to_string(id_) + ": cannot insert a tab at " +
                               std::to_string(position));
    }
    tabs_.insert(tabs_.begin() + position, std::string(text));
    // While no tab is current, an insertion makes tab 0 current.
    if (current_ < 0) {
        current_ = 0;
    } else if (position <= current_) {
        // Keeps the same tab current: with tab 1 current, inserting at 0 or 1 moves the index to
        // 2, inserting at 2 leaves it.
        ++current_;
    }
}

std::string HeadlessTabControl::tabText(int tab) const {
    checkTab(tab);
    return tabs_[static_cast<std::size_t>(tab)];
}

void HeadlessTabControl::setCurrentTab(int tab) {
    checkTab(tab);
    current_ = tab;
}

void HeadlessTabControl::checkTab(int tab) const {
    if (tab < 0 || tab >= tabCount()) {
        throw std::logic_error("tab control " + std::to_string(id_) + " has no tab " +
                               std::to_string(tab));
    }
}

} // namespace sortiecraft::headless
