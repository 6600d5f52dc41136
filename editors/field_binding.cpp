/*
 * Moves values between a record's bytes and the controls of a page through a table of bindings.
 * The factory functions build the table; the PageBindings constructor resolves its field names, so
 * later calls index a field by slot without checking. Loading and slot changes go through show,
 * which also keeps a snapshot of the control. Storing goes through write, which compares the
 * control with that snapshot and calls put when they differ; holdsChange runs the same put on a
 * copy. A group works on its selector's shownSlot, which must change after the old slot is written
 * and before the new one is shown.
 */
#include "editors/field_binding.hpp"

#include "common/format_text.hpp"
#include "common/lenient_number.hpp"
#include "editors/text_refusal.hpp"
#include "lists/choice_lists.hpp"
#include "lists/target_rows.hpp"
#include "model/text_field.hpp"
#include "platform/row_operations.hpp"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string_view>
#include <utility>
#include <vector>

namespace sortiecraft::editors {

namespace {

// Edits are read as from a small fixed buffer: only this many characters count.
constexpr std::size_t READ_LENGTH = 8;
// Limits typing in the edit. put reads up to READ_LENGTH characters, so a shown coordinate of six,
// such as "-12.34", is still read whole.
constexpr int COORDINATE_LIMIT = 5;

// Replaces the first "%d" with the zero-based slot, so "goals[%d].goal" for slot 2 gives
// "goals[2].goal". A pattern without "%d" comes back unchanged, which is how names listed one per
// slot pass through.
std::string SlotName(const std::string& pattern, int slot) {
    std::string name = pattern;
    const std::size_t at = name.find("%d");
    if (at != std::string::npos) {
        name.replace(at, 2, std::to_string(slot));
    }
    return name;
}

// Returns a view into the caller's string, so the result has to be used while that string lives;
// put does so within a single statement. A shorter or empty text comes back whole.
std::string_view ReadPart(const std::string& text) {
    return std::string_view(text).substr(0, READ_LENGTH);
}

void SetEdit(platform::Edit& edit, std::string_view text, int limit) {
    edit.setText(text);
    edit.setLimit(limit);
}

// A byte that names a row by its position: taken as signed, so one of 128 or more, like one
// beyond the last row, selects none.
void SelectByteRow(platform::ComboBox& combo, std::uint8_t byte) {
    combo.setSelection(static_cast<std::int8_t>(byte));
}

// Slot selectors and list-only selectors show and store no field of their own.
bool HasField(const Binding& binding) {
    return binding.kind != BindingKind::SlotSelector && binding.kind != BindingKind::ListOnly;
}

// The rules differ for values other than 0 and 1: a stored 2 counts as checked under NonZero and
// as unchecked under ExactlyOne.
bool Holds(CheckRule rule, int value) {
    return rule == CheckRule::NonZero ? value != 0 : value == 1;
}

// Members a kind does not use keep their defaults. In particular slotSelector stays NO_CONTROL, so
// a binding belongs to no slot group until inSlotOf puts it into one.
Binding Make(BindingKind kind, int control, FieldRef field) {
    Binding binding;
    binding.kind = kind;
    binding.control = control;
    binding.field = std::move(field);
    return binding;
}

} // namespace

// The length leaves out the terminator: put hands StoreTextField one byte more, so a length of 12
// covers 13 bytes of the record.
Binding TextEdit(int control, FieldRef field, int length) {
    Binding binding = Make(BindingKind::TextEdit, control, std::move(field));
    binding.limit = length;
    return binding;
}

Binding NumberEdit(int control, FieldRef field, int limit) {
    Binding binding = Make(BindingKind::NumberEdit, control, std::move(field));
    binding.limit = limit;
    return binding;
}

// The same axis and scale serve to format in show and to parse in put; using different ones would
// move a waypoint when its edit is stored.
Binding CoordinateEdit(int control, FieldRef field, Axis axis, double scale) {
    Binding binding = Make(BindingKind::CoordinateEdit, control, std::move(field));
    binding.limit = COORDINATE_LIMIT;
    binding.axis = axis;
    binding.scale = scale;
    return binding;
}

Binding Selector(int control, FieldRef field) {
    return Make(BindingKind::Selector, control, std::move(field));
}

// The Depend Type selector is kept as the partner: selectionChanged matches it to find the targets
// to rebuild, and showNames reads its row to build the names.
Binding TargetSelector(int control, FieldRef field, int dependTypeSelector, bool plainNames) {
    Binding binding = Make(BindingKind::TargetSelector, control, std::move(field));
    binding.partner = dependTypeSelector;
    binding.plainNames = plainNames;
    return binding;
}

Binding FlightGroupSelector(int control, FieldRef field) {
    return Make(BindingKind::FlightGroupSelector, control, std::move(field));
}

Binding CheckBox(int control, FieldRef field, CheckRule rule) {
    Binding binding = Make(BindingKind::CheckBox, control, std::move(field));
    binding.checkRule = rule;
    return binding;
}

Binding RadioPair(int first, int second, FieldRef field, CheckRule secondRule) {
    Binding binding = Make(BindingKind::RadioPair, first, std::move(field));
    binding.partner = second;
    binding.checkRule = secondRule;
    return binding;
}

Binding SlotSelector(int control, int slots, const char* rowFormat) {
    Binding binding = Make(BindingKind::SlotSelector, control, FieldRef(""));
    binding.slots = slots;
    binding.slotRowFormat = rowFormat;
    return binding;
}

// The number of rows fixes the number of slots, and so how many names a binding of the group may
// list. The list is kept by address and has to live until the PageBindings constructor has copied
// its rows into the combo box.
Binding SlotSelector(int control, const ChoiceList& rows) {
    Binding binding = Make(BindingKind::SlotSelector, control, FieldRef(""));
    binding.slots = static_cast<int>(rows.size());
    binding.listRows = &rows;
    return binding;
}

Binding ListOnly(int control, const ChoiceList& rows) {
    Binding binding = Make(BindingKind::ListOnly, control, FieldRef(""));
    binding.listRows = &rows;
    return binding;
}

PageBindings::PageBindings(platform::Window& page, const MissionDocument& document,
                           const std::vector<FieldInfo>& fields, std::vector<Binding> bindings)
    : page_(page), document_(document) {
    bound_.reserve(bindings.size());
    // The whole table is moved into bound_ before any name is resolved, so that find can reach a
    // slot selector listed after the controls of its group.
    for (Binding& binding : bindings) {
        bound_.push_back({std::move(binding), {}, {}, false, 0});
    }
    for (Bound& bound : bound_) {
        const Binding& binding = bound.binding;
        if (binding.kind == BindingKind::SlotSelector || binding.kind == BindingKind::ListOnly) {
            fillFixedRows(binding);
            continue;
        }
        // A binding outside a slot group has a single field at index 0, the index slotOf returns
        // for it.
        int slots = 1;
        if (binding.slotSelector != NO_CONTROL) {
            const Bound* selector = find(binding.slotSelector);
            if (selector == nullptr || selector->binding.kind != BindingKind::SlotSelector) {
                throw std::logic_error("control " + std::to_string(binding.control) +
                                       " names no slot selector of its page");
            }
            slots = selector->binding.slots;
        }
        // One name serves the whole group through "%d"; otherwise there must be one per slot. With
        // a selector of three slots, one or three names pass and two throw.
        const std::vector<std::string>& names = binding.field.slots;
        if (names.size() != 1 && names.size() != static_cast<std::size_t>(slots)) {
            throw std::logic_error("control " + std::to_string(binding.control) + " names " +
                                   std::to_string(names.size()) + " fields for " +
                                   std::to_string(slots) + " slots");
        }
        for (int slot = 0; slot < slots; ++slot) {
            const std::string& name =
                names.size() == 1 ? names.front() : names.at(static_cast<std::size_t>(slot));
            const std::string fieldName = SlotName(name, slot);
            const FieldInfo* field = FindField(fields, fieldName);
            if (field == nullptr) {
                throw std::logic_error("no field named " + fieldName);
            }
            // Caught while the page is built, as an empty list would leave the selector with no
            // row to show or pick.
            if (binding.kind == BindingKind::Selector && FieldChoices(*field).size() == 0) {
                throw std::logic_error("selector " + std::to_string(binding.control) + " shows " +
                                       fieldName + ", which has no fixed list");
            }
            bound.fields.push_back(field);
        }
        if (binding.kind == BindingKind::Selector) {
            // Every slot's field takes the same list, so the first one's rows serve all.
            platform::ReplaceRows(page_.comboBox(binding.control),
                                  FieldChoices(*bound.fields.front()).rows);
        }
    }
}

// A list takes precedence over the numbered format. With the format, slot 0 gets the label
// numbered 1, so a label is one more than the index used in field names.
void PageBindings::fillFixedRows(const Binding& binding) {
    platform::ComboBox& combo = page_.comboBox(binding.control);
    if (binding.listRows != nullptr) {
        platform::ReplaceRows(combo, binding.listRows->rows);
        return;
    }
    std::vector<std::string> rows;
    for (int slot = 0; slot < binding.slots; ++slot) {
        rows.emplace_back(FormatText(binding.slotRowFormat, slot + 1));
    }
    platform::ReplaceRows(combo, rows);
}

void PageBindings::load(std::span<const std::uint8_t> record) {
    // The slot selectors are reset in a pass of their own because show picks the field by
    // shownSlot. In a single pass, a control listed before its selector would show the slot left
    // over from the previous record.
    for (Bound& bound : bound_) {
        if (bound.binding.kind == BindingKind::SlotSelector) {
            page_.comboBox(bound.binding.control).setSelection(0);
            bound.shownSlot = 0;
        }
    }
    for (Bound& bound : bound_) {
        if (HasField(bound.binding)) {
            show(bound, record);
        }
    }
}

void PageBindings::store(std::span<std::uint8_t> record) {
    for (Bound& bound : bound_) {
        if (isStored(bound.binding)) {
            write(bound, record);
        }
    }
}

bool PageBindings::holdsChange(std::span<const std::uint8_t> record) const {
    // Stays empty until a changed control is found, so an untouched page needs no copy. The
    // changed controls share one copy, and the comparison sees their combined effect.
    std::vector<std::uint8_t> stored;
    for (const Bound& bound : bound_) {
        if (!isStored(bound.binding) || !isChanged(bound)) {
            continue;
        }
        // put does not test for a refused text itself, so it has to be caught before the copy is
        // written.
        if (refusalOf(bound.binding)) {
            return true;
        }
        if (stored.empty()) {
            stored.assign(record.begin(), record.end());
        }
        put(bound, stored);
    }
    // A changed control can still come to the same bytes, for example a number typed beyond the
    // range of a field that already holds the limit.
    return !stored.empty() && !std::ranges::equal(stored, record);
}

void PageBindings::selectionChanged(int control, std::span<std::uint8_t> record) {
    Bound* changed = find(control);
    if (changed == nullptr) {
        return;
    }
    if (changed->binding.kind == BindingKind::SlotSelector) {
        const int row = page_.comboBox(control).selection();
        // An invalid row leaves shownSlot alone, so it remains a usable index into the fields of
        // the group.
        if (row < 0 || row >= changed->binding.slots) {
            return;
        }
        // The combo box already has its new row here, but shownSlot still names the slot being
        // left. Going from row 0 to row 2 writes slot 0, moves shownSlot, then shows slot 2;
        // moving it first would put the old slot's edits into slot 2.
        for (Bound& bound : bound_) {
            if (bound.binding.slotSelector == control) {
                write(bound, record);
            }
        }
        changed->shownSlot = row;
        for (Bound& bound : bound_) {
            if (bound.binding.slotSelector == control) {
                show(bound, record);
            }
        }
        return;
    }
    // Reached by any selector that is not a slot selector; one that no target names as its partner
    // changes nothing.
    for (Bound& target : bound_) {
        if (target.binding.kind != BindingKind::TargetSelector ||
            target.binding.partner != control) {
            continue;
        }
        // A new Depend Type makes the old target meaningless. Both are written at the next
        // store even when the rows happen to read as before.
        platform::ComboBox& combo = page_.comboBox(target.binding.control);
        platform::ReplaceRows(combo, TargetRows(document_, page_.comboBox(control).selection(),
                                                target.binding.plainNames));
        combo.setSelection(0);
        target.rebuilt = true;
        changed->rebuilt = true;
    }
}

void PageBindings::showNames() {
    for (const Bound& bound : bound_) {
        const Binding& binding = bound.binding;
        platform::ComboBox* combo = nullptr;
        std::vector<std::string> rows;
        if (binding.kind == BindingKind::FlightGroupSelector) {
            combo = &page_.comboBox(binding.control);
            rows = FlightGroupNameRows(document_);
        } else if (binding.kind == BindingKind::TargetSelector) {
            // A Depend Type with no row leaves the rows its byte gave.
            const int dependType = page_.comboBox(binding.partner).selection();
            if (dependType < 0) {
                continue;
            }
            combo = &page_.comboBox(binding.control);
            rows = TargetRows(document_, dependType, binding.plainNames);
        } else {
            continue;
        }
        // The row is read before its list is replaced and set again afterwards. Since snapshot
        // records the row number and not the name, the control still matches bound.shown and a
        // rename is not taken for an edit.
        const int row = combo->selection();
        platform::ReplaceRows(*combo, rows);
        combo->setSelection(row);
    }
}

// Reading the messages also clears them, so the caller has to show or keep what it gets. Until
// then, further stores and slot changes add to them.
std::string PageBindings::takeRefusals() {
    return std::exchange(refusals_, {});
}

bool PageBindings::isSlotSelector(int control) const {
    return std::any_of(bound_.begin(), bound_.end(), [control](const Bound& bound) {
        return bound.binding.kind == BindingKind::SlotSelector && bound.binding.control == control;
    });
}

void PageBindings::show(Bound& bound, std::span<const std::uint8_t> bytes) {
    const Binding& binding = bound.binding;
    // The index stays in range because the constructor resolved one field per slot and shownSlot
    // takes no value outside the selector's slots.
    const FieldInfo& field = *bound.fields[static_cast<std::size_t>(slotOf(binding))];
    const std::uint8_t byte = bytes[field.offset];
    switch (binding.kind) {
    case BindingKind::TextEdit:
        SetEdit(page_.edit(binding.control), ReadFieldText(bytes, field), binding.limit);
        break;
    case BindingKind::NumberEdit:
        SetEdit(page_.edit(binding.control), std::to_string(ReadFieldNumber(bytes, field)),
                binding.limit);
        break;
    case BindingKind::CoordinateEdit:
        SetEdit(page_.edit(binding.control),
                FormatCoordinate(static_cast<std::int16_t>(ReadFieldNumber(bytes, field)),
                                 binding.axis, binding.scale),
                binding.limit);
        break;
    case BindingKind::Selector:
        page_.comboBox(binding.control)
            .setSelection(field.kind == FieldKind::Text ? RoleCodeRow(ReadFieldText(bytes, field))
                                                        : FieldChoices(field).rowOf(byte));
        break;
    case BindingKind::TargetSelector: {
        platform::ComboBox& combo = page_.comboBox(binding.control);
        // The rows come from the Depend Type byte of the record, not from its selector, so it does
        // not matter which of the two the table lists first. They are replaced before the
        // selection, which counts positions in the new rows.
        platform::ReplaceRows(
            combo, TargetRows(document_, bytes[field.dependTypeOffset], binding.plainNames));
        SelectByteRow(combo, byte);
        break;
    }
    case BindingKind::FlightGroupSelector: {
        platform::ComboBox& combo = page_.comboBox(binding.control);
        platform::ReplaceRows(combo, FlightGroupNameRows(document_));
        SelectByteRow(combo, byte);
        break;
    }
    case BindingKind::CheckBox:
        page_.button(binding.control)
            .setChecked(Holds(binding.checkRule, ReadFieldNumber(bytes, field)));
        break;
    case BindingKind::RadioPair: {
        // A byte of 2 under ExactlyOne checks the first button, and stays 2 in the record while
        // the user leaves the pair alone.
        const bool secondChecked = Holds(binding.checkRule, ReadFieldNumber(bytes, field));
        page_.button(binding.control).setChecked(!secondChecked);
        page_.button(binding.partner).setChecked(secondChecked);
        break;
    }
    case BindingKind::SlotSelector:
    case BindingKind::ListOnly:
        break;
    }
    // Read back from the control and not from the byte, so a value the control cannot express is
    // not taken for a change. A target byte of 200 shows no row and stays 200 until a row is
    // picked.
    bound.shown = snapshot(binding);
    bound.rebuilt = false;
}

// A slot selector left with no row names no slot, so its group has nowhere to go.
bool PageBindings::isStored(const Binding& binding) const {
    return HasField(binding) && (binding.slotSelector == NO_CONTROL ||
                                 page_.comboBox(binding.slotSelector).selection() >= 0);
}

bool PageBindings::isChanged(const Bound& bound) const {
    return bound.rebuilt || snapshot(bound.binding) != bound.shown;
}

std::optional<std::string> PageBindings::refusalOf(const Binding& binding) const {
    // Number and coordinate edits are never refused: whatever they hold is parsed leniently by
    // put.
    if (binding.kind != BindingKind::TextEdit) {
        return std::nullopt;
    }
    return TextRefusal(page_.edit(binding.control), static_cast<std::size_t>(binding.limit));
}

void PageBindings::write(Bound& bound, std::span<std::uint8_t> bytes) {
    if (!isChanged(bound)) {
        return;
    }
    // A refused text stays in its edit, still a change, so that the user can mend it.
    if (const std::optional<std::string> refusal = refusalOf(bound.binding)) {
        refusals_ += refusals_.empty() ? "" : "\n";
        refusals_ += *refusal;
        return;
    }
    // What the control holds now is what the record holds after this store, so typing the
    // earlier text back is a change again.
    bound.shown = snapshot(bound.binding);
    bound.rebuilt = false;
    put(bound, bytes);
    // An edit shows what its field now holds: a number held to its range, a coordinate as its
    // units read back.
    const BindingKind kind = bound.binding.kind;
    // This has to follow put, as it reads the new bytes. show also takes a fresh snapshot, so a
    // text it rewrites does not count as a further edit.
    if (kind == BindingKind::TextEdit || kind == BindingKind::NumberEdit ||
        kind == BindingKind::CoordinateEdit) {
        show(bound, bytes);
    }
}

// Changes neither shown, rebuilt nor refusals_, which lets holdsChange run it on a copy. For a
// text edit the caller has to ask refusalOf first.
void PageBindings::put(const Bound& bound, std::span<std::uint8_t> bytes) const {
    const Binding& binding = bound.binding;
    const FieldInfo& field = *bound.fields[static_cast<std::size_t>(slotOf(binding))];
    switch (binding.kind) {
    case BindingKind::TextEdit:
        StoreTextField(reinterpret_cast<char*>(bytes.data() + field.offset),
                       static_cast<std::size_t>(binding.limit) + 1,
                       page_.edit(binding.control).text());
        break;
    case BindingKind::NumberEdit:
        WriteFieldNumber(bytes, field,
                         ParseLenientInteger(ReadPart(page_.edit(binding.control).text())));
        break;
    case BindingKind::CoordinateEdit:
        WriteFieldNumber(bytes, field,
                         ParseCoordinate(ReadPart(page_.edit(binding.control).text()), binding.axis,
                                         binding.scale));
        break;
    case BindingKind::Selector: {
        const int row = page_.comboBox(binding.control).selection();
        if (field.kind == FieldKind::Text) {
            // A code fills its field, with no terminator, as the first letters of its row.
            if (row >= 0) {
                const std::string_view code = FieldChoices(field).rows[static_cast<std::size_t>(row)];
                // Reads field.size characters, so a row of such a list has to be at least that
                // long. With no row selected the old code stays, unlike a choice byte, which
                // becomes 255.
                std::copy_n(code.begin(), field.size, bytes.begin() + static_cast<std::ptrdiff_t>(field.offset));
            }
            break;
        }
        // A row of -1 bypasses valueOf and is stored as its low byte, 255.
        bytes[field.offset] = LowByte(row < 0 ? row : FieldChoices(field).valueOf(row));
        break;
    }
    case BindingKind::TargetSelector:
    case BindingKind::FlightGroupSelector:
        // The row number is itself the byte. No row gives -1, stored as 255, which SelectByteRow
        // shows as no row again.
        bytes[field.offset] = LowByte(page_.comboBox(binding.control).selection());
        break;
    case BindingKind::CheckBox:
        // A stored 3 shows as ticked under NonZero and stays 3 while untouched. Once unticked and
        // stored it is 0, and ticking it again stores 1, not 3.
        WriteFieldNumber(bytes, field, page_.button(binding.control).isChecked() ? 1 : 0);
        break;
    case BindingKind::RadioPair:
        // The second button alone decides, so a pair with neither button checked stores 0.
        WriteFieldNumber(bytes, field, page_.button(binding.partner).isChecked() ? 1 : 0);
        break;
    case BindingKind::SlotSelector:
    case BindingKind::ListOnly:
        break;
    }
}

std::string PageBindings::snapshot(const Binding& binding) const {
    switch (binding.kind) {
    case BindingKind::TextEdit:
    case BindingKind::NumberEdit:
    case BindingKind::CoordinateEdit:
        return page_.edit(binding.control).text();
    case BindingKind::CheckBox:
        return page_.button(binding.control).isChecked() ? "1" : "0";
    case BindingKind::RadioPair:
        // Both buttons are recorded, so a pair with neither checked, "00", differs from one with
        // the first checked, "10", although both store 0.
        return std::string(page_.button(binding.control).isChecked() ? "1" : "0") +
               (page_.button(binding.partner).isChecked() ? "1" : "0");
    default:
        return std::to_string(page_.comboBox(binding.control).selection());
    }
}

int PageBindings::slotOf(const Binding& binding) const {
    // The slot comes from the remembered shownSlot and not from the combo box, whose row has
    // already moved on when selectionChanged writes the old slot.
    if (binding.slotSelector == NO_CONTROL) {
        return 0;
    }
    const auto selector =
        std::find_if(bound_.begin(), bound_.end(), [&binding](const Bound& bound) {
            return bound.binding.kind == BindingKind::SlotSelector &&
                   bound.binding.control == binding.slotSelector;
        });
    // Needs no test for a missing selector: the constructor throws for a binding whose
    // slotSelector is not a slot selector of this page, and bound_ gains and loses no entries
    // later.
    return selector->shownSlot;
}

// Compares the main control alone, so the second button of a radio pair is not found by its own
// number. The pointer stays valid because bound_ does not grow after construction.
PageBindings::Bound* PageBindings::find(int control) {
    const auto found = std::find_if(bound_.begin(), bound_.end(), [control](const Bound& bound) {
        return bound.binding.control == control;
    });
    return found != bound_.end() ? &*found : nullptr;
}

} // namespace sortiecraft::editors
