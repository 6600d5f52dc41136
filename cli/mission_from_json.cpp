/*
 * Turns a mission's JSON text into a MissionDocument, gathering problems as it goes so that one
 * run can report many. ReadMissionJson parses the text and hands the root to a MissionReader,
 * which resets the document, settles the game, adds a new record for each flight group and radio
 * message, and only then fills the parts one after another. Field tables and byte spans are paired
 * as RecordParts, through which the shared RecordFromJson reads the values into the document. The
 * order matters: the game sets the sizes of the texts, and the added records set the counts the
 * header is checked against.
 */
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

namespace keys = json_keys;

// Fills one document from one JSON tree. It keeps a reference to the document, and read holds
// pointers into the tree while it works, so both must outlive the call.
class MissionReader {
  public:
    MissionReader(MissionDocument& document, JsonProblems& problems)
        : document_(document), records_(document, problems) {}

    // A root that is no object is reported before the reset, so the document then keeps what it
    // held.
    void read(const JsonValue& json) {
        if (!json.isObject()) {
            records_.error(json.offset, {}, "expected an object: a mission, not " + Quoted(json));
            return;
        }
        ResetMission(document_);
        const MissionGame game = gameOf(json);
        // A reset leaves an XvT mission, so only the expansion needs its tag and text sizes set
        // here. This must come before the spans over the description and debriefings are taken,
        // since assign may move their storage.
        if (game == MissionGame::BalanceOfPower) {
            document_.sections.header.fileTag = EXPANSION_MISSION_FILE_TAG;
            document_.sections.debriefings.assign(EXPANSION_DEBRIEFINGS_SIZE, 0);
            document_.description.assign(EXPANSION_TEXT_SIZE, '\0');
        }
        // Both arrays get their records added before any field is read, so the later steps can
        // reach a record by its index and the header's counts have something to be checked
        // against. A null result means the array was absent or refused.
        const auto* groups = addRecords(json, keys::FLIGHT_GROUPS, keys::FLIGHT_GROUP_COUNT,
                                        MAX_FLIGHT_GROUPS, AddFlightGroup, "flight groups");
        const auto* messages = addRecords(json, keys::RADIO_MESSAGES, keys::RADIO_MESSAGE_COUNT,
                                          MAX_RADIO_MESSAGES, AddRadioMessage, "radio messages");

        std::vector<RecordPart> parts{{descriptionBytes(), DescriptionFields(descriptionSize())}};
        if (game == MissionGame::BalanceOfPower) {
            parts.push_back({document_.sections.debriefings, DebriefingFields()});
        }
        // Keys that belong at the top level but are no fields of the parts above: this reader
        // handles them itself, apart from the schema's name, which has no effect on the mission.
        std::vector<std::string> others{keys::SCHEMA,
                                        keys::GAME,
                                        keys::FLIGHT_GROUP_COUNT,
                                        keys::RADIO_MESSAGE_COUNT,
                                        keys::HEADER,
                                        keys::FLIGHT_GROUPS,
                                        keys::RADIO_MESSAGES,
                                        keys::GLOBAL_GOALS,
                                        keys::TEAMS,
                                        keys::BRIEFINGS,
                                        keys::TRAILING};
        // An XvT mission has no debriefings, so their names get an error of their own that tells
        // how to ask for the expansion. The members are walked to reach nameOffset, which places
        // the error at the key and not at its value.
        if (game == MissionGame::XvT) {
            for (const FieldInfo& field : DebriefingFields()) {
                others.push_back(field.name);
                for (const JsonMember& member : json.members) {
                    if (member.name == field.name) {
                        records_.error(member.nameOffset, {{field.name}},
                                       "only a Balance of Power mission has this text; give \"" +
                                           std::string(keys::GAME) + "\": \"" +
                                           std::string(GameName(MissionGame::BalanceOfPower)) +
                                           "\"");
                    }
                }
            }
        }
        records_.read(json, {}, parts, others, "a mission");

        readHeader(json, game);
        readFlightGroups(groups);
        readRadioMessages(messages);
        readGlobalGoals(json);
        readTeams(json);
        readBriefings(json);
        if (const JsonValue* trailing = json.find(keys::TRAILING)) {
            const std::optional<std::vector<std::uint8_t>> bytes = hex(*trailing);
            if (bytes) {
                document_.sections.trailing = *bytes;
            } else {
                records_.error(trailing->offset, {{keys::TRAILING}},
                               "expected hex digits, two for each byte after the description, "
                               "not " +
                                   Quoted(*trailing));
            }
        }
        records_.finish();
    }

