#include "model/field_table.hpp"

#include "common/lenient_number.hpp"
#include "common/little_endian.hpp"
#include "model/flight_group.hpp"
#include "model/radio_message.hpp"
#include "model/text_field.hpp"

#include <algorithm>
#include <cstdint>
#include <initializer_list>

namespace sortiecraft {

namespace {

// "Use Both Start Conditions?": "No" lets either start pair start the group, "Yes" needs both.
constexpr std::uint8_t USE_BOTH_STARTS_VALUES[] = {CONDITIONS_OR, 0};

class TableBuilder {
public:
    explicit TableBuilder(std::vector<FieldInfo>& fields) : fields_(fields) {}

    void text(std::string name, std::size_t size) { add(std::move(name), size, FieldKind::Text); }
    void number(std::string name) { add(std::move(name), 1, FieldKind::Number8); }
    void number16(std::string name) { add(std::move(name), 2, FieldKind::Number16); }
    // A signed byte that counts units of scale.
    void scaledNumber(std::string name, int scale) {
        add(std::move(name), 1, FieldKind::Number8);
        fields_.back().scale = scale;
    }
    void reserved(std::size_t size) {
        add("reserved@" + std::to_string(offset_), size, FieldKind::Reserved);
    }
    void choice(std::string name, ValueList list) {
        add(std::move(name), 1, FieldKind::Choice, list);
    }
    // A choice whose rows stand for other bytes than the list's own values.
    void choice(std::string name, ValueList list, std::span<const std::uint8_t> rowValues) {
        choice(std::move(name), list);
        fields_.back().rowValues = rowValues;
    }
    // A target byte whose meaning comes from a Depend Type byte stored elsewhere.
    void target(std::string name, std::size_t dependTypeOffset, ValueList list) {
        add(std::move(name), 1, FieldKind::Choice, list, dependTypeOffset);
    }
    void condition(const std::string& name) {
        choice(name + ".trigger", ValueList::Trigger);
        choice(name + ".dependType", ValueList::DependType);
        target(name + ".target", offset_ - 1, ValueList::Target);
        choice(name + ".amount", ValueList::Amount);
    }
    std::size_t offset() const { return offset_; }

private:
    void add(std::string name, std::size_t size, FieldKind kind, ValueList list = ValueList::None,
             std::size_t dependTypeOffset = 0) {
        FieldInfo field;
        field.name = std::move(name);
        field.offset = offset_;
        field.size = size;
        field.kind = kind;
        field.list = list;
        field.dependTypeOffset = dependTypeOffset;
        fields_.push_back(std::move(field));
        offset_ += size;
    }

