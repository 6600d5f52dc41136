/*
 * Shows one flight group at a time in a tabbed frame and moves its bytes between the mission
 * document and the controls of the pages. A constant table describes each tab, and the constructor
 * turns its entries into Page objects whose bindings load, store and compare bytes looked up in
 * the document on each call. Each page's listener passes control events to the editor, which
 * treats them as edits, slot changes or a map request. record_ holds the open slot, and page
 * events are ignored while it is empty. A store writes all pages first, then calls stored_, and
 * only then gathers the refused texts into one report.
 */
#include "editors/flight_group_editor.hpp"

#include "editors/flight_group_pages.hpp"
#include "resources/ids.hpp"
#include "resources/templates.hpp"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace sortiecraft::editors {

namespace {

using namespace resources;

// A page's tab shows the page's caption.
struct PageEntry {
    int templateId;
    std::vector<Binding> (*bindings)();
    // The control that takes the keyboard focus when the tab is shown; the later pages leave
    // the focus where it was.
    int focus;
    // The part of a flight group the page shows, and the selector of its slots, if it has one.
    FlightGroupPart part;
    // With NO_ID here, open ignores the slot it was asked for.
    int slotSelector;
    PageBehaviour behaviour = {};
    // Bindings over the flight group's goal texts, for a page that shows them.
    std::vector<Binding> (*goalTextsBindings)() = nullptr;
};

// An entry's position is its tab number and its index in pages_, so the order here is the order on
// screen. Three entries carry FlightGroupPart::General; a search by part stops at the first, so a
// request for General opens tab 0. A row left out would still compile, but its bindings function
// would be null and the constructor calls it.
const PageEntry PAGE_ENTRIES[FLIGHT_GROUP_PAGE_COUNT] = {
    {GENERAL_PAGE, GeneralPageBindings, IDC_DESIGNATION, FlightGroupPart::General, NO_ID,
     GeneralPageBehaviour()},
    {ARRIVAL_CONDITIONS_PAGE, ArrivalConditionsPageBindings, IDC_START_DELAY_MINUTES,
     FlightGroupPart::Conditions, IDC_CONDITION_SLOT},
    {ARRIVAL_DEPARTURE_PAGE, ArrivalDeparturePageBindings, IDC_ARRIVAL_MOTHERSHIP,
     FlightGroupPart::ArrivalDeparture, NO_ID},
    {WAYPOINTS_PAGE, WaypointsPageBindings, NO_ID, FlightGroupPart::Waypoints, NO_ID},
    {GOALS_PAGE, GoalsPageBindings, NO_ID, FlightGroupPart::Goals, IDC_GOAL_SLOT,
     GoalsPageBehaviour(), GoalTextsBindings},
    {ORDERS_PAGE, OrdersPageBindings, NO_ID, FlightGroupPart::Orders, IDC_ORDER_SLOT},
    {SELECTIONS_PAGE, SelectionsPageBindings, NO_ID, FlightGroupPart::General, NO_ID,
     SelectionsPageBehaviour()},
    {CRAFT_PAGE, CraftPageBindings, NO_ID, FlightGroupPart::General, NO_ID, CraftPageBehaviour()},
    {OPTIONS_PAGE, OptionsPageBindings, NO_ID, FlightGroupPart::Options, NO_ID},
};

// The span is looked up for each operation and not kept, so a page holds nothing that goes stale
// when another flight group is opened. slot must be a valid index: the cast turns -1 into a huge
// one.
std::span<std::uint8_t> FlightGroupBytes(MissionDocument& document, int slot) {
    return RecordBytes(document.flightGroups[static_cast<std::size_t>(slot)]);
}

std::span<std::uint8_t> GoalTextBytes(MissionDocument& document, int slot) {
    return document.flightGroupGoalStrings[static_cast<std::size_t>(slot)];
}

} // namespace

