#pragma once

#include "editors/edited_record.hpp"
#include "editors/editing_window.hpp"
#include "model/flight_group_references.hpp"
#include "model/mission_document.hpp"
#include "platform/desktop.hpp"
#include "platform/window.hpp"

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <utility>

namespace sortiecraft::editors {

// General, Arrival Conditions, Arrival/Departure, Waypoints, Goals, Orders, Selections, Craft,
// Options.
inline constexpr int FLIGHT_GROUP_PAGE_COUNT = 9;

// The frame of the Flight Group Editor: a tab strip with one page per tab, and Done. One window
// for the whole run, shown on one flight group at a time. The pages' controls are the working
// copy; the record, and its goal texts, are written on Done, on closing, on opening a slot
// selector's list, and, for the slot being left, on every slot change.
class FlightGroupEditor : public platform::WindowListener, public EditingWindow {
  public:
    // Builds the frame, hidden, with its tabs and its nine pages, and fills the pages' fixed
    // selectors. stored is told after every store, so a new designation can show at once;
    // refused, whenever a store left a text out; edited, whenever what the pages hold may have
    // come to differ from the record or ceased to.
    FlightGroupEditor(platform::Desktop& desktop, MissionDocument& document, RecordStored stored,
                      TextsRefused refused, EditsChanged edited);
    ~FlightGroupEditor() override;
    FlightGroupEditor(const FlightGroupEditor&) = delete;
    FlightGroupEditor& operator=(const FlightGroupEditor&) = delete;

    platform::Window& window() { return *window_; }

    // Shows the flight group at index, every slot selector back on its first slot. The tab strip
    // keeps its tab, so the editor opens on the page it was last left on. Whatever was typed for
    // a flight group shown before is dropped.
    void open(int index);
    // Shows the flight group at index on the page that shows part, its slot selector on slot.
    void open(int index, FlightGroupPart part, int slot);

    // The flight group the editor shows, or none while it is hidden.
    std::optional<int> openRecord() const { return record_.slot(); }

    // The editor must never write over a flight group other than the one it opened: when the
    // mission is replaced it closes without storing.
    void missionReplaced() override;
    // Around a change of the records (a delete or a move, which renumbers references), and
    // before a save or anything that replaces the mission: before it, storeOpenRecord keeps what
    // the controls hold in the open record, and gives false when a text was refused; after it,
    // recordsMoved follows the open record to newSlot of its slot and shows it afresh, or closes
    // without storing when newSlot gives -1.
    bool storeOpenRecord() override;
    void recordsMoved(const std::function<int(int)>& newSlot);
    // After an undo or a redo: the open record shows afresh, or the editor closes when the
    // record is gone.
    void missionRestored() override;
    // Whether storing now would change the open record: what the user typed, picked or clicked
    // since it was shown or stored, unless it comes to what the record holds.
    bool holdsChange() const override;
    // The pages that name teams or IFFs show the mission's names, whatever their controls hold.
    void namesChanged() override;

    // Told of the Waypoints page's Show on Map with the open flight group.
    void setShowOnMap(std::function<void(int flightGroup)> showOnMap) {
        showOnMap_ = std::move(showOnMap);
    }

    void onClicked(int controlId) override;
    void onTabChanged(int controlId) override;
    void onCloseRequested() override;

  private:
    class PageListener;
    struct Page;

    // Where every page's notifications arrive.
    void pageDropDown(Page& page, int controlId);
    void pageSelectionChanged(Page& page, int controlId);
    void pageEdited();
    void showOnMap();

    void showEditorPage();
    void loadPages();
    // Gives false when a text was refused.
    bool storePages();
    // Tells refused_ of the texts the pages refused; false when there were some.
    bool reportRefusals();
    void finish();
    void close();

    MissionDocument& document_;
    RecordStored stored_;
    TextsRefused refused_;
    EditsChanged edited_;
    EditedRecord record_;
    std::unique_ptr<platform::Window> window_;
    std::array<std::unique_ptr<Page>, FLIGHT_GROUP_PAGE_COUNT> pages_;
    std::function<void(int flightGroup)> showOnMap_;
};

} // namespace sortiecraft::editors
