#pragma once

#include "resources/window_template.hpp"

#include <algorithm>

namespace sortiecraft::resources {

// The control of the template with that id, or null.
inline const ControlTemplate* FindControl(const WindowTemplate& window, int id) {
    const auto found = std::ranges::find(window.controls, id, &ControlTemplate::id);
    return found == window.controls.end() ? nullptr : &*found;
}

// The area a control takes on its window: a closed selector only the height of its field.
inline Rect Footprint(const ControlTemplate& control) {
    Rect area = control.rect;
    if (control.kind == ControlKind::DropDownList || control.kind == ControlKind::DropDownCombo) {
        area.height = CLOSED_SELECTOR_HEIGHT;
    }
    return area;
}

inline bool Contains(const Rect& outer, const Rect& inner) {
    return inner.x >= outer.x && inner.y >= outer.y &&
           inner.x + inner.width <= outer.x + outer.width &&
           inner.y + inner.height <= outer.y + outer.height;
}

} // namespace sortiecraft::resources