// Each page has a window of its own, so each needs a listener that says which page spoke.
class FlightGroupEditor::PageListener : public platform::WindowListener {
  public:
    // Runs while the Page is still being constructed, so it may only keep the references and must
    // not use page.
    PageListener(FlightGroupEditor& editor, Page& page) : editor_(editor), page_(page) {}
    void onDropDown(int controlId) override { editor_.pageDropDown(page_, controlId); }
    void onSelectionChanged(int controlId) override {
        editor_.pageSelectionChanged(page_, controlId);
    }
    // Check boxes and radio buttons are read at the next store; until then, they are an edit.
    void onClicked(int controlId) override {
        // Show on Map changes nothing in the record, so it must not count as an edit.
        if (controlId == IDC_SHOW_ON_MAP) {
            editor_.showOnMap();
        } else {
            editor_.pageEdited();
        }
    }
    void onEdited(int /*controlId*/) override { editor_.pageEdited(); }

  private:
    FlightGroupEditor& editor_;
    Page& page_;
};

// A page's bindings over one record of the open flight group: its own bytes, or its goal texts.
struct RecordBindings {
    PageBindings bindings;
    // A function rather than a span, because the same bindings serve whichever slot is open.
    std::span<std::uint8_t> (*bytes)(MissionDocument& document, int slot);
};

// Every operation on a page goes to the bindings of each record it shows, with that record.
struct FlightGroupEditor::Page {
    // The body works on the member window, since pageWindow has been moved from by then. The
    // listener is attached last, once all the records are in place for a notification to reach.
    Page(FlightGroupEditor& editor, std::unique_ptr<platform::Window> pageWindow,
         const MissionDocument& document, const PageEntry& entry)
        : window(std::move(pageWindow)), listener(editor, *this), focus(entry.focus),
          behaviour(entry.behaviour) {
        records.push_back({PageBindings(*window, document, FlightGroupFields(), entry.bindings()),
                           FlightGroupBytes});
        if (entry.goalTextsBindings != nullptr) {
            records.push_back({PageBindings(*window, document, FlightGroupGoalTextFields(),
                                            entry.goalTextsBindings()),
                               GoalTextBytes});
        }
        window->setListener(&listener);
    }

    void load(MissionDocument& document, int slot) {
        for (RecordBindings& record : records) {
            record.bindings.load(record.bytes(document, slot));
        }
    }
    void store(MissionDocument& document, int slot) {
        for (RecordBindings& record : records) {
            record.bindings.store(record.bytes(document, slot));
        }
    }
    // document is not const only because the byte functions return writable spans; the bindings
    // just compare.
    bool holdsChange(MissionDocument& document, int slot) const {
        return std::ranges::any_of(records, [&](const RecordBindings& record) {
            return record.bindings.holdsChange(record.bytes(document, slot));
        });
    }
    void selectionChanged(int control, MissionDocument& document, int slot) {
        for (RecordBindings& record : records) {
            record.bindings.selectionChanged(control, record.bytes(document, slot));
        }
    }
    bool isSlotSelector(int control) const {
        return std::ranges::any_of(records, [control](const RecordBindings& record) {
            return record.bindings.isSlotSelector(control);
        });
    }
    // A line break goes in only between two non-empty parts: "" and "B" give "B", while "A" and
    // "B" give "A", a line break, then "B".
    std::string takeRefusals() {
        std::string refusals;
        for (RecordBindings& record : records) {
            const std::string recordRefusals = record.bindings.takeRefusals();
            refusals += !refusals.empty() && !recordRefusals.empty() ? "\n" : "";
            refusals += recordRefusals;
        }
        return refusals;
    }

    // Declared before records so that the window exists when the bindings are built over it and is
    // destroyed after them.
    std::unique_ptr<platform::Window> window;
    std::vector<RecordBindings> records;
    // Refers back to this Page, so a Page must stay at one address; pages_ therefore holds
    // pointers to pages.
    PageListener listener;
    int focus;
    PageBehaviour behaviour;
};

