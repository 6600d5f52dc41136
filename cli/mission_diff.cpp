#include "cli/mission_diff.hpp"

#include "cli/json_path.hpp"
#include "cli/mission_json_fields.hpp"
#include "cli/mission_json_keys.hpp"
#include "cli/text_encoding.hpp"
#include "model/field_table.hpp"

#include <algorithm>
#include <cstdint>
#include <functional>
#include <numeric>
#include <optional>
#include <string_view>
#include <unordered_map>
#include <unordered_set>

namespace sortiecraft {

namespace {

using nlohmann::ordered_json;
// A record's fields in their order, reached by position.
using Fields = ordered_json::object_t::Container;

// The names under which the dump writes bytes as hex: the reserved fields of every record and
// section, all the bytes of a text field, the briefings and what follows the mission.
bool HoldsBytes(std::string_view key) {
    static const std::unordered_set<std::string_view> reserved = [] {
        std::unordered_set<std::string_view> names;
        for (const auto* fields :
             {&FlightGroupFields(), &RadioMessageFields(), &MissionHeaderFields(), &TeamFields(),
              &DebriefingFields(), &GlobalGoalFields(), &GlobalGoalTextFields(),
              &FlightGroupGoalTextFields(), &UnplayedGoalTextFields()}) {
            for (const FieldInfo& field : *fields) {
                if (field.kind == FieldKind::Reserved) {
                    names.insert(field.name);
                }
            }
        }
        return names;
    }();
    return reserved.contains(key) || key.ends_with(json_keys::RAW_SUFFIX) ||
           key == json_keys::BRIEFINGS || key == json_keys::TRAILING;
}

bool IsChoice(const ordered_json& value) {
    return value.is_object() && value.size() == 2 && value.contains(json_keys::CHOICE_VALUE) &&
           value.contains(json_keys::CHOICE_TEXT);
}

bool IsRecord(const ordered_json& value) {
    return value.is_object() && !IsChoice(value);
}

// A count the file keeps beside the records it counts: at the top of the dump and in the header,
// which name it alike.
struct RecordCount {
    const char* count;
    const char* records;
};
constexpr RecordCount RECORD_COUNTS[] = {
    {json_keys::FLIGHT_GROUP_COUNT, json_keys::FLIGHT_GROUPS},
    {json_keys::RADIO_MESSAGE_COUNT, json_keys::RADIO_MESSAGES},
};

bool CountsRecords(const ordered_json& count, const ordered_json& root, const char* records) {
    const auto found = root.find(records);
    return count.is_number_integer() && found != root.end() && found->is_array() &&
           count.get<std::size_t>() == found->size();
}

// The name a value has in its record, or the name of the array that holds it.
std::string_view NameOf(const JsonPath& path) {
    const auto named = std::find_if(path.rbegin(), path.rend(),
                                    [](const JsonPathStep& step) { return step.index < 0; });
    return named == path.rend() ? std::string_view() : std::string_view(named->name);
}

class Comparison {
  public:
    Comparison(const ordered_json& from, const ordered_json& to) : fromRoot_(from), toRoot_(to) {}

    void Values(const JsonPath& path, const ordered_json& from, const ordered_json& to) {
        if (IsRecord(from) && IsRecord(to)) {
            Members(path, from, to);
        } else if (from.is_array() && to.is_array()) {
            Elements(path, from, to);
        } else if (IsChoice(from) && IsChoice(to)) {
            if (from[json_keys::CHOICE_VALUE] != to[json_keys::CHOICE_VALUE]) {
                Add(path, from, to);
            }
        } else if (from != to && !FollowsFromRecords(NameOf(path), from, to)) {
            Add(path, from, to);
        }
    }

    std::vector<MissionDifference> Take() { return std::move(differences_); }

  private:
    // Fields by name, in the order of the records; a field only one of them has, such as the
    // bytes of a text that only one keeps after its terminator, is placed where its record has it.
    void Members(const JsonPath& path, const ordered_json& from, const ordered_json& to) {
        const Fields& fromItems = from.get_ref<const ordered_json::object_t&>();
        const Fields& toItems = to.get_ref<const ordered_json::object_t&>();
        const auto fromKeys = Positions(fromItems);
        const auto toKeys = Positions(toItems);
        std::size_t next = 0; // the first field of to not yet passed
        const auto passTo = [&](std::size_t end) {
            for (; next < end; ++next) {
                if (!fromKeys.contains(toItems[next].first)) {
                    Add(Member(path, toItems[next].first), nullptr, toItems[next].second);
                }
            }
        };
        for (const auto& [key, value] : fromItems) {
            const auto match = toKeys.find(key);
            if (match == toKeys.end()) {
                Add(Member(path, key), value, nullptr);
                continue;
            }
            passTo(match->second);
            Values(Member(path, key), value, toItems[match->second].second);
            next = std::max(next, match->second + 1);
        }
        passTo(toItems.size());
    }

    // Matched by position; an element only one array has is one difference, whatever it holds.
    void Elements(const JsonPath& path, const ordered_json& from, const ordered_json& to) {
        const std::size_t common = std::min(from.size(), to.size());
        for (std::size_t index = 0; index < std::max(from.size(), to.size()); ++index) {
            const JsonPath element = Element(path, static_cast<int>(index));
            if (index < common) {
                Values(element, from[index], to[index]);
            } else {
                Add(element, index < from.size() ? from[index] : ordered_json(),
                    index < to.size() ? to[index] : ordered_json());
            }
        }
    }

