#pragma once

#include <windows.h>

#include <optional>
#include <string>

namespace sortiecraft::win32 {

// The standard Open and Save As dialogs for mission files, starting from the proposed name.
// Paths are UTF-8. Open also takes a name that does not exist yet: a new mission under it.
std::optional<std::string> ChooseOpenPath(HWND owner, const std::string& proposed);
std::optional<std::string> ChooseSavePath(HWND owner, const std::string& proposed);

} // namespace sortiecraft::win32
