/*
 * Turns parsed JSON objects into the bytes of mission records, adding each problem to a shared
 * list and going on, so that one pass can report many. read matches members to fields, readField
 * checks a value by its field's kind and writes it, and readChoice takes the fields whose values
 * can also be given as row texts. Texts whose rows depend on the mission wait in pending_, so
 * finish must follow the last read, while the records, the field tables and the JSON values are
 * still in place. A number, plain text or hex value that fails its check leaves the field's bytes
 * as they were.
 */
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

using FieldIndex = std::unordered_map<std::string_view, const FieldInfo*>;

// The fields of a table by name. The tables live as long as the program, so each is indexed once.
const FieldIndex& IndexOf(const std::vector<FieldInfo>& fields) {
    // Keyed by the table's address, with string views of the fields' own names and pointers to the
    // fields inside, so a table must not grow, move or be renamed once it has been indexed. A
    // std::map keeps its entries in place, so a reference returned earlier stays valid when
    // another table is added.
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

// The bounds are in the units the JSON uses, not in stored bytes: an Unsigned8 field with a scale
// of 6 takes 0 to 255 * 6 = 1530, and a Number8 field with a scale of 10 takes -1280 to 1270. The
// scale does not widen the 16-bit range.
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

// A text quoted as JSON writes it.
std::string Quoted(std::string_view text) {
    std::string quoted = "\"";
    for (const char character : text) {
        // A quote or backslash inside the text gets a backslash before it, so the closing quote in
        // a message cannot be mistaken: a"b is shown as "a\"b".
        if (character == '"' || character == '\\') {
            quoted += '\\';
        }
        quoted += character;
    }
    return quoted + '"';
}

// A whole number within the range, or nothing.
std::optional<long long> WholeNumber(const JsonValue& value, NumberRange range) {
    // Both bounds are part of the range. The test for a missing integer has to come first, as the
    // comparisons read through the optional.
    if (!value.integer || *value.integer < range.low || *value.integer > range.high) {
        return std::nullopt;
    }
    return value.integer;
}

// Joins with commas and a last "and": 3, 7, 9 becomes "3, 7 and 9", and two values become "3 and
// 7". A single value stands alone and an empty list gives an empty text.
std::string ListOfValues(const std::vector<int>& values) {
    std::string text;
    for (std::size_t k = 0; k < values.size(); ++k) {
        text += (k == 0 ? "" : k + 1 == values.size() ? " and " : ", ") + std::to_string(values[k]);
    }
    return text;
}

std::string CharacterName(char32_t character) {
    // Four digits are a minimum, not a limit: 0x416 gives "U+0416" and 0x1F600 gives "U+1F600".
    // Even eight digits with the prefix and the terminator take 11 of the 16 characters.
    char name[16];
    std::snprintf(name, sizeof name, "U+%04X", static_cast<unsigned>(character));
    return name;
}

} // namespace

std::string Quoted(const JsonValue& value) {
    // Counted in bytes of the source. A source of exactly 40 is shown whole; one of 41 loses its
    // last byte and gains the dots.
    constexpr std::size_t LONGEST = 40;
    return value.source.size() > LONGEST ? std::string(value.source.substr(0, LONGEST)) + "..."
                                         : std::string(value.source);
}

// The length check in readField and the limit named by ExpectedValue both come from here, so a
// message cannot name another limit than the one applied.
std::size_t TextRoom(const FieldInfo& field) {
    // The document keeps the description's last byte for its terminator, as the game needs one.
    return field.name == json_keys::DESCRIPTION ? field.size - 1 : field.size;
}

