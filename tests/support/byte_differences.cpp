/*
 * Compares two byte sequences position by position and builds a text with one line for each
 * mismatch, with offsets and values in decimal.
 */
#include "support/byte_differences.hpp"

#include <algorithm>

namespace sortiecraft::fixture {

std::string Differences(const Bytes& expected, const Bytes& actual) {
    std::string differences;
    if (expected.size() != actual.size()) {
        differences += "size: expected " + std::to_string(expected.size()) + ", found " +
                       std::to_string(actual.size()) + "\n";
    }
    // Stops at the shorter length: 10 bytes against 12 give the size line and comparisons at 0 to
    // 9.
    for (std::size_t at = 0; at < std::min(expected.size(), actual.size()); ++at) {
        if (expected[at] != actual[at]) {
            differences += "byte " + std::to_string(at) + ": expected " +
                           std::to_string(expected[at]) + ", found " + std::to_string(actual[at]) +
                           "\n";
        }
    }
    return differences;
}

} // namespace sortiecraft::fixture
