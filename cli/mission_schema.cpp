/*
 * Builds the JSON Schema for a mission's JSON from the same field tables the build reads with, so
 * a changed table changes both. MissionSchema has AddRecords turn each record's table into a
 * closed object, lists the top-level keys, and lets GameRules add what depends on the game. Along
 * the way FieldProperties asks Definitions for the choice lists and hex lengths it meets; these
 * are stored on first use and referred to by name. The definitions must therefore be written out
 * last, when the other steps have asked for what they need.
 */
#include "cli/mission_schema.hpp"

#include "cli/choice_text.hpp"
#include "cli/mission_json_fields.hpp"
#include "cli/mission_json_keys.hpp"
#include "cli/record_from_json.hpp"
#include "cli/text_encoding.hpp"
#include "common/windows_1252.hpp"
#include "lists/choice_lists.hpp"
#include "model/field_table.hpp"
#include "model/global_goal_record.hpp"
#include "model/mission_document.hpp"
#include "model/mission_header.hpp"
#include "model/mission_sections.hpp"

#include <algorithm>
#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace sortiecraft {

namespace {

using nlohmann::ordered_json;

// The schema keyword, not the mission's description.
constexpr const char* ABOUT = "description";
// The names of the shapes the records share.
constexpr const char* BYTE = "byte";
constexpr const char* CHOICE_WITH_VALUE = "choiceWithValue";
constexpr const char* MISSION_TEXT = "missionText";
constexpr const char* HEX_BYTES = "hexBytes";

ordered_json Ref(const std::string& definition) {
    return {{"$ref", "#/$defs/" + definition}};
}

// The schema with its description first, where a reader of the file looks for it.
ordered_json Described(const std::string& description, const ordered_json& schema) {
    ordered_json described = {{ABOUT, description}};
    // update replaces keys already there, so a schema with a description of its own would win over
    // the one given here.
    described.update(schema);
    return described;
}

// Closing the object makes an editor flag a misspelt key, so every key the build takes must be in
// properties.
ordered_json ClosedObject(const std::string& description, ordered_json properties) {
    return {{ABOUT, description},
            {"type", "object"},
            {"properties", std::move(properties)},
            {"additionalProperties", false}};
}

ordered_json ArrayOf(const std::string& description, ordered_json items, std::size_t maxItems) {
    return {{ABOUT, description},
            {"type", "array"},
            {"items", std::move(items)},
            {"maxItems", maxItems}};
}

ordered_json WholeNumber(long long lowest, long long highest) {
    return {{"type", "integer"}, {"minimum", lowest}, {"maximum", highest}};
}

// The characters a mission's texts hold: U+0000 to U+00FF as the bytes of their numbers, and the
// other characters of Windows-1252 as their bytes there.
std::string MissionTextPattern() {
    std::string pattern = "^[\\u0000-\\u00ff";
    // Only characters above U+00FF need adding, as the range already covers the rest: byte 0x80 is
    // U+20AC and adds its escape, while 0xE9 is U+00E9 and adds nothing. An escape is six
    // characters and a terminator, which fits the eight of the buffer.
    for (int byte = 0x80; byte <= 0xFF; ++byte) {
        const char16_t character = CharacterOf1252(static_cast<unsigned char>(byte));
        if (character > 0xFF) {
            char escape[8];
            std::snprintf(escape, sizeof escape, "\\u%04x", static_cast<unsigned>(character));
            pattern += escape;
        }
    }
    return pattern + "]*$";
}

// The name of the definition of a choice field's rows: its list's.
std::string ChoiceName(const FieldInfo& field) {
    // Fields on the same list get the same name and so share one definition. The last branch takes
    // every remaining list, so a further list made from the mission needs a branch of its own
    // here.
    if (const ChoiceList* list = FixedChoiceList(field.list)) {
        return std::string(list->name);
    }
    return field.list == ValueList::FlightGroup ? "FlightGroupList"
           : field.list == ValueList::Target    ? "TargetList"
                                                : "PlainTargetList";
}

// The definitions the records refer to, each added once, when a field first needs it.
class Definitions {
  public:
    // A string of exactly size bytes as hex digits.
    ordered_json hex(std::size_t size) {
        const std::string name = "hex" + std::to_string(size);
        // try_emplace keeps an entry already there, so fields of equal size share it: 20 bytes
        // give hex20 with a pattern of exactly 40 digits. Keyed by the number, the map runs in
        // numeric order, with hex16 before hex128.
        hex_.try_emplace(
            size, name,
            Described(std::to_string(size) + " bytes as " + std::to_string(2 * size) +
                          " hex digits.",
                      {{"type", "string"},
                       {"pattern", "^[0-9A-Fa-f]{" + std::to_string(2 * size) + "}$"}}));
        return Ref(name);
    }

