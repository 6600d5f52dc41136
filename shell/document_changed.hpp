#pragma once

#include <functional>
#include <string_view>

namespace sortiecraft::shell {

// What a step needs shown once Undo has taken it back (undone) or Redo done it again, after the
// lists show the document afresh: a move selects the moved row where it lands. May be empty.
using StepShown = std::function<void(bool undone)>;

// Told after a page changed the document, with the name of the step ("Delete Flight Group"),
// so that the change becomes one step of undo.
using DocumentChanged = std::function<void(std::string_view step, StepShown shown)>;

} // namespace sortiecraft::shell
