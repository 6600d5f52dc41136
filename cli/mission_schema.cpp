#include "cli/mission_schema.hpp"

#include "cli/mission_json_keys.hpp"
#include "cli/text_encoding.hpp"
#include "lists/choice_lists.hpp"
#include "model/field_table.hpp"
#include "model/global_goal_record.hpp"
#include "model/mission_document.hpp"
#include "model/mission_sections.hpp"

#include <algorithm>
#include <map>
#include <string>
#include <vector>

namespace sortiecraft {

namespace {

using nlohmann::ordered_json;

// The schema keyword, not the mission's description.
constexpr const char* ABOUT = "description";
constexpr const char* BYTE = "byte";
constexpr const char* CHOICE_OBJECT = "choiceObject";
constexpr const char* LATIN1_TEXT = "latin1Text";
constexpr const char* HEX_BYTES = "hexBytes";

ordered_json Ref(const std::string& definition) {
    return {{"$ref", "#/$defs/" + definition}};
}

// The schema with its description first, where a reader of the file looks for it.
ordered_json Described(const std::string& description, const ordered_json& schema) {
    ordered_json described = {{ABOUT, description}};
    for (const auto& [key, value] : schema.items()) {
        described[key] = value;
    }
    return described;
}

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

std::string Bytes(std::size_t size) {
    return std::to_string(size) + (size == 1 ? " byte" : " bytes");
}

// The name of a choice list whose rows the dump takes from the mission itself (its flight groups,
// its targets, its IFF names), so that any text may stand for a row; empty for the fixed lists.
std::string_view MissionListName(ValueList list) {
    switch (list) {
    case ValueList::FlightGroup:
        return "FlightGroupList";
    case ValueList::Target:
        return "TargetList";
    case ValueList::PlainTarget:
        return "PlainTargetList";
    case ValueList::Iff:
        return IffList.name;
    default:
        return {};
    }
}

// The definitions the records refer to, each added once, when a field first needs it.
class Definitions {
  public:
    // A string of exactly size bytes as hex digits.
    ordered_json hex(std::size_t size) {
        const std::string name = "hex" + std::to_string(size);
        hex_.try_emplace(
            size, name,
            Described("Exactly " + Bytes(size) + " as hex, two digits a byte.",
                      {{"type", "string"},
                       {"pattern", "^[0-9A-Fa-f]{" + std::to_string(2 * size) + "}$"}}));
        return Ref(name);
    }

    static std::string choiceName(const FieldInfo& field) {
        const std::string_view missionList = MissionListName(field.list);
        return std::string(missionList.empty() ? FixedChoiceList(field.list)->name : missionList);
    }

    // A byte choosing a row of a field's list.
    ordered_json choice(const FieldInfo& field) {
        const std::string name = choiceName(field);
        if (!MissionListName(field.list).empty()) {
            choices_.try_emplace(
                name,
                Described("A row of " + name +
                              ", whose texts come from the mission: its byte, its text "
                              "or the dump's {\"value\", \"text\"}.",
                          {{"anyOf", {Ref(BYTE), {{"type", "string"}}, Ref(CHOICE_OBJECT)}}}));
            return Ref(name);
        }
        if (!choices_.contains(name)) {
            std::vector<std::string> texts;
            for (const std::string_view row : FixedChoiceList(field.list)->rows) {
                std::string text = Latin1ToUtf8(row);
                if (std::find(texts.begin(), texts.end(), text) == texts.end()) {
                    texts.push_back(std::move(text));
                }
            }
            choices_.emplace(
                name,
                Described(
                    "A row of " + name +
                        ": its byte, its text or the dump's {\"value\", \"text\"}.",
                    {{"anyOf",
                      {Ref(BYTE), {{"type", "string"}, {"enum", texts}}, Ref(CHOICE_OBJECT)}}}));
        }
        return Ref(name);
    }

    void addRecord(const std::string& name, ordered_json schema) {
        records_[name] = std::move(schema);
    }

