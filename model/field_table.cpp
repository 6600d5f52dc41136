#include "model/field_table.hpp"

#include "common/lenient_number.hpp"
#include "common/little_endian.hpp"
#include "model/flight_group.hpp"
#include "model/radio_message.hpp"
#include "model/text_field.hpp"

#include <algorithm>
#include <cstdint>
#include <stdexcept>

namespace sortiecraft {

namespace {

// "Use Both Start Conditions?": "No" lets either start pair start the group, "Yes" needs both.
constexpr std::uint8_t USE_BOTH_STARTS_VALUES[] = {CONDITIONS_OR, 0};

// Where a member lies in its record, read off a record rather than counted by hand, so that the
// struct alone is the layout.
template <typename Record> const Record& Probe() {
    static const Record probe{};
    return probe;
}
template <typename Record, typename Member> std::size_t OffsetOf(Member Record::*member) {
    const Record& probe = Probe<Record>();
    return static_cast<std::size_t>(reinterpret_cast<const unsigned char*>(&(probe.*member)) -
                                    reinterpret_cast<const unsigned char*>(&probe));
}

// Collects the fields of a record, each by a member of its struct and the offset of the struct
// that holds it; finish() checks that they cover the record once, in order.
class TableBuilder {
  public:
    explicit TableBuilder(std::size_t recordSize) : recordSize_(recordSize) {}

    // A member of the struct that starts at base: a text, a number or reserved bytes, sized by
    // its type.
    template <typename Struct, typename Member>
    void text(std::string name, std::size_t base, Member Struct::*member) {
        add(std::move(name), base + OffsetOf(member), sizeof(Member), FieldKind::Text);
    }
    template <typename Struct, typename Member>
    FieldInfo& number(std::string name, std::size_t base, Member Struct::*member) {
        return add(std::move(name), base + OffsetOf(member), sizeof(Member),
                   sizeof(Member) == 2 ? FieldKind::Number16 : FieldKind::Number8);
    }
    template <typename Struct, typename Member>
    void reserved(std::size_t base, Member Struct::*member) {
        const std::size_t offset = base + OffsetOf(member);
        add("reserved@" + std::to_string(offset), offset, sizeof(Member), FieldKind::Reserved);
    }
    template <typename Struct>
    FieldInfo& choice(std::string name, std::size_t base, std::uint8_t Struct::*member,
                      ValueList list) {
        return add(std::move(name), base + OffsetOf(member), 1, FieldKind::Choice, list);
    }
    // A target byte whose meaning comes from the Depend Type byte of the same struct.
    template <typename Struct>
    void target(std::string name, std::size_t base, std::uint8_t Struct::*member,
                std::uint8_t Struct::*dependType, ValueList list) {
        choice(std::move(name), base, member, list).dependTypeOffset = base + OffsetOf(dependType);
    }

    // Array elements: element index of an array member of N elements of Element each.
    template <typename Struct, typename Element, std::size_t N>
    FieldInfo& numberAt(const char* array, std::size_t base, Element (Struct::*member)[N],
                        int index) {
        return add(ElementName(array, index), ElementOffset(base, member, index), sizeof(Element),
                   sizeof(Element) == 2 ? FieldKind::Number16 : FieldKind::Number8);
    }
    template <typename Struct, std::size_t N>
    void choiceAt(const char* array, std::size_t base, std::uint8_t (Struct::*member)[N], int index,
                  ValueList list) {
        add(ElementName(array, index), ElementOffset(base, member, index), 1, FieldKind::Choice,
            list);
    }

    void condition(const std::string& name, std::size_t base) {
        choice(name + ".trigger", base, &TriggerCondition::trigger, ValueList::Trigger);
        choice(name + ".dependType", base, &TriggerCondition::dependType, ValueList::DependType);
        target(name + ".target", base, &TriggerCondition::target, &TriggerCondition::dependType,
               ValueList::Target);
        choice(name + ".amount", base, &TriggerCondition::amount, ValueList::Amount);
    }

    FieldInfo& add(std::string name, std::size_t offset, std::size_t size, FieldKind kind,
                   ValueList list = ValueList::None) {
        FieldInfo field;
        field.name = std::move(name);
        field.offset = offset;
        field.size = size;
        field.kind = kind;
        field.list = list;
        fields_.push_back(std::move(field));
        return fields_.back();
    }

    // The fields in offset order. A gap or an overlap means the table has missed or doubled a
    // member, which would leave bytes out of the dump or bind a control to the wrong bytes.
    std::vector<FieldInfo> finish() {
        std::sort(fields_.begin(), fields_.end(),
                  [](const FieldInfo& a, const FieldInfo& b) { return a.offset < b.offset; });
        std::size_t next = 0;
        for (const FieldInfo& field : fields_) {
            if (field.offset != next) {
                throw std::logic_error("the field table misses or repeats the bytes before " +
                                       field.name);
            }
            next = field.offset + field.size;
        }
        if (next != recordSize_) {
            throw std::logic_error("the field table ends at byte " + std::to_string(next));
        }
        return std::move(fields_);
    }