// The page windows are children of window_, and pages_ is declared after it, so the pages are
// destroyed before their parent. The frame's listener is set last, when all pages exist for a tab
// change to show.
FlightGroupEditor::FlightGroupEditor(platform::Desktop& desktop, MissionDocument& document,
                                     RecordStored stored, TextsRefused refused, EditsChanged edited)
    : document_(document), stored_(std::move(stored)), refused_(std::move(refused)),
      edited_(std::move(edited)), record_(document.editedFlightGroupIndex),
      window_(desktop.createWindow(WindowTemplateById(FLIGHT_GROUP_EDITOR), nullptr, NO_ID)) {
    platform::TabControl& tabs = window_->tabControl(IDC_EDITOR_TABS);
    for (std::size_t tab = 0; tab < pages_.size(); ++tab) {
        tabs.insertTab(static_cast<int>(tab),
                       WindowTemplateById(PAGE_ENTRIES[tab].templateId).caption);
    }
    // Pages are built after the tab strip, so that they lie above it.
    for (std::size_t tab = 0; tab < pages_.size(); ++tab) {
        const PageEntry& entry = PAGE_ENTRIES[tab];
        pages_[tab] = std::make_unique<Page>(
            *this, desktop.createWindow(WindowTemplateById(entry.templateId), window_.get(), NO_ID),
            document_, entry);
    }
    window_->setListener(this);
}

// Defined here because destroying pages_ needs the complete Page type, which the header only
// declares.
FlightGroupEditor::~FlightGroupEditor() = default;

// The callback is optional, and calling an empty std::function would throw.
void FlightGroupEditor::showOnMap() {
    if (record_ && showOnMap_) {
        showOnMap_(*record_);
    }
}

// record_ has to be set first, because loadPages dereferences it.
void FlightGroupEditor::open(int index) {
    record_.open(index);
    loadPages();
    window_->show();
    showEditorPage();
}

// part must occur in PAGE_ENTRIES, since the search result is used directly. For Goals with slot
// 2, the search finds entry 4, so tab 4 is chosen and row 2 of the goal selector is picked.
void FlightGroupEditor::open(int index, FlightGroupPart part, int slot) {
    open(index);
    const auto shows = [part](const PageEntry& entry) { return entry.part == part; };
    const PageEntry* entry = std::find_if(std::begin(PAGE_ENTRIES), std::end(PAGE_ENTRIES), shows);
    const auto tab = static_cast<std::size_t>(entry - std::begin(PAGE_ENTRIES));
    window_->tabControl(IDC_EDITOR_TABS).setCurrentTab(static_cast<int>(tab));
    if (entry->slotSelector != NO_ID) {
        Page& page = *pages_[tab];
        page.window->comboBox(entry->slotSelector).setSelection(slot);
        // Goes straight to the page and not through pageSelectionChanged: the controls were loaded
        // a moment ago, so there is no user's change to announce through stored_ or edited_.
        page.selectionChanged(entry->slotSelector, document_, *record_);
    }
    // The open above showed the page of the earlier tab, so the visible page is chosen again.
    showEditorPage();
}

void FlightGroupEditor::missionReplaced() {
    close();
}

// With nothing open there is nothing to lose, which counts as success.
bool FlightGroupEditor::storeOpenRecord() {
    return !record_ || storePages();
}

// A refusal on one page does not stop the others from being written, so false means that some text
// was left out, not that nothing was stored. Needs an open record.
bool FlightGroupEditor::storePages() {
    for (const auto& page : pages_) {
        page->store(document_, *record_);
    }
    stored_();
    return reportRefusals();
}

bool FlightGroupEditor::reportRefusals() {
    std::string refusals;
    for (const auto& page : pages_) {
        const std::string pageRefusals = page->takeRefusals();
        refusals += !refusals.empty() && !pageRefusals.empty() ? "\n" : "";
        refusals += pageRefusals;
    }
    if (refusals.empty()) {
        return true;
    }
    refused_(refusals);
    return false;
}

