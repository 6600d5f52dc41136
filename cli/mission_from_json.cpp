#include "cli/mission_from_json.hpp"

#include "cli/mission_json_fields.hpp"
#include "cli/mission_json_keys.hpp"
#include "cli/record_from_json.hpp"
#include "cli/text_encoding.hpp"
#include "common/little_endian.hpp"
#include "model/global_goal_record.hpp"
#include "model/mission_file.hpp"
#include "model/team_record.hpp"

#include <algorithm>
#include <optional>

namespace sortiecraft {

namespace {

using Json = nlohmann::json;
namespace keys = json_keys;

class MissionReader {
  public:
    MissionReader(MissionDocument& document, JsonProblems& problems)
        : document_(document), records_(document, problems) {}

    void read(const Json& json) {
        if (!json.is_object()) {
            records_.error({}, "expected an object: a mission");
            return;
        }
        ResetMission(document_);
        const MissionGame game = gameOf(json);
        if (game == MissionGame::BalanceOfPower) {
            document_.sections.header.fileTag = EXPANSION_MISSION_FILE_TAG;
            document_.sections.debriefings.assign(EXPANSION_DEBRIEFINGS_SIZE, 0);
            document_.description.assign(EXPANSION_TEXT_SIZE, '\0');
        }
        addRecords(json, keys::FLIGHT_GROUPS, keys::FLIGHT_GROUP_COUNT, MAX_FLIGHT_GROUPS,
                   AddFlightGroup, "flight groups");
        addRecords(json, keys::RADIO_MESSAGES, keys::RADIO_MESSAGE_COUNT, MAX_RADIO_MESSAGES,
                   AddRadioMessage, "radio messages");

        std::vector<RecordPart> parts{{descriptionBytes(), DescriptionFields(descriptionSize())}};
        if (game == MissionGame::BalanceOfPower) {
            parts.push_back({document_.sections.debriefings, DebriefingFields()});
        }
        std::vector<std::string> others{keys::GAME,          keys::FLIGHT_GROUP_COUNT,
                                        keys::RADIO_MESSAGE_COUNT, keys::HEADER,
                                        keys::FLIGHT_GROUPS, keys::RADIO_MESSAGES,
                                        keys::GLOBAL_GOALS,  keys::TEAMS,
                                        keys::BRIEFINGS,     keys::TRAILING};
        if (game == MissionGame::XvT) {
            for (const FieldInfo& field : DebriefingFields()) {
                others.push_back(field.name);
                if (json.contains(field.name)) {
                    records_.error({{field.name}},
                                   "only a Balance of Power mission has this text; give \"" +
                                       std::string(keys::GAME) + "\": \"" +
                                       std::string(GameName(MissionGame::BalanceOfPower)) + "\"",
                                   true);
                }
            }
        }
        records_.read(json, {}, parts, others, "a mission");

        readHeader(json, game);
        readFlightGroups(json);
        readRadioMessages(json);
        readGlobalGoals(json);
        readTeams(json);
        readBriefings(json);
        if (const Json* trailing = member(json, keys::TRAILING)) {
            const std::optional<std::vector<std::uint8_t>> bytes = hex(*trailing);
            if (bytes) {
                document_.sections.trailing = *bytes;
            } else {
                records_.error({{keys::TRAILING}},
                               "expected hex digits, two for each byte after the description");
            }
        }
        records_.finish();
    }

  private:
    static const Json* member(const Json& object, const char* name) {
        const auto found = object.find(name);
        return found == object.end() ? nullptr : &*found;
    }

    static std::optional<std::vector<std::uint8_t>> hex(const Json& value) {
        if (!value.is_string()) {
            return std::nullopt;
        }
        return BytesFromHex(value.get_ref<const std::string&>());
    }

    std::size_t descriptionSize() const { return document_.description.size(); }
    std::span<std::uint8_t> descriptionBytes() {
        return {reinterpret_cast<std::uint8_t*>(document_.description.data()), descriptionSize()};
    }

    // The game the mission is for: as "game" names it, else as the header's file tag says, else
    // XvT, as a new mission is.
    MissionGame gameOf(const Json& json) {
        const std::string names[] = {std::string(GameName(MissionGame::XvT)),
                                     std::string(GameName(MissionGame::BalanceOfPower))};
        if (const Json* game = member(json, keys::GAME)) {
            if (game->is_string() && *game == names[1]) {
                return MissionGame::BalanceOfPower;
            }
            if (!game->is_string() || *game != names[0]) {
                records_.error({{keys::GAME}}, "expected \"" + names[0] + "\" or \"" + names[1] +
                                                   "\", not " + game->dump());
            }
            return MissionGame::XvT;
        }
        const Json* header = member(json, keys::HEADER);
        const Json* tag =
            header != nullptr && header->is_object() ? member(*header, "fileTag") : nullptr;
        return tag != nullptr && *tag == EXPANSION_MISSION_FILE_TAG ? MissionGame::BalanceOfPower
                                                                    : MissionGame::XvT;
    }

