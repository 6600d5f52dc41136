/*
 * Lays out a JSON tree as text, deciding for each value whether it fits the one-line form or is
 * spread over several lines. The recursion appends to a single string, which goes to the stream
 * only once it is whole.
 */
#include "cli/json_text.hpp"

#include <algorithm>
#include <string>

namespace sortiecraft {

namespace {

using nlohmann::ordered_json;

bool IsPlain(const ordered_json& value) {
    return !value.is_object() && !value.is_array();
}

void WriteValue(std::string& text, const ordered_json& value, std::size_t depth) {
    // Empty objects and arrays end here as {} or [], so the code below can count on at least one
    // member.
    if (IsPlain(value) || value.empty()) {
        text += value.dump();
        return;
    }
    // Arrays are left out even when their elements are plain: [1, 2] takes a line for each number.
    if (value.is_object() && std::all_of(value.begin(), value.end(), IsPlain)) {
        text += '{';
        const char* separator = "";
        for (const auto& [name, member] : value.items()) {
            text += separator;
            text += ordered_json(name).dump();
            text += ": ";
            text += member.dump();
            separator = ", ";
        }
        text += '}';
        return;
    }
    const std::string inner(2 * (depth + 1), ' ');
    text += value.is_object() ? "{\n" : "[\n";
    const char* separator = "";
    for (const auto& [name, member] : value.items()) {
        text += separator;
        text += inner;
        if (value.is_object()) {
            text += ordered_json(name).dump();
            text += ": ";
        }
        WriteValue(text, member, depth + 1);
        separator = ",\n";
    }
    text += '\n';
    text.append(2 * depth, ' ');
    text += value.is_object() ? '}' : ']';
}

} // namespace

void WriteJsonText(std::ostream& out, const ordered_json& json) {
    std::string text;
    WriteValue(text, json, 0);
    text += '\n';
    out << text;
}

} // namespace sortiecraft