    // A byte choosing a row of the field's list: its value, the dump's object with the value, a
    // row's text, or the object with the text alone. A text must name one row: a fixed list's
    // text is one of its rows that no other row repeats; the rows of the lists that come from
    // the mission are not known here.
    ordered_json choice(const FieldInfo& field) {
        const std::string name = ChoiceName(field);
        // The first field to use a list defines it for the others, so nothing in the definition
        // may depend on that field beyond its list.
        if (choices_.contains(name)) {
            return Ref(name);
        }
        ordered_json text = {{"type", "string"}};
        std::string about = "A row of " + name;
        // The schema knows no mission, so here any string passes, whereas a fixed list's text must
        // be one of the rows listed.
        if (RowsComeFromMission(field)) {
            about += ", whose texts come from the mission";
        } else {
            text = {{"enum", rowTexts(field)}};
        }
        // The reference points at the third entry of this definition's own anyOf, counted from 0,
        // so a long list of rows is written only once. The order of the four entries below must
        // keep the row's text at index 2.
        const ordered_json textAlone = {
            {"type", "object"},
            {"properties", {{json_keys::CHOICE_TEXT, {{"$ref", "#/$defs/" + name + "/anyOf/2"}}}}},
            {"required", ordered_json::array({json_keys::CHOICE_TEXT})},
            {"additionalProperties", false}};
        choices_.emplace(name, Described(about + ": its value, the dump's {\"value\", \"text\"}, a "
                                                 "row's text, or {\"text\"} alone.",
                                         {{"anyOf",
                                           {Ref(BYTE), Ref(CHOICE_WITH_VALUE),
                                            Described("A row's text.", text), textAlone}}}));
        return Ref(name);
    }

    void addRecord(const std::string& name, ordered_json schema) {
        records_[name] = std::move(schema);
    }

    // The records first, then the shapes they share, then the choice lists and the hex lengths.
    ordered_json all() const {
        // ordered_json keeps keys in the order they are added, which gives the output its order.
        // All names share the one $defs object, so a record named like a shape or a list would be
        // overwritten.
        ordered_json all = records_;
        all[BYTE] = Described("A byte's value.", WholeNumber(0, 255));
        all[CHOICE_WITH_VALUE] = Described(
            "A choice as the dump writes it: the stored byte, and the text of the row it selects "
            "(null when none does), which is only compared with the value's row.",
            {{"type", "object"},
             {"properties",
              {{json_keys::CHOICE_VALUE, Ref(BYTE)},
               {json_keys::CHOICE_TEXT, {{"type", {"string", "null"}}}}}},
             {"required", ordered_json::array({json_keys::CHOICE_VALUE})},
             {"additionalProperties", false}});
        all[MISSION_TEXT] = Described(
            "A text of the characters a mission holds: those of Windows-1252, and U+0000 to "
            "U+00FF.",
            {{"type", "string"}, {"pattern", MissionTextPattern()}});
        // Pairing the digits refuses an odd count, which no run of bytes can give; no digits at
        // all is allowed.
        all[HEX_BYTES] = Described("Bytes as hex digits, two for each.",
                                   {{"type", "string"}, {"pattern", "^([0-9A-Fa-f]{2})*$"}});
        for (const auto& [name, schema] : choices_) {
            all[name] = schema;
        }
        for (const auto& [size, definition] : hex_) {
            all[definition.first] = definition.second;
        }
        return all;
    }