  private:
    template <typename Struct, typename Element, std::size_t N>
    static std::size_t ElementOffset(std::size_t base, Element (Struct::*member)[N], int index) {
        return base + OffsetOf(member) + sizeof(Element) * static_cast<std::size_t>(index);
    }

    std::size_t recordSize_;
    std::vector<FieldInfo> fields_;
};

void AddOrder(TableBuilder& table, int index) {
    using Order = FlightOrder;
    const std::string prefix = ElementName("orders", index) + ".";
    const std::size_t base =
        OffsetOf(&FlightGroup::orders) + sizeof(Order) * static_cast<std::size_t>(index);
    table.choice(prefix + "order", base, &Order::order, ValueList::Order);
    table.number(prefix + "throttle", base, &Order::throttle);
    table.number(prefix + "delay", base, &Order::delay);
    table.number(prefix + "attempts", base, &Order::attempts);
    table.reserved(base, &Order::reserved4);
    table.choice(prefix + "target3DependType", base, &Order::target3DependType,
                 ValueList::DependType);
    table.choice(prefix + "target4DependType", base, &Order::target4DependType,
                 ValueList::DependType);
    table.target(prefix + "target3", base, &Order::target3, &Order::target3DependType,
                 ValueList::PlainTarget);
    table.target(prefix + "target4", base, &Order::target4, &Order::target4DependType,
                 ValueList::PlainTarget);
    table.number(prefix + "ignore34", base, &Order::ignore34);
    table.reserved(base, &Order::reserved11);
    table.choice(prefix + "target1DependType", base, &Order::target1DependType,
                 ValueList::DependType);
    table.target(prefix + "target1", base, &Order::target1, &Order::target1DependType,
                 ValueList::PlainTarget);
    table.choice(prefix + "target2DependType", base, &Order::target2DependType,
                 ValueList::DependType);
    table.target(prefix + "target2", base, &Order::target2, &Order::target2DependType,
                 ValueList::PlainTarget);
    table.number(prefix + "ignore12", base, &Order::ignore12);
    const std::size_t tail = base + OffsetOf(&Order::tail);
    if (index == 0) {
        // The order tag lies in the first order's tail, between reserved bytes.
        table.add("reserved@" + std::to_string(tail), tail, ORDER_TAG_IN_TAIL, FieldKind::Reserved);
        table.add("orderTag", ORDER_TAG_OFFSET, ORDER_TAG_SIZE, FieldKind::Text);
        const std::size_t after = ORDER_TAG_OFFSET + ORDER_TAG_SIZE;
        table.add("reserved@" + std::to_string(after), after, tail + sizeof(Order::tail) - after,
                  FieldKind::Reserved);
    } else {
        table.reserved(base, &Order::tail);
    }
}

void AddGoal(TableBuilder& table, int index) {
    using Goal = FlightGoal;
    const std::string prefix = ElementName("goals", index) + ".";
    const std::size_t base =
        OffsetOf(&FlightGroup::goals) + sizeof(Goal) * static_cast<std::size_t>(index);
    table.number(prefix + "kind", base, &Goal::kind);
    table.choice(prefix + "goal", base, &Goal::goal, ValueList::Goal);
    table.choice(prefix + "amount", base, &Goal::amount, ValueList::Amount);
    table.number(prefix + "bonusPoints", base, &Goal::bonusPoints).scale = BONUS_POINTS_UNIT;
    for (int team = 0; team < GOAL_TEAM_COUNT; ++team) {
        const std::size_t offset = base + OffsetOf(&Goal::teams) + static_cast<std::size_t>(team);
        table.add(prefix + ElementName("teams", team), offset, 1, FieldKind::Number8);
    }
    table.reserved(base, &Goal::reserved14);
}

std::vector<FieldInfo> BuildFlightGroupFields() {
    using Group = FlightGroup;
    TableBuilder table(sizeof(Group));
    table.text("designation", 0, &Group::designation);
    table.text("targetTypeText", 0, &Group::targetTypeText);
    table.text("primaryCargo", 0, &Group::primaryCargo);
    table.text("hiddenCargo", 0, &Group::hiddenCargo);
    table.reserved(0, &Group::reserved80);
    table.choice("shipType", 0, &Group::shipType, ValueList::ShipType);
    table.number("shipCount", 0, &Group::shipCount);
    table.choice("status", 0, &Group::status, ValueList::Status);
    table.choice("missile", 0, &Group::missile, ValueList::Missile);
    table.choice("beam", 0, &Group::beam, ValueList::Beam);
    table.choice("iff", 0, &Group::iff, ValueList::Iff);
    table.choice("team", 0, &Group::team, ValueList::Team);
    table.choice("aiRank", 0, &Group::aiRank, ValueList::AiRank);
    table.choice("colour", 0, &Group::colour, ValueList::Colour);
    table.reserved(0, &Group::reserved91);
    table.choice("formation", 0, &Group::formation, ValueList::Formation);
    table.reserved(0, &Group::reserved94);
    table.number("waves", 0, &Group::waves);
    table.reserved(0, &Group::reserved98);
    table.choice("playerFlyable", 0, &Group::playerFlyable, ValueList::NoYes);
    table.reserved(0, &Group::reserved101);
    table.condition("start1A", OffsetOf(&Group::start1A));
    table.condition("start1B", OffsetOf(&Group::start1B));
    table.reserved(0, &Group::reserved118);
    table.number("start1AndOr", 0, &Group::start1AndOr);
    table.condition("start2A", OffsetOf(&Group::start2A));
    table.condition("start2B", OffsetOf(&Group::start2B));
    table.reserved(0, &Group::reserved129);
    table.number("start2AndOr", 0, &Group::start2AndOr);
    table.choice("useBothStarts", 0, &Group::useBothStarts, ValueList::NoYes).rowValues =
        USE_BOTH_STARTS_VALUES;
    table.reserved(0, &Group::reserved133);
    table.number("startDelayMinutes", 0, &Group::startDelayMinutes);
    table.number("startDelaySeconds", 0, &Group::startDelaySeconds);
    table.condition("departA", OffsetOf(&Group::departA));
    table.condition("departB", OffsetOf(&Group::departB));
    table.reserved(0, &Group::reserved144);
    table.number("departAndOr", 0, &Group::departAndOr);
    table.reserved(0, &Group::reserved147);
    table.choice("arrivalMothership", 0, &Group::arrivalMothership, ValueList::FlightGroup);
    table.number("arrivalMethod", 0, &Group::arrivalMethod);
    table.choice("departureMothership", 0, &Group::departureMothership, ValueList::FlightGroup);
    table.number("departureMethod", 0, &Group::departureMethod);
    table.choice("altArrivalMothership", 0, &Group::altArrivalMothership, ValueList::FlightGroup);
    table.number("altArrivalMethod", 0, &Group::altArrivalMethod);
    table.choice("altDepartureMothership", 0, &Group::altDepartureMothership,
                 ValueList::FlightGroup);
    table.number("altDepartureMethod", 0, &Group::altDepartureMethod);
    for (int order = 0; order < FLIGHT_ORDER_COUNT; ++order) {
        AddOrder(table, order);
    }
    table.reserved(0, &Group::reserved490);
    for (int goal = 0; goal < FLIGHT_GOAL_COUNT; ++goal) {
        AddGoal(table, goal);
    }
    table.reserved(0, &Group::reserved1125);
    for (int k = 0; k < WAYPOINT_COUNT; ++k) {
        table.numberAt("waypointX", 0, &Group::waypointX, k);
        table.numberAt("waypointY", 0, &Group::waypointY, k);
        table.numberAt("waypointZ", 0, &Group::waypointZ, k);
        table.numberAt("waypointEnabled", 0, &Group::waypointEnabled, k);
    }
    table.reserved(0, &Group::reserved1302);
    table.choice("countermeasure", 0, &Group::countermeasure, ValueList::Countermeasure);
    table.reserved(0, &Group::reserved1316);
    for (int slot = 0; slot < 8; ++slot) {
        table.choiceAt("selectionMissiles", 0, &Group::selectionMissiles, slot, ValueList::Missile);
    }
    for (int slot = 0; slot < 4; ++slot) {
        table.choiceAt("selectionBeams", 0, &Group::selectionBeams, slot, ValueList::Beam);
    }
    table.reserved(0, &Group::reserved1340);
    for (int slot = 0; slot < 2; ++slot) {
        table.choiceAt("selectionCounters", 0, &Group::selectionCounters, slot,
                       ValueList::Countermeasure);
    }
    table.reserved(0, &Group::reserved1344);
    table.choice("shipSet", 0, &Group::shipSet, ValueList::ShipSet);
    for (int slot = 0; slot < SELECTION_SLOT_COUNT; ++slot) {
        table.choiceAt("selectionShipTypes", 0, &Group::selectionShipTypes, slot,
                       ValueList::ShipType);
        table.numberAt("selectionShipCounts", 0, &Group::selectionShipCounts, slot);
        table.numberAt("selectionWaves", 0, &Group::selectionWaves, slot);
    }
    table.reserved(0, &Group::reserved1377);
    return table.finish();
}

std::vector<FieldInfo> BuildRadioMessageFields() {
    using Message = RadioMessage;
    TableBuilder table(sizeof(Message));
    table.number("messageIndex", 0, &Message::messageIndex);
    table.text("text", 0, &Message::text);
    table.reserved(0, &Message::teams);
    table.choice("trigger", 0, &Message::trigger, ValueList::Trigger);
    table.choice("dependType", 0, &Message::dependType, ValueList::DependType);
    table.target("target", 0, &Message::target, &Message::dependType, ValueList::Target);
    table.reserved(0, &Message::reserved79);
    table.text("shortDescription", 0, &Message::shortDescription);
    table.reserved(0, &Message::reserved112);
    table.number("delay", 0, &Message::delay);
    table.reserved(0, &Message::reserved115);
    return table.finish();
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
