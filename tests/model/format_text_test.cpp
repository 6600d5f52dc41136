/*
 * Checks that FormatText expands its arguments as printf does, including %% and an empty string,
 * and that a 2000-character argument comes back uncut between its brackets.
 */
#include "common/format_text.hpp"

#include <gtest/gtest.h>
#include <string>

namespace sortiecraft {
namespace {

TEST(FormatText, FormatsByThePrintfRules) {
    EXPECT_EQ(FormatText("New Flightgroup %d", 128), "New Flightgroup 128");
    EXPECT_EQ(FormatText("Unknown (%d)", -1), "Unknown (-1)");
    EXPECT_EQ(FormatText("100%%"), "100%");
    EXPECT_EQ(FormatText("%s", ""), "");
}

TEST(FormatText, ReturnsLongTextsWhole) {
    const std::string longText(2000, 'x');
    EXPECT_EQ(FormatText("<%s>", longText.c_str()), "<" + longText + ">");
}

} // namespace
} // namespace sortiecraft
