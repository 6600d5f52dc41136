#pragma once

#include "platform/window.hpp"
#include "resources/window_template.hpp"

#include <iosfwd>
#include <vector>

namespace sortiecraft::contract {

enum class Heard {
    Clicked,
    DropDown,
    SelectionChanged,
    DoubleClicked,
    TabChanged,
    MenuCommand,
    CloseRequested,
    DeletePressed,
    Edited,
    Timer,
};

inline constexpr int NO_STATE = -1;

// One notification and the state of its control at the moment it arrived: the selected row of
// a selector or list box, the current tab, 1 or 0 for a check box or radio button, and NO_STATE
// for anything without a state. An edit's notification carries the length of the text then in
// the edit, or in the selector's edit field.
struct Notification {
    Heard what;
    int id;
    int state;
    bool operator==(const Notification&) const = default;
};

void PrintTo(const Notification& notification, std::ostream* out);

// Listens to one window and writes down what it hears, in order. Taking the state when the
// notification arrives is what shows that the drop-down comes while the old row is selected.
class RecordingListener : public platform::WindowListener {
  public:
    RecordingListener(platform::Window& window, const resources::WindowTemplate& layout);

    const std::vector<Notification>& heard() const { return heard_; }
    void forget() { heard_.clear(); }

    void onClicked(int controlId) override;
    void onDropDown(int controlId) override;
    void onSelectionChanged(int controlId) override;
    void onDoubleClicked(int controlId) override;
    void onDeletePressed(int controlId) override;
    void onTabChanged(int controlId) override;
    void onMenuCommand(int commandId) override;
    void onCloseRequested() override;
    void onEdited(int controlId) override;
    void onTimer() override;

  private:
    void record(Heard what, int id);
    int stateOf(int controlId) const;
    int textLengthOf(int controlId) const;

    platform::Window& window_;
    const resources::WindowTemplate& layout_;
    std::vector<Notification> heard_;
};

} // namespace sortiecraft::contract
