#pragma once

#include "platform/controls.hpp"

#include <cstddef>
#include <optional>
#include <string>

namespace sortiecraft::editors {

// Why an edit's text cannot go whole into a field that keeps length characters: characters the
// mission's 8-bit code page cannot hold, or more characters than the field keeps. The message
// names what would be left out and says the text was not stored; none when the text fits.
// A text is refused whole rather than cut, so that nothing the user typed goes missing unseen.
std::optional<std::string> TextRefusal(const platform::Edit& edit, std::size_t length);

} // namespace sortiecraft::editors