  private:
    // The rows of a fixed list that a text names alone, in value order, as the build looks them
    // up; those lists take nothing from the mission, so a new one serves.
    std::vector<std::string> rowTexts(const FieldInfo& field) {
        // Made on first need and kept for the lists that follow.
        if (!document_) {
            document_ = std::make_unique<MissionDocument>();
        }
        const std::vector<std::string> rows = ChoiceRowsOf(*document_, {}, field, {}).all;
        std::vector<std::string> texts;
        for (const std::string& row : rows) {
            // A text found twice cannot tell its rows apart, so neither copy is offered: rows A,
            // B, B, C leave A and C. The rows are Latin-1 while JSON is UTF-8, hence the
            // conversion.
            if (std::count(rows.begin(), rows.end(), row) == 1) {
                texts.push_back(Latin1ToUtf8(row));
            }
        }
        return texts;
    }

    ordered_json records_ = ordered_json::object();
    std::map<std::string, ordered_json> choices_;
    std::map<std::size_t, std::pair<std::string, ordered_json>> hex_;
    std::unique_ptr<MissionDocument> document_;
};

ordered_json NumberSchema(const FieldInfo& field) {
    long long lowest = 0;
    long long highest = 255;
    if (field.kind == FieldKind::Number8) {
        lowest = -128;
        highest = 127;
    } else if (field.kind == FieldKind::Number16) {
        lowest = -32768;
        highest = 32767;
    }
    // The JSON holds the stored number times the scale. With a scale of 5, a Number8 takes -640 to
    // 635 in steps of 5, so each value divides back into a byte.
    ordered_json schema = WholeNumber(lowest * field.scale, highest * field.scale);
    if (field.scale != 1) {
        schema["multipleOf"] = field.scale;
    }
    return schema;
}

// What the build takes for each field of a table, and for each text field NAME also "NAME@raw",
// all the field's bytes.
ordered_json FieldProperties(Definitions& definitions, const std::vector<FieldInfo>& fields) {
    ordered_json properties = ordered_json::object();
    for (const FieldInfo& field : fields) {
        const std::string expected = ExpectedValue(field);
        switch (field.kind) {
        case FieldKind::Number8:
        case FieldKind::Unsigned8:
        case FieldKind::Number16:
            properties[field.name] = Described(expected, NumberSchema(field));
            break;
        case FieldKind::Choice:
            properties[field.name] = Described(expected, definitions.choice(field));
            break;
        case FieldKind::Text: {
            ordered_json text =
                Described(expected + ", in a field of " + std::to_string(field.size) + " bytes",
                          Ref(MISSION_TEXT));
            // Each character a mission holds is stored as one byte, and maxLength counts
            // characters, so the field's room in bytes serves as it is. The limit stands beside
            // $ref, and the 2020-12 draft named below applies both.
            text["maxLength"] = TextRoom(field);
            properties[field.name] = std::move(text);
            // The raw form must fill the field: one of 64 bytes takes exactly 128 digits.
            properties[field.name + json_keys::RAW_SUFFIX] = Described(
                "all the field's " + std::to_string(field.size) + " bytes as " +
                    std::to_string(2 * field.size) + " hex digits, the text and what follows it",
                definitions.hex(field.size));
            break;
        }
        case FieldKind::Reserved:
            properties[field.name] = Described(expected, definitions.hex(field.size));
            break;
        }
    }
    return properties;
}

void AddRecords(Definitions& definitions) {
    definitions.addRecord(
        "header",
        ClosedObject("The mission's header. Its flight group and radio message counts, when "
                     "given, must be the lengths of flightGroups and radioMessages.",
                     FieldProperties(definitions, MissionHeaderFields())));
    ordered_json flightGroup = FieldProperties(definitions, FlightGroupFields());
    // A reference by name may come before its definition, which is added just below.
    flightGroup[json_keys::GOAL_TEXTS] = Ref("flightGroupGoalTexts");
    definitions.addRecord("flightGroup", ClosedObject("A flight group.", std::move(flightGroup)));
    definitions.addRecord("flightGroupGoalTexts",
                          ClosedObject("A flight group's goal texts.",
                                       FieldProperties(definitions, FlightGroupGoalTextFields())));
    definitions.addRecord(
        "radioMessage",
        ClosedObject("A radio message.", FieldProperties(definitions, RadioMessageFields())));
    ordered_json goal = FieldProperties(definitions, GlobalGoalFields());
    // The build reads a goal's record and its texts from one object, so their properties are
    // merged; a name in both tables would keep only the texts' schema.
    goal.update(FieldProperties(definitions, GlobalGoalTextFields()));
    definitions.addRecord(
        "globalGoal",
        ClosedObject("One of a team's global goals, with its texts.", std::move(goal)));
    ordered_json teamGoals = {
        {json_keys::GOAL_COUNT,
         Described("The count of goals the team's block says it holds.", WholeNumber(0, 65535))},
        {json_keys::GOALS,
         ArrayOf("The goals the game plays: primary, prevent, bonus.", Ref("globalGoal"),
                 static_cast<std::size_t>(GLOBAL_GOALS_PLAYED))}};
    // The texts of the unplayed goals are one hex field beside the goals, not further elements of
    // that array.
    teamGoals.update(FieldProperties(definitions, UnplayedGoalTextFields()));
    definitions.addRecord("teamGoals",
                          ClosedObject("A team's global goals.", std::move(teamGoals)));
    definitions.addRecord("team",
                          ClosedObject("A team.", FieldProperties(definitions, TeamFields())));
}

ordered_json Count(const std::string& array, int maximum) {
    // A schema cannot compare a number with an array's length, so that rule is only told here and
    // the build checks it.
    return Described("The count of " + array + "; when given, it must be the length of " + array +
                         ".",
                     WholeNumber(0, maximum));
}

// The game is the one "game" names, else the one the header's file tag says. Its tag is the
// header's, and its description field as wide as the game has it; the expansion's missions alone
// hold the debriefings.
ordered_json GameRules(Definitions& definitions) {
    // What one game allows. Neither property is required, so a mission without a header or a
    // description still passes.
    const auto game = [&definitions](std::uint8_t tag, std::size_t descriptionSize) {
        ordered_json properties = {
            {json_keys::HEADER, {{"properties", {{"fileTag", {{"const", tag}}}}}}}};
        properties.update(FieldProperties(definitions, DescriptionFields(descriptionSize)));
        return properties;
    };
    ordered_json xvt = game(MISSION_FILE_TAG, DESCRIPTION_SIZE);
    for (const FieldInfo& field : DebriefingFields()) {
        // As a schema, false refuses every value, so the key may not appear at all, neither as
        // text nor as raw bytes.
        xvt[field.name] = false;
        xvt[field.name + json_keys::RAW_SUFFIX] = false;
    }
    // properties alone passes when the key is absent, so required is needed: without it an empty
    // mission would match and be taken for Balance of Power.
    const ordered_json gameNamed = {
        {"properties", {{json_keys::GAME, {{"const", GameName(MissionGame::BalanceOfPower)}}}}},
        {"required", ordered_json::array({json_keys::GAME})}};
    // The tag decides only when "game" is absent, as in the build's gameOf. A mission with neither
    // a game nor a header meets neither condition and falls to else, which is XvT.
    const ordered_json tagSays = {
        {"not", {{"required", ordered_json::array({json_keys::GAME})}}},
        {"properties",
         {{json_keys::HEADER,
           {{"properties", {{"fileTag", {{"const", EXPANSION_MISSION_FILE_TAG}}}}},
            {"required", ordered_json::array({"fileTag"})}}}}},
        {"required", ordered_json::array({json_keys::HEADER})}};
    return {{"if", {{"anyOf", {gameNamed, tagSays}}}},
            {"then", {{"properties", game(EXPANSION_MISSION_FILE_TAG, EXPANSION_TEXT_SIZE)}}},
            {"else", {{"properties", std::move(xvt)}}}};
}

} // namespace