  private:
    // Gives nothing both for a value that is no string and for a string BytesFromHex refuses, so
    // callers need one test for either.
    static std::optional<std::vector<std::uint8_t>> hex(const JsonValue& value) {
        if (!value.isString()) {
            return std::nullopt;
        }
        return BytesFromHex(value.string);
    }

    std::size_t descriptionSize() const { return document_.description.size(); }
    std::span<std::uint8_t> descriptionBytes() {
        return {reinterpret_cast<std::uint8_t*>(document_.description.data()), descriptionSize()};
    }

    // The game the mission is for: as "game" names it, else as the header's file tag says, else
    // XvT, as a new mission is.
    MissionGame gameOf(const JsonValue& json) {
        const std::string_view names[] = {GameName(MissionGame::XvT),
                                          GameName(MissionGame::BalanceOfPower)};
        if (const JsonValue* game = json.find(keys::GAME)) {
            // A bad value is reported and then treated as XvT, so the rest of the mission is still
            // read. When "game" is present the header's tag has no say here; readHeader reports it
            // if the two disagree.
            if (game->isString() && game->string == names[1]) {
                return MissionGame::BalanceOfPower;
            }
            if (!game->isString() || game->string != names[0]) {
                records_.error(game->offset, {{keys::GAME}},
                               "expected \"" + std::string(names[0]) + "\" or \"" +
                                   std::string(names[1]) + "\", not " + Quoted(*game));
            }
            return MissionGame::XvT;
        }
        const JsonValue* header = json.find(keys::HEADER);
        const JsonValue* tag = header != nullptr ? header->find("fileTag") : nullptr;
        // An empty optional never equals the tag, so a fileTag that holds no integer falls to XvT.
        return tag != nullptr && tag->integer == EXPANSION_MISSION_FILE_TAG
                   ? MissionGame::BalanceOfPower
                   : MissionGame::XvT;
    }

    // Adds a new record for each element of the array, as the Add buttons do, and gives the
    // array.
    const std::vector<JsonValue>* addRecords(const JsonValue& json, const char* key,
                                             const char* countKey, int most,
                                             Outcome (*add)(MissionDocument&),
                                             const std::string& what) {
        const auto* records = array(json, key, static_cast<std::size_t>(most), what);
        const std::size_t count = records != nullptr ? records->size() : 0;
        for (std::size_t k = 0; k < count; ++k) {
            static_cast<void>(add(document_));
        }
        // The count is compared with the elements taken, so a refused array counts as 0. With two
        // flight groups and a flightGroupCount of 3, the message expects 2, as flightGroups holds
        // 2.
        checkCount(json.find(countKey), {{countKey}}, count, key);
        return records;
    }

    // A count given beside its records must be theirs.
    void checkCount(const JsonValue* given, const JsonPath& path, std::size_t count,
                    const char* key) {
        // An absent count is fine. A value with no integer compares unequal to any count, so a
        // string is reported as well.
        if (given != nullptr && given->integer != static_cast<long long>(count)) {
            records_.error(given->offset, path,
                           "expected " + std::to_string(count) + ", as " + key + " holds " +
                               std::to_string(count) + ", not " + Quoted(*given));
        }
    }

