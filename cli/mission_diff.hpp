#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace sortiecraft {

// One field in which two missions differ, by its path in the dump ("flightGroups[2].designation")
// and its two values as the dump gives them; null stands for a record or field that one mission
// does not have.
struct MissionDifference {
    std::string path;
    nlohmann::ordered_json from;
    nlohmann::ordered_json to;
    // The values are bytes written as hex, as the dump keeps what the editor does not show.
    bool bytes = false;
};

// The fields in which the mission dumped as to differs from the one dumped as from (MissionJson),
// in the order of the dump. Flight groups and radio messages are matched by position, and one
// that only one mission has is one difference, not one per field. A choice differs when its byte
// does: a target that names a renamed flight group still names the same group. The counts of
// flight groups and radio messages are not differences of their own when they follow from the
// records.
std::vector<MissionDifference> DiffMissionJson(const nlohmann::ordered_json& from,
                                               const nlohmann::ordered_json& to);

// A difference as one line for a reader: "flightGroups[2].orders[0].order: Attack -> Escort".
// Texts are quoted, so that an empty text and trailing spaces show; choices show their row, or
// their byte when no row names it; bytes kept as hex show by their sizes and where they differ.
std::string DifferenceLine(const MissionDifference& difference);

} // namespace sortiecraft
