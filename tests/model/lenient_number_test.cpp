#include "common/lenient_number.hpp"

#include <cmath>
#include <cstdint>
#include <gtest/gtest.h>
#include <limits>
#include <string>
#include <string_view>

namespace sortiecraft {
namespace {

TEST(LenientNumber, IntegerTakesTheLeadingDigitsOnly) {
    const struct {
        std::string_view text;
        std::int64_t value;
    } cases[] = {
        {"  7", 7},     {"\t-0042z", -42}, {"x5", 0},  {"", 0},    {"-1", -1},
        {"+12abc", 12}, {"1.9", 1},        {"- 5", 0}, {"--5", 0}, {"7 8", 7},
        {"  +", 0},     {"0x10", 0},       {"1e3", 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(ParseLenientInteger(c.text), c.value);
    }
}

// A number longer than any integer type still stores its low bits correctly, because the parse
// wraps modulo 2^64 and 2^64 is a multiple of 2^16.
TEST(LenientNumber, HugeIntegersKeepTheirLowBits) {
    const struct {
        std::string_view text;
        std::int16_t low16;
    } cases[] = {
        {"18446744073709551616", 0},  // 2^64
        {"18446744073709551617", 1},  // 2^64 + 1
        {"-18446744073709551615", 1}, // -(2^64 - 1)
        {"18446744073709617153", 1},  // 2^64 + 2^16 + 1
        {"1180591620717411303424", 0} // 2^70
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(LowInt16(ParseLenientInteger(c.text)), c.low16);
    }
}

TEST(LenientNumber, DecimalTakesTheLeadingNumberOnly) {
    const struct {
        std::string_view text;
        double value;
    } cases[] = {
        {"1.5e2", 150.0},
        {".5", 0.5},
        {"-.5", -0.5},
        {"  3.25x", 3.25},
        {"1e", 1.0},
        {"1e+", 1.0},
        {"2.5E-1", 0.25},
        {"-0.01", -0.01},
        {"1e3x", 1000.0},
        {"7.", 7.0},
        {"", 0.0},
        {".", 0.0},
        {"+.e1", 0.0},
        {"abc", 0.0},
        // Only the plain decimal form counts: the words and the hexadecimal form a general
        // parser accepts are letters here, and reading stops at them.
        {"inf", 0.0},
        {"-infinity", 0.0},
        {"nan", 0.0},
        {"0x10", 0.0},
        {"12inf", 12.0},
        // A comma is not a decimal point, whatever the locale says.
        {"1,5", 1.0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(ParseLenientDecimal(c.text), c.value);
    }
}

TEST(LenientNumber, DecimalOutOfRangeGivesASignedInfinityOrZero) {
    const double infinity = std::numeric_limits<double>::infinity();
    EXPECT_EQ(ParseLenientDecimal("1e400"), infinity);
    EXPECT_EQ(ParseLenientDecimal("-1e400"), -infinity);
    EXPECT_EQ(ParseLenientDecimal("1e-400"), 0.0);
    // Tiny numbers whose digits or exponent could be misjudged as large.
    EXPECT_EQ(ParseLenientDecimal("0." + std::string(400, '0') + "1"), 0.0);
    EXPECT_EQ(ParseLenientDecimal("1e-18446744073709551615"), 0.0);
    EXPECT_DOUBLE_EQ(ParseLenientDecimal("0.000" + std::string(400, '9')), 0.001);
    EXPECT_EQ(ParseLenientDecimal(std::string(400, '9')), infinity);
}

TEST(LenientNumber, LowBitsAreTakenAsAFieldOfThatWidthStoresThem) {
    EXPECT_EQ(LowByte(300), 44);
    EXPECT_EQ(LowByte(-1), 255);
    EXPECT_EQ(LowByte(256), 0);
    EXPECT_EQ(LowInt16(40000), -25536);
    EXPECT_EQ(LowInt16(-32769), 32767);
    EXPECT_EQ(LowInt16(65536), 0);
    EXPECT_EQ(LowInt16(std::numeric_limits<std::int64_t>::min()), 0);
}

} // namespace
} // namespace sortiecraft