void FlightGroupEditor::recordsMoved(const std::function<int(int)>& newSlot) {
    if (!record_.follow(newSlot)) {
        close();
    } else if (record_) {
        loadPages();
    }
}

void FlightGroupEditor::missionRestored() {
    // The mapping is built from the count as it stands after the undo or redo.
    recordsMoved(SlotStillThere(document_.flightGroupCount));
}

bool FlightGroupEditor::holdsChange() const {
    if (!record_) {
        return false;
    }
    return std::ranges::any_of(
        pages_, [this](const auto& page) { return page->holdsChange(document_, *record_); });
}

void FlightGroupEditor::onClicked(int controlId) {
    if (controlId == IDC_EDITOR_DONE) {
        finish();
    }
}

void FlightGroupEditor::onTabChanged(int controlId) {
    if (controlId == IDC_EDITOR_TABS) {
        showEditorPage();
    }
}

void FlightGroupEditor::onCloseRequested() {
    finish();
}

// Opening a slot selector's list stores the whole record while the old slot is still shown.
void FlightGroupEditor::pageDropDown(Page& page, int controlId) {
    if (record_ && page.isSlotSelector(controlId)) {
        // The result is not used: a refused text is reported, but the list still opens.
        storePages();
    }
}

// The bindings go first, because picked works on the controls as they leave them. edited_ comes
// last, so whoever it tells sees the finished state.
void FlightGroupEditor::pageSelectionChanged(Page& page, int controlId) {
    if (record_) {
        page.selectionChanged(controlId, document_, *record_);
        if (page.behaviour.picked != nullptr) {
            page.behaviour.picked(*page.window, document_, controlId);
        }
        // A slot change stores the slot it leaves.
        if (page.isSlotSelector(controlId)) {
            // The old slot was written inside selectionChanged, so only the announcements remain.
            // By now the new slot is showing, and a refusal can no longer hold the selector back.
            stored_();
            reportRefusals();
        }
        edited_();
    }
}

void FlightGroupEditor::pageEdited() {
    if (record_) {
        edited_();
    }
}

// Hiding all pages before showing one leaves at most one visible. A tab number outside the table,
// such as -1, leaves them all hidden instead of indexing pages_ out of range.
void FlightGroupEditor::showEditorPage() {
    for (const auto& page : pages_) {
        page->window->hide();
    }
    const int tab = window_->tabControl(IDC_EDITOR_TABS).currentTab();
    if (tab < 0 || tab >= FLIGHT_GROUP_PAGE_COUNT) {
        return;
    }
    Page& shown = *pages_[static_cast<std::size_t>(tab)];
    shown.window->show();
    if (shown.focus != NO_ID) {
        shown.window->setFocus(shown.focus);
    }
}

// Works without an open record, because the loaded functions need only the window and the
// document.
void FlightGroupEditor::namesChanged() {
    for (const auto& page : pages_) {
        if (page->behaviour.loaded != nullptr) {
            page->behaviour.loaded(*page->window, document_);
        }
    }
}

// loaded must follow load: the General page, for one, notes the selected IFF row, replaces the
// rows and selects that row again, so it needs the selection that load made.
void FlightGroupEditor::loadPages() {
    for (const auto& page : pages_) {
        page->load(document_, *record_);
        if (page->behaviour.loaded != nullptr) {
            page->behaviour.loaded(*page->window, document_);
        }
    }
    edited_();
}

// Done and the close box both keep what the user entered. A refused text keeps the editor open
// on it, so that the user can mend it rather than lose it.
void FlightGroupEditor::finish() {
    if (storeOpenRecord()) {
        close();
    }
}

// Stores nothing; callers that want the controls kept store first. record_ is emptied before
// edited_ is called, so a holdsChange asked from there gives false.
void FlightGroupEditor::close() {
    record_.close();
    window_->hide();
    edited_();
}

} // namespace sortiecraft::editors
