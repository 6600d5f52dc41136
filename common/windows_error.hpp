#pragma once

#include <string>

namespace sortiecraft {

// Windows only. What Windows says about one of its error codes (GetLastError()), in the user's
// language, as UTF-8 without the closing full stop, so that it can stand inside a longer sentence.
std::string WindowsErrorText(unsigned long code);

} // namespace sortiecraft
