#pragma once

#include <windows.h>

#include <cstdint>
#include <span>

namespace sortiecraft::win32 {

// The image of an .ico file nearest in width to size, as an icon of that size, or null when the
// file holds none. The caller destroys it.
HICON IconFromIco(std::span<const std::uint8_t> ico, int size);

} // namespace sortiecraft::win32
