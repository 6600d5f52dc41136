#pragma once

#include "common/outcome.hpp"
#include "model/mission_document.hpp"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace sortiecraft {

inline constexpr const char* SAVE_SIGNATURE = "$Created with QORV v1.0a";
inline constexpr const char* NOT_A_MISSION_MESSAGE = "Not a valid XvT Mission File!";

enum class LoadStatus {
    Loaded,     // the whole file was read
    Incomplete, // the records were read, but the file ended in a later section
    NotFound,   // no such file: Open on a new name starts a new mission under that name
    Unreadable, // the file exists but could not be read
    Rejected,   // not a mission this editor can hold; the document is left empty
};

struct LoadResult {
    LoadStatus status = LoadStatus::Loaded;
    std::string message; // for the user; empty for Loaded and NotFound
};

// Reads a mission file into the document. Whatever the outcome, the document afterwards holds
// either the file's mission or an empty one: never records or text of an earlier mission.
LoadResult LoadMission(MissionDocument& document, const std::string& path);

// The same, from bytes already in memory; messages do not name a file.
LoadResult LoadMissionBytes(MissionDocument& document, std::span<const std::uint8_t> bytes);

// The length of the briefing the bytes start with, or nothing when they end inside it.
std::optional<std::size_t> BriefingLength(std::span<const std::uint8_t> bytes);

// The description as the next save writes it: the signature appended once, when it fits.
std::vector<char> SignedDescription(std::span<const char> description);

// The characters of description the editor stores: the field less the signature a save appends
// and the terminator, so that every text the editor stores is saved signed.
std::size_t StoredDescriptionLength(const MissionDocument& document);

// The bytes of the mission file for the document, with the description signed.
std::vector<std::uint8_t> BuildMissionBytes(const MissionDocument& document);

// Writes the mission file. The previous file is replaced only once the new one is complete. The
// signature goes into the file's bytes only: the document is left as it was, so that undo and
// redo, which restore the document's bytes, never meet a signature they did not record.
Outcome SaveMission(const MissionDocument& document, const std::string& path);

} // namespace sortiecraft
