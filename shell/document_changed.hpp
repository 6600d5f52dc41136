#pragma once

#include <functional>
#include <string_view>

namespace sortiecraft::shell {

// Told after a page changed the document, with the name of the step ("Delete Flight Group"),
// so that the change becomes one step of undo.
using DocumentChanged = std::function<void(std::string_view step)>;

} // namespace sortiecraft::shell
