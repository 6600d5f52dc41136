#pragma once

#include "resources/window_template.hpp"

#include <cstdint>
#include <vector>

namespace sortiecraft::win32 {

// A window template as the bytes of an extended Win32 dialog template in memory, for
// CreateDialogIndirectParam and DialogBoxIndirectParam: the dialog manager then places every
// control at its dialog-unit position in the template's own font, as a resource would.
// The buffer is of 32-bit words because the dialog manager wants the template so aligned.
std::vector<std::uint32_t> BuildDialogTemplate(const resources::WindowTemplate& layout);

} // namespace sortiecraft::win32
