/*
 * Gives the file tests heap-allocated documents, signed description bytes to expect, and a byte
 * comparison that reports only the first mismatch.
 */
#include "file_test_support.hpp"

#include "model/mission_file.hpp"

#include <algorithm>
#include <string>

namespace sortiecraft::fixture {

std::unique_ptr<MissionDocument> NewDocument() {
    return std::make_unique<MissionDocument>();
}

Bytes SignedField(std::string_view text) {
    return DescriptionField(std::string(text) + SAVE_SIGNATURE);
}

::testing::AssertionResult SameBytes(const Bytes& actual, const Bytes& expected) {
    // Given both ends, mismatch stops at the shorter input, so sizes may differ.
    const auto [left, right] =
        std::mismatch(actual.begin(), actual.end(), expected.begin(), expected.end());
    if (left == actual.end() && right == expected.end()) {
        return ::testing::AssertionSuccess();
    }
    auto failure = ::testing::AssertionFailure()
                   << "sizes " << actual.size() << " and " << expected.size()
                   << "; first difference at offset " << (left - actual.begin());
    // When one input is a prefix of the other, one iterator is at its end and must not be
    // dereferenced.
    if (left != actual.end() && right != expected.end()) {
        failure << ": " << int{*left} << " instead of " << int{*right};
    }
    return failure;
}

} // namespace sortiecraft::fixture