    bool FollowsFromRecords(std::string_view name, const ordered_json& from,
                            const ordered_json& to) const {
        return std::any_of(
            std::begin(RECORD_COUNTS), std::end(RECORD_COUNTS), [&](const RecordCount& count) {
                return name == count.count && CountsRecords(from, fromRoot_, count.records) &&
                       CountsRecords(to, toRoot_, count.records);
            });
    }

    void Add(const JsonPath& path, ordered_json from, ordered_json to) {
        const bool bytes = HoldsBytes(NameOf(path)) && !IsRecord(from) && !IsRecord(to);
        differences_.push_back({FormatJsonPath(path), std::move(from), std::move(to), bytes});
    }

    static std::unordered_map<std::string_view, std::size_t> Positions(const Fields& items) {
        std::unordered_map<std::string_view, std::size_t> positions;
        for (std::size_t at = 0; at < items.size(); ++at) {
            positions.emplace(items[at].first, at);
        }
        return positions;
    }

    const ordered_json& fromRoot_;
    const ordered_json& toRoot_;
    std::vector<MissionDifference> differences_;
};

// Bytes up to this many are shown one by one; more by their size.
constexpr std::size_t BYTES_SHOWN = 8;

using ByteString = std::vector<std::uint8_t>;

// The bytes a value of a bytes field holds; nothing when it is not hex after all.
std::optional<ByteString> HexValue(const ordered_json& value) {
    return value.is_string() ? BytesFromHex(value.get_ref<const std::string&>()) : std::nullopt;
}

std::string ShownBytes(const ByteString& bytes) {
    if (bytes.empty() || bytes.size() > BYTES_SHOWN) {
        return std::to_string(bytes.size()) + " bytes";
    }
    const std::string hex = HexBytes(bytes);
    std::string shown;
    for (std::size_t at = 0; at < hex.size(); at += 2) {
        if (at > 0) {
            shown += ' ';
        }
        shown.append(hex, at, 2);
    }
    return shown;
}

// Where two byte strings part: the sizes, the first byte that differs (counted from 0, as the
// offsets in the field names are) and, at equal sizes, how many do.
std::string BytesChange(const ByteString& from, const ByteString& to) {
    if (from.size() <= BYTES_SHOWN && to.size() <= BYTES_SHOWN) {
        return ShownBytes(from) + " -> " + ShownBytes(to);
    }
    const std::size_t first = static_cast<std::size_t>(
        std::mismatch(from.begin(), from.end(), to.begin(), to.end()).first - from.begin());
    if (from.size() != to.size()) {
        return std::to_string(from.size()) + " bytes -> " + std::to_string(to.size()) +
               " bytes, differ from byte " + std::to_string(first);
    }
    const auto differing = std::inner_product(from.begin(), from.end(), to.begin(), std::size_t{0},
                                              std::plus<>(), std::not_equal_to<>());
    if (differing == 1) {
        return std::to_string(from.size()) + " bytes, byte " + std::to_string(first) + " differs";
    }
    return std::to_string(from.size()) + " bytes, " + std::to_string(differing) +
           " differ, the first at byte " + std::to_string(first);
}

// A choice by its row; by its byte too when the other side shows the same row text, as two flight
// groups of one name do.
std::string ShownChoice(const ordered_json& choice, const ordered_json& other) {
    const ordered_json& text = choice[json_keys::CHOICE_TEXT];
    const std::string value = choice[json_keys::CHOICE_VALUE].dump();
    if (!text.is_string() || text.get_ref<const std::string&>().empty()) {
        return value;
    }
    const bool sameText = IsChoice(other) && other[json_keys::CHOICE_TEXT] == text;
    return text.get<std::string>() + (sameText ? " (" + value + ")" : "");
}

// A record by its first text, as a flight group by its designation and a radio message by its
// text.
std::string ShownRecord(const ordered_json& record) {
    for (const auto& [key, value] : record.get_ref<const ordered_json::object_t&>()) {
        if (value.is_string() && !HoldsBytes(key)) {
            return key + " " + value.dump();
        }
    }
    return "(present)";
}

std::string Shown(const ordered_json& value, const ordered_json& other, bool bytes) {
    if (value.is_null()) {
        return "(none)";
    }
    if (IsChoice(value)) {
        return ShownChoice(value, other);
    }
    if (value.is_object()) {
        return ShownRecord(value);
    }
    if (const auto hex = bytes ? HexValue(value) : std::nullopt) {
        return ShownBytes(*hex);
    }
    // Texts quoted and escaped, so that an empty text, trailing spaces and line breaks show;
    // numbers plainly.
    return value.dump();
}

} // namespace

std::vector<MissionDifference> DiffMissionJson(const ordered_json& from, const ordered_json& to) {
    Comparison comparison(from, to);
    comparison.Values({}, from, to);
    return comparison.Take();
}

std::string DifferenceLine(const MissionDifference& difference) {
    const auto& [path, from, to, bytes] = difference;
    const auto fromHex = bytes ? HexValue(from) : std::nullopt;
    const auto toHex = bytes ? HexValue(to) : std::nullopt;
    const std::string change = fromHex && toHex
                                   ? BytesChange(*fromHex, *toHex)
                                   : Shown(from, to, bytes) + " -> " + Shown(to, from, bytes);
    return path + ": " + change;
}

} // namespace sortiecraft
