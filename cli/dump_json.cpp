/*
 * Walks a mission document once, in a fixed order, and hands each value to an output object that
 * either builds a JSON tree or writes text. The walk is a template over that object, so tree and
 * text get the same members in the same order. Field tables drive it: a record is a span of bytes,
 * and the table passed with it gives the offset, size and kind of each member. The walk holds
 * references to the document and the output, so both must outlive it.
 */
#include "cli/dump_json.hpp"

#include "cli/choice_text.hpp"
#include "cli/json_text_out.hpp"
#include "cli/json_tree_out.hpp"
#include "cli/mission_json_fields.hpp"
#include "cli/mission_json_keys.hpp"
#include "common/little_endian.hpp"
#include "model/field_table.hpp"
#include "model/global_goal_record.hpp"
#include "model/team_record.hpp"
#include "model/text_field.hpp"

#include <algorithm>
#include <sstream>

namespace sortiecraft {

namespace {

namespace keys = json_keys;

// Bytes after a text's terminator are kept by the editor but are not part of the text.
bool HasBytesAfterTerminator(std::span<const std::uint8_t> field) {
    // Without a terminator the search stops at the end, the range left to test is empty and the
    // answer is false. The bytes 41 00 42 give true, 41 00 00 give false.
    const auto terminator = std::find(field.begin(), field.end(), std::uint8_t{0});
    return std::any_of(terminator, field.end(), [](std::uint8_t byte) { return byte != 0; });
}

// Puts the mission into out, a JsonTextOut or a JsonTreeOut, part by part.
template <typename Out> class MissionOut {
  public:
    MissionOut(Out& out, const MissionDocument& document) : out_(out), document_(document) {}

    void put() {
        const MissionSections& sections = document_.sections;
        out_.beginObject();
        out_.text(keys::GAME, GameName(GameOf(document_)));
        out_.number(keys::FLIGHT_GROUP_COUNT, document_.flightGroupCount);
        out_.number(keys::RADIO_MESSAGE_COUNT, document_.radioMessageCount);
        record(keys::HEADER, RecordBytes(sections.header), MissionHeaderFields());

        out_.beginArray(keys::FLIGHT_GROUPS);
        // The count alone bounds the index, so it must not exceed the slots of either array read
        // here.
        for (int slot = 0; slot < document_.flightGroupCount; ++slot) {
            const auto index = static_cast<std::size_t>(slot);
            out_.beginObject();
            fields(RecordBytes(document_.flightGroups[index]), FlightGroupFields());
            // The goal texts are kept in an array of their own under the same slot index, and go
            // into an object nested in that of the group.
            record(keys::GOAL_TEXTS, document_.flightGroupGoalStrings[index],
                   FlightGroupGoalTextFields());
            out_.endObject();
        }
        out_.endArray();

        out_.beginArray(keys::RADIO_MESSAGES);
        for (int slot = 0; slot < document_.radioMessageCount; ++slot) {
            record({}, RecordBytes(document_.radioMessages[static_cast<std::size_t>(slot)]),
                   RadioMessageFields());
        }
        out_.endArray();

        out_.beginArray(keys::GLOBAL_GOALS);
        for (int team = 0; team < static_cast<int>(GLOBAL_BLOCK_COUNT); ++team) {
            globalGoals(team);
        }
        out_.endArray();
        out_.beginArray(keys::TEAMS);
        for (int team = 0; team < static_cast<int>(TEAM_BLOCK_COUNT); ++team) {
            record({}, TeamBytes(sections, team), TeamFields());
        }
        out_.endArray();
        out_.beginArray(keys::BRIEFINGS);
        for (const auto& briefing : sections.briefings) {
            out_.hex({}, briefing);
        }
        out_.endArray();
        // A mission without debriefings gets no debriefing members at all, because the table's
        // offsets would lie outside an empty section.
        if (!sections.debriefings.empty()) {
            fields(sections.debriefings, DebriefingFields());
        }
        // The table is made for the length of this description, and the characters are viewed as
        // bytes in place. These fields join the top object rather than one of their own.
        fields({reinterpret_cast<const std::uint8_t*>(document_.description.data()),
                document_.description.size()},
               DescriptionFields(document_.description.size()));
        out_.hex(keys::TRAILING, sections.trailing);
        out_.endObject();
    }

  private:
    // The fields of a record, as members of the object open in out.
    void fields(std::span<const std::uint8_t> bytes, const std::vector<FieldInfo>& table) {
        for (const FieldInfo& field : table) {
            // Offsets count from the start of bytes, and subspan does no checking, so bytes must
            // cover every field of the table.
            const auto value = bytes.subspan(field.offset, field.size);
            switch (field.kind) {
            case FieldKind::Number8:
            case FieldKind::Unsigned8:
            case FieldKind::Number16:
                out_.number(field.name, ReadFieldNumber(bytes, field));
                break;
            case FieldKind::Choice: {
                const int number = ReadFieldNumber(bytes, field);
                // The whole record goes along with the number, because the row of a target also
                // depends on another byte of it.
                out_.choice(field.name, number, ChoiceText(document_, bytes, field, number));
                break;
            }
            case FieldKind::Text:
                // The text, and all its bytes too when some follow the terminator, so that every
                // byte of the file is in the dump.
                out_.text(field.name, ReadFieldText(bytes, field));
                if (HasBytesAfterTerminator(value)) {
                    out_.hex(field.name + keys::RAW_SUFFIX, value);
                }
                break;
            case FieldKind::Reserved:
                out_.hex(field.name, value);
                break;
            }
        }
    }

    void record(std::string_view name, std::span<const std::uint8_t> bytes,
                const std::vector<FieldInfo>& table) {
        out_.beginObject(name);
        fields(bytes, table);
        out_.endObject();
    }

    // A team's global goals: the count of goals its block says it holds, then the goals the game
    // plays, each with its texts; the texts kept for the goals the game never plays stay bytes.
    void globalGoals(int team) {
        const MissionSections& sections = document_.sections;
        out_.beginObject();
        // The blocks lie end to end, so that of team 2 starts at 2 * GLOBAL_BLOCK_SIZE, and its
        // first two bytes are the count. It is written as stored and does not steer the loop
        // below, which runs to GLOBAL_GOALS_PLAYED.
        out_.number(keys::GOAL_COUNT,
                    ReadLeUint16(sections.globalBlocks.data() +
                                 static_cast<std::size_t>(team) * GLOBAL_BLOCK_SIZE));
        out_.beginArray(keys::GOALS);
        for (int goal = 0; goal < GLOBAL_GOALS_PLAYED; ++goal) {
            out_.beginObject();
            // Two tables fill the same object, so a field name must not occur in both.
            fields(GlobalGoalBytes(sections, team, goal), GlobalGoalFields());
            fields(GlobalGoalTextBytes(sections, team, goal), GlobalGoalTextFields());
            out_.endObject();
        }
        out_.endArray();
        // Goals count from 0, so index GLOBAL_GOALS_PLAYED is the first one not played. Only the
        // start of its span is used; the length is the size of the table's first field, and
        // whatever the table describes must lie within it.
        fields(std::span(GlobalGoalTextBytes(sections, team, GLOBAL_GOALS_PLAYED).data(),
                         UnplayedGoalTextFields().front().size),
               UnplayedGoalTextFields());
        out_.endObject();
    }

    Out& out_;
    const MissionDocument& document_;
};

} // namespace

nlohmann::ordered_json MissionJson(const MissionDocument& document) {
    JsonTreeOut out;
    MissionOut(out, document).put();
    // The builder is at its end here, so its tree can be moved from instead of copied.
    return std::move(out.tree());
}

void WriteMissionJson(std::ostream& out, const MissionDocument& document) {
    JsonTextOut text(out);
    // The call that closes the outermost object also sends the last buffered text to out, so no
    // separate flush is needed.
    MissionOut(text, document).put();
}

std::string MissionJsonText(const MissionDocument& document) {
    std::ostringstream text;
    WriteMissionJson(text, document);
    return std::move(text).str();
}

} // namespace sortiecraft
