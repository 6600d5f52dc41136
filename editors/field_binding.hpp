#pragma once

// The editors' windows are tables: each control is bound to the record field it shows, and one
// PageBindings object moves a window between a record's bytes and its controls.
//
//     PageBindings goals(pageWindow, document, FlightGroupFields(), {
//         SlotSelector(1062, FLIGHT_GOAL_COUNT),
//         Selector(1063, "goals[%d].goal").inSlotOf(1062),
//         NumberEdit(1072, "goals[%d].bonusPoints", 5).inSlotOf(1062),
//     });
//     goals.load(bytes);                       // slot selectors to row 0, every control shown
//     goals.selectionChanged(controlId, bytes); // on the user's pick in any selector of the page
//     goals.store(bytes);                      // writes only the controls the user changed
//
// Fields are named as in the record's table of model/field_table.hpp. In a binding that belongs to
// a slot group (inSlotOf), "%d" in the name stands for the slot the group's selector shows; a group
// whose slots are not numbered names one field per slot instead, as the condition pairs do:
//     Selector(1059, {"start1A.trigger", "start2A.trigger", "departA.trigger"}).inSlotOf(1056)
//
// A store writes a field only when its control differs from what the program last put into it,
// so a control the user did not touch leaves its bytes exactly as they were, even where its
// shown form cannot hold them (a coordinate finer than two decimals, a byte with no row, a text
// with no terminator). A changed control is stored by the documented rules; a fixed selector
// shows the row that stands for the stored byte and stores the byte its row stands for
// (lists/choice_lists.hpp: FieldChoices). A number beyond its field's range is held to it, and
// an edit shows what was stored once it has been; a text its field cannot hold whole is not
// stored at all, and the page keeps the reason (editors/text_refusal.hpp) for its owner to show.
//
// The bindings fill every selector: a fixed selector and a slot selector once, when the page is
// built; a selector whose rows come from the document (target and flight group selectors) at
// every load.

#include "lists/choice_lists.hpp"
#include "model/field_table.hpp"
#include "model/mission_document.hpp"
#include "model/waypoint_coordinates.hpp"
#include "platform/window.hpp"

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

namespace sortiecraft::editors {

inline constexpr int NO_CONTROL = -1;

enum class BindingKind {
    TextEdit,
    NumberEdit,
    CoordinateEdit,
    Selector,
    TargetSelector,
    FlightGroupSelector,
    CheckBox,
    RadioPair,
    SlotSelector,
    ListOnly,
};

// When a check box, or the second button of a radio pair, shows as checked. Either stores 1
// when checked and 0 otherwise.
enum class CheckRule {
    NonZero,    // checked for any value but 0
    ExactlyOne, // checked only for 1
};

// The field a control shows and stores: one name, in which "%d" stands for the slot, or one name
// per slot.
struct FieldRef {
    FieldRef(const char* name) : slots{name} {}
    FieldRef(std::string name) : slots{std::move(name)} {}
    FieldRef(std::initializer_list<std::string> perSlot) : slots(perSlot) {}
    std::vector<std::string> slots;
};

// One row of a page's table. Built with the functions below rather than by hand.
struct Binding {
    BindingKind kind = BindingKind::Selector;
    int control = NO_CONTROL;
    // A radio pair's second button, or a target selector's Depend Type selector.
    int partner = NO_CONTROL;
    FieldRef field{""};
    int slotSelector = NO_CONTROL;
    int limit = 0; // typing limit of an edit, and the characters a text edit stores
    int slots = 0; // rows of a slot selector
    // A slot selector's or a ListOnly selector's rows: a list's, or, for a slot selector,
    // numbered from 1 by a format such as "Goal %d".
    const ChoiceList* listRows = nullptr;
    const char* slotRowFormat = nullptr;
    CheckRule checkRule = CheckRule::NonZero;
    Axis axis = Axis::X;
    double scale = MAP_SCALE;
    bool plainNames = false;

