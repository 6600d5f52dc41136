#include "cli/record_from_json.hpp"

#include "cli/choice_text.hpp"
#include "cli/mission_json_keys.hpp"
#include "cli/nearest_name.hpp"
#include "cli/text_encoding.hpp"
#include "lists/choice_lists.hpp"
#include "model/text_field.hpp"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <map>
#include <unordered_map>

namespace sortiecraft {

namespace {

using Json = nlohmann::json;
using FieldIndex = std::unordered_map<std::string_view, const FieldInfo*>;

// The fields of a table by name. The tables live as long as the program, so each is indexed once.
const FieldIndex& IndexOf(const std::vector<FieldInfo>& fields) {
    static std::map<const std::vector<FieldInfo>*, FieldIndex> indexes;
    auto [entry, added] = indexes.try_emplace(&fields);
    if (added) {
        for (const FieldInfo& field : fields) {
            entry->second.emplace(field.name, &field);
        }
    }
    return entry->second;
}

struct NumberRange {
    long long low;
    long long high;
};

NumberRange RangeOf(const FieldInfo& field) {
    switch (field.kind) {
    case FieldKind::Number8:
        return {INT8_MIN * field.scale, INT8_MAX * field.scale};
    case FieldKind::Unsigned8:
        return {0, UINT8_MAX * field.scale};
    case FieldKind::Number16:
        return {INT16_MIN, INT16_MAX};
    default:
        return {0, UINT8_MAX};
    }
}

// A value as the message quotes it, cut when long.
std::string Quoted(const Json& value) {
    constexpr std::size_t LONGEST = 40;
    std::string text = value.dump();
    if (text.size() > LONGEST) {
        text = text.substr(0, LONGEST) + "...";
    }
    return text;
}

std::string Quoted(const std::string& text) {
    return Json(text).dump();
}

// A whole number within the range, or nothing.
std::optional<long long> WholeNumber(const Json& value, NumberRange range) {
    long long number = 0;
    if (value.is_number_unsigned()) {
        const auto unsignedNumber = value.get<std::uint64_t>();
        if (unsignedNumber > static_cast<std::uint64_t>(range.high)) {
            return std::nullopt;
        }
        number = static_cast<long long>(unsignedNumber);
    } else if (value.is_number_integer()) {
        number = value.get<long long>();
    } else {
        return std::nullopt;
    }
    if (number < range.low || number > range.high) {
        return std::nullopt;
    }
    return number;
}

std::string ListOfValues(const std::vector<int>& values) {
    std::string text;
    for (std::size_t k = 0; k < values.size(); ++k) {
        text += (k == 0 ? "" : k + 1 == values.size() ? " and " : ", ") + std::to_string(values[k]);
    }
    return text;
}

std::string CharacterName(char32_t character) {
    char name[16];
    std::snprintf(name, sizeof name, "U+%04X", static_cast<unsigned>(character));
    return name;
}

} // namespace

std::size_t TextRoom(const FieldInfo& field) {
    // The document keeps the description's last byte for its terminator, as the game needs one.
    return field.name == json_keys::DESCRIPTION ? field.size - 1 : field.size;
}

std::string ExpectedValue(const FieldInfo& field) {
    switch (field.kind) {
    case FieldKind::Number8:
    case FieldKind::Unsigned8:
    case FieldKind::Number16: {
        const NumberRange range = RangeOf(field);
        const std::string bounds = std::to_string(range.low) + " to " + std::to_string(range.high);
        return field.scale == 1 ? "a whole number " + bounds
                                : "a multiple of " + std::to_string(field.scale) + " from " + bounds;
    }
    case FieldKind::Choice:
        switch (field.list) {
        case ValueList::FlightGroup:
            return "a flight group's name or a value 0-255";
        case ValueList::Target:
        case ValueList::PlainTarget:
            return "one of the rows its Depend Type lists or a value 0-255";
        case ValueList::Iff:
            return "one of the IFF names or a value 0-255";
        default:
            return "one of the " + std::string(FieldChoices(field).name) +
                   " texts or a value 0-255";
        }
    case FieldKind::Text:
        return "a text of at most " + std::to_string(TextRoom(field)) + " characters";
    case FieldKind::Reserved:
        break;
    }
    return std::to_string(field.size) + " bytes as " + std::to_string(2 * field.size) +
           " hex digits";
}

void RecordFromJson::error(JsonPath path, std::string message, bool atName) {
    problems_.push_back({std::move(path), std::move(message), atName, false});
}

void RecordFromJson::warning(JsonPath path, std::string message) {
    problems_.push_back({std::move(path), std::move(message), false, true});
}

void RecordFromJson::read(const Json& object, const JsonPath& path,
                          std::span<const RecordPart> parts, std::span<const std::string> others,
                          std::string_view what) {
    if (!object.is_object()) {
        error(path, "expected an object: " + std::string(what) + ", not " + Quoted(object));
        return;
    }
    struct Raw {
        std::span<std::uint8_t> record;
        const FieldInfo* field;
        std::vector<std::uint8_t> bytes;
        JsonPath path;
    };
    std::vector<Raw> raws;
    std::vector<const FieldInfo*> textsGiven;
    for (const auto& [name, value] : object.get_ref<const Json::object_t&>()) {
        if (std::find(others.begin(), others.end(), name) != others.end()) {
            continue;
        }
        const auto findField = [&parts](std::string_view fieldName) -> const RecordPart* {
            for (const RecordPart& part : parts) {
                if (IndexOf(part.fields).contains(fieldName)) {
                    return &part;
                }
            }
            return nullptr;
        };
        if (const RecordPart* part = findField(name)) {
            const FieldInfo& field = *IndexOf(part->fields).at(name);
            readField(value, part->bytes, field, path);
            if (field.kind == FieldKind::Text) {
                textsGiven.push_back(&field);
            }
            continue;
        }
        const std::string_view suffix = json_keys::RAW_SUFFIX;
        if (name.ends_with(suffix)) {
            const std::string_view base(name.data(), name.size() - suffix.size());
            const RecordPart* part = findField(base);
            const FieldInfo* field = part ? IndexOf(part->fields).at(base) : nullptr;
            if (field != nullptr && field->kind == FieldKind::Text) {
                std::optional<std::vector<std::uint8_t>> bytes;
                if (value.is_string()) {
                    bytes = BytesFromHex(value.get_ref<const std::string&>());
                }
                if (!bytes || bytes->size() != field->size) {
                    error(Member(path, name), "expected all the field's " + std::to_string(field->size) +
                                  " bytes as " + std::to_string(2 * field->size) +
                                  " hex digits, not " + Quoted(value));
                } else {
                    raws.push_back({part->bytes, field, std::move(*bytes), Member(path, name)});
                }
                continue;
            }
        }
        std::vector<std::string> known(others.begin(), others.end());
        for (const RecordPart& part : parts) {
            for (const FieldInfo& field : part.fields) {
                known.push_back(field.name);
            }
        }
        const std::optional<std::string> nearest = NearestName(name, known);
        error(Member(path, name),
              "unknown name " + Quoted(name) + " in " + std::string(what) +
                  (nearest ? "; did you mean " + *nearest + "?" : ""),
              true);
    }
    // All of a text field's bytes count, unless a text given beside them says otherwise.
    for (Raw& raw : raws) {
        const FieldInfo& field = *raw.field;
        const bool textGiven =
            std::find(textsGiven.begin(), textsGiven.end(), &field) != textsGiven.end();
        if (textGiven && ReadFieldText(raw.record, field) !=
                             ReadTextField(reinterpret_cast<const char*>(raw.bytes.data()),
                                           raw.bytes.size())) {
            warning(std::move(raw.path),
                    "left out: these bytes hold another text than " + field.name +
                        ", so the text was stored alone");
            continue;
        }
        std::copy(raw.bytes.begin(), raw.bytes.end(), raw.record.begin() +
                                                          static_cast<std::ptrdiff_t>(field.offset));
    }
}

void RecordFromJson::readField(const Json& value, std::span<std::uint8_t> record,
                               const FieldInfo& field, const JsonPath& parent) {
    // Made only for a problem: most values have none, and a record has hundreds of them.
    const auto path = [&parent, &field] { return Member(parent, field.name); };
    switch (field.kind) {
    case FieldKind::Number8:
    case FieldKind::Unsigned8:
    case FieldKind::Number16: {
        const std::optional<long long> number = WholeNumber(value, RangeOf(field));
        if (!number || *number % field.scale != 0) {
            error(path(), "expected " + ExpectedValue(field) + ", not " + Quoted(value));
            return;
        }
        WriteFieldNumber(record, field, *number);
        return;
    }
    case FieldKind::Choice:
        readChoice(value, record, field, parent);
        return;
    case FieldKind::Text: {
        if (!value.is_string()) {
            error(path(), "expected " + ExpectedValue(field) + ", not " + Quoted(value));
            return;
        }
        const MissionText text = MissionTextFromUtf8(value.get_ref<const std::string&>());
        if (text.unstorable) {
            error(path(), "the character " + CharacterName(*text.unstorable) +
                            " cannot be stored: a mission's texts hold the characters of "
                            "Windows-1252");
        } else if (text.bytes.size() > TextRoom(field)) {
            error(path(), "expected " + ExpectedValue(field) + ", not " +
                            std::to_string(text.bytes.size()));
        } else {
            // The whole field: the text, then zeros, without a terminator when it fills it.
            const auto begin = record.begin() + static_cast<std::ptrdiff_t>(field.offset);
            std::fill(begin, begin + static_cast<std::ptrdiff_t>(field.size), std::uint8_t{0});
            std::copy(text.bytes.begin(), text.bytes.end(), begin);
        }
        return;
    }
    case FieldKind::Reserved: {
        std::optional<std::vector<std::uint8_t>> bytes;
        if (value.is_string()) {
            bytes = BytesFromHex(value.get_ref<const std::string&>());
        }
        if (!bytes || bytes->size() != field.size) {
            error(path(), "expected " + ExpectedValue(field) + ", not " + Quoted(value));
            return;
        }
        std::copy(bytes->begin(), bytes->end(),
                  record.begin() + static_cast<std::ptrdiff_t>(field.offset));
        return;
    }
    }
}

void RecordFromJson::readChoice(const Json& value, std::span<std::uint8_t> record,
                                const FieldInfo& field, const JsonPath& parent) {
    const auto path = [&parent, &field] { return Member(parent, field.name); };
    const NumberRange byteRange{0, UINT8_MAX};
    if (value.is_string()) {
        choiceText({record, &field, value.get<std::string>(), path(), false});
        return;
    }
    if (!value.is_object()) {
        const std::optional<long long> number = WholeNumber(value, byteRange);
        if (!number) {
            error(path(), "expected " + ExpectedValue(field) + ", not " + Quoted(value));
            return;
        }
        WriteFieldNumber(record, field, *number);
        return;
    }
    const Json* number = nullptr;
    const Json* text = nullptr;
    for (const auto& [name, member] : value.get_ref<const Json::object_t&>()) {
        if (name == json_keys::CHOICE_VALUE) {
            number = &member;
        } else if (name == json_keys::CHOICE_TEXT) {
            text = &member;
        } else {
            const std::string known[] = {json_keys::CHOICE_VALUE, json_keys::CHOICE_TEXT};
            const std::optional<std::string> nearest = NearestName(name, known);
            error(Member(path(), name),
                  "unknown name " + Quoted(name) + " in a choice, which has a value and a text" +
                      (nearest ? "; did you mean " + *nearest + "?" : ""),
                  true);
            return;
        }
    }
    if (number != nullptr) {
        const std::optional<long long> stored = WholeNumber(*number, byteRange);
        if (!stored) {
            error(Member(path(), json_keys::CHOICE_VALUE),
                  "expected a value 0-255, not " + Quoted(*number));
            return;
        }
        WriteFieldNumber(record, field, *stored);
    }
    if (text != nullptr && text->is_string()) {
        choiceText({record, &field, text->get<std::string>(), path(), number != nullptr});
    } else if (text != nullptr && !(text->is_null() && number != nullptr)) {
        error(Member(path(), json_keys::CHOICE_TEXT),
              "expected " + ExpectedValue(field) + ", not " + Quoted(*text));
    } else if (number == nullptr) {
        error(path(), "expected a choice's value, its text or both");
    }
}

void RecordFromJson::choiceText(PendingChoice choice) {
    if (RowsComeFromMission(*choice.field)) {
        pending_.push_back(std::move(choice));
    } else if (choice.checkOnly) {
        compare(choice);
    } else {
        lookUp(choice);
    }
}

void RecordFromJson::lookUp(const PendingChoice& choice) {
    const FieldInfo& field = *choice.field;
    const ChoiceRows rows =
        ChoiceRowsOf(document_, choice.record, field, MissionTextFromUtf8(choice.text).bytes);
    if (rows.named.size() == 1) {
        WriteFieldNumber(choice.record, field, rows.named.front());
        return;
    }
    if (rows.named.empty()) {
        std::vector<std::string> shown;
        for (const std::string& row : rows.all) {
            shown.push_back(Latin1ToUtf8(row));
        }
        const std::optional<std::string> nearest = NearestName(choice.text, shown);
        error(choice.path, "expected " + ExpectedValue(field) + ", not " + Quoted(choice.text) +
                               (nearest ? "; did you mean " + Quoted(*nearest) + "?" : ""));
        return;
    }
    error(choice.path, Quoted(choice.text) + " names more than one row (values " +
                           ListOfValues(rows.named) + "); give the value");
}

void RecordFromJson::compare(const PendingChoice& choice) {
    const FieldInfo& field = *choice.field;
    const int value = ReadFieldNumber(choice.record, field);
    const std::optional<std::string> row = ChoiceText(document_, choice.record, field, value);
    const std::string shown = row ? Latin1ToUtf8(*row) : std::string();
    if (row && shown == choice.text) {
        return;
    }
    warning(choice.path, "the text " + Quoted(choice.text) + " is not the row of value " +
                             std::to_string(value) + ", which " +
                             (row ? "is " + Quoted(shown) : "no row names") +
                             "; the value was stored");
}

void RecordFromJson::finish() {
    for (const PendingChoice& choice : pending_) {
        if (choice.checkOnly) {
            compare(choice);
        } else {
            lookUp(choice);
        }
    }
    pending_.clear();
}

} // namespace sortiecraft
