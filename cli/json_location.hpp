#pragma once

#include "cli/json_path.hpp"

#include <cstddef>
#include <optional>
#include <string_view>

namespace sortiecraft {

// A place in a text as an editor shows it: both counted from 1, columns in bytes.
struct TextPlace {
    int line = 1;
    int column = 1;
};

TextPlace PlaceOfOffset(std::string_view text, std::size_t offset);

// Where in the JSON text the value at path starts, or, with atName, where the name of the
// member the path ends in starts. Nothing when the text has no such value. The text is read
// again for this, so that reading a document costs nothing for the places of its values.
std::optional<std::size_t> OffsetOfPath(std::string_view text, const JsonPath& path,
                                        bool atName);

} // namespace sortiecraft