ordered_json MissionSchema() {
    Definitions definitions;
    AddRecords(definitions);

    // Even an empty tag or string stores its 16-bit length, so each adds at least two bytes. The
    // schema can hold a briefing only to this least size; whether the lengths inside fit the bytes
    // is for the build to check.
    const std::size_t shortestBriefing =
        BRIEFING_FIXED_SIZE + BRIEFING_ENTRY_COUNT * sizeof(std::uint16_t);
    ordered_json properties = {
        {json_keys::SCHEMA,
         Described("The schema an editor of JSON checks the file against; the build passes over "
                   "it.",
                   {{"type", "string"}})},
        {json_keys::GAME,
         Described(
             "The game the mission is for; without it, the one the header's file tag "
             "says, else XvT.",
             {{"enum", {GameName(MissionGame::XvT), GameName(MissionGame::BalanceOfPower)}}})},
        {json_keys::FLIGHT_GROUP_COUNT, Count(json_keys::FLIGHT_GROUPS, MAX_FLIGHT_GROUPS)},
        {json_keys::RADIO_MESSAGE_COUNT, Count(json_keys::RADIO_MESSAGES, MAX_RADIO_MESSAGES)},
        {json_keys::HEADER, Ref("header")},
        {json_keys::FLIGHT_GROUPS, ArrayOf("The flight groups, in slot order.", Ref("flightGroup"),
                                           static_cast<std::size_t>(MAX_FLIGHT_GROUPS))},
        {json_keys::RADIO_MESSAGES,
         ArrayOf("The radio messages, in slot order.", Ref("radioMessage"),
                 static_cast<std::size_t>(MAX_RADIO_MESSAGES))},
        {json_keys::GLOBAL_GOALS,
         ArrayOf("Each team's global goals.", Ref("teamGoals"), GLOBAL_BLOCK_COUNT)},
        {json_keys::TEAMS, ArrayOf("The teams.", Ref("team"), TEAM_BLOCK_COUNT)},
        {json_keys::BRIEFINGS,
         ArrayOf("The briefings, each one whole briefing as hex digits, two for each byte.",
                 Described("At least " + std::to_string(shortestBriefing) +
                               " bytes: the fixed part, then each tag's and string's length.",
                           {{"$ref", std::string("#/$defs/") + HEX_BYTES},
                            {"minLength", 2 * shortestBriefing}}),
                 BRIEFING_COUNT)}};
    // additionalProperties sees only the properties beside it, not those inside then and else. The
    // keys that depend on the game must therefore be listed here as well, or they would be refused
    // for both games.
    properties.update(FieldProperties(definitions, DebriefingFields()));
    // The description's width depends on the game, which the rules below hold.
    const std::string rawDescription = std::string(json_keys::DESCRIPTION) + json_keys::RAW_SUFFIX;
    properties[json_keys::DESCRIPTION] = Described("The mission's description.", Ref(MISSION_TEXT));
    properties[rawDescription] =
        Described("All the description field's bytes as hex digits.", Ref(HEX_BYTES));
    properties[json_keys::TRAILING] =
        Described("The bytes the file holds after the description.", Ref(HEX_BYTES));

    ordered_json schema = {
        {"$schema", "https://json-schema.org/draft/2020-12/schema"},
        {"title", "Sortiecraft mission"},
        {ABOUT,
         "A mission for XvT or Balance of Power as \"sortiecraft-cli dump\" writes it and "
         "\"sortiecraft-cli build\" reads it. Every key is optional: a missing field takes the "
         "value of a new record, and arrays may be shorter than their most."},
        {"type", "object"},
        {"properties", std::move(properties)},
        {"additionalProperties", false}};
    schema.update(GameRules(definitions));
    // all() copies what has been gathered so far, so it must come after every FieldProperties
    // call, including those in GameRules that ask for the raw description's hex lengths.
    schema["$defs"] = definitions.all();
    return schema;
}

} // namespace sortiecraft
