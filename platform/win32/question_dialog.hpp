#pragma once

#include <cstddef>
#include <span>
#include <string_view>

namespace sortiecraft::win32 {

// The id of the first choice's button; each next choice's button has the next id.
inline constexpr int FIRST_CHOICE_ID = 1001;

// Asks the question in a dialog with one button per choice, the first the default; Escape or the
// close box make the last choice. The dialog belongs to the window that was active, which has the
// keyboard again once it is answered; until then the program's other windows take no input, as
// under a message box.
std::size_t AskQuestion(std::string_view text, std::string_view caption,
                        std::span<const std::string_view> choices);

} // namespace sortiecraft::win32
