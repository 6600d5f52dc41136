#include "cli/dump_json.hpp"

#include "cli/choice_text.hpp"
#include "cli/mission_json_fields.hpp"
#include "cli/mission_json_keys.hpp"
#include "cli/text_encoding.hpp"
#include "common/little_endian.hpp"
#include "model/field_table.hpp"
#include "model/global_goal_record.hpp"
#include "model/team_record.hpp"
#include "model/text_field.hpp"

#include <algorithm>
#include <optional>

namespace sortiecraft {

namespace {

using nlohmann::ordered_json;

// A record's field names are all different, so each is added at the end without the search for
// an earlier one that the object's operator[] makes: with that search a dump took time in the
// square of a record's fields.
void Append(ordered_json& object, std::string key, ordered_json value) {
    object.get_ref<ordered_json::object_t&>().emplace_back(std::move(key), std::move(value));
}

// Bytes after a text's terminator are kept by the editor but are not part of the text.
bool HasBytesAfterTerminator(std::span<const std::uint8_t> field) {
    const auto terminator = std::find(field.begin(), field.end(), std::uint8_t{0});
    return std::any_of(terminator, field.end(), [](std::uint8_t byte) { return byte != 0; });
}

// A text field as its text, and as all its bytes too when some follow the terminator, so that
// every byte of the file is in the dump.
void PutText(ordered_json& json, const std::string& key, std::span<const std::uint8_t> field) {
    Append(json, key,
           Latin1ToUtf8(ReadTextField(reinterpret_cast<const char*>(field.data()), field.size())));
    if (HasBytesAfterTerminator(field)) {
        Append(json, key + json_keys::RAW_SUFFIX, HexBytes(field));
    }
}

// Appends the fields of a record to an object.
void PutRecord(ordered_json& json, const MissionDocument& document,
               std::span<const std::uint8_t> record, const std::vector<FieldInfo>& fields) {
    for (const FieldInfo& field : fields) {
        const auto bytes = record.subspan(field.offset, field.size);
        switch (field.kind) {
        case FieldKind::Number8:
        case FieldKind::Unsigned8:
        case FieldKind::Number16:
            Append(json, field.name, ReadFieldNumber(record, field));
            break;
        case FieldKind::Choice: {
            const int value = ReadFieldNumber(record, field);
            const auto text = ChoiceText(document, record, field, value);
            Append(
                json, field.name,
                {{json_keys::CHOICE_VALUE, value}, {json_keys::CHOICE_TEXT, text ? ordered_json(Latin1ToUtf8(*text)) : nullptr}});
            break;
        }
        case FieldKind::Text:
            PutText(json, field.name, bytes);
            break;
        case FieldKind::Reserved:
            Append(json, field.name, HexBytes(bytes));
            break;
        }
    }
}

ordered_json RecordJson(const MissionDocument& document, std::span<const std::uint8_t> record,
                        const std::vector<FieldInfo>& fields) {
    ordered_json json = ordered_json::object();
    PutRecord(json, document, record, fields);
    return json;
}

// A team's global goals: the count of goals its block says it holds, then the goals the game
// plays, each with its texts; the texts kept for the goals the game never plays stay bytes.
ordered_json GlobalGoalsJson(const MissionDocument& document, int team) {
    const MissionSections& sections = document.sections;
    ordered_json json = ordered_json::object();
    Append(json, json_keys::GOAL_COUNT,
           ReadLeUint16(sections.globalBlocks.data() +
                        static_cast<std::size_t>(team) * GLOBAL_BLOCK_SIZE));
    ordered_json goals = ordered_json::array();
    for (int goal = 0; goal < GLOBAL_GOALS_PLAYED; ++goal) {
        ordered_json fields =
            RecordJson(document, GlobalGoalBytes(sections, team, goal), GlobalGoalFields());
        PutRecord(fields, document, GlobalGoalTextBytes(sections, team, goal),
                  GlobalGoalTextFields());
        goals.push_back(std::move(fields));
    }
    Append(json, json_keys::GOALS, std::move(goals));
    PutRecord(json, document,
              std::span(GlobalGoalTextBytes(sections, team, GLOBAL_GOALS_PLAYED).data(),
                        UnplayedGoalTextFields().front().size),
              UnplayedGoalTextFields());
    return json;
}

} // namespace

ordered_json MissionJson(const MissionDocument& document) {
    const MissionSections& sections = document.sections;
    ordered_json json = ordered_json::object();
    json[json_keys::GAME] = GameName(GameOf(document));
    json[json_keys::FLIGHT_GROUP_COUNT] = document.flightGroupCount;
    json[json_keys::RADIO_MESSAGE_COUNT] = document.radioMessageCount;
    json[json_keys::HEADER] = RecordJson(document, RecordBytes(sections.header), MissionHeaderFields());

    ordered_json flightGroups = ordered_json::array();
    for (int slot = 0; slot < document.flightGroupCount; ++slot) {
        const auto index = static_cast<std::size_t>(slot);
        ordered_json group =
            RecordJson(document, RecordBytes(document.flightGroups[index]), FlightGroupFields());
        Append(group, json_keys::GOAL_TEXTS,
               RecordJson(document, document.flightGroupGoalStrings[index],
                          FlightGroupGoalTextFields()));
        flightGroups.push_back(std::move(group));
    }
    json[json_keys::FLIGHT_GROUPS] = std::move(flightGroups);

    ordered_json radioMessages = ordered_json::array();
    for (int slot = 0; slot < document.radioMessageCount; ++slot) {
        const RadioMessage& message = document.radioMessages[static_cast<std::size_t>(slot)];
        radioMessages.push_back(RecordJson(document, RecordBytes(message), RadioMessageFields()));
    }
    json[json_keys::RADIO_MESSAGES] = std::move(radioMessages);

    ordered_json globalGoals = ordered_json::array();
    for (int team = 0; team < static_cast<int>(GLOBAL_BLOCK_COUNT); ++team) {
        globalGoals.push_back(GlobalGoalsJson(document, team));
    }
    json[json_keys::GLOBAL_GOALS] = std::move(globalGoals);
    ordered_json teams = ordered_json::array();
    for (int team = 0; team < static_cast<int>(TEAM_BLOCK_COUNT); ++team) {
        teams.push_back(RecordJson(document, TeamBytes(sections, team), TeamFields()));
    }
    json[json_keys::TEAMS] = std::move(teams);
    ordered_json briefings = ordered_json::array();
    for (const auto& briefing : sections.briefings) {
        briefings.push_back(HexBytes(briefing));
    }
    json[json_keys::BRIEFINGS] = std::move(briefings);
    if (!sections.debriefings.empty()) {
        PutRecord(json, document, sections.debriefings, DebriefingFields());
    }
    PutRecord(json, document,
              {reinterpret_cast<const std::uint8_t*>(document.description.data()),
               document.description.size()},
              DescriptionFields(document.description.size()));
    json[json_keys::TRAILING] = HexBytes(sections.trailing);
    return json;
}

} // namespace sortiecraft
