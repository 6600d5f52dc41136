#pragma once

namespace sortiecraft::editors {

// A window whose controls are a working copy of a part of the mission: a record, the header, a
// team. What it holds is written on Done, on closing, and whenever the program needs the mission
// as the user left it; its owner treats every such window alike through this interface.
class EditingWindow {
  public:
    virtual ~EditingWindow() = default;

    // Keeps what the controls hold in the mission; false when a text was refused. A hidden
    // window has nothing to keep.
    virtual bool storeOpenRecord() = 0;
    // Whether storing now would change the mission: what the user typed, picked or clicked since
    // the window last showed or stored it, unless it comes to what the mission holds.
    virtual bool holdsChange() const = 0;
    // The mission was replaced: the window closes without storing, as what it shows is gone.
    virtual void missionReplaced() = 0;
    // An undo or a redo changed the mission under the window: it shows the mission afresh, or
    // closes when what it showed is gone.
    virtual void missionRestored() = 0;
    // Another window stored names this one may show (team names, IFF names, designations): it
    // shows them, whatever its controls hold.
    virtual void namesChanged() {}

  protected:
    EditingWindow() = default;
    EditingWindow(const EditingWindow&) = default;
    EditingWindow& operator=(const EditingWindow&) = default;
};

} // namespace sortiecraft::editors
