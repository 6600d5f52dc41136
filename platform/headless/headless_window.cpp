/*
 * Builds a window in memory from a template or a main window frame and lets both the program and a
 * simulated user act on it. The program reaches controls through find, which ignores the disabled
 * state; most user actions go through findForUser, which refuses a disabled control, and then
 * report to the listener through notify. controls_ is filled during construction alone and map
 * entries do not move, so the references handed out stay valid as long as the window. Without a
 * listener the controls still change and the notification is dropped.
 */
#include "platform/headless/headless_window.hpp"

#include "platform/headless/window_registry.hpp"

#include <algorithm>
#include <cstddef>
#include <stdexcept>
#include <utility>

namespace sortiecraft::headless {

using resources::ControlKind;

namespace {

// Serves both the const and the plain find, since Controls is deduced with its constness. An id
// that exists but holds another kind of control fails just as a missing id does.
template <class Kind, class Controls>
auto& FindIn(Controls& controls, int id, const std::string& window, std::string_view kindName) {
    const auto found = controls.find(id);
    if (found != controls.end()) {
        if (auto* control = std::get_if<Kind>(&found->second)) {
            return *control;
        }
    }
    throw std::logic_error(window + " has no " + std::string(kindName) + " with id " +
                           std::to_string(id));
}

} // namespace

HeadlessWindow::HeadlessWindow(const resources::MainWindowSpec& frame,
                               std::shared_ptr<WindowRegistry> registry)
    : registry_(std::move(registry)), title_(frame.title) {
    // The menus are flattened into one map by command id, and items without an id cannot be
    // reached later. emplace keeps the first entry when an id occurs twice.
    for (const resources::Menu& menu : frame.menus) {
        for (const resources::MenuItem& item : menu.items) {
            if (item.id != resources::NO_ID) {
                menuCommands_.emplace(item.id, MenuCommand{std::string(item.text), item.enabled});
            }
        }
    }
}

HeadlessWindow::HeadlessWindow(const resources::WindowTemplate& layout,
                               const HeadlessWindow* parent,
                               std::shared_ptr<WindowRegistry> registry)
    : registry_(std::move(registry)), layout_(&layout), parent_(parent), title_(layout.caption),
      visible_(layout.visible) {
    buildControls();
}

// The registry holds plain pointers, so the window must take itself out before its memory goes.
HeadlessWindow::~HeadlessWindow() {
    registry_->remove(*this);
}

void HeadlessWindow::buildControls() {
    // A radio group starts at a radio button with the group style and runs through the radio
    // buttons that follow it directly; any other control ends it.
    int radioGroup = NO_RADIO_GROUP;
    // Tracks whether the control just before was a radio button. It is updated ahead of the NO_ID
    // test below, so that even a label without an id separates two groups. For example, radio,
    // radio, label, radio gives the first two one group number and the last the next number, with
    // no group style needed.
    bool afterRadio = false;
    for (const resources::ControlTemplate& control : layout_->controls) {
        if (control.kind == ControlKind::RadioButton) {
            if (!afterRadio || (control.style & resources::STYLE_GROUP) != 0) {
                ++radioGroup;
            }
            afterRadio = true;
        } else {
            afterRadio = false;
        }
        if (control.id == resources::NO_ID) {
            continue;
        }
        // The disabled state lives in this set and not in the control objects, so findForUser,
        // isEnabled and setEnabled must all go by it.
        if ((control.style & resources::STYLE_DISABLED) != 0) {
            disabled_.insert(control.id);
        }
        bool built = true;
        switch (control.kind) {
        case ControlKind::Edit:
        case ControlKind::MultiLineEdit:
            built = controls_
                        .try_emplace(control.id, std::in_place_type<HeadlessEdit>,
                                     (control.style & resources::STYLE_DIGITS_ONLY) != 0)
                        .second;
            break;
        case ControlKind::DropDownList:
        case ControlKind::DropDownCombo:
            built = controls_
                        .try_emplace(control.id, std::in_place_type<HeadlessComboBox>, control.id,
                                     control.kind == ControlKind::DropDownCombo)
                        .second;
            break;
        case ControlKind::ListBox:
            built =
                controls_.try_emplace(control.id, std::in_place_type<HeadlessListBox>, control.id)
                    .second;
            break;
        case ControlKind::PushButton:
        case ControlKind::DefaultPushButton:
        case ControlKind::CheckBox:
        case ControlKind::RadioButton:
            built = controls_
                        .try_emplace(control.id, std::in_place_type<HeadlessButton>, control.id,
                                     control.kind,
                                     control.kind == ControlKind::RadioButton ? radioGroup
                                                                              : NO_RADIO_GROUP,
                                     control.text)
                        .second;
            break;
        case ControlKind::Label:
            built =
                controls_
                    .try_emplace(control.id, std::in_place_type<HeadlessStaticText>, control.text)
                    .second;
            break;
        case ControlKind::TabControl:
            built = controls_
                        .try_emplace(control.id, std::in_place_type<HeadlessTabControl>, control.id)
                        .second;
            break;
        // The products are taken before the division and the result is cut to whole pixels: a
        // canvas of 100 by 100 dialog units becomes 150 by 162.
        case ControlKind::Canvas:
            // An 8-point font's dialog unit at 96 dots an inch: 6 by 13 pixels a character.
            built = controls_
                        .try_emplace(control.id, std::in_place_type<HeadlessCanvas>,
                                     control.rect.width * 3 / 2, control.rect.height * 13 / 8)
                        .second;
            break;
        // A group box gets no control object even when it has an id, so looking it up, focusing it
        // or enabling it throws.
        case ControlKind::GroupBox:
            break;
        }
        // try_emplace leaves the earlier control in place when the id is taken, which would hide
        // the second one silently.
        if (!built) {
            throw std::logic_error(name() + " has two controls with id " +
                                   std::to_string(control.id));
        }
    }
}

template <class Kind> Kind& HeadlessWindow::find(int id, std::string_view kindName) {
    return FindIn<Kind>(controls_, id, name(), kindName);
}

template <class Kind> const Kind& HeadlessWindow::find(int id, std::string_view kindName) const {
    return FindIn<Kind>(controls_, id, name(), kindName);
}

// The lookup comes first, so a missing control is reported as missing and not as disabled.
template <class Kind> Kind& HeadlessWindow::findForUser(int id, std::string_view kindName) {
    Kind& control = find<Kind>(id, kindName);
    if (disabled_.contains(id)) {
        throw std::logic_error(name() + ": " + std::string(kindName) + " " + std::to_string(id) +
                               " is disabled");
    }
    return control;
}

bool HeadlessWindow::isEnabled(int controlId) const {
    if (!controls_.contains(controlId)) {
        throw std::logic_error(name() + " has no control with id " + std::to_string(controlId));
    }
    return !disabled_.contains(controlId);
}

// Only used to word error messages; a null layout_ is what marks the main window.
std::string HeadlessWindow::name() const {
    return layout_ == nullptr ? std::string("the main window")
                              : "window " + std::to_string(layout_->id);
}

void HeadlessWindow::notify(void (platform::WindowListener::*event)(int), int id) {
    if (listener_ != nullptr) {
        (listener_->*event)(id);
    }
}

platform::ComboBox& HeadlessWindow::comboBox(int id) {
    return find<HeadlessComboBox>(id, "selector");
}

platform::ListBox& HeadlessWindow::listBox(int id) {
    return find<HeadlessListBox>(id, "list box");
}

platform::Edit& HeadlessWindow::edit(int id) {
    return find<HeadlessEdit>(id, "edit");
}

HeadlessButton& HeadlessWindow::button(int id) {
    return find<HeadlessButton>(id, "button");
}

platform::StaticText& HeadlessWindow::staticText(int id) {
    return find<HeadlessStaticText>(id, "static text");
}

platform::TabControl& HeadlessWindow::tabControl(int id) {
    return find<HeadlessTabControl>(id, "tab control");
}

HeadlessCanvas& HeadlessWindow::canvas(int id) {
    return find<HeadlessCanvas>(id, "canvas");
}

void HeadlessWindow::setFocus(int controlId) {
    if (!controls_.contains(controlId)) {
        throw std::logic_error(name() + " has no control with id " + std::to_string(controlId) +
                               " to focus");
    }
    // Only the id is recorded: no listener is told, and a disabled control is accepted.
    focused_ = controlId;
}

void HeadlessWindow::setEnabled(int controlId, bool enabled) {
    if (!controls_.contains(controlId)) {
        throw std::logic_error(name() + " has no control with id " + std::to_string(controlId) +
                               " to enable");
    }
    if (enabled) {
        disabled_.erase(controlId);
    } else {
        disabled_.insert(controlId);
    }
}

// Showing the window again does not bring the timer back; startTimer has to be called anew.
void HeadlessWindow::hide() {
    visible_ = false;
    stopTimer();
}

void HeadlessWindow::startTimer(int milliseconds) {
    // A negative interval becomes 0, which counts as stopped. Starting a running timer begins its
    // wait again from the full interval.
    timerInterval_ = std::max(milliseconds, 0);
    timerLeft_ = timerInterval_;
}

void HeadlessWindow::fireTimer() {
    // The full interval replaces whatever passTime left, even a value below zero: with an interval
    // of 100 and -20 left, the next wait is 100. It is set before the listener is called, so
    // onTimer already sees the new wait and may restart or stop the timer.
    timerLeft_ = timerInterval_;
    if (listener_ != nullptr) {
        listener_->onTimer();
    }
}

bool HeadlessWindow::isOnScreen() const {
    // Asks up the chain of parents, so a page marked visible inside a hidden window is still off
    // screen.
    return visible_ && (parent_ == nullptr || parent_->isOnScreen());
}

void HeadlessWindow::runWhenDrawn(std::function<void()> task) {
    waitingForDrawing_.push_back(std::move(task));
}

std::vector<std::function<void()>> HeadlessWindow::takeTasksOfDrawing() {
    // drawn_ is updated only here and never goes back to false, so a window that is hidden later
    // still hands out its tasks.
    drawn_ = drawn_ || isOnScreen();
    if (!drawn_) {
        return {};
    }
    // The queue is emptied before the caller runs anything, so a task that calls runWhenDrawn adds
    // to a fresh queue and waits for the next call.
    return std::exchange(waitingForDrawing_, {});
}

void HeadlessWindow::paintStaleCanvases() {
    if (!isOnScreen()) {
        return;
    }
    for (auto& [id, control] : controls_) {
        if (auto* canvas = std::get_if<HeadlessCanvas>(&control); canvas && canvas->isStale()) {
            canvas->paint();
        }
    }
}

void HeadlessWindow::userType(int editId, std::string_view text) {
    findForUser<HeadlessEdit>(editId, "edit").type(text, edited(editId));
}

// Deleting the selected text is a change of its own when nothing typed takes its place.
void HeadlessWindow::userReplaceText(int editId, std::string_view text) {
    HeadlessEdit& edit = findForUser<HeadlessEdit>(editId, "edit");
    // Must be read before the text is cleared, as it decides whether the deletion counts as a
    // change.
    const bool hadText = !edit.text().empty();
    const std::function<void()> notifyEdited = edited(editId);
    edit.setText("");
    bool typed = false;
    edit.type(text, [&] {
        typed = true;
        notifyEdited();
    });
    // Replacing "12" with "x" in a digits-only edit takes no keystroke, yet the text is gone, so
    // onEdited is raised once. With "34" the two keystrokes raise it themselves and nothing is
    // added here.
    if (hadText && !typed) {
        notifyEdited();
    }
}

void HeadlessWindow::userTypeForeign(int editId, std::string_view utf8) {
    findForUser<HeadlessEdit>(editId, "edit").typeForeign(utf8, edited(editId));
}

std::function<void()> HeadlessWindow::edited(int editId) {
    // The callback keeps the window's address and the id, so it must not be called after the
    // window is destroyed. The listener is looked up at each call.
    return [this, editId] { notify(&platform::WindowListener::onEdited, editId); };
}

void HeadlessWindow::userOpenDropDown(int comboId) {
    // The listener hears of the drop-down before the list opens, so it still sees the old row.
    if (findForUser<HeadlessComboBox>(comboId, "selector").isOpen()) {
        return;
    }
    notify(&platform::WindowListener::onDropDown, comboId);
    // The control is looked up and checked a second time because the listener may have disabled it
    // during onDropDown; in that case this throws and the list stays closed.
    findForUser<HeadlessComboBox>(comboId, "selector").setOpen(true);
}

void HeadlessWindow::userPickRow(int comboId, int row) {
    userOpenDropDown(comboId);
    // Fetched only after opening, so the disabled state is checked again once the listener has
    // run. Picking the row that is already selected still raises onSelectionChanged, unlike an
    // arrow press that does not move.
    HeadlessComboBox& combo = findForUser<HeadlessComboBox>(comboId, "selector");
    combo.checkRow("pick row", row);
    combo.setSelection(row);
    combo.setOpen(false);
    notify(&platform::WindowListener::onSelectionChanged, comboId);
}

void HeadlessWindow::userPressArrow(int comboId, int delta) {
    HeadlessComboBox& combo = findForUser<HeadlessComboBox>(comboId, "selector");
    // Without rows the upper bound below would be -1, under the lower bound 0, which std::clamp
    // does not allow.
    if (combo.rowCount() == 0) {
        return;
    }
    const int from = combo.selection();
    // With five rows, row 3 and a delta of 4 give 7, cut to row 4; pressing down again stays at 4
    // and raises nothing. With no selection the result is row 0 whatever the delta.
    const int to = from < 0 ? 0 : std::clamp(from + delta, 0, combo.rowCount() - 1);
    if (to == from) {
        return;
    }
    combo.setSelection(to);
    notify(&platform::WindowListener::onSelectionChanged, comboId);
}

void HeadlessWindow::userTypeComboText(int comboId, std::string_view text) {
    HeadlessComboBox& combo = findForUser<HeadlessComboBox>(comboId, "selector");
    if (!combo.isEditable()) {
        throw std::logic_error(name() + ": selector " + std::to_string(comboId) +
                               " has no edit field to type in");
    }
    // The first keystroke replaces the selected text, so the field never reads empty on the way.
    for (std::size_t typed = 1; typed <= text.size(); ++typed) {
        if (combo.takeTypedText(text.substr(0, typed))) {
            notify(&platform::WindowListener::onSelectionChanged, comboId);
        }
        notify(&platform::WindowListener::onEdited, comboId);
    }
}

void HeadlessWindow::userClick(int buttonId) {
    HeadlessButton& clicked = findForUser<HeadlessButton>(buttonId, "button");
    if (clicked.kind() == ControlKind::CheckBox) {
        clicked.setChecked(!clicked.isChecked());
    } else if (clicked.kind() == ControlKind::RadioButton) {
        // Clears the whole group, the clicked button included, and checks that one afterwards. The
        // group numbers come from buildControls, so radio buttons of other groups keep their
        // state. The listener is told last and sees the finished state.
        for (auto& [id, control] : controls_) {
            auto* other = std::get_if<HeadlessButton>(&control);
            if (other != nullptr && other->kind() == ControlKind::RadioButton &&
                other->radioGroup() == clicked.radioGroup()) {
                other->setChecked(false);
            }
        }
        clicked.setChecked(true);
    }
    notify(&platform::WindowListener::onClicked, buttonId);
}

void HeadlessWindow::userSelectListRow(int listId, int row) {
    HeadlessListBox& list = findForUser<HeadlessListBox>(listId, "list box");
    // Checked before the selection changes, so a bad row leaves the list as it was and raises
    // nothing.
    list.checkRow("select row", row);
    list.setSelection(row);
    notify(&platform::WindowListener::onSelectionChanged, listId);
}

void HeadlessWindow::userDoubleClickRow(int listId, int row) {
    userSelectListRow(listId, row);
    notify(&platform::WindowListener::onDoubleClicked, listId);
}

void HeadlessWindow::userSwitchTab(int tabsId, int tab) {
    HeadlessTabControl& tabs = findForUser<HeadlessTabControl>(tabsId, "tab control");
    if (tab == tabs.currentTab()) {
        return;
    }
    tabs.setCurrentTab(tab);
    notify(&platform::WindowListener::onTabChanged, tabsId);
}

void HeadlessWindow::userClose() {
    if (listener_ != nullptr) {
        listener_->onCloseRequested();
    }
}

void HeadlessWindow::userPressKey(int controlId, Key key) {
    // Tested here and not through findForUser, because a key may go to a control of whatever kind.
    if (!controls_.contains(controlId) || disabled_.contains(controlId)) {
        throw std::logic_error(name() + " has no control with id " + std::to_string(controlId) +
                               " that could have the focus");
    }
    const Control& control = controls_.at(controlId);
    const auto* list = std::get_if<HeadlessListBox>(&control);
    const auto* button = std::get_if<HeadlessButton>(&control);
    // Check boxes and radio buttons are left out, so Enter neither toggles nor checks them.
    const bool pushButton = button != nullptr && (button->kind() == ControlKind::PushButton ||
                                                  button->kind() == ControlKind::DefaultPushButton);
    switch (key) {
    case Key::Enter:
        if (list != nullptr && list->selection() >= 0) {
            notify(&platform::WindowListener::onDoubleClicked, controlId);
        } else if (pushButton) {
            userClick(controlId);
        }
        break;
    case Key::Delete:
        if (list != nullptr) {
            notify(&platform::WindowListener::onDeletePressed, controlId);
        }
        break;
    case Key::Escape:
        pressEscape();
        break;
    }
}

void HeadlessWindow::pressEscape() const {
    const HeadlessWindow* window = this;
    // Climbs from a page to the window that holds it, through nested pages if need be. The walk
    // stops at the first window that is not a child, and at the main window, whose layout_ is null
    // and which therefore hears nothing below. The listener called is that window's, not the one
    // of the page where the key was pressed.
    while (window->layout_ != nullptr && window->layout_->kind == resources::WindowKind::Child &&
           window->parent_ != nullptr) {
        window = window->parent_;
    }
    if (window->layout_ != nullptr && window->layout_->kind == resources::WindowKind::TopLevel &&
        window->listener_ != nullptr) {
        window->listener_->onCloseRequested();
    }
}

void HeadlessWindow::userMouse(int canvasId, const platform::CanvasMouse& mouse) {
    using Kind = platform::CanvasMouse::Kind;
    HeadlessCanvas& canvas = findForUser<HeadlessCanvas>(canvasId, "canvas");
    const auto tell = [&](Kind kind) {
        if (kind == Kind::Press) {
            focused_ = canvasId;
        }
        // The client is fetched for each event, so one set or removed during a double-click counts
        // from the next event on. Focus moves even without a client.
        if (canvas.client() != nullptr) {
            canvas.client()->onMouse({kind, mouse.at, mouse.wheelSteps});
        }
    };
    if (mouse.kind == Kind::DoubleClick) {
        for (const Kind kind : {Kind::Press, Kind::Release, Kind::DoubleClick, Kind::Release}) {
            tell(kind);
        }
    } else {
        tell(mouse.kind);
    }
}

void HeadlessWindow::userCanvasKey(int canvasId, platform::CanvasKey key) {
    HeadlessCanvas& canvas = findForUser<HeadlessCanvas>(canvasId, "canvas");
    focused_ = canvasId;
    if (canvas.client() != nullptr) {
        canvas.client()->onKey(key);
    }
}

void HeadlessWindow::userChooseMenu(int commandId) {
    // An unknown id throws inside this call already, before the hidden and greyed cases are told
    // apart.
    if (!isMenuItemVisible(commandId)) {
        throw std::logic_error(name() + ": menu command " + std::to_string(commandId) +
                               " is hidden");
    }
    if (isMenuItemEnabled(commandId)) {
        notify(&platform::WindowListener::onMenuCommand, commandId);
    }
}

void HeadlessWindow::userDropFile(const std::string& path) {
    if (listener_ != nullptr) {
        listener_->onFileDropped(path);
    }
}

void HeadlessWindow::setMenuItem(int commandId, std::string_view text, bool enabled, bool visible) {
    menuCommand(commandId); // throws for an item the menus lack
    // Replaces text and both flags together. Without the check above, operator[] would add a new
    // command for an unknown id.
    menuCommands_[commandId] = {std::string(text), enabled, visible};
}

// A window built from a template has no menu commands, so every id throws there.
const HeadlessWindow::MenuCommand& HeadlessWindow::menuCommand(int commandId) const {
    const auto found = menuCommands_.find(commandId);
    if (found == menuCommands_.end()) {
        throw std::logic_error(name() + " has no menu command " + std::to_string(commandId));
    }
    return found->second;
}

bool HeadlessWindow::isMenuItemEnabled(int commandId) const {
    return menuCommand(commandId).enabled;
}

bool HeadlessWindow::isMenuItemVisible(int commandId) const {
    return menuCommand(commandId).visible;
}

std::string HeadlessWindow::menuItemText(int commandId) const {
    return menuCommand(commandId).text;
}

bool HeadlessWindow::isDropDownOpen(int comboId) const {
    return find<HeadlessComboBox>(comboId, "selector").isOpen();
}

} // namespace sortiecraft::headless
