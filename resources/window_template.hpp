#pragma once

#include <cstdint>
#include <span>
#include <string_view>

namespace sortiecraft::resources {

// Positions and sizes of controls and windows are in dialog units: a quarter of the template
// font's average character width across, an eighth of its height down. Each backend turns them
// into its own units, so one template lays out the same on every toolkit.
struct Rect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

enum class ControlKind {
    PushButton,
    DefaultPushButton,
    CheckBox,
    RadioButton,
    GroupBox,
    Label, // static text; may name the control it labels
    Edit,  // single line
    MultiLineEdit,
    DropDownList,  // a selector without an edit field
    DropDownCombo, // a selector with an edit field
    ListBox,
    TabControl,
    Canvas, // drawn by the program; takes mouse and keys
};

// A selector's rectangle, as in a Win32 dialog template, is as tall as the selector with its list
// open; closed, it takes only the height of one row field, which is what the layout must leave
// free below its top.
inline constexpr int CLOSED_SELECTOR_HEIGHT = 12;

// Style flags; a backend honours those that mean something for the kind.
enum ControlStyle : unsigned {
    STYLE_NONE = 0,
    STYLE_TAB_STOP = 1u << 0,
    STYLE_GROUP = 1u << 1,       // starts a group: radio buttons pair up from here
    STYLE_DIGITS_ONLY = 1u << 2, // typing accepts only 0-9
    STYLE_SORTED = 1u << 3,      // carried for fidelity; rows are never sorted
    STYLE_BORDER = 1u << 4,
    STYLE_AUTO_HSCROLL = 1u << 5,
    STYLE_VSCROLL = 1u << 6,
    STYLE_CENTERED = 1u << 7,
    STYLE_SUNKEN = 1u << 8,
    STYLE_NO_INTEGRAL_HEIGHT = 1u << 9,
    STYLE_AUTO_VSCROLL = 1u << 10,
    STYLE_DISABLED = 1u << 11, // shown greyed; takes no input
};

inline constexpr int NO_ID = -1;

struct ControlTemplate {
    int id = NO_ID;
    ControlKind kind = ControlKind::Label;
    std::string_view text;
    Rect rect;
    unsigned style = STYLE_NONE;
    // A label names the control it labels, so assistive technology announces that control by
    // the label's text. A control with no label in its window, or whose label alone does not say
    // what it sets (a mere "of"), carries an accessible name, which wins over any label.
    int labelFor = NO_ID;
    std::string_view accessibleName;
};

enum class WindowKind {
    Child,    // a page or dialog inside another window
    TopLevel, // a window of its own, without an owner
};

struct FontSpec {
    std::string_view face;
    int pointSize = 8;
};

struct WindowTemplate {
    int id = NO_ID;
    std::string_view caption;
    Rect rect;
    FontSpec font;
    WindowKind kind = WindowKind::Child;
    bool visible = false;
    bool minimizeBox = false;
    std::span<const ControlTemplate> controls;
};

// A menu entry; an entry with no id is a separator. A disabled entry is shown greyed. The
// shortcut is a key sequence in its portable text form, "Ctrl+Up" or "F7", or empty.
struct MenuItem {
    int id = NO_ID;
    std::string_view text;
    bool enabled = true;
    std::string_view shortcut;
};

struct Menu {
    std::string_view title;
    std::span<const MenuItem> items;
};

// The main window is a plain window rather than a dialog, so its size is in pixels.
struct MainWindowSpec {
    std::string_view title;
    int width = 0;
    int height = 0;
    std::span<const Menu> menus;
    std::span<const std::uint8_t> icon; // an .ico file
};

} // namespace sortiecraft::resources
