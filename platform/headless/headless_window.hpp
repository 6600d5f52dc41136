#pragma once

#include "platform/headless/headless_button.hpp"
#include "platform/headless/headless_canvas.hpp"
#include "platform/headless/headless_combo_box.hpp"
#include "platform/headless/headless_edit.hpp"
#include "platform/headless/headless_rows.hpp"
#include "platform/headless/headless_static_text.hpp"
#include "platform/headless/headless_tab_control.hpp"
#include "platform/window.hpp"
#include "resources/window_template.hpp"

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace sortiecraft::headless {

class WindowRegistry;

// The keys the window logic hears of, beyond typing and the arrows of a selector.
enum class Key { Enter, Escape, Delete };

// A window held in memory: one control object per template control with an id, and a user
// side through which tests act as the person at the keyboard.
class HeadlessWindow : public platform::Window {
  public:
    // Windows are made by HeadlessDesktop, which registers them; the template (or main window
    // frame) must outlive the window, as a resource does.
    HeadlessWindow(const resources::MainWindowSpec& frame,
                   std::shared_ptr<WindowRegistry> registry);
    HeadlessWindow(const resources::WindowTemplate& layout, const HeadlessWindow* parent,
                   std::shared_ptr<WindowRegistry> registry);
    ~HeadlessWindow() override;
    HeadlessWindow(const HeadlessWindow&) = delete;
    HeadlessWindow& operator=(const HeadlessWindow&) = delete;

    platform::ComboBox& comboBox(int id) override;
    platform::ListBox& listBox(int id) override;
    platform::Edit& edit(int id) override;
    // The headless button itself, so that tests can read its caption.
    HeadlessButton& button(int id) override;
    platform::StaticText& staticText(int id) override;
    platform::TabControl& tabControl(int id) override;
    // The headless canvas itself, so that tests can paint it and see what was drawn.
    HeadlessCanvas& canvas(int id) override;

    void show() override { visible_ = true; }
    void hide() override;
    bool isVisible() const override { return visible_; }
    void setFocus(int controlId) override;
    void setEnabled(int controlId, bool enabled) override;
    int focusedControl() const override { return focused_; }

    void setTitle(std::string_view title) override { title_ = title; }
    void setMenuItem(int commandId, std::string_view text, bool enabled, bool visible) override;

    void setListener(platform::WindowListener* listener) override { listener_ = listener; }
    void runWhenDrawn(std::function<void()> task) override;
    void startTimer(int milliseconds) override;
    void stopTimer() override { timerInterval_ = 0; }

    // The template the window was built from; nullptr for the main window.
    const resources::WindowTemplate* layout() const { return layout_; }
    // The window it lies in or belongs to; none for the main window and windows of their own.
    const HeadlessWindow* parent() const { return parent_; }
    std::string title() const { return title_; }
    // Whether a person would see the window: it and every window it sits in are shown.
    bool isOnScreen() const;
    // The tasks waiting for this window's drawing, taken out in the order they were given; none
    // until the window has been on screen once, as a window is not drawn before.
    std::vector<std::function<void()>> takeTasksOfDrawing();
    // Paints each canvas that is stale, when the window is on screen.
    void paintStaleCanvases();
    bool isTimerRunning() const { return timerInterval_ > 0; }
    // The time left until the running timer is due; HeadlessDesktop::advanceTime moves it on.
    int timeToTimer() const { return timerLeft_; }
    void passTime(int milliseconds) {
        if (isTimerRunning()) {
            timerLeft_ -= milliseconds;
        }
    }
    // The timer is due: it starts its next interval, then onTimer.
    void fireTimer();

    // The user's side. Each raises the notification a real user action raises, after changing
    // the control the way the toolkit would; a hidden control is still usable here. Acting on a
    // control the window does not have or that its template disables, or on a row or tab that is
    // not there, throws std::logic_error: the test asked for something no user could do.

    // Appends, character by character, within the limit; digits-only refuses other characters.
    // Each keystroke the edit takes raises onEdited.
    void userType(int editId, std::string_view text);
    // Selects all, then types by the same rules; deleting the text raises onEdited too when
    // no keystroke does.
    void userReplaceText(int editId, std::string_view text);
    // Types characters the mission's code page cannot hold, given in UTF-8.
    void userTypeForeign(int editId, std::string_view utf8);
    // onDropDown, then the list is open. Nothing happens when it is open already.
    void userOpenDropDown(int comboId);
    // Opens the list if it is closed (onDropDown), selects the row, closes the list, then
    // onSelectionChanged.
    void userPickRow(int comboId, int row);
    // Moves the selection by delta within the rows (from none: to row 0); onSelectionChanged
    // when it moved.
    void userPressArrow(int comboId, int delta);
    // Editable selectors: selects the whole edit text and types over it, one keystroke per
    // character. Whenever the text then reads exactly as a row, that row is selected, with
    // onSelectionChanged when the selection moved; other text leaves the selection alone. Each
    // keystroke then raises onEdited. Typing nothing leaves the field as it was.
    void userTypeComboText(int comboId, std::string_view text);
    // A check box toggles; a radio button checks itself and unchecks the others of its group;
    // then onClicked.
    void userClick(int buttonId);
    // Selects the row of a list box, then onSelectionChanged.
    void userSelectListRow(int listId, int row);
    // The first click selects as userSelectListRow does, then onDoubleClicked.
    void userDoubleClickRow(int listId, int row);
    // Makes the tab current, then onTabChanged. Clicking the current tab raises nothing, as in
    // every tab strip.
    void userSwitchTab(int tabsId, int tab);
    // The close box: onCloseRequested.
    void userClose();
    // The key pressed while the control has the focus. Enter opens the selected row of a list
    // box (onDoubleClicked; nothing without a selected row) and presses a push button
    // (onClicked); Delete on a list box raises onDeletePressed. Escape goes to the window the
    // control's page lies in: a top-level window made from a template hears onCloseRequested,
    // the main window and its pages nothing. Other keys on other controls do nothing.
    void userPressKey(int controlId, Key key);
    // The mouse on a canvas: its client hears it. A press gives the canvas the focus first. A
    // double-click comes as the toolkits bring one: press, release, double-click, release.
    void userMouse(int canvasId, const platform::CanvasMouse& mouse);
    // A key pressed while the canvas has the focus (which it takes first).
    void userCanvasKey(int canvasId, platform::CanvasKey key);
    // Main window: an enabled, shown item raises onMenuCommand; a greyed one does nothing, and
    // choosing a hidden one throws: no user can.
    void userChooseMenu(int commandId);
    bool isMenuItemEnabled(int commandId) const;
    bool isMenuItemVisible(int commandId) const;
    std::string menuItemText(int commandId) const;
    // Main window: a file dropped on it; onFileDropped.
    void userDropFile(const std::string& path);
    // Whether the control takes input; its template's STYLE_DISABLED turns it off.
    bool isEnabled(int controlId) const;
    bool isDropDownOpen(int comboId) const;

  private:
    using Control = std::variant<HeadlessComboBox, HeadlessListBox, HeadlessEdit, HeadlessButton,
                                 HeadlessStaticText, HeadlessTabControl, HeadlessCanvas>;

    void buildControls();
    template <class Kind> Kind& find(int id, std::string_view kindName);
    // The control the user acts on; throws when it is disabled.
    template <class Kind> Kind& findForUser(int id, std::string_view kindName);
    template <class Kind> const Kind& find(int id, std::string_view kindName) const;
    std::string name() const;
    void pressEscape() const;
    void notify(void (platform::WindowListener::*event)(int), int id);
    // Raises onEdited for the edit, each time it is called.
    std::function<void()> edited(int editId);

    std::shared_ptr<WindowRegistry> registry_;
    const resources::WindowTemplate* layout_ = nullptr;
    const HeadlessWindow* parent_ = nullptr;
    std::string title_;
    std::map<int, Control> controls_;
    struct MenuCommand {
        std::string text;
        bool enabled;
        bool visible = true;
    };
    const MenuCommand& menuCommand(int commandId) const;
    std::map<int, MenuCommand> menuCommands_;
    std::set<int> disabled_;
    platform::WindowListener* listener_ = nullptr;
    std::vector<std::function<void()>> waitingForDrawing_;
    bool visible_ = false;
    bool drawn_ = false;
    // 0 while the timer is stopped.
    int timerInterval_ = 0;
    int timerLeft_ = 0;
    int focused_ = -1;
};

} // namespace sortiecraft::headless
