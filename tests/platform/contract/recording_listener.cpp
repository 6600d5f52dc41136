/*
 * Turns each callback of a window into an entry added to heard_, in order of arrival. Callbacks
 * that carry a control id, apart from onEdited, go through record, which reads the control's state
 * at once, so later changes do not alter the entry. onEdited stores a text length instead, and
 * menu, close and timer entries store NO_STATE. The layout tells which kind of control an id
 * names, and so which accessor to call.
 */
#include "contract/recording_listener.hpp"

#include <array>
#include <ostream>
#include <string>

namespace sortiecraft::contract {

using resources::ControlKind;

// GoogleTest finds this overload by argument-dependent lookup and uses it to print entries in
// failure messages.
void PrintTo(const Notification& notification, std::ostream* out) {
    // The value of what is the index, so the names must stand in the order of Heard, and a new
    // enumerator needs its name at the same position.
    constexpr std::array NAMES{"Clicked",    "DropDown",    "SelectionChanged", "DoubleClicked",
                               "TabChanged", "MenuCommand", "CloseRequested",   "DeletePressed",
                               "Edited",     "Timer"};
    *out << NAMES[static_cast<std::size_t>(notification.what)] << '(' << notification.id
         << ", state " << notification.state << ')';
}

// Keeps references to both, so they must outlive the callbacks, and the layout must be the one the
// window was built from.
RecordingListener::RecordingListener(platform::Window& window,
                                     const resources::WindowTemplate& layout)
    : window_(window), layout_(layout) {}

void RecordingListener::onClicked(int controlId) {
    record(Heard::Clicked, controlId);
}

void RecordingListener::onDropDown(int controlId) {
    record(Heard::DropDown, controlId);
}

void RecordingListener::onSelectionChanged(int controlId) {
    record(Heard::SelectionChanged, controlId);
}

void RecordingListener::onDoubleClicked(int controlId) {
    record(Heard::DoubleClicked, controlId);
}

void RecordingListener::onDeletePressed(int controlId) {
    record(Heard::DeletePressed, controlId);
}

void RecordingListener::onTabChanged(int controlId) {
    record(Heard::TabChanged, controlId);
}

void RecordingListener::onMenuCommand(int commandId) {
    heard_.push_back({Heard::MenuCommand, commandId, NO_STATE});
}

void RecordingListener::onCloseRequested() {
    heard_.push_back({Heard::CloseRequested, resources::NO_ID, NO_STATE});
}

void RecordingListener::onEdited(int controlId) {
    heard_.push_back({Heard::Edited, controlId, textLengthOf(controlId)});
}

void RecordingListener::onTimer() {
    heard_.push_back({Heard::Timer, resources::NO_ID, NO_STATE});
}

void RecordingListener::record(Heard what, int id) {
    heard_.push_back({what, id, stateOf(id)});
}

int RecordingListener::stateOf(int controlId) const {
    for (const resources::ControlTemplate& control : layout_.controls) {
        if (control.id != controlId) {
            continue;
        }
        switch (control.kind) {
        case ControlKind::DropDownList:
        case ControlKind::DropDownCombo:
            // With no row selected this is -1, the same number as NO_STATE.
            return window_.comboBox(controlId).selection();
        case ControlKind::ListBox:
            return window_.listBox(controlId).selection();
        case ControlKind::TabControl:
            return window_.tabControl(controlId).currentTab();
        case ControlKind::CheckBox:
        case ControlKind::RadioButton:
            return window_.button(controlId).isChecked() ? 1 : 0;
        // Push buttons end here, so their clicks are recorded without a state.
        default:
            return NO_STATE;
        }
    }
    return NO_STATE;
}

int RecordingListener::textLengthOf(int controlId) const {
    for (const resources::ControlTemplate& control : layout_.controls) {
        if (control.id == controlId) {
            // A selector's typed text is in its own field; any other kind is read as an edit, so
            // the id must name one.
            const std::string text = control.kind == ControlKind::DropDownCombo
                                         ? window_.comboBox(controlId).editText()
                                         : window_.edit(controlId).text();
            return static_cast<int>(text.size());
        }
    }
    return NO_STATE;
}

} // namespace sortiecraft::contract
