#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace sortiecraft {

// Something wrong with a mission's JSON: where in the text, the path of the value it is about
// (empty for a text that is not JSON at all) and what is wrong.
struct JsonProblem {
    std::size_t offset = 0;
    std::string path;
    std::string message;
    // A warning still builds the mission; an error stops it.
    bool warning = false;
};

using JsonProblems = std::vector<JsonProblem>;

} // namespace sortiecraft
