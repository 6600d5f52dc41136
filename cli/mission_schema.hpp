#pragma once

#include <nlohmann/json.hpp>

namespace sortiecraft {

// A JSON Schema (draft 2020-12) of the mission's JSON: every part the dump writes and the build
// reads, each record's fields from its field table and each choice's rows from its list, so that
// an editor of the JSON can check and complete it.
nlohmann::ordered_json MissionSchema();

} // namespace sortiecraft
