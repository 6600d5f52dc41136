/*
 * Edits the bytes of one briefing at a time and shows them in the window's controls. Typing sets a
 * flag in held_, and takeTyped later reads the flagged fields into the bytes; the buttons that
 * change the mission go through mayChange, which takes what is typed before anything is added,
 * moved or deleted. A done change goes to the application through record, which redraws by itself
 * only after a refusal; missionChanged redraws after the rest. showAll fills the controls from the
 * bytes and keeps event_ within the rows. The preview runs on the window's timer between play and
 * pause.
 */
#include "shell/briefing_window.hpp"

#include "lists/target_rows.hpp"
#include "lists/team_names.hpp"
#include "model/briefing_playback.hpp"
#include "platform/row_operations.hpp"
#include "resources/ids.hpp"
#include "resources/templates.hpp"
#include "shell/briefing_rows.hpp"
#include "shell/briefing_seconds.hpp"
#include "shell/message_texts.hpp"

#include <algorithm>
#include <array>
#include <limits>
#include <utility>

namespace sortiecraft::shell {

using namespace resources;

namespace {

// The game's player shows 20 frames a second; the preview plays one a tick.
constexpr int FRAME_MILLISECONDS = 1000 / BRIEFING_FRAMES_PER_SECOND;

constexpr std::string_view DURATION_PROBLEM =
    "The duration must be a number of seconds from 0 to 1638.35, in whole frames of 0.05 seconds.";

// Names of undo steps, handed to events_.changed. heldStep returns some of them as views, which
// stay valid because these constants live as long as the program.
constexpr std::string_view ADD_EVENT_STEP = "Add Event";
constexpr std::string_view CHANGE_EVENT_STEP = "Change Event";
constexpr std::string_view DELETE_EVENT_STEP = "Delete Event";
constexpr std::string_view MOVE_EVENT_STEP = "Move Event";
constexpr std::string_view DURATION_STEP = "Briefing Duration";
constexpr std::string_view TEAMS_STEP = "Briefing Teams";

// The controls and steps of the labels and of the texts.
struct EntryControls {
    int list;
    int edit;
    int remove;
    int up;
    int down;
    // Opens the question deleteEntry asks, followed by the entry's number.
    std::string_view name;
    std::string_view changeStep;
    std::string_view deleteStep;
    std::string_view moveStep;
};

constexpr EntryControls TAG_CONTROLS = {
    IDC_BRIEFING_TAGS,   IDC_BRIEFING_TAG_EDIT, IDC_BRIEFING_TAG_DELETE,
    IDC_BRIEFING_TAG_UP, IDC_BRIEFING_TAG_DOWN, "Label",
    "Change Label",      "Delete Label",        "Move Label"};
constexpr EntryControls TEXT_CONTROLS = {
    IDC_BRIEFING_TEXTS,   IDC_BRIEFING_TEXT_EDIT, IDC_BRIEFING_TEXT_DELETE,
    IDC_BRIEFING_TEXT_UP, IDC_BRIEFING_TEXT_DOWN, "Text",
    "Change Text",        "Delete Text",          "Move Text"};

// Lets one set of methods serve both lists. The methods pair it with the same choice between tag_
// and text_, so controls and selection must be picked by the same kind.
const EntryControls& ControlsOf(BriefingEntryKind kind) {
    return kind == BriefingEntryKind::Tag ? TAG_CONTROLS : TEXT_CONTROLS;
}

std::string RefusalMessage(BriefingRefusal refusal) {
    switch (refusal) {
    case BriefingRefusal::NoEnd:
        return "The events of this briefing do not close with the end event, as the game needs, "
               "so they cannot be changed here.";
    case BriefingRefusal::EventsFull:
        return "The briefing's events are full: together they may take at most " +
               std::to_string(BRIEFING_EVENT_WORD_COUNT) +
               " words. Delete an event to make room for another.";
    case BriefingRefusal::TimeOutOfRange:
        // At 20 frames a second, 499.95 seconds is frame 9999.
        return "An event's time must be from 0 to 499.95 seconds.";
    case BriefingRefusal::TypeNotAddable:
        return "Events of this type do nothing in the game and cannot be added.";
    case BriefingRefusal::NoPlaceToMove:
        return "It cannot move further that way.";
    case BriefingRefusal::EntryTooLong:
        return "A label may hold at most " + std::to_string(BRIEFING_TAG_BUFFER - 1) +
               " characters and a text at most " + std::to_string(BRIEFING_TEXT_BUFFER - 1) + ".";
    // These share the general message below. With no default in the switch, a compiler can warn
    // when a new refusal is left out.
    case BriefingRefusal::WrongVariableCount:
    case BriefingRefusal::NoSuchEvent:
    case BriefingRefusal::NoSuchEntry:
    case BriefingRefusal::None:
        break;
    }
    return "The briefing has no such event or entry.";
}

// Row 0 reads "Briefing 1": the rows count from one, while the row's index is the briefing's own
// index, as pickBriefing uses it.
std::vector<std::string> BriefingNumberRows() {
    std::vector<std::string> rows;
    for (std::size_t briefing = 1; briefing <= BRIEFING_COUNT; ++briefing) {
        rows.push_back("Briefing " + std::to_string(briefing));
    }
    return rows;
}

} // namespace

// The fields and the preview are built on the window, so window_ must stay declared before them:
// members are made in that order and destroyed in reverse. The listener is set last, when the
// members its handlers use exist and the number box has its rows.
BriefingWindow::BriefingWindow(platform::Desktop& desktop, MissionDocument& document,
                               BriefingWindowEvents events)
    : desktop_(desktop), document_(document), events_(std::move(events)),
      window_(desktop.createWindow(WindowTemplateById(BRIEFING_WINDOW), nullptr, NO_ID)),
      fields_(std::make_unique<BriefingEventFields>(*window_)),
      preview_(std::make_unique<BriefingPreview>(window_->canvas(IDC_BRIEFING_CANVAS), document)) {
    platform::ReplaceRows(window_->comboBox(IDC_BRIEFING_NUMBER), BriefingNumberRows());
    window_->edit(IDC_BRIEFING_TAG_EDIT)
        .setLimit(static_cast<int>(BriefingEntryLongest(BriefingEntryKind::Tag)));
    window_->edit(IDC_BRIEFING_TEXT_EDIT)
        .setLimit(static_cast<int>(BriefingEntryLongest(BriefingEntryKind::Text)));
    window_->setListener(this);
}

BriefingWindow::~BriefingWindow() = default;

// A reference to the mission's own bytes, so the edit functions change the document directly.
// briefing_ must stay below BRIEFING_COUNT.
std::vector<std::uint8_t>& BriefingWindow::briefing() {
    return document_.sections.briefings[briefing_];
}

// Reads the bytes anew on each call and returns a separate vector. An index from an earlier call
// may mean another event after an edit, and a pointer into the vector must not outlive it.
std::vector<BriefingEventEntry> BriefingWindow::events() {
    return BriefingEvents(briefing());
}

void BriefingWindow::open(std::size_t briefing) {
    // Asking for the briefing already on show keeps its selections and lets the preview play on. A
    // hidden window starts afresh even on the same number.
    if (briefing != briefing_ || !window_->isVisible()) {
        // A number past the end shows the last briefing: with eight of them, 9 becomes index 7.
        briefing_ = std::min(briefing, BRIEFING_COUNT - 1);
        event_ = -1;
        tag_ = 0;
        text_ = 0;
        pause();
        preview_->showBriefing(briefing_);
    }
    showAll();
    window_->show();
    window_->setFocus(IDC_BRIEFING_EVENTS);
}

void BriefingWindow::missionChanged() {
    showAll();
}

void BriefingWindow::missionReplaced() {
    // Rows chosen in the old mission mean nothing in the new one, so the selections start over,
    // while the briefing number is kept.
    event_ = -1;
    tag_ = 0;
    text_ = 0;
    pause();
    preview_->showBriefing(briefing_);
    showAll();
}

// The events name flight groups by their slots and follow them in the mission itself; the
// window only shows the names afresh.
void BriefingWindow::flightGroupsMoved(const std::function<int(int)>& /*newSlot*/) {
    showAll();
}

void BriefingWindow::showAll() {
    // The fields are about to be filled from the mission, so nothing typed remains to be taken.
    // Whatever must not be lost has to go through takeTyped before this runs.
    held_ = 0;
    const std::vector<std::uint8_t>& bytes = briefing();
    window_->comboBox(IDC_BRIEFING_NUMBER).setSelection(static_cast<int>(briefing_));
    window_->edit(IDC_BRIEFING_DURATION).setText(BriefingSecondsText(BriefingDuration(bytes)));
    for (int team = 0; team < BRIEFING_TEAM_BOXES; ++team) {
        platform::Button& box = window_->button(IDC_BRIEFING_TEAMS[team]);
        box.setText(TeamName(document_, team));
        box.setChecked(BriefingTeamFlag(bytes, team));
    }
    const std::vector<std::string> rows = BriefingEventRows(bytes, FlightGroupNameRows(document_));
    platform::ReplaceRows(window_->listBox(IDC_BRIEFING_EVENTS), rows);
    // After the last of five events is deleted, event_ is still 4 and becomes 3; with no events
    // left it becomes -1. This must come before showEvent, which uses event_ as an index.
    event_ = std::min(event_, static_cast<int>(rows.size()) - 1);
    showEvent();
    showEntries(BriefingEntryKind::Tag);
    showEntries(BriefingEntryKind::Text);
    preview_->refresh();
}

// Needs event_ to be -1 or a row of the present events. With -1 the fields are given no event and
// the three buttons go grey.
void BriefingWindow::showEvent() {
    const std::vector<BriefingEventEntry> all = events();
    const bool selected = event_ >= 0;
    window_->listBox(IDC_BRIEFING_EVENTS).setSelection(event_);
    // The pointer reaches into the local vector all, so it is good only until this method returns.
    fields_->show(briefing(), selected ? &all[static_cast<std::size_t>(event_)] : nullptr,
                  FlightGroupNameRows(document_));
    window_->setEnabled(IDC_BRIEFING_DELETE, selected);
    window_->setEnabled(IDC_BRIEFING_UP, selected && event_ > 0);
    window_->setEnabled(IDC_BRIEFING_DOWN, selected && event_ + 1 < static_cast<int>(all.size()));
}

// The number of entries depends on the kind and not on the briefing, so a selected row stays in
// range from one briefing to another. A selection of -1 empties and disables the edit field.
void BriefingWindow::showEntries(BriefingEntryKind kind) {
    const EntryControls& controls = ControlsOf(kind);
    const int selected = kind == BriefingEntryKind::Tag ? tag_ : text_;
    platform::ReplaceRows(window_->listBox(controls.list), BriefingEntryRows(briefing(), kind));
    window_->listBox(controls.list).setSelection(selected);
    const bool any = selected >= 0;
    window_->setEnabled(controls.edit, any);
    window_->edit(controls.edit)
        .setText(any ? BriefingEntry(briefing(), kind, selected) : std::string_view());
    window_->setEnabled(controls.remove, any);
    window_->setEnabled(controls.up, any && selected > 0);
    window_->setEnabled(controls.down, any && selected + 1 < BriefingEntryCount(kind));
}

bool BriefingWindow::takeTyped() {
    // A take whose flag is clear answers true at once. The first refused value ends the chain, so
    // the fields after it stay held and untouched, and the user sees one message at a time.
    return takeDuration() && takeEvent() && takeEntry(BriefingEntryKind::Tag) &&
           takeEntry(BriefingEntryKind::Text);
}

// takeTyped takes the duration, the event, the label and the text in that order, so the last
// of them held is the step Undo takes back first.
std::optional<std::string_view> BriefingWindow::heldStep() const {
    // The flags tell that something was typed, not that it differs or can be taken: a duration
    // typed back to its old value is still named here until takeDuration looks at it.
    if ((held_ & HELD_TEXT) != 0) {
        return TEXT_CONTROLS.changeStep;
    }
    if ((held_ & HELD_TAG) != 0) {
        return TAG_CONTROLS.changeStep;
    }
    if ((held_ & HELD_EVENT) != 0) {
        return CHANGE_EVENT_STEP;
    }
    if ((held_ & HELD_DURATION) != 0) {
        return DURATION_STEP;
    }
    return std::nullopt;
}

bool BriefingWindow::mayChange() {
    // The application is not asked when a typed value was refused. Taking the values may move
    // event_, so callers must read the selected event after this call and not before.
    return takeTyped() && events_.mayChange();
}

// Callers set their selection to its new place before calling this, so that it is already right
// when the application hears of the change. After a refusal the controls are filled again, to show
// what the mission really holds.
bool BriefingWindow::record(BriefingRefusal refusal, std::string_view step) {
    if (refusal != BriefingRefusal::None) {
        ShowError(desktop_, RefusalMessage(refusal));
        showAll();
        return false;
    }
    events_.changed(step);
    return true;
}

// For values the user can mend: unlike record, this redraws nothing and the caller leaves the flag
// set, so the typed text stays and is tried again at the next take.
void BriefingWindow::refuse(std::string_view problem, int field) {
    ShowError(desktop_, problem);
    window_->setFocus(field);
}

bool BriefingWindow::takeDuration() {
    if ((held_ & HELD_DURATION) == 0) {
        return true;
    }
    const std::optional<int> frames = ParseBriefingSeconds(
        window_->edit(IDC_BRIEFING_DURATION).text(), std::numeric_limits<std::int16_t>::max());
    if (!frames) {
        refuse(DURATION_PROBLEM, IDC_BRIEFING_DURATION);
        return false;
    }
    // Cleared before record, so that the application, when told of the change, does not find this
    // field still held.
    held_ &= ~HELD_DURATION;
    // An equal value makes no step of undo: "45.0" typed over "45" gives the same 900 frames.
    if (*frames == BriefingDuration(briefing())) {
        return true;
    }
    // The parser has refused anything above 32767, so the cast keeps the value.
    SetBriefingDuration(briefing(), static_cast<std::int16_t>(*frames));
    return record(BriefingRefusal::None, DURATION_STEP);
}

bool BriefingWindow::takeEvent() {
    if ((held_ & HELD_EVENT) == 0) {
        return true;
    }
    return changeEvent(CHANGE_EVENT_STEP);
}

bool BriefingWindow::changeEvent(std::string_view step) {
    const std::vector<BriefingEventEntry> all = events();
    // With no event selected there is nothing the fields could change, so the flag is dropped and
    // the caller may go on.
    if (event_ < 0 || event_ >= static_cast<int>(all.size())) {
        held_ &= ~HELD_EVENT;
        return true;
    }
    const BriefingEventEntry& shown = all[static_cast<std::size_t>(event_)];
    // The fields are read against the event as it stands in the mission, which the result is then
    // compared with.
    const BriefingEventFields::Reading reading = fields_->read(shown);
    if (!reading.event) {
        refuse(reading.problem, reading.field);
        return false;
    }
    held_ &= ~HELD_EVENT;
    // Nothing changed in value, so no step is made, but the fields are written again in their
    // usual form, such as "3.5" for a typed "3.50".
    if (*reading.event == shown) {
        showEvent();
        return true;
    }
    const BriefingEdit edit = ReplaceBriefingEvent(briefing(), event_, *reading.event);
    // The events stand in time order, so a new time can put the event on another row; the
    // selection follows it.
    if (edit.done()) {
        event_ = edit.event;
    }
    return record(edit.refusal, step);
}

bool BriefingWindow::takeEntry(BriefingEntryKind kind) {
    const Held flag = kind == BriefingEntryKind::Tag ? HELD_TAG : HELD_TEXT;
    if ((held_ & flag) == 0) {
        return true;
    }
    const EntryControls& controls = ControlsOf(kind);
    const int index = kind == BriefingEntryKind::Tag ? tag_ : text_;
    const std::string typed = window_->edit(controls.edit).text();
    if (typed == BriefingEntry(briefing(), kind, index)) {
        held_ &= ~flag;
        return true;
    }
    const BriefingRefusal refusal = SetBriefingEntry(briefing(), kind, index, typed);
    // A text that is too long can be shortened where it stands, so it stays held. Other refusals
    // go to record, which shows the message and fills the controls again.
    if (refusal == BriefingRefusal::EntryTooLong) {
        refuse(RefusalMessage(refusal), controls.edit);
        return false;
    }
    held_ &= ~flag;
    return record(refusal, controls.changeStep);
}

void BriefingWindow::onClicked(int controlId) {
    // The team boxes' ids are in an array, so they are looked up here rather than listed as cases.
    for (int team = 0; team < BRIEFING_TEAM_BOXES; ++team) {
        if (controlId == IDC_BRIEFING_TEAMS[team]) {
            changeTeam(team);
            return;
        }
    }
    switch (controlId) {
    case IDC_BRIEFING_ADD:
        addEvent();
        break;
    case IDC_BRIEFING_DELETE:
        deleteEvent();
        break;
    case IDC_BRIEFING_UP:
        moveEvent(-1);
        break;
    case IDC_BRIEFING_DOWN:
        moveEvent(1);
        break;
    case IDC_BRIEFING_TAG_DELETE:
        deleteEntry(BriefingEntryKind::Tag);
        break;
    case IDC_BRIEFING_TAG_UP:
        moveEntry(BriefingEntryKind::Tag, -1);
        break;
    case IDC_BRIEFING_TAG_DOWN:
        moveEntry(BriefingEntryKind::Tag, 1);
        break;
    case IDC_BRIEFING_TEXT_DELETE:
        deleteEntry(BriefingEntryKind::Text);
        break;
    case IDC_BRIEFING_TEXT_UP:
        moveEntry(BriefingEntryKind::Text, -1);
        break;
    case IDC_BRIEFING_TEXT_DOWN:
        moveEntry(BriefingEntryKind::Text, 1);
        break;
    case IDC_BRIEFING_PLAY:
        if (playing_) {
            pause();
        } else {
            play();
        }
        break;
    case IDC_BRIEFING_TO_START:
        // Neither the timer nor playing_ is touched, so a preview that is playing is not paused by
        // this.
        preview_->seek(0);
        break;
    case IDC_BRIEFING_CLOSE:
        onCloseRequested();
        break;
    default:
        break;
    }
}

void BriefingWindow::onSelectionChanged(int controlId) {
    switch (controlId) {
    case IDC_BRIEFING_NUMBER:
        pickBriefing();
        break;
    case IDC_BRIEFING_EVENTS: {
        // Read before takeTyped, which can set the list back to event_: changeEvent does so
        // through showEvent when the typed values equal the stored ones.
        const int row = window_->listBox(IDC_BRIEFING_EVENTS).selection();
        if (!takeTyped()) {
            // The refused value belongs to the old event, so the list goes back to it and the
            // fields keep what was typed.
            window_->listBox(IDC_BRIEFING_EVENTS).setSelection(event_);
            return;
        }
        selectEvent(row);
        break;
    }
    case IDC_BRIEFING_TAGS:
        pickEntry(BriefingEntryKind::Tag);
        break;
    case IDC_BRIEFING_TEXTS:
        pickEntry(BriefingEntryKind::Text);
        break;
    case IDC_BRIEFING_TYPE: {
        const std::vector<BriefingEventEntry> all = events();
        const std::optional<std::uint16_t> picked = fields_->pickedType();
        // When just one of the old and new types takes a zoom, the numbers in the position fields
        // would be read as something else under the new type. They are cleared before mayChange
        // reads the fields.
        if (event_ >= 0 && picked &&
            TakesZoom(all[static_cast<std::size_t>(event_)].type) != TakesZoom(*picked)) {
            fields_->clearPosition();
        }
        held_ |= HELD_EVENT;
        mayChange();
        break;
    }
    case IDC_BRIEFING_TEXT:
    case IDC_BRIEFING_GROUP:
    case IDC_BRIEFING_LABEL:
    case IDC_BRIEFING_COLOUR:
        // A picked row is a finished value, unlike half-typed text, so it is taken at once. The
        // answer is not needed: the taking is done inside mayChange, and a refusal has shown its
        // message.
        held_ |= HELD_EVENT;
        mayChange();
        break;
    default:
        break;
    }
}

// Notes which field was typed in and leaves the text unread: a time field emptied on the way to a
// new number would be refused as no number. Controls not listed here return without telling the
// application.
void BriefingWindow::onEdited(int controlId) {
    switch (controlId) {
    case IDC_BRIEFING_TIME:
    case IDC_BRIEFING_X:
    case IDC_BRIEFING_Y:
        held_ |= HELD_EVENT;
        break;
    case IDC_BRIEFING_DURATION:
        held_ |= HELD_DURATION;
        break;
    case IDC_BRIEFING_TAG_EDIT:
        held_ |= HELD_TAG;
        break;
    case IDC_BRIEFING_TEXT_EDIT:
        held_ |= HELD_TEXT;
        break;
    default:
        return;
    }
    events_.edited();
}

// A value that cannot be taken keeps the window open on it, with the message that says why, so
// that the user can mend it rather than lose it, as the editors' Done does.
void BriefingWindow::onCloseRequested() {
    if (!takeTyped()) {
        return;
    }
    // Without this the timer would go on advancing the preview behind a hidden window.
    pause();
    window_->hide();
}

void BriefingWindow::onTimer() {
    preview_->advance();
}

void BriefingWindow::selectEvent(int event) {
    event_ = event;
    showEvent();
    if (event_ >= 0) {
        // Playing stops so that the preview rests on the frame at which the chosen event happens.
        pause();
        preview_->seek(events()[static_cast<std::size_t>(event_)].time);
    }
}

void BriefingWindow::pickBriefing() {
    const int row = window_->comboBox(IDC_BRIEFING_NUMBER).selection();
    // Typed values belong to the briefing still shown, so they are taken before briefing_ changes.
    // If one is refused, the box is set back to that briefing.
    if (row < 0 || !takeTyped()) {
        window_->comboBox(IDC_BRIEFING_NUMBER).setSelection(static_cast<int>(briefing_));
        return;
    }
    briefing_ = static_cast<std::size_t>(row);
    event_ = -1;
    tag_ = 0;
    text_ = 0;
    pause();
    preview_->showBriefing(briefing_);
    showAll();
}

void BriefingWindow::pickEntry(BriefingEntryKind kind) {
    const EntryControls& controls = ControlsOf(kind);
    // The new row is read first, and selected changes only after takeTyped: takeEntry writes the
    // typed text to the entry that tag_ or text_ names, which must still be the old one.
    const int row = window_->listBox(controls.list).selection();
    int& selected = kind == BriefingEntryKind::Tag ? tag_ : text_;
    if (!takeTyped()) {
        window_->listBox(controls.list).setSelection(selected);
        return;
    }
    selected = row;
    showEntries(kind);
}

void BriefingWindow::addEvent() {
    if (!mayChange()) {
        return;
    }
    // The new event copies the time and picked type of the selected one, with starting variables
    // for its type. With no selection it is a narration event at frame 0.
    const std::optional<std::uint16_t> picked = event_ >= 0 ? fields_->pickedType() : std::nullopt;
    const std::uint16_t type = picked.value_or(BRIEFING_NARRATION_TYPE);
    const std::uint16_t time =
        event_ >= 0 ? events()[static_cast<std::size_t>(event_)].time : std::uint16_t{0};
    const BriefingEdit edit =
        InsertBriefingEvent(briefing(), {time, type, StartingVariables(type)});
    if (edit.done()) {
        event_ = edit.event;
    }
    record(edit.refusal, ADD_EVENT_STEP);
}

void BriefingWindow::deleteEvent() {
    if (event_ < 0 || !mayChange()) {
        return;
    }
    // event_ is left alone, so the event after the deleted one takes over the selection; showAll
    // moves it up when the last row went.
    record(RemoveBriefingEventAt(briefing(), event_), DELETE_EVENT_STEP);
}

void BriefingWindow::moveEvent(int step) {
    if (event_ < 0 || !mayChange()) {
        return;
    }
    const BriefingEdit edit = MoveBriefingEvent(briefing(), event_, step);
    if (edit.done()) {
        event_ = edit.event;
    }
    record(edit.refusal, MOVE_EVENT_STEP);
}

void BriefingWindow::changeTeam(int team) {
    // The click has already switched the box, so this is the state the user wants. It is read
    // before mayChange, which can fill the boxes from the mission again; if the change may not go
    // on, the box is set back.
    const bool shown = window_->button(IDC_BRIEFING_TEAMS[team]).isChecked();
    if (!mayChange()) {
        window_->button(IDC_BRIEFING_TEAMS[team]).setChecked(BriefingTeamFlag(briefing(), team));
        return;
    }
    SetBriefingTeamFlag(briefing(), team, shown);
    record(BriefingRefusal::None, TEAMS_STEP);
}

void BriefingWindow::deleteEntry(BriefingEntryKind kind) {
    const EntryControls& controls = ControlsOf(kind);
    const int index = kind == BriefingEntryKind::Tag ? tag_ : text_;
    if (index < 0 || !mayChange()) {
        return;
    }
    // Events that use the entry are removed along with it, so the user is asked first. For index 2
    // with two users: "Label 3 is named by 2 events, which go with it. Delete it?"
    if (const int users = BriefingEntryUsers(briefing(), kind, index); users > 0) {
        static constexpr std::array<std::string_view, 2> CHOICES = {"Delete", "Cancel"};
        const std::string question = std::string(controls.name) + " " + std::to_string(index + 1) +
                                     " is named by " + std::to_string(users) +
                                     (users == 1 ? " event, which goes" : " events, which go") +
                                     " with it. Delete it?";
        // Answer 0 is the place of "Delete" in CHOICES, so their order matters; any other answer
        // leaves the briefing alone.
        if (desktop_.ask(question, INFORMATION_CAPTION, CHOICES) != 0) {
            return;
        }
    }
    record(RemoveBriefingEntry(briefing(), kind, index), controls.deleteStep);
}

void BriefingWindow::moveEntry(BriefingEntryKind kind, int step) {
    const EntryControls& controls = ControlsOf(kind);
    int& selected = kind == BriefingEntryKind::Tag ? tag_ : text_;
    if (selected < 0 || !mayChange()) {
        return;
    }
    const BriefingRefusal refusal = MoveBriefingEntry(briefing(), kind, selected, step);
    if (refusal == BriefingRefusal::None) {
        // selected refers to tag_ or text_ itself, so the selection follows the moved entry: row 3
        // moved by -1 leaves row 2 selected.
        selected += step;
    }
    record(refusal, controls.moveStep);
}

// A button's text set by the program is shown as it is, without a mnemonic: the template's
// "&Play" keeps its letter until the preview first plays.
void BriefingWindow::play() {
    playing_ = true;
    window_->button(IDC_BRIEFING_PLAY).setText("Pause");
    // At 20 frames a second this is a tick every 50 milliseconds.
    window_->startTimer(FRAME_MILLISECONDS);
}

void BriefingWindow::pause() {
    if (playing_) {
        playing_ = false;
        window_->button(IDC_BRIEFING_PLAY).setText("Play");
    }
    // Called even when nothing plays, since open, selectEvent and others pause without asking
    // whether the preview is running.
    window_->stopTimer();
}

} // namespace sortiecraft::shell
