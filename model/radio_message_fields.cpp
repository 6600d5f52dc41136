#include "model/field_table.hpp"
#include "model/field_table_builder.hpp"
#include "model/radio_message.hpp"

namespace sortiecraft {

namespace {

using field_tables::TableBuilder;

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

const std::vector<FieldInfo>& RadioMessageFields() {
    static const std::vector<FieldInfo> fields = BuildRadioMessageFields();
    return fields;
}

} // namespace sortiecraft