    // Puts the binding into the slot group of a slot selector.
    Binding inSlotOf(int selector) && {
        slotSelector = selector;
        return std::move(*this);
    }
};

// A text field: shows it up to its terminator (or its full width); takes as many characters as
// it stores, length, and stores them and a terminator, leaving the bytes after the terminator
// as they were.
Binding TextEdit(int control, FieldRef field, int length);
// A byte or int16 shown with "%d" of its signed value (times its scale); stores at most the first
// eight characters, read leniently, as model/field_table.hpp's WriteFieldNumber does.
Binding NumberEdit(int control, FieldRef field, int limit);
// A waypoint coordinate shown as map units with two decimals; limit 5.
Binding CoordinateEdit(int control, FieldRef field, Axis axis, double scale);
// A choice byte of a fixed list: shows the row that stands for the byte, or none; stores the
// byte the chosen row stands for, or 255 when no row is chosen.
// Over a code text (a role's), a row stands for the code its first letters spell.
Binding Selector(int control, FieldRef field);
// A target byte whose rows come from the Depend Type the field table pairs with it. When the user
// picks another Depend Type in dependTypeSelector, the rows are rebuilt and row 0 is selected.
Binding TargetSelector(int control, FieldRef field, int dependTypeSelector, bool plainNames);
// A flight group index; its rows are the document's flight group names, rebuilt on every load.
Binding FlightGroupSelector(int control, FieldRef field);
Binding CheckBox(int control, FieldRef field, CheckRule rule);
// Two radio buttons over one byte: the second is checked when the rule holds for the byte, the
// first otherwise.
Binding RadioPair(int first, int second, FieldRef field, CheckRule secondRule);
// A selector choosing which slot its group shows; it stores nothing itself. Its rows are
// numbered from 1 by a format ("Goal %d"), or are those of a list, one per slot.
Binding SlotSelector(int control, int slots, const char* rowFormat);
Binding SlotSelector(int control, const ChoiceList& rows);
// A selector over a value the game does not keep: it holds the list's rows, is disabled by its
// template, and is neither loaded nor stored.
Binding ListOnly(int control, const ChoiceList& rows);

// One page's bindings and what each control last showed.
class PageBindings {
  public:
    // Field names are resolved here, and the fixed selectors and slot selectors filled; a name
    // the field table lacks, a binding in a slot group with no slot selector, or a list of
    // fields that does not match the slots is a programming error and throws std::logic_error.
    PageBindings(platform::Window& page, const MissionDocument& document,
                 const std::vector<FieldInfo>& fields, std::vector<Binding> bindings);

    // Every slot selector goes to row 0, then every control shows its field.
    void load(std::span<const std::uint8_t> record);

    // Writes each control that differs from what it last showed, slot controls into the slot
    // their group shows; a group whose slot selector has no row selected stores nothing.
    void store(std::span<std::uint8_t> record);

    // Whether a store would change the record: what it would write is written into a copy and
    // compared, the page left as it is. A text a store would refuse counts as a change.
    bool holdsChange(std::span<const std::uint8_t> record) const;

    // The user picked a row in a selector of this page. A slot selector stores the slot it
    // leaves and then shows the new one, so edits survive a change by keyboard; a Depend Type
    // selector rebuilds its target selector. Other controls need nothing.
    void selectionChanged(int control, std::span<std::uint8_t> record);

    // Builds afresh the rows that come from the document (target and flight group selectors),
    // each selector keeping the row it shows, so that renamed flight groups and teams show
    // without changing what a store would write.
    void showNames();

    bool isSlotSelector(int control) const;

    // The messages of the texts that stores and slot changes since the last call refused, one a
    // line; empty when every text was stored.
    std::string takeRefusals();

  private:
    struct Bound {
        Binding binding;
        std::vector<const FieldInfo*> fields; // per slot
        std::string shown;
        // A target selector whose rows a Depend Type change rebuilt, and that Depend Type.
        bool rebuilt = false;
        int shownSlot = 0; // of a slot selector
    };

    void fillFixedRows(const Binding& binding);
    void show(Bound& bound, std::span<const std::uint8_t> record);
    bool isStored(const Binding& binding) const;
    // Whether the control differs from what it last showed, which is what a store writes.
    bool isChanged(const Bound& bound) const;
    std::optional<std::string> refusalOf(const Binding& binding) const;
    void write(Bound& bound, std::span<std::uint8_t> record);
    // Writes the control's value into the field it shows, by the documented rules.
    void put(const Bound& bound, std::span<std::uint8_t> record) const;
    std::string snapshot(const Binding& binding) const;
    int slotOf(const Binding& binding) const;
    Bound* find(int control);

    platform::Window& page_;
    const MissionDocument& document_;
    std::vector<Bound> bound_;
    std::string refusals_;
};

} // namespace sortiecraft::editors
