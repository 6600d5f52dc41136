#pragma once

#include <map>
#include <memory>
#include <stdexcept>
#include <string>

namespace sortiecraft::platform {

// A backend window's control by its id. Asking for an id the window does not have is a
// programming error and throws std::logic_error naming the id.
template <class Control>
Control& ControlById(const std::map<int, std::unique_ptr<Control>>& controls, int id) {
    const auto found = controls.find(id);
    if (found == controls.end()) {
        throw std::logic_error("The window has no control " + std::to_string(id));
    }
    return *found->second;
}

// The same control as the interface the window logic asked for; a control of another kind is a
// programming error too.
template <class Interface, class Control>
Interface& ControlAs(const std::map<int, std::unique_ptr<Control>>& controls, int id,
                     const char* kind) {
    auto* wanted = dynamic_cast<Interface*>(&ControlById(controls, id));
    if (wanted == nullptr) {
        throw std::logic_error("Control " + std::to_string(id) + " is not a " + kind);
    }
    return *wanted;
}

} // namespace sortiecraft::platform
