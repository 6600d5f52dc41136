/*
 * Keeps plain pointers to the living windows, one slot for the main window and a map by template
 * id for the rest. It owns none of them: a window must be added after it is made and removed
 * before it is gone, or the lookups would return a dangling reference.
 */
#include "platform/headless/window_registry.hpp"

#include <stdexcept>
#include <string>

namespace sortiecraft::headless {

void WindowRegistry::addMainWindow(HeadlessWindow& window) {
    if (main_ != nullptr) {
        throw std::logic_error("the main window was already created");
    }
    main_ = &window;
}

void WindowRegistry::addWindow(int templateId, HeadlessWindow& window) {
    if (!windows_.try_emplace(templateId, &window).second) {
        throw std::logic_error("window " + std::to_string(templateId) + " was already built");
    }
}

void WindowRegistry::remove(const HeadlessWindow& window) {
    if (main_ == &window) {
        main_ = nullptr;
    }
    // Matches by address, not by template id, so destroying a window that addWindow refused leaves
    // the registered one in place.
    std::erase_if(windows_, [&window](const auto& entry) { return entry.second == &window; });
}

HeadlessWindow& WindowRegistry::mainWindow() const {
    if (main_ == nullptr) {
        throw std::logic_error("no main window was created");
    }
    return *main_;
}

HeadlessWindow& WindowRegistry::window(int templateId) const {
    const auto found = windows_.find(templateId);
    if (found == windows_.end()) {
        throw std::logic_error("no window was built from template " + std::to_string(templateId));
    }
    return *found->second;
}

std::vector<HeadlessWindow*> WindowRegistry::all() const {
    std::vector<HeadlessWindow*> windows;
    if (main_ != nullptr) {
        windows.push_back(main_);
    }
    // The map's order makes these ascend by template id.
    for (const auto& entry : windows_) {
        windows.push_back(entry.second);
    }
    return windows;
}

} // namespace sortiecraft::headless
