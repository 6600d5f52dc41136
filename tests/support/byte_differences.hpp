#pragma once

#include "support/mission_bytes.hpp"

#include <string>

namespace sortiecraft::fixture {

// Every byte at which two files or records differ, empty when they are equal, so that a failure
// names the offsets a wrong store reached.
std::string Differences(const Bytes& expected, const Bytes& actual);

} // namespace sortiecraft::fixture