    // Adds a new record for each element of the array, as the Add buttons do.
    void addRecords(const Json& json, const char* key, const char* countKey, int most,
                    Outcome (*add)(MissionDocument&), const std::string& what) {
        const Json* records = member(json, key);
        std::size_t count = 0;
        if (records != nullptr) {
            if (!records->is_array() || records->size() > static_cast<std::size_t>(most)) {
                records_.error({{key}}, "expected an array of at most " + std::to_string(most) +
                                            " " + what);
            } else {
                count = records->size();
            }
        }
        for (std::size_t k = 0; k < count; ++k) {
            static_cast<void>(add(document_));
        }
        checkCount(member(json, countKey), {{countKey}}, count, key);
    }

    // A count given beside its records must be theirs.
    void checkCount(const Json* given, JsonPath path, std::size_t count, const char* key) {
        if (given != nullptr && *given != count) {
            records_.error(std::move(path), "expected " + std::to_string(count) + ", as " + key +
                                                " holds " + std::to_string(count) + ", not " +
                                                given->dump());
        }
    }

    void readHeader(const Json& json, MissionGame game) {
        MissionHeader& header = document_.sections.header;
        const std::uint8_t tag = header.fileTag;
        const Json* object = member(json, keys::HEADER);
        if (object == nullptr) {
            return;
        }
        const RecordPart part{RecordBytes(header), MissionHeaderFields()};
        records_.read(*object, {{keys::HEADER}}, {&part, 1}, {}, "the header");
        if (!object->is_object()) {
            return;
        }
        if (header.fileTag != tag) {
            records_.error({{keys::HEADER}, {"fileTag"}},
                           "expected " + std::to_string(tag) + ", the tag of a mission for " +
                               std::string(GameName(game)));
            header.fileTag = tag;
        }
        checkCount(member(*object, keys::FLIGHT_GROUP_COUNT),
                   {{keys::HEADER}, {keys::FLIGHT_GROUP_COUNT}},
                   static_cast<std::size_t>(document_.flightGroupCount), keys::FLIGHT_GROUPS);
        checkCount(member(*object, keys::RADIO_MESSAGE_COUNT),
                   {{keys::HEADER}, {keys::RADIO_MESSAGE_COUNT}},
                   static_cast<std::size_t>(document_.radioMessageCount), keys::RADIO_MESSAGES);
        header.flightGroupCount.set(static_cast<std::uint16_t>(document_.flightGroupCount));
        header.radioMessageCount.set(static_cast<std::uint16_t>(document_.radioMessageCount));
    }

    // The elements of an array member, of at most most; a larger or other value is an error.
    const Json::array_t* array(const Json& json, const char* key,
                                       std::size_t most, const std::string& what) {
        const Json* value = member(json, key);
        if (value == nullptr) {
            return nullptr;
        }
        if (!value->is_array() || value->size() > most) {
            records_.error({{key}},
                           "expected an array of at most " + std::to_string(most) + " " + what);
            return nullptr;
        }
        return &value->get_ref<const Json::array_t&>();
    }

    void readFlightGroups(const Json& json) {
        const auto* groups = array(json, keys::FLIGHT_GROUPS, MAX_FLIGHT_GROUPS, "flight groups");
        const std::string others[] = {keys::GOAL_TEXTS};
        for (std::size_t k = 0; groups != nullptr && k < groups->size(); ++k) {
            const Json& group = (*groups)[k];
            const JsonPath path = Element({{keys::FLIGHT_GROUPS}}, static_cast<int>(k));
            const RecordPart part{RecordBytes(document_.flightGroups[k]), FlightGroupFields()};
            records_.read(group, path, {&part, 1}, others, "a flight group");
            const Json* texts = group.is_object() ? member(group, keys::GOAL_TEXTS)
                                                          : nullptr;
            if (texts != nullptr) {
                const RecordPart textPart{document_.flightGroupGoalStrings[k],
                                          FlightGroupGoalTextFields()};
                records_.read(*texts, Member(path, keys::GOAL_TEXTS), {&textPart, 1}, {},
                              "a flight group's goal texts");
            }
        }
    }

