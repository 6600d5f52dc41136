#pragma once

#include <string>

namespace sortiecraft::platform {

// What sort of thing assistive technology says a window or control is.
enum class AnnouncedRole {
    Pane, // an area that holds controls, such as a page or the pane of a tab control
    Dialog,
    PushButton,
    CheckBox,
    RadioButton,
    ComboBox,
    EditableText,
    List,
    StaticText,
    Graphic, // a picture the program draws, such as the map
    Other, // anything a backend reports that none of the above stands for
};

// What a screen reader says on reaching a window or control: its role and its name. Every backend
// follows one rule, which the contract suite checks on each: a top-level window is a dialog named
// by its caption; a control is named by a name of its own where it carries one, else by the label
// that names it, else (a button, a static text) by its text. A window inside another, such as a
// page, is a pane named by its caption, which may be empty.
struct Announcement {
    AnnouncedRole role = AnnouncedRole::Other;
    std::string name;

    bool operator==(const Announcement&) const = default;
};

} // namespace sortiecraft::platform
