#pragma once

#include "platform/announcement.hpp"

#include <ostream>

namespace sortiecraft::platform {

// Lets a failed comparison show the role and the name.
void PrintTo(const Announcement& announcement, std::ostream* out);

} // namespace sortiecraft::platform