    void readHeader(const JsonValue& json, MissionGame game) {
        MissionHeader& header = document_.sections.header;
        // The tag that goes with the game is kept aside, since the read below may overwrite it
        // with the JSON's.
        const std::uint8_t tag = header.fileTag;
        const JsonValue* object = json.find(keys::HEADER);
        if (object == nullptr) {
            return;
        }
        const RecordPart part{RecordBytes(header), MissionHeaderFields()};
        records_.read(*object, {{keys::HEADER}}, {&part, 1}, {}, "the header");
        if (!object->isObject()) {
            return;
        }
        // The tag can differ only if the object gave one, which is why the result of find is used
        // without a test. With no "game", the expansion's tag has already chosen the expansion and
        // passes, while a tag of neither game ends here as an error against XvT's. The game's own
        // tag is then put back.
        if (header.fileTag != tag) {
            records_.error(object->find("fileTag")->offset, {{keys::HEADER}, {"fileTag"}},
                           "expected " + std::to_string(tag) + ", the tag of a mission for " +
                               std::string(GameName(game)));
            header.fileTag = tag;
        }
        checkCount(object->find(keys::FLIGHT_GROUP_COUNT),
                   {{keys::HEADER}, {keys::FLIGHT_GROUP_COUNT}},
                   static_cast<std::size_t>(document_.flightGroupCount), keys::FLIGHT_GROUPS);
        checkCount(object->find(keys::RADIO_MESSAGE_COUNT),
                   {{keys::HEADER}, {keys::RADIO_MESSAGE_COUNT}},
                   static_cast<std::size_t>(document_.radioMessageCount), keys::RADIO_MESSAGES);
        // The document's own counts win over whatever the JSON wrote into the header, so header
        // and records agree even after an error.
        header.flightGroupCount.set(static_cast<std::uint16_t>(document_.flightGroupCount));
        header.radioMessageCount.set(static_cast<std::uint16_t>(document_.radioMessageCount));
    }

    // The elements of an array member, of at most most; a larger or other value is an error.
    const std::vector<JsonValue>* array(const JsonValue& json, const char* key, std::size_t most,
                                        const std::string& what) {
        const JsonValue* value = json.find(key);
        if (value == nullptr) {
            return nullptr;
        }
        // One element too many refuses the whole array and not just the excess, so a caller gets
        // either all the elements or null.
        if (!value->isArray() || value->elements.size() > most) {
            records_.error(value->offset, {{key}},
                           "expected an array of at most " + std::to_string(most) + " " + what +
                               (value->isArray() ? ", not " + std::to_string(value->elements.size())
                                                 : ", not " + Quoted(*value)));
            return nullptr;
        }
        return &value->elements;
    }

    void readFlightGroups(const std::vector<JsonValue>* groups) {
        const std::string others[] = {keys::GOAL_TEXTS};
        for (std::size_t k = 0; groups != nullptr && k < groups->size(); ++k) {
            const JsonValue& group = (*groups)[k];
            const JsonPath path = Element({{keys::FLIGHT_GROUPS}}, static_cast<int>(k));
            // Record k exists because addRecords made one for each element. The goal texts are
            // kept apart from it, so their nested object is read through a second part at the same
            // index.
            const RecordPart part{RecordBytes(document_.flightGroups[k]), FlightGroupFields()};
            records_.read(group, path, {&part, 1}, others, "a flight group");
            const JsonValue* texts = group.find(keys::GOAL_TEXTS);
            if (texts != nullptr) {
                const RecordPart textPart{document_.flightGroupGoalStrings[k],
                                          FlightGroupGoalTextFields()};
                records_.read(*texts, Member(path, keys::GOAL_TEXTS), {&textPart, 1}, {},
                              "a flight group's goal texts");
            }
        }
    }

    void readRadioMessages(const std::vector<JsonValue>* messages) {
        for (std::size_t k = 0; messages != nullptr && k < messages->size(); ++k) {
            const RecordPart part{RecordBytes(document_.radioMessages[k]), RadioMessageFields()};
            records_.read((*messages)[k], Element({{keys::RADIO_MESSAGES}}, static_cast<int>(k)),
                          {&part, 1}, {}, "a radio message");
        }
    }