    std::vector<FieldInfo>& fields_;
    std::size_t offset_ = 0;
};

void AddOrder(TableBuilder& table, int index) {
    const std::string prefix = ElementName("orders", index) + ".";
    const std::size_t start = table.offset();
    table.choice(prefix + "order", ValueList::Order);
    table.number(prefix + "throttle");
    table.number(prefix + "delay");
    table.number(prefix + "attempts");
    table.reserved(2);
    table.choice(prefix + "target3DependType", ValueList::DependType);
    table.choice(prefix + "target4DependType", ValueList::DependType);
    table.target(prefix + "target3", start + 6, ValueList::PlainTarget);
    table.target(prefix + "target4", start + 7, ValueList::PlainTarget);
    table.number(prefix + "ignore34");
    table.reserved(1);
    table.choice(prefix + "target1DependType", ValueList::DependType);
    table.target(prefix + "target1", start + 12, ValueList::PlainTarget);
    table.choice(prefix + "target2DependType", ValueList::DependType);
    table.target(prefix + "target2", start + 14, ValueList::PlainTarget);
    table.number(prefix + "ignore12");
    if (index == 0) {
        table.reserved(2);
        table.text("orderTag", ORDER_TAG_SIZE);
        table.reserved(23);
    } else {
        table.reserved(65);
    }
}

std::vector<FieldInfo> BuildFlightGroupFields() {
    std::vector<FieldInfo> fields;
    TableBuilder table(fields);
    table.text("designation", FLIGHT_GROUP_TEXT_SIZE);
    table.text("targetTypeText", FLIGHT_GROUP_TEXT_SIZE);
    table.text("primaryCargo", FLIGHT_GROUP_TEXT_SIZE);
    table.text("hiddenCargo", FLIGHT_GROUP_TEXT_SIZE);
    table.reserved(2);
    table.choice("shipType", ValueList::ShipType);
    table.number("shipCount");
    table.choice("status", ValueList::Status);
    table.choice("missile", ValueList::Missile);
    table.choice("beam", ValueList::Beam);
    table.choice("iff", ValueList::Iff);
    table.choice("team", ValueList::Team);
    table.choice("aiRank", ValueList::AiRank);
    table.choice("colour", ValueList::Colour);
    table.reserved(2);
    table.choice("formation", ValueList::Formation);
    table.reserved(3);
    table.number("waves");
    table.reserved(2);
    table.choice("playerFlyable", ValueList::NoYes);
    table.reserved(9);
    table.condition("start1A");
    table.condition("start1B");
    table.reserved(2);
    table.number("start1AndOr");
    table.condition("start2A");
    table.condition("start2B");
    table.reserved(2);
    table.number("start2AndOr");
    table.choice("useBothStarts", ValueList::NoYes, USE_BOTH_STARTS_VALUES);
    table.reserved(1);
    table.number("startDelayMinutes");
    table.number("startDelaySeconds");
    table.condition("departA");
    table.condition("departB");
    table.reserved(2);
    table.number("departAndOr");
    table.reserved(7);
    for (const char* method : {"arrival", "departure", "altArrival", "altDeparture"}) {
        table.choice(std::string(method) + "Mothership", ValueList::FlightGroup);
        table.number(std::string(method) + "Method");
    }
    for (int order = 0; order < FLIGHT_ORDER_COUNT; ++order) {
        AddOrder(table, order);
    }
    table.reserved(11);
    for (int goal = 0; goal < FLIGHT_GOAL_COUNT; ++goal) {
        const std::string prefix = ElementName("goals", goal) + ".";
        table.number(prefix + "kind");
        table.choice(prefix + "goal", ValueList::Goal);
        table.choice(prefix + "amount", ValueList::Amount);
        table.scaledNumber(prefix + "bonusPoints", BONUS_POINTS_UNIT);
        for (int team = 0; team < GOAL_TEAM_COUNT; ++team) {
            table.number(prefix + ElementName("teams", team));
        }
        table.reserved(64);
    }
    table.reserved(1);
    for (const char* axis : {"waypointX", "waypointY", "waypointZ", "waypointEnabled"}) {
        for (int waypoint = 0; waypoint < WAYPOINT_COUNT; ++waypoint) {
            table.number16(ElementName(axis, waypoint));
        }
    }
    table.reserved(13);
    table.choice("countermeasure", ValueList::Countermeasure);
    table.reserved(12);
    for (int slot = 0; slot < 8; ++slot) {
        table.choice(ElementName("selectionMissiles", slot), ValueList::Missile);
    }
    for (int slot = 0; slot < 4; ++slot) {
        table.choice(ElementName("selectionBeams", slot), ValueList::Beam);
    }
    table.reserved(2);
    for (int slot = 0; slot < 2; ++slot) {
        table.choice(ElementName("selectionCounters", slot), ValueList::Countermeasure);
    }
    table.reserved(2);
    table.choice("shipSet", ValueList::ShipSet);
    for (int slot = 0; slot < SELECTION_SLOT_COUNT; ++slot) {
        table.choice(ElementName("selectionShipTypes", slot), ValueList::ShipType);
    }
    for (int slot = 0; slot < SELECTION_SLOT_COUNT; ++slot) {
        table.number(ElementName("selectionShipCounts", slot));
    }
    for (int slot = 0; slot < SELECTION_SLOT_COUNT; ++slot) {
        table.number(ElementName("selectionWaves", slot));
    }
    table.reserved(1);
    return fields;
}

std::vector<FieldInfo> BuildRadioMessageFields() {
    std::vector<FieldInfo> fields;
    TableBuilder table(fields);
    table.number16("messageIndex");
    table.text("text", RADIO_MESSAGE_TEXT_SIZE);
    table.reserved(10);
    table.choice("trigger", ValueList::Trigger);
    table.choice("dependType", ValueList::DependType);
    table.target("target", 77, ValueList::Target);
    table.reserved(19);
    table.text("shortDescription", 14);
    table.reserved(2);
    table.number("delay");
    table.reserved(1);
    return fields;
}

} // namespace

const std::vector<FieldInfo>& FlightGroupFields() {
    static const std::vector<FieldInfo> fields = BuildFlightGroupFields();
    return fields;
}

const std::vector<FieldInfo>& RadioMessageFields() {
    static const std::vector<FieldInfo> fields = BuildRadioMessageFields();
    return fields;
}

std::string ElementName(std::string_view array, int index) {
    // Appended piece by piece: g++ 12 at -O3 warns of overlapping copies in a chain of
    // operator+ on temporaries.
    std::string name(array);
    name += '[';
    name += std::to_string(index);
    name += ']';
    return name;
}

const FieldInfo* FindField(const std::vector<FieldInfo>& fields, const std::string& name) {
    const auto found = std::find_if(fields.begin(), fields.end(),
                                    [&](const FieldInfo& field) { return field.name == name; });
    return found != fields.end() ? &*found : nullptr;
}

int ReadFieldNumber(std::span<const std::uint8_t> record, const FieldInfo& field) {
    const std::uint8_t* at = record.data() + field.offset;
    switch (field.kind) {
    case FieldKind::Number16:
        return static_cast<std::int16_t>(ReadLeUint16(at));
    case FieldKind::Number8:
        return static_cast<std::int8_t>(*at) * field.scale;
    default:
        return *at;
    }
}

void WriteFieldNumber(std::span<std::uint8_t> record, const FieldInfo& field, long long value) {
    std::uint8_t* at = record.data() + field.offset;
    if (field.kind == FieldKind::Number16) {
        WriteLeUint16(at, static_cast<std::uint16_t>(LowInt16(value)));
    } else if (field.scale != 1) {
        // A count of units: the value is cut toward zero to whole units and held to what a
        // signed byte can count, rather than wrapping into a number of the other sign.
        const long long units = std::clamp<long long>(value / field.scale, INT8_MIN, INT8_MAX);
        *at = LowByte(units);
    } else {
        *at = LowByte(value);
    }
}

std::string ReadFieldText(std::span<const std::uint8_t> record, const FieldInfo& field) {
    return ReadTextField(reinterpret_cast<const char*>(record.data() + field.offset), field.size);
}

void WriteFieldText(std::span<std::uint8_t> record, const FieldInfo& field,
                    const std::string& text) {
    StoreTextField(reinterpret_cast<char*>(record.data() + field.offset), field.size, text);
}

} // namespace sortiecraft
