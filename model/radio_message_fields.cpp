/*
 * Describes a radio message record as a table of FieldInfo entries in byte order, reserved bytes
 * included. Each team flag gets its own entry; the first condition is spelled out as four entries,
 * while the other three go through the builder's condition call. The table is built on the first
 * request and then shared.
 */
#include "model/field_table.hpp"
#include "model/field_table_builder.hpp"
#include "model/radio_message.hpp"

namespace sortiecraft {

namespace {

using field_tables::OffsetOf;
using field_tables::TableBuilder;

std::vector<FieldInfo> BuildRadioMessageFields() {
    using Message = RadioMessage;
    TableBuilder table(sizeof(Message));
    table.number("messageIndex", 0, &Message::messageIndex);
    table.text("text", 0, &Message::text);
    for (int team = 0; team < RADIO_MESSAGE_TEAM_COUNT; ++team) {
        table.numberAt("teams", 0, &Message::teams, team);
    }
    // The first condition keeps the names it has always had; the others are named by their pair.
    table.choice("trigger", 0, &Message::trigger, ValueList::Trigger);
    table.choice("dependType", 0, &Message::dependType, ValueList::DependType);
    // What a target value refers to depends on dependType, so that member is passed along with it.
    table.target("target", 0, &Message::target, &Message::dependType, ValueList::Target);
    table.choice("amount", 0, &Message::amount, ValueList::Amount);
    table.condition("pair1B", OffsetOf(&Message::pair1B));
    table.reserved(0, &Message::reserved84);
    table.number("pair1AndOr", 0, &Message::pair1AndOr);
    // Pair 2 repeats the layout of pair 1 eleven bytes further on: conditions at 87 and 91, AND/OR
    // byte at 97.
    table.condition("pair2A", OffsetOf(&Message::pair2A));
    table.condition("pair2B", OffsetOf(&Message::pair2B));
    table.reserved(0, &Message::reserved95);
    table.number("pair2AndOr", 0, &Message::pair2AndOr);
    table.text("shortDescription", 0, &Message::shortDescription);
    table.reserved(0, &Message::reserved112);
    table.number("delay", 0, &Message::delay);
    table.number("pairsAndOr", 0, &Message::pairsAndOr);
    return table.finish();
}

} // namespace

const std::vector<FieldInfo>& RadioMessageFields() {
    static const std::vector<FieldInfo> fields = BuildRadioMessageFields();
    return fields;
}

} // namespace sortiecraft
