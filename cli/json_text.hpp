#pragma once

#include <nlohmann/json.hpp>
#include <ostream>

namespace sortiecraft {

// Writes JSON as people read and compare it line by line: each member and element on a line of
// its own, indented by two spaces a level, but an object of plain values, such as a choice's value
// and text, whole on one line, so that a changed choice is one changed line in a diff.
void WriteJsonText(std::ostream& out, const nlohmann::ordered_json& json);

} // namespace sortiecraft
