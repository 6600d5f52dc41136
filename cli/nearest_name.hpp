#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace sortiecraft {

// The known name closest to a mistyped one, for a "did you mean" hint: the fewest letters to
// change, add or remove, with case not counted; nothing when none is near enough to be a likely
// slip.
std::optional<std::string> NearestName(std::string_view given, std::span<const std::string> known);

} // namespace sortiecraft
