/*
 * Translates a control template into the window class, styles and text its window is made with.
 * ClassOf joins the bits of CommonStyle with those of KindStyle, which have their meaning only
 * within the class that ClassNameOf picks, so both switches must agree on a kind. Template flags
 * are tested with Has and mapped one by one, never passed on as they are.
 */
#include "platform/win32/control_classes.hpp"

#include "platform/win32/canvas_control.hpp"

#include <windows.h>

#include <commctrl.h>

namespace sortiecraft::win32 {
namespace {

using resources::ControlKind;

bool Has(const resources::ControlTemplate& control, unsigned style) {
    return (control.style & style) != 0;
}

// The styles every kind shares. The sorted style is left out on purpose: rows stay where the
// program inserts them.
DWORD CommonStyle(const resources::ControlTemplate& control) {
    DWORD style = WS_CHILD | WS_VISIBLE;
    if (Has(control, resources::STYLE_TAB_STOP)) {
        style |= WS_TABSTOP;
    }
    if (Has(control, resources::STYLE_GROUP)) {
        style |= WS_GROUP;
    }
    if (Has(control, resources::STYLE_DISABLED)) {
        style |= WS_DISABLED;
    }
    if (Has(control, resources::STYLE_VSCROLL)) {
        style |= WS_VSCROLL;
    }
    if (Has(control, resources::STYLE_BORDER)) {
        style |= WS_BORDER;
    }
    return style;
}

DWORD EditStyle(const resources::ControlTemplate& control) {
    DWORD style = Has(control, resources::STYLE_AUTO_HSCROLL) ? ES_AUTOHSCROLL : 0;
    if (Has(control, resources::STYLE_DIGITS_ONLY)) {
        style |= ES_NUMBER;
    }
    if (control.kind == ControlKind::MultiLineEdit) {
        // Without ES_WANTRETURN, Enter in a dialog would press the default button instead of
        // breaking the line.
        style |= ES_MULTILINE | ES_WANTRETURN;
        if (Has(control, resources::STYLE_AUTO_VSCROLL)) {
            style |= ES_AUTOVSCROLL;
        }
    }
    return style;
}

// Low style bits depend on the class: the value 1 is BS_DEFPUSHBUTTON for a button, SS_CENTER for
// a static and LBS_NOTIFY for a list box.
DWORD KindStyle(const resources::ControlTemplate& control) {
    switch (control.kind) {
    case ControlKind::PushButton:
        return BS_PUSHBUTTON;
    case ControlKind::DefaultPushButton:
        return BS_DEFPUSHBUTTON;
    case ControlKind::CheckBox:
        return BS_AUTOCHECKBOX;
    case ControlKind::RadioButton:
        return BS_AUTORADIOBUTTON;
    case ControlKind::GroupBox:
        return BS_GROUPBOX;
    case ControlKind::Label:
        return (Has(control, resources::STYLE_CENTERED) ? SS_CENTER : SS_LEFT) |
               (Has(control, resources::STYLE_SUNKEN) ? SS_SUNKEN : 0);
    case ControlKind::Edit:
    case ControlKind::MultiLineEdit:
        return EditStyle(control);
    case ControlKind::DropDownList:
        return CBS_DROPDOWNLIST;
    case ControlKind::DropDownCombo:
        // Without CBS_AUTOHSCROLL the field would take no more text than fits its width.
        return CBS_DROPDOWN | CBS_AUTOHSCROLL;
    case ControlKind::ListBox:
        // Without LBS_NOTIFY the parent would not hear of selections and double-clicks.
        return LBS_NOTIFY |
               (Has(control, resources::STYLE_NO_INTEGRAL_HEIGHT) ? LBS_NOINTEGRALHEIGHT : 0);
    case ControlKind::TabControl:
        // The pages placed over the strip paint themselves; the strip leaves them alone.
        return WS_CLIPSIBLINGS;
    case ControlKind::Canvas:
        return 0;
    }
    return 0;
}

const wchar_t* ClassNameOf(ControlKind kind) {
    switch (kind) {
    case ControlKind::PushButton:
    case ControlKind::DefaultPushButton:
    case ControlKind::CheckBox:
    case ControlKind::RadioButton:
    case ControlKind::GroupBox:
        return L"BUTTON";
    case ControlKind::Label:
        return L"STATIC";
    case ControlKind::Edit:
    case ControlKind::MultiLineEdit:
        return L"EDIT";
    case ControlKind::DropDownList:
    case ControlKind::DropDownCombo:
        return L"COMBOBOX";
    case ControlKind::ListBox:
        return L"LISTBOX";
    case ControlKind::TabControl:
        return WC_TABCONTROLW;
    case ControlKind::Canvas:
        // Registers the class on first use, so ClassOf can throw for a canvas.
        return CanvasClassName();
    }
    return L"STATIC";
}

} // namespace

ControlClass ClassOf(const resources::ControlTemplate& control) {
    // An edit or list with a border is sunken, as in a dialog resource's edit and list boxes.
    const bool sunkenFrame =
        Has(control, resources::STYLE_BORDER) &&
        (control.kind == ControlKind::Edit || control.kind == ControlKind::MultiLineEdit ||
         control.kind == ControlKind::ListBox);
    DWORD style = CommonStyle(control) | KindStyle(control);
    // The sunken edge replaces the thin line; with both, the control would have two frames. An
    // edit with STYLE_BORDER ends with WS_EX_CLIENTEDGE and no WS_BORDER, while a label with it
    // keeps WS_BORDER and gets 0 as its extended style.
    if (sunkenFrame) {
        style &= ~static_cast<DWORD>(WS_BORDER);
    }
    return {ClassNameOf(control.kind), style,
            static_cast<std::uint32_t>(sunkenFrame ? WS_EX_CLIENTEDGE : 0)};
}

// A canvas does not show its window text, so that text can carry the name by which accessibility
// tools announce it.
std::string_view WindowTextOf(const resources::ControlTemplate& control) {
    return control.kind == ControlKind::Canvas ? control.accessibleName : control.text;
}

} // namespace sortiecraft::win32
