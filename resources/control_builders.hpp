#pragma once

#include "resources/window_template.hpp"

#include <algorithm>
#include <array>
#include <cstddef>
#include <span>
#include <string_view>

// Builders for the lines of a window template, one per sort of control, so that each template
// reads like a dialog resource script: what the control is, its id, its text, its place.
namespace sortiecraft::resources {

constexpr ControlTemplate GroupBox(std::string_view text, Rect rect) {
    ControlTemplate control;
    control.kind = ControlKind::GroupBox;
    control.text = text;
    control.rect = rect;
    return control;
}

// A static text that stands for itself, such as a title or a count the program fills in.
constexpr ControlTemplate Text(int id, std::string_view text, Rect rect,
                               unsigned style = STYLE_NONE) {
    ControlTemplate control;
    control.id = id;
    control.kind = ControlKind::Label;
    control.text = text;
    control.rect = rect;
    control.style = style;
    return control;
}

// A static text that names the control beside it.
constexpr ControlTemplate Label(std::string_view text, Rect rect, int labelFor) {
    ControlTemplate control = Text(NO_ID, text, rect);
    control.labelFor = labelFor;
    return control;
}

// A button, check box or radio button. One whose text alone does not say what it sets, as where
// several groups offer the same choices, carries the name it is announced by.
constexpr ControlTemplate Button(int id, std::string_view text, Rect rect, unsigned style,
                                 ControlKind kind = ControlKind::PushButton,
                                 std::string_view accessibleName = {}) {
    ControlTemplate control;
    control.id = id;
    control.kind = kind;
    control.text = text;
    control.rect = rect;
    control.style = style;
    control.accessibleName = accessibleName;
    return control;
}

// A control that holds a value rather than a caption: an edit, a list, a selector, a tab strip.
// One that no label in its window names, or whose label does not say what it sets, carries the
// name it is announced by.
constexpr ControlTemplate Field(int id, ControlKind kind, Rect rect, unsigned style,
                                std::string_view accessibleName = {}) {
    ControlTemplate control;
    control.id = id;
    control.kind = kind;
    control.rect = rect;
    control.style = style;
    control.accessibleName = accessibleName;
    return control;
}

// One row of a form: a label and the field it names. A label the program rewrites carries an id.
struct FormRow {
    std::string_view label;
    int id = NO_ID;
    ControlKind kind = ControlKind::Edit;
    int fieldWidth = 0;
    unsigned style = STYLE_NONE;
    int fieldHeight = 12;
    int labelId = NO_ID;
};

// The rows one under the other, step apart, from (x, y): each label labelWidth wide, its field
// right after it. A selector's height is that of its open list; a label sits level with the
// text of its field.
template <std::size_t N>
constexpr std::array<ControlTemplate, 2 * N> FormRows(const FormRow (&rows)[N], int x, int y,
                                                      int labelWidth, int step) {
    std::array<ControlTemplate, 2 * N> controls{};
    for (std::size_t row = 0; row < N; ++row) {
        const FormRow& form = rows[row];
        const int top = y + static_cast<int>(row) * step;
        controls[2 * row] = Label(form.label, {x, top + 2, labelWidth - 2, 8}, form.id);
        controls[2 * row].id = form.labelId;
        controls[2 * row + 1] =
            Field(form.id, form.kind, {x + labelWidth, top, form.fieldWidth, form.fieldHeight},
                  form.style);
    }
    return controls;
}

// The controls of several parts of a window, one after the other.
template <std::size_t... Sizes>
constexpr std::array<ControlTemplate, (Sizes + ...)>
Joined(const std::array<ControlTemplate, Sizes>&... parts) {
    std::array<ControlTemplate, (Sizes + ...)> controls{};
    std::size_t next = 0;
    ((std::ranges::copy(parts, controls.begin() + static_cast<std::ptrdiff_t>(next)),
      next += Sizes),
     ...);
    return controls;
}

// A page that a tab shows: a hidden child window at its tab's place, in the pages' font. Its
// caption is the text of its tab, which also names the page to assistive technology.
constexpr WindowTemplate HiddenPage(int id, std::string_view caption, Rect rect,
                                    std::span<const ControlTemplate> controls) {
    WindowTemplate layout;
    layout.id = id;
    layout.caption = caption;
    layout.rect = rect;
    layout.font = {"MS Sans Serif", 8};
    layout.kind = WindowKind::Child;
    layout.visible = false;
    layout.controls = controls;
    return layout;
}

// A window of its own beside the main window, hidden until it is opened, in the pages' font, that
// may be minimized on its own.
constexpr WindowTemplate SeparateWindow(int id, std::string_view caption, Rect rect,
                                        std::span<const ControlTemplate> controls) {
    WindowTemplate layout = HiddenPage(id, caption, rect, controls);
    layout.kind = WindowKind::TopLevel;
    layout.minimizeBox = true;
    return layout;
}

} // namespace sortiecraft::resources