    void readGlobalGoals(const JsonValue& json) {
        MissionSections& sections = document_.sections;
        const auto* teams = array(json, keys::GLOBAL_GOALS, GLOBAL_BLOCK_COUNT, "teams' goals");
        const std::string others[] = {keys::GOAL_COUNT, keys::GOALS};
        for (std::size_t k = 0; teams != nullptr && k < teams->size(); ++k) {
            const int team = static_cast<int>(k);
            const JsonValue& goals = (*teams)[k];
            const JsonPath path = Element({{keys::GLOBAL_GOALS}}, team);
            // The texts of the goals past the played ones follow those in one run, so a single
            // span that starts at the first unplayed goal and is as long as the table's one field
            // covers them all.
            const std::span<std::uint8_t> unplayed(
                GlobalGoalTextBytes(sections, team, GLOBAL_GOALS_PLAYED).data(),
                UnplayedGoalTextFields().front().size);
            const RecordPart part{unplayed, UnplayedGoalTextFields()};
            records_.read(goals, path, {&part, 1}, others, "a team's goals");
            if (const JsonValue* count = goals.find(keys::GOAL_COUNT)) {
                // The first test asks whether there is an integer, so 0 is accepted. The value
                // goes as a 16-bit little-endian number to the start of team k's block, at byte k
                // * GLOBAL_BLOCK_SIZE, and is not compared with the number of goals given.
                if (count->integer && *count->integer >= 0 && *count->integer <= UINT16_MAX) {
                    WriteLeUint16(sections.globalBlocks.data() + k * GLOBAL_BLOCK_SIZE,
                                  static_cast<std::uint16_t>(*count->integer));
                } else {
                    records_.error(count->offset, Member(path, keys::GOAL_COUNT),
                                   "expected a whole number 0 to 65535, not " + Quoted(*count));
                }
            }
            const auto* played =
                array(goals, keys::GOALS, GLOBAL_GOALS_PLAYED, "goals: primary, prevent, bonus");
            for (std::size_t g = 0; played != nullptr && g < played->size(); ++g) {
                const int goal = static_cast<int>(g);
                // One JSON object fills two places: the goal's record and its texts.
                const RecordPart goalParts[] = {
                    {GlobalGoalBytes(sections, team, goal), GlobalGoalFields()},
                    {GlobalGoalTextBytes(sections, team, goal), GlobalGoalTextFields()}};
                records_.read((*played)[g], Element(Member(path, keys::GOALS), goal), goalParts, {},
                              "a global goal");
            }
        }
    }

    void readTeams(const JsonValue& json) {
        const auto* teams = array(json, keys::TEAMS, TEAM_BLOCK_COUNT, "teams");
        for (std::size_t k = 0; teams != nullptr && k < teams->size(); ++k) {
            const int team = static_cast<int>(k);
            const RecordPart part{TeamBytes(document_.sections, team), TeamFields()};
            records_.read((*teams)[k], Element({{keys::TEAMS}}, team), {&part, 1}, {}, "a team");
        }
    }

    void readBriefings(const JsonValue& json) {
        const auto* briefings = array(json, keys::BRIEFINGS, BRIEFING_COUNT, "briefings");
        for (std::size_t k = 0; briefings != nullptr && k < briefings->size(); ++k) {
            const JsonPath path = Element({{keys::BRIEFINGS}}, static_cast<int>(k));
            const JsonValue& briefing = (*briefings)[k];
            std::optional<std::vector<std::uint8_t>> bytes = hex(briefing);
            if (!bytes) {
                records_.error(briefing.offset, path,
                               "expected a briefing's bytes as hex digits, two for each");
                continue;
            }
            // The bytes must be exactly one briefing. BriefingLength gives the length of the one
            // they begin with, or nothing when they end too early, and either an empty result or a
            // smaller length differs from the size. If 1000 bytes begin with a briefing of 990,
            // the error says so and the reset's briefing stays.
            const std::optional<std::size_t> length = BriefingLength(*bytes);
            if (length != bytes->size()) {
                records_.error(
                    briefing.offset, path,
                    "expected one whole briefing: " + std::to_string(BRIEFING_FIXED_SIZE) +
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

JsonProblems ReadMissionJson(std::string_view text, MissionDocument& document) {
    const JsonText json(text);
    // A text that does not parse gives this one problem and leaves the document untouched.
    if (!json.ok()) {
        return {{json.errorOffset(), {}, json.errorMessage(), false}};
    }
    JsonProblems problems;
    MissionReader(document, problems).read(json.root());
    return problems;
}

} // namespace sortiecraft
