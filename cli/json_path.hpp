#pragma once

#include <string>
#include <vector>

namespace sortiecraft {

// One step into a JSON value: a member by its name, or an element of an array by its index.
struct JsonPathStep {
    // A member, so that {"flightGroups"} reads as the path to it.
    JsonPathStep(std::string memberName) : name(std::move(memberName)) {}
    explicit JsonPathStep(int element) : index(element) {}

    std::string name;
    int index = -1; // an element when 0 or more

    bool operator==(const JsonPathStep&) const = default;
};

// Where a value lies within a document, from its top.
using JsonPath = std::vector<JsonPathStep>;

JsonPath Member(JsonPath path, std::string name);
JsonPath Element(JsonPath path, int index);

// As a reader writes it: "flightGroups[3].orders[0].order"; the top itself is "(top)".
std::string FormatJsonPath(const JsonPath& path);

} // namespace sortiecraft
