#pragma once

#include "model/mission_document.hpp"
#include "support/mission_bytes.hpp"

#include <gtest/gtest.h>
#include <memory>
#include <string_view>

namespace sortiecraft::fixture {

// The document is too large for a test's stack frame to hold comfortably.
std::unique_ptr<MissionDocument> NewDocument();

// The description field as a save writes it for a text that leaves room for the signature.
Bytes SignedField(std::string_view text);

// Compares two files and, when they differ, says where, instead of printing both.
::testing::AssertionResult SameBytes(const Bytes& actual, const Bytes& expected);

} // namespace sortiecraft::fixture
