#include "platform/headless/announcements.hpp"

#include "platform/mnemonics.hpp"

#include <algorithm>
#include <stdexcept>
#include <string>
#include <string_view>

namespace sortiecraft::headless {
namespace {

using platform::AnnouncedRole;
using platform::WithoutMnemonics;
using resources::ControlKind;
using resources::ControlTemplate;

AnnouncedRole RoleOf(ControlKind kind) {
    switch (kind) {
    case ControlKind::PushButton:
    case ControlKind::DefaultPushButton:
        return AnnouncedRole::PushButton;
    case ControlKind::CheckBox:
        return AnnouncedRole::CheckBox;
    case ControlKind::RadioButton:
        return AnnouncedRole::RadioButton;
    case ControlKind::Label:
        return AnnouncedRole::StaticText;
    case ControlKind::Edit:
    case ControlKind::MultiLineEdit:
        return AnnouncedRole::EditableText;
    case ControlKind::DropDownList:
    case ControlKind::DropDownCombo:
        return AnnouncedRole::ComboBox;
    case ControlKind::ListBox:
        return AnnouncedRole::List;
    case ControlKind::TabControl:
        // The pane that holds the pages; each tab of its strip is heard by its own text.
        return AnnouncedRole::Pane;
    case ControlKind::Canvas:
        return AnnouncedRole::Graphic;
    case ControlKind::GroupBox:
        break;
    }
    // A group frame only frames the controls that say what they set.
    throw std::logic_error("A group frame is not announced as a control");
}

} // namespace

platform::Announcement AnnouncedWindow(const resources::WindowTemplate& layout) {
    if (layout.kind == resources::WindowKind::TopLevel) {
        return {AnnouncedRole::Dialog, std::string(layout.caption)};
    }
    return {AnnouncedRole::Pane, std::string(layout.caption)};
}

platform::Announcement AnnouncedControl(const resources::WindowTemplate& layout, int controlId) {
    const auto control = std::ranges::find(layout.controls, controlId, &ControlTemplate::id);
    if (controlId == resources::NO_ID || control == layout.controls.end()) {
        throw std::logic_error("Template " + std::to_string(layout.id) + " has no control " +
                               std::to_string(controlId));
    }
    const AnnouncedRole role = RoleOf(control->kind);
    // A name of the control's own wins over any label beside it, which may be a mere "of".
    if (!control->accessibleName.empty()) {
        return {role, std::string(control->accessibleName)};
    }
    const auto label = std::ranges::find(layout.controls, controlId, &ControlTemplate::labelFor);
    if (label != layout.controls.end()) {
        return {role, WithoutMnemonics(label->text)};
    }
    return {role, WithoutMnemonics(control->text)};
}

} // namespace sortiecraft::headless
