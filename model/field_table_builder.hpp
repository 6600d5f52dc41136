#pragma once

// Builds a record's field table from its struct: each field is named by a member and placed by
// that member's offset, so the struct alone is the layout. Only the table sources include this.

#include "model/field_table.hpp"
#include "model/flight_group.hpp"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

namespace sortiecraft::field_tables {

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
    template <typename Struct>
    FieldInfo& unsignedNumber(std::string name, std::size_t base, std::uint8_t Struct::*member) {
        return add(std::move(name), base + OffsetOf(member), 1, FieldKind::Unsigned8);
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

} // namespace sortiecraft::field_tables