    void readRadioMessages(const Json& json) {
        const auto* messages =
            array(json, keys::RADIO_MESSAGES, MAX_RADIO_MESSAGES, "radio messages");
        for (std::size_t k = 0; messages != nullptr && k < messages->size(); ++k) {
            const RecordPart part{RecordBytes(document_.radioMessages[k]), RadioMessageFields()};
            records_.read((*messages)[k], Element({{keys::RADIO_MESSAGES}}, static_cast<int>(k)),
                          {&part, 1}, {}, "a radio message");
        }
    }

    void readGlobalGoals(const Json& json) {
        MissionSections& sections = document_.sections;
        const auto* teams = array(json, keys::GLOBAL_GOALS, GLOBAL_BLOCK_COUNT, "teams' goals");
        const std::string others[] = {keys::GOAL_COUNT, keys::GOALS};
        for (std::size_t k = 0; teams != nullptr && k < teams->size(); ++k) {
            const int team = static_cast<int>(k);
            const Json& goals = (*teams)[k];
            const JsonPath path = Element({{keys::GLOBAL_GOALS}}, team);
            const std::span<std::uint8_t> unplayed(
                GlobalGoalTextBytes(sections, team, GLOBAL_GOALS_PLAYED).data(),
                UnplayedGoalTextFields().front().size);
            const RecordPart part{unplayed, UnplayedGoalTextFields()};
            records_.read(goals, path, {&part, 1}, others, "a team's goals");
            if (!goals.is_object()) {
                continue;
            }
            if (const Json* count = member(goals, keys::GOAL_COUNT)) {
                if (count->is_number_integer() && *count >= 0 && *count <= UINT16_MAX) {
                    WriteLeUint16(sections.globalBlocks.data() + k * GLOBAL_BLOCK_SIZE,
                                  count->get<std::uint16_t>());
                } else {
                    records_.error(Member(path, keys::GOAL_COUNT),
                                   "expected a whole number 0 to 65535, not " + count->dump());
                }
            }
            const auto* played =
                array(goals, keys::GOALS, GLOBAL_GOALS_PLAYED, "goals: primary, prevent, bonus");
            for (std::size_t g = 0; played != nullptr && g < played->size(); ++g) {
                const int goal = static_cast<int>(g);
                const RecordPart goalParts[] = {
                    {GlobalGoalBytes(sections, team, goal), GlobalGoalFields()},
                    {GlobalGoalTextBytes(sections, team, goal), GlobalGoalTextFields()}};
                records_.read((*played)[g], Element(Member(path, keys::GOALS), goal), goalParts,
                              {}, "a global goal");
            }
        }
    }

    void readTeams(const Json& json) {
        const auto* teams = array(json, keys::TEAMS, TEAM_BLOCK_COUNT, "teams");
        for (std::size_t k = 0; teams != nullptr && k < teams->size(); ++k) {
            const int team = static_cast<int>(k);
            const RecordPart part{TeamBytes(document_.sections, team), TeamFields()};
            records_.read((*teams)[k], Element({{keys::TEAMS}}, team), {&part, 1}, {}, "a team");
        }
    }

    void readBriefings(const Json& json) {
        const auto* briefings = array(json, keys::BRIEFINGS, BRIEFING_COUNT, "briefings");
        for (std::size_t k = 0; briefings != nullptr && k < briefings->size(); ++k) {
            const JsonPath path = Element({{keys::BRIEFINGS}}, static_cast<int>(k));
            std::optional<std::vector<std::uint8_t>> bytes = hex((*briefings)[k]);
            if (!bytes) {
                records_.error(path, "expected a briefing's bytes as hex digits, two for each");
                continue;
            }
            const std::optional<std::size_t> length = BriefingLength(*bytes);
            if (length != bytes->size()) {
                records_.error(path,
                               "expected one whole briefing: " +
                                   std::to_string(BRIEFING_FIXED_SIZE) +
                                   " bytes, then 32 tags and 32 strings, each a 16-bit length "
                                   "and its characters; these " +
                                   std::to_string(bytes->size()) + " bytes " +
                                   (length ? "hold a briefing of " + std::to_string(*length) +
                                                 " bytes and more after it"
                                           : "end inside one"));
                continue;
            }
            document_.sections.briefings[k] = std::move(*bytes);
        }
    }

    MissionDocument& document_;
    RecordFromJson records_;
};

} // namespace

JsonProblems ReadMissionJson(const Json& json, MissionDocument& document) {
    JsonProblems problems;
    MissionReader(document, problems).read(json);
    return problems;
}

} // namespace sortiecraft
