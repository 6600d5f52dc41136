/*
 * Extends paths into a JSON value and formats them for a reader; the path is taken by value, so
 * the caller's own stays unchanged unless it is moved in.
 */
#include "cli/json_path.hpp"

namespace sortiecraft {

JsonPath Member(JsonPath path, std::string name) {
    path.emplace_back(std::move(name));
    return path;
}

JsonPath Element(JsonPath path, int index) {
    path.emplace_back(index);
    return path;
}

std::string FormatJsonPath(const JsonPath& path) {
    if (path.empty()) {
        return "(top)";
    }
    std::string text;
    for (const JsonPathStep& step : path) {
        if (step.index >= 0) {
            text += '[' + std::to_string(step.index) + ']';
        } else {
            // A leading name gets no dot: element 2, then member name, gives [2].name.
            if (!text.empty()) {
                text += '.';
            }
            text += step.name;
        }
    }
    return text;
}

} // namespace sortiecraft