    // The records first, then the shapes they share, then the choice lists and the hex lengths.
    ordered_json all() const {
        ordered_json all = records_;
        all[BYTE] =
            Described("A byte's value.", {{"type", "integer"}, {"minimum", 0}, {"maximum", 255}});
        all[CHOICE_OBJECT] = Described(
            "A choice as the dump writes it: the stored byte and the text of the row it selects "
            "(null when none does); at least one of the two.",
            {{"type", "object"},
             {"properties",
              {{json_keys::CHOICE_VALUE, Ref(BYTE)},
               {json_keys::CHOICE_TEXT, {{"type", {"string", "null"}}}}}},
             {"additionalProperties", false},
             {"minProperties", 1}});
        all[LATIN1_TEXT] = Described("A text of Latin-1 characters.",
                                     {{"type", "string"}, {"pattern", "^[\\u0000-\\u00ff]*$"}});
        all[HEX_BYTES] = Described("Bytes as hex, two digits a byte.",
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
    ordered_json records_ = ordered_json::object();
    std::map<std::string, ordered_json> choices_;
    std::map<std::size_t, std::pair<std::string, ordered_json>> hex_;
};

ordered_json NumberSchema(const FieldInfo& field) {
    long long lowest = 0;
    long long highest = 255;
    std::string kind = "A byte";
    if (field.kind == FieldKind::Number8) {
        lowest = -128;
        highest = 127;
        kind = "A signed byte";
    } else if (field.kind == FieldKind::Number16) {
        lowest = -32768;
        highest = 32767;
        kind = "A signed 16-bit number";
    }
    ordered_json schema = {
        {"type", "integer"}, {"minimum", lowest * field.scale}, {"maximum", highest * field.scale}};
    if (field.scale == 1) {
        return Described(kind + ".", schema);
    }
    schema["multipleOf"] = field.scale;
    return Described(kind + " counting units of " + std::to_string(field.scale) +
                         ": given as the byte times " + std::to_string(field.scale) + ".",
                     schema);
}

// A text field and the field's bytes as hex, which the dump adds when bytes follow the text.
void AddText(Definitions& definitions, ordered_json& properties, const std::string& name,
             std::size_t size, ValueList list) {
    // A text may fill its field without a terminator, as the dump then shows it.
    std::string description = "A text in a field of " + Bytes(size) + ": at most " +
                              std::to_string(size - 1) + " characters and a terminator, or " +
                              std::to_string(size) + " filling the field.";
    if (list != ValueList::None) {
        description +=
            " The first letters of a row of " + std::string(FixedChoiceList(list)->name) + ".";
    }
    ordered_json text = Described(description, Ref(LATIN1_TEXT));
    text["maxLength"] = size;
    properties[name] = std::move(text);
    properties[name + json_keys::RAW_SUFFIX] =
        Described("All " + Bytes(size) + " of " + name +
                      " as hex, the text's terminator and what follows it too.",
                  definitions.hex(size));
}

ordered_json FieldProperties(Definitions& definitions, const std::vector<FieldInfo>& fields) {
    ordered_json properties = ordered_json::object();
    for (const FieldInfo& field : fields) {
        switch (field.kind) {
        case FieldKind::Number8:
        case FieldKind::Unsigned8:
        case FieldKind::Number16:
            properties[field.name] = NumberSchema(field);
            break;
        case FieldKind::Choice:
            properties[field.name] = Described(
                "A byte choosing a row of " + definitions.choiceName(field) +
                    (field.rowValues.empty() ? "." : ", whose rows stand for other bytes here."),
                definitions.choice(field));
            break;
        case FieldKind::Text:
            AddText(definitions, properties, field.name, field.size, field.list);
            break;
        case FieldKind::Reserved:
            properties[field.name] =
                Described(Bytes(field.size) + " kept as they are.", definitions.hex(field.size));
            break;
        }
    }
    return properties;
}

void AddRecords(Definitions& definitions) {
    definitions.addRecord(
        "header",
        ClosedObject("The mission's header.", FieldProperties(definitions, MissionHeaderFields())));
    ordered_json flightGroup = FieldProperties(definitions, FlightGroupFields());
    flightGroup[json_keys::GOAL_TEXTS] = Ref("flightGroupGoalTexts");
    definitions.addRecord("flightGroup", ClosedObject("A flight group.", std::move(flightGroup)));
    definitions.addRecord("flightGroupGoalTexts",
                          ClosedObject("A flight group's goal texts.",
                                       FieldProperties(definitions, FlightGroupGoalTextFields())));
    definitions.addRecord(
        "radioMessage",
        ClosedObject("A radio message.", FieldProperties(definitions, RadioMessageFields())));
    ordered_json goal = FieldProperties(definitions, GlobalGoalFields());
    goal.update(FieldProperties(definitions, GlobalGoalTextFields()));
    definitions.addRecord(
        "globalGoal",
        ClosedObject("One of a team's global goals, with its texts.", std::move(goal)));
    const std::size_t unplayedTexts =
        (GLOBAL_GOAL_TEXT_GOALS - GLOBAL_GOALS_PLAYED) * sizeof(GlobalGoalTexts);
    definitions.addRecord(
        "teamGoals",
        ClosedObject(
            "A team's global goals.",
            {{json_keys::GOAL_COUNT,
              Described("The count of goals the team's block says it holds.",
                        {{"type", "integer"}, {"minimum", 0}, {"maximum", 65535}})},
             {json_keys::GOALS, ArrayOf("The goals the game plays, in order.", Ref("globalGoal"),
                                        static_cast<std::size_t>(GLOBAL_GOALS_PLAYED))},
             {json_keys::UNPLAYED_GOAL_TEXTS,
              Described("The texts kept for the goals the game does not play.",
                        definitions.hex(unplayedTexts))}}));
    definitions.addRecord("team",
                          ClosedObject("A team.", FieldProperties(definitions, TeamFields())));
}

ordered_json Count(const std::string& array, int maximum) {
    return Described("The count of " + array + "; when given, it must be the length of " + array +
                         ".",
                     {{"type", "integer"}, {"minimum", 0}, {"maximum", maximum}});
}

// The expansion's mission alone holds the debriefings, and its description is wider.
ordered_json GameRules(Definitions& definitions) {
    const auto description = [&definitions](std::size_t size) {
        ordered_json properties = ordered_json::object();
        AddText(definitions, properties, json_keys::DESCRIPTION, size, ValueList::None);
        return properties;
    };
    ordered_json xvt = description(DESCRIPTION_SIZE);
    for (const FieldInfo& field : DebriefingFields()) {
        xvt[field.name] = false;
        xvt[field.name + json_keys::RAW_SUFFIX] = false;
    }
    return {
        {"if",
         {{"properties", {{json_keys::GAME, {{"const", GameName(MissionGame::BalanceOfPower)}}}}},
          {"required", ordered_json::array({json_keys::GAME})}}},
        {"then", {{"properties", description(EXPANSION_TEXT_SIZE)}}},
        {"else", {{"properties", std::move(xvt)}}}};
}

} // namespace

ordered_json MissionSchema() {
    Definitions definitions;
    AddRecords(definitions);

    ordered_json properties = {
        {json_keys::GAME,
         Described(
             "The game the mission is for; a mission without it is for XvT.",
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
         ArrayOf("The briefings, each all its bytes.", Ref(HEX_BYTES), BRIEFING_COUNT)}};
    properties.update(FieldProperties(definitions, DebriefingFields()));
    // Its size depends on the game, which the rules below hold.
    properties[json_keys::DESCRIPTION] = Described("The mission's description.", Ref(LATIN1_TEXT));
    properties[std::string(json_keys::DESCRIPTION) + json_keys::RAW_SUFFIX] =
        Described("All the description field's bytes as hex.", Ref(HEX_BYTES));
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
    schema["$defs"] = definitions.all();
    return schema;
}

} // namespace sortiecraft
