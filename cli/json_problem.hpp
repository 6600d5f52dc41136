#pragma once

#include "cli/json_path.hpp"

#include <string>
#include <vector>

namespace sortiecraft {

// Something wrong with a mission's JSON, at the value the path names, or at the name of the
// member it ends in.
struct JsonProblem {
    JsonPath path;
    std::string message;
    bool atName = false;
    // A warning still builds the mission; an error stops it.
    bool warning = false;
};

using JsonProblems = std::vector<JsonProblem>;

} // namespace sortiecraft