// Returns a phrase that fits after the word "expected". An Unsigned8 field with a scale of 6 gives
// "a multiple of 6 from 0 to 1530", and a Reserved field of 4 bytes gives "4 bytes as 8 hex
// digits" through the return after the switch.
std::string ExpectedValue(const FieldInfo& field) {
    switch (field.kind) {
    case FieldKind::Number8:
    case FieldKind::Unsigned8:
    case FieldKind::Number16: {
        const NumberRange range = RangeOf(field);
        const std::string bounds = std::to_string(range.low) + " to " + std::to_string(range.high);
        return field.scale == 1
                   ? "a whole number " + bounds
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

// The path is turned into text here, so the problem does not depend on the caller's path
// afterwards. The last flag is what tells a warning (true) from an error (false).
void RecordFromJson::error(std::size_t offset, const JsonPath& path, std::string message) {
    problems_.push_back({offset, FormatJsonPath(path), std::move(message), false});
}

void RecordFromJson::warning(std::size_t offset, const JsonPath& path, std::string message) {
    problems_.push_back({offset, FormatJsonPath(path), std::move(message), true});
}

void RecordFromJson::read(const JsonValue& object, const JsonPath& path,
                          std::span<const RecordPart> parts, std::span<const std::string> others,
                          std::string_view what) {
    // Without an object there are no members to match, so the records stay untouched and this is
    // the one problem reported for the value.
    if (!object.isObject()) {
        error(object.offset, path,
              "expected an object: " + std::string(what) + ", not " + Quoted(object));
        return;
    }
    // A text field's full bytes, kept back until all the members have been read. Their effect
    // depends on whether the plain text is given too, and that member may come later in the
    // object. The member pointer reaches into the object being read, which outlives this list.
    struct Raw {
        std::span<std::uint8_t> record;
        const FieldInfo* field;
        std::vector<std::uint8_t> bytes;
        const JsonMember* member;
    };
    std::vector<Raw> raws;
    std::vector<const FieldInfo*> textsGiven;
    // The names met so far: a field by its place in its table, anything else by its name.
    std::vector<std::vector<bool>> fieldsMet;
    for (const RecordPart& part : parts) {
        fieldsMet.emplace_back(part.fields.size());
    }
    std::vector<std::string_view> otherNamesMet;
    // A dump names the fields in their table's order, so the field after the last one found is
    // tried before the index.
    std::vector<std::size_t> nextField(parts.size());
    // Gives the part's index and the field. Parts are tried in order, so when two parts share a
    // name the earlier one gets it.
    const auto findField =
        [&parts, &nextField](std::string_view name) -> std::pair<std::size_t, const FieldInfo*> {
        for (std::size_t k = 0; k < parts.size(); ++k) {
            const std::vector<FieldInfo>& fields = parts[k].fields;
            const FieldInfo* found = nullptr;
            if (nextField[k] < fields.size() && fields[nextField[k]].name == name) {
                found = &fields[nextField[k]];
            } else {
                const FieldIndex& index = IndexOf(fields);
                const auto indexed = index.find(name);
                found = indexed == index.end() ? nullptr : indexed->second;
            }
            if (found != nullptr) {
                // The next guess is the field after this one. Members in table order are thus
                // found by one comparison in their own part; after a jump the index finds the
                // field and the guess goes on from there.
                nextField[k] = static_cast<std::size_t>(found - fields.data()) + 1;
                return {k, found};
            }
        }
        // The part index is past the end here, so callers must test the field pointer before they
        // use it.
        return {parts.size(), nullptr};
    };
    for (const JsonMember& member : object.members) {
        const std::string_view name = member.name;
        const auto [part, field] = findField(name);
        const bool other = field == nullptr;
        bool met = false;
        // Names that are not fields include those left to the caller, the raw forms of text fields
        // and unknown names. All of them are recorded, so a repeat of any is caught as well.
        if (other) {
            met =
                std::find(otherNamesMet.begin(), otherNamesMet.end(), name) != otherNamesMet.end();
            otherNamesMet.push_back(name);
        } else {
            // The field pointer points into the part's own table, so the difference is its
            // position there.
            const auto place = static_cast<std::size_t>(field - parts[part].fields.data());
            met = fieldsMet[part][place];
            fieldsMet[part][place] = true;
        }
        // The first occurrence keeps its effect and the later one is reported and skipped, so a
        // repeated name does not overwrite a value already stored.
        if (met) {
            error(member.nameOffset, Member(path, std::string(name)),
                  "given a second time in " + std::string(what) + "; each name goes once");
            continue;
        }
        // Tested after the check for repeats, so the caller's names are covered by it too, and
        // before the fields, so a name that is both is left to the caller.
        if (std::find(others.begin(), others.end(), name) != others.end()) {
            continue;
        }
        if (field != nullptr) {
            readField(member.value, parts[part].bytes, *field, path);
            if (field->kind == FieldKind::Text) {
                textsGiven.push_back(field);
            }
            continue;
        }
        const std::string_view suffix = json_keys::RAW_SUFFIX;
        // A text field can also be given as all its bytes, under its name plus the suffix. When
        // the rest of the name is not a text field, the member falls through to the unknown names
        // below.
        if (name.ends_with(suffix)) {
            const auto [basePart, base] = findField(name.substr(0, name.size() - suffix.size()));
            if (base != nullptr && base->kind == FieldKind::Text) {
                std::optional<std::vector<std::uint8_t>> bytes;
                if (member.value.isString()) {
                    bytes = BytesFromHex(member.value.string);
                }
                // The length must match exactly, as the bytes replace the whole field: a field of
                // 20 bytes needs 40 hex digits. A value that is not a string leaves bytes empty
                // and gets the same message.
                if (!bytes || bytes->size() != base->size) {
                    error(member.value.offset, Member(path, std::string(name)),
                          "expected all the field's " + std::to_string(base->size) + " bytes as " +
                              std::to_string(2 * base->size) + " hex digits, not " +
                              Quoted(member.value));
                } else {
                    raws.push_back({parts[basePart].bytes, base, std::move(*bytes), &member});
                }
                continue;
            }
        }
        // The list of candidates is built just for an unknown name, so a well-formed object does
        // not pay for copying the names. It holds the caller's names and the field names, but not
        // the raw forms.
        std::vector<std::string> known(others.begin(), others.end());
        for (const RecordPart& each : parts) {
            for (const FieldInfo& known_field : each.fields) {
                known.push_back(known_field.name);
            }
        }
        const std::optional<std::string> nearest = NearestName(name, known);
        error(member.nameOffset, Member(path, std::string(name)),
              "unknown name " + Quoted(name) + " in " + std::string(what) +
                  (nearest ? "; did you mean " + *nearest + "?" : ""));
    }
    // All of a text field's bytes count, unless a text given beside them says otherwise.
    for (const Raw& raw : raws) {
        const FieldInfo& field = *raw.field;
        const bool textGiven =
            std::find(textsGiven.begin(), textsGiven.end(), &field) != textsGiven.end();
        // When the text was given too, the record already holds it followed by zeros. Raw bytes
        // that read as the same text may then replace it, which brings back whatever they hold
        // after the text. If they read as another text, the plain text wins and the raw bytes are
        // dropped with a warning.
        if (textGiven &&
            ReadFieldText(raw.record, field) !=
                ReadTextField(reinterpret_cast<const char*>(raw.bytes.data()), raw.bytes.size())) {
            warning(raw.member->value.offset, Member(path, std::string(raw.member->name)),
                    "left out: these bytes hold another text than " + field.name +
                        ", so the text was stored alone");
            continue;
        }
        std::copy(raw.bytes.begin(), raw.bytes.end(),
                  raw.record.begin() + static_cast<std::ptrdiff_t>(field.offset));
    }
}

// Checks one value against its field and writes it at the field's offset. Each failure is reported
// under the field's own name and returns without writing.
void RecordFromJson::readField(const JsonValue& value, std::span<std::uint8_t> record,
                               const FieldInfo& field, const JsonPath& parent) {
    // Made only for a problem: most values have none, and a record has hundreds of them.
    const auto fail = [&](std::string message) {
        error(value.offset, Member(parent, field.name), std::move(message));
    };
    switch (field.kind) {
    case FieldKind::Number8:
    case FieldKind::Unsigned8:
    case FieldKind::Number16: {
        const std::optional<long long> number = WholeNumber(value, RangeOf(field));
        // The value must be in range and a multiple of the scale. With a scale of 6 on an
        // Unsigned8 field, 12 passes, 13 fails as it leaves a remainder of 1, and 1536 fails as it
        // is above 1530. The scale must not be zero, as it is the divisor; unscaled fields have 1.
        if (!number || *number % field.scale != 0) {
            fail("expected " + ExpectedValue(field) + ", not " + Quoted(value));
            return;
        }
        WriteFieldNumber(record, field, *number);
        return;
    }
    case FieldKind::Choice:
        readChoice(value, record, field, parent);
        return;
    case FieldKind::Text: {
        if (!value.isString()) {
            fail("expected " + ExpectedValue(field) + ", not " + Quoted(value));
            return;
        }
        // Converted before it is measured, because the limit counts stored bytes: an "é" takes two
        // bytes in UTF-8 but one in Windows-1252.
        const MissionText text = MissionTextFromUtf8(value.string);
        if (text.unstorable) {
            fail("the character " + CharacterName(*text.unstorable) +
                 " cannot be stored: a mission's texts hold the characters of Windows-1252");
        } else if (text.bytes.size() > TextRoom(field)) {
            fail("expected " + ExpectedValue(field) + ", not " + std::to_string(text.bytes.size()));
        } else {
            // The whole field: the text, then zeros, without a terminator when it fills it.
            const auto begin = record.begin() + static_cast<std::ptrdiff_t>(field.offset);
            // The zeros go in first, over the full size. Without them a shorter text would leave
            // the end of the old one behind: "AB" over "ALPHA" would read "ABPHA".
            std::fill(begin, begin + static_cast<std::ptrdiff_t>(field.size), std::uint8_t{0});
            std::copy(text.bytes.begin(), text.bytes.end(), begin);
        }
        return;
    }
    case FieldKind::Reserved: {
        std::optional<std::vector<std::uint8_t>> bytes;
        if (value.isString()) {
            bytes = BytesFromHex(value.string);
        }
        // Bytes that are no text are taken whole or not at all; a shorter or longer value is
        // refused rather than padded or cut.
        if (!bytes || bytes->size() != field.size) {
            fail("expected " + ExpectedValue(field) + ", not " + Quoted(value));
            return;
        }
        std::copy(bytes->begin(), bytes->end(),
                  record.begin() + static_cast<std::ptrdiff_t>(field.offset));
        return;
    }
    }
}

// A choice comes in three forms: a row text, a bare number, or an object with a value, a text or
// both. With both, the value is what gets stored and the text merely serves as a check on it.
void RecordFromJson::readChoice(const JsonValue& value, std::span<std::uint8_t> record,
                                const FieldInfo& field, const JsonPath& parent) {
    const NumberRange byteRange{0, UINT8_MAX};
    const auto path = [&parent, &field] { return Member(parent, field.name); };
    if (value.isString()) {
        choiceText({record, &field, value.string, value.offset, false}, parent);
        return;
    }
    if (!value.isObject()) {
        const std::optional<long long> number = WholeNumber(value, byteRange);
        if (!number) {
            error(value.offset, path(),
                  "expected " + ExpectedValue(field) + ", not " + Quoted(value));
            return;
        }
        WriteFieldNumber(record, field, *number);
        return;
    }
    const JsonMember* number = nullptr;
    const JsonMember* text = nullptr;
    // The members are gathered before anything is written, so value and text may come in either
    // order, and a repeated or unknown name leaves the field as it was.
    for (const JsonMember& member : value.members) {
        const bool isValue = member.name == json_keys::CHOICE_VALUE;
        const bool isText = member.name == json_keys::CHOICE_TEXT;
        if ((isValue && number != nullptr) || (isText && text != nullptr)) {
            error(member.nameOffset, Member(path(), std::string(member.name)),
                  "given a second time in a choice; each name goes once");
            return;
        }
        if (isValue) {
            number = &member;
        } else if (isText) {
            text = &member;
        } else {
            const std::string known[] = {json_keys::CHOICE_VALUE, json_keys::CHOICE_TEXT};
            const std::optional<std::string> nearest = NearestName(member.name, known);
            error(member.nameOffset, Member(path(), std::string(member.name)),
                  "unknown name " + Quoted(member.name) +
                      " in a choice, which has a value and a text" +
                      (nearest ? "; did you mean " + *nearest + "?" : ""));
            return;
        }
    }
    // Stored before the text is handled, as compare reads the value back from the record.
    if (number != nullptr) {
        const std::optional<long long> stored = WholeNumber(number->value, byteRange);
        if (!stored) {
            error(number->value.offset, Member(path(), json_keys::CHOICE_VALUE),
                  "expected a value 0-255, not " + Quoted(number->value));
            return;
        }
        WriteFieldNumber(record, field, *stored);
    }
    // The last argument marks a text that stands beside a value. A null text is accepted beside a
    // value and ignored; without one it is an error, as is any other text that is not a string. An
    // object with neither member reaches the last branch.
    if (text != nullptr && text->value.isString()) {
        choiceText({record, &field, text->value.string, text->value.offset, number != nullptr},
                   parent);
    } else if (text != nullptr && !(text->value.isNull() && number != nullptr)) {
        error(text->value.offset, Member(path(), json_keys::CHOICE_TEXT),
              "expected " + ExpectedValue(field) + ", not " + Quoted(text->value));
    } else if (number == nullptr) {
        error(value.offset, path(), "expected a choice's value, its text or both");
    }
}

void RecordFromJson::choiceText(const GivenChoice& choice, const JsonPath& parent) {
    if (RowsComeFromMission(*choice.field)) {
        // The entry holds a view of the record, a pointer to the field and a view of the JSON
        // text, not copies of them. All three must stay where they are until finish has run.
        pending_.push_back({choice, parent});
    } else if (choice.checkOnly) {
        compare(choice, parent);
    } else {
        lookUp(choice, parent);
    }
}

// Stores the value of the row that has this text. Exactly one match is written; none or several
// are errors and leave the field alone.
void RecordFromJson::lookUp(const GivenChoice& choice, const JsonPath& parent) {
    const FieldInfo& field = *choice.field;
    // The text is converted to the mission's own encoding first, as the rows are held in it. The
    // record goes along because its other fields can decide the rows, as a target's Depend Type
    // does.
    const ChoiceRows rows =
        ChoiceRowsOf(document_, choice.record, field, MissionTextFromUtf8(choice.text).bytes);
    if (rows.named.size() == 1) {
        WriteFieldNumber(choice.record, field, rows.named.front());
        return;
    }
    if (rows.named.empty()) {
        std::vector<std::string> shown;
        // The rows are turned back into UTF-8, the encoding of the given text, so that NearestName
        // compares like with like and the hint can be printed.
        for (const std::string& row : rows.all) {
            shown.push_back(Latin1ToUtf8(row));
        }
        const std::optional<std::string> nearest = NearestName(choice.text, shown);
        error(choice.offset, Member(parent, field.name),
              "expected " + ExpectedValue(field) + ", not " + Quoted(choice.text) +
                  (nearest ? "; did you mean " + Quoted(*nearest) + "?" : ""));
        return;
    }
    // Names such as those of flight groups can repeat. If values 2 and 5 both have the text, the
    // message says "(values 2 and 5)" and leaves the decision to whoever wrote the JSON.
    error(choice.offset, Member(parent, field.name),
          Quoted(choice.text) + " names more than one row (values " + ListOfValues(rows.named) +
              "); give the value");
}

// Checks a text against the row of the value already in the record. A mismatch is a warning, not
// an error, and the record is not changed.
void RecordFromJson::compare(const GivenChoice& choice, const JsonPath& parent) {
    const FieldInfo& field = *choice.field;
    const int value = ReadFieldNumber(choice.record, field);
    const std::optional<std::string> row = ChoiceText(document_, choice.record, field, value);
    if (row && *row == MissionTextFromUtf8(choice.text).bytes) {
        return;
    }
    // A value without a row has nothing to show; the message then says that no row names it
    // instead of quoting an empty text.
    const std::string shown = row ? Latin1ToUtf8(*row) : std::string();
    warning(choice.offset, Member(parent, field.name),
            "the text " + Quoted(choice.text) + " is not the row of value " +
                std::to_string(value) + ", which " +
                (row ? "is " + Quoted(shown) : "no row names") + "; the value was stored");
}

// Runs the lookups left by choiceText. Their problems are added after those of read, so the list
// is not in order of offset. Neither lookUp nor compare adds to pending_, which keeps this loop
// valid, and the clearing makes a second call do nothing.
void RecordFromJson::finish() {
    for (const auto& [choice, parent] : pending_) {
        if (choice.checkOnly) {
            compare(choice, parent);
        } else {
            lookUp(choice, parent);
        }
    }
    pending_.clear();
}

} // namespace sortiecraft
