#pragma once

// The Flight Group Editor's pages are tables: each control is bound to the record field it shows,
// and one PageBindings object moves a page between the record and its controls.
//
//     PageBindings goals(pageWindow, document, {
//         SlotSelector(1062, FLIGHT_GOAL_COUNT),
//         Selector(1063, "goals[%d].goal").inSlotOf(1062),
//         NumberEdit(1072, "goals[%d].bonusPoints", 5).inSlotOf(1062),
//     });
//     goals.load(record);                       // slot selectors to row 0, every control shown
//     goals.selectionChanged(controlId, record); // on the user's pick in any selector of the page
//     goals.store(record);                      // writes only the controls the user changed
//
// Fields are named as in model/field_table.hpp. In a binding that belongs to a slot group
// (inSlotOf), "%d" in the name stands for the slot the group's selector shows; a group whose
// slots are not numbered names one field per slot instead, as the condition pairs do:
//     Selector(1059, {"start1A.trigger", "start2A.trigger", "departA.trigger"}).inSlotOf(1056)
// and ShownOnly(name) marks a slot whose field the control shows but never stores.
//
// A store writes a field only when its control differs from what the program last put into it,
// so a control the user did not touch leaves its bytes exactly as they were, even where its
// shown form cannot hold them (a coordinate finer than two decimals, a byte with no row, a text
// with no terminator). A changed control is stored by the documented rules.
//
// A page's slot selectors are filled by FillChoiceLists; the binding layer only selects their
// rows. Every other selector with rows from the document (target and flight group selectors) is
// rebuilt by the bindings.

#include "model/field_table.hpp"
#include "model/flight_group.hpp"
#include "model/mission_document.hpp"
#include "model/waypoint_coordinates.hpp"
#include "platform/window.hpp"

#include <initializer_list>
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
};

// How a check box shows its byte; both store 1 when checked and 0 otherwise.
enum class CheckRule {
    NonZero,    // checked for any value but 0
    ExactlyOne, // checked only for 1
};

// Which button of a radio pair stands for a non-zero byte; storing writes 1 for that button and
// 0 for the other.
enum class RadioRule {
    FirstIsNonZero,  // "AND" / "OR"
    SecondIsNonZero, // "Hyperspace" / "Mothership"
};

// The field of one slot, or of the only slot of a control outside any slot group.
struct SlotField {
    std::string name;
    bool stored = true;
};

// The field a control shows and stores: one name, in which "%d" stands for the slot, or one name
// per slot.
struct FieldRef {
    FieldRef(const char* name) : slots{SlotField{name}} {}
    FieldRef(std::string name) : slots{SlotField{std::move(name)}} {}
    FieldRef(std::initializer_list<SlotField> perSlot) : slots(perSlot) {}
    FieldRef(std::vector<SlotField> perSlot) : slots(std::move(perSlot)) {}
    std::vector<SlotField> slots;
};

// A slot whose field the control shows but never writes.
inline SlotField ShownOnly(std::string name) {
    return {std::move(name), false};
}

// One row of a page's table. Built with the functions below rather than by hand.
struct Binding {
    BindingKind kind = BindingKind::Selector;
    int control = NO_CONTROL;
    // A radio pair's second button, or a target selector's Depend Type selector.
    int partner = NO_CONTROL;
    FieldRef field{""};
    int slotSelector = NO_CONTROL;
    int limit = 0;       // typing limit of an edit
    int storeLength = 0; // characters a text edit stores
    int slots = 0;       // rows of a slot selector
    CheckRule checkRule = CheckRule::NonZero;
    RadioRule radioRule = RadioRule::FirstIsNonZero;
    Axis axis = Axis::X;
    double scale = MAP_SCALE;
    bool plainNames = false;

    // Puts the binding into the slot group of a slot selector.
    Binding inSlotOf(int selector) && {
        slotSelector = selector;
        return std::move(*this);
    }
};

// A text field: shows it up to its terminator (or its full width); stores at most storeLength
// characters and a terminator, leaving the bytes after the terminator as they were.
Binding TextEdit(int control, FieldRef field, int limit, int storeLength);
// A byte or int16 shown with "%d" of its signed value; stores the low bits of at most the first
// eight characters, read leniently.
Binding NumberEdit(int control, FieldRef field, int limit);
// A waypoint coordinate shown as map units with two decimals; limit 5.
Binding CoordinateEdit(int control, FieldRef field, Axis axis, double scale);
// A choice byte: row = byte taken as signed; no row stores 255.
Binding Selector(int control, FieldRef field);
// A target byte whose rows come from the Depend Type the field table pairs with it. When the user
// picks another Depend Type in dependTypeSelector, the rows are rebuilt and row 0 is selected.
Binding TargetSelector(int control, FieldRef field, int dependTypeSelector, bool plainNames);
// A flight group index; its rows are the document's flight group names, rebuilt on every load.
Binding FlightGroupSelector(int control, FieldRef field);
Binding CheckBox(int control, FieldRef field, CheckRule rule);
Binding RadioPair(int first, int second, FieldRef field, RadioRule rule);
// A selector choosing which slot its group shows; it stores nothing itself.
Binding SlotSelector(int control, int slots);

// One page's bindings and what each control last showed.
class PageBindings {
  public:
    // Field names are resolved here; a name the field table lacks, a binding in a slot group
    // with no slot selector, or a list of fields that does not match the slots is a programming
    // error and throws std::logic_error.
    PageBindings(platform::Window& page, const MissionDocument& document,
                 std::vector<Binding> bindings);

    // Every slot selector goes to row 0, then every control shows its field.
    void load(const FlightGroup& record);

    // Writes each control that differs from what it last showed, slot controls into the slot
    // their group shows; a group whose slot selector has no row selected stores nothing.
    void store(FlightGroup& record);

    // The user picked a row in a selector of this page. A slot selector stores the slot it
    // leaves and then shows the new one, so edits survive a change by keyboard; a Depend Type
    // selector rebuilds its target selector. Other controls need nothing.
    void selectionChanged(int control, FlightGroup& record);

    bool isSlotSelector(int control) const;

  private:
    struct Bound {
        Binding binding;
        std::vector<const FieldInfo*> fields; // per slot
        std::vector<bool> stored;             // per slot
        std::string shown;
        // A target selector whose rows a Depend Type change rebuilt, and that Depend Type.
        bool rebuilt = false;
        int shownSlot = 0; // of a slot selector
    };

    void show(Bound& bound, const FlightGroup& record);
    void write(Bound& bound, FlightGroup& record);
    std::string snapshot(const Binding& binding) const;
    int slotOf(const Binding& binding) const;
    Bound* find(int control);

    platform::Window& page_;
    const MissionDocument& document_;
    std::vector<Bound> bound_;
};

} // namespace sortiecraft::editors
