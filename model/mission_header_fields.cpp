/*
 * Describes the mission header as a table of FieldInfo entries, one for each member except
 * iffNames, which gets one per name. Entries follow the byte order of the record and include its
 * reserved bytes. The table is built on the first request, and later requests get the same one.
 */
#include "model/field_table.hpp"
#include "model/field_table_builder.hpp"
#include "model/mission_header.hpp"

#include <cstddef>

namespace sortiecraft {

namespace {

using field_tables::TableBuilder;

std::vector<FieldInfo> BuildMissionHeaderFields() {
    using Header = MissionHeader;
    TableBuilder table(sizeof(Header));
    table.unsignedNumber("fileTag", 0, &Header::fileTag);
    table.reserved(0, &Header::reserved1);
    table.number("flightGroupCount", 0, &Header::flightGroupCount);
    table.number("radioMessageCount", 0, &Header::radioMessageCount);
    table.reserved(0, &Header::reserved6);
    table.unsignedNumber("flag8", 0, &Header::flag8);
    table.unsignedNumber("backdropSeed", 0, &Header::backdropSeed);
    table.reserved(0, &Header::reserved10);
    table.unsignedNumber("flag11", 0, &Header::flag11);
    table.reserved(0, &Header::reserved12);
    // iffNames[0] names IFF 2, and so on to iffNames[3] for IFF 5.
    for (std::size_t iff = 0; iff < IFF_NAME_COUNT; ++iff) {
        // Each name starts 20 bytes after the one before: iff 2 gives offset 20 + 2 * 20 = 60, the
        // name of IFF 4.
        table.add(ElementName("iffNames", static_cast<int>(iff)),
                  offsetof(Header, iffNames) + iff * IFF_NAME_SIZE, IFF_NAME_SIZE, FieldKind::Text);
    }
    table.choice("missionType", 0, &Header::missionType, ValueList::MissionType);
    table.unsignedNumber("goalsUnimportant", 0, &Header::goalsUnimportant);
    table.unsignedNumber("timeLimitMinutes", 0, &Header::timeLimitMinutes);
    table.reserved(0, &Header::reserved103);
    return table.finish();
}

} // namespace

const std::vector<FieldInfo>& MissionHeaderFields() {
    // Initialised once, even when several threads make the first call together.
    static const std::vector<FieldInfo> fields = BuildMissionHeaderFields();
    return fields;
}

} // namespace sortiecraft
