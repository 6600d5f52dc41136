#include "common/lenient_number.hpp"

#include <algorithm>
#include <charconv>
#include <limits>

namespace sortiecraft {

namespace {

bool IsSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
}
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

std::size_t SkipSpace(std::string_view text, std::size_t at) {
    while (at < text.size() && IsSpace(text[at])) {
        ++at;
    }
    return at;
}

std::size_t SkipDigits(std::string_view text, std::size_t at) {
    while (at < text.size() && IsDigit(text[at])) {
        ++at;
    }
    return at;
}

} // namespace

std::int64_t ParseLenientInteger(std::string_view text) {
    std::size_t at = SkipSpace(text, 0);
    bool negative = false;
    if (at < text.size() && (text[at] == '+' || text[at] == '-')) {
        negative = text[at] == '-';
        ++at;
    }
    std::uint64_t value = 0;
    for (; at < text.size() && IsDigit(text[at]); ++at) {
        value = value * 10u + static_cast<std::uint64_t>(text[at] - '0');
    }
    if (negative) {
        value = ~value + 1u;
    }
    return static_cast<std::int64_t>(value);
}

namespace {

// The power of ten of a decimal mantissa's first non-zero digit, or 0 when all digits are zero.
std::int64_t LeadingDigitPower(std::string_view integer, std::string_view fraction) {
    const std::size_t firstInteger = integer.find_first_not_of('0');
    if (firstInteger != std::string_view::npos) {
        return static_cast<std::int64_t>(integer.size() - firstInteger) - 1;
    }
    const std::size_t firstFraction = fraction.find_first_not_of('0');
    return firstFraction != std::string_view::npos ? -static_cast<std::int64_t>(firstFraction) - 1
                                                   : 0;
}

// An exponent's value, held within a range far beyond any double so that it cannot wrap.
std::int64_t SaturatedExponent(std::string_view digits, bool negative) {
    constexpr std::int64_t limit = 1'000'000;
    std::int64_t value = 0;
    for (const char digit : digits) {
        value = std::min(limit, value * 10 + (digit - '0'));
    }
    return negative ? -value : value;
}

} // namespace

double ParseLenientDecimal(std::string_view text) {
    // Only the plain decimal form is a number here: a general parser would also take "inf",
    // "nan" and hexadecimal text, which an edit box must read as no number at all. The
    // conversion itself ignores the locale, so a decimal point is a point everywhere.
    std::size_t at = SkipSpace(text, 0);
    bool negative = false;
    if (at < text.size() && (text[at] == '+' || text[at] == '-')) {
        negative = text[at] == '-';
        ++at;
    }
    const std::size_t start = at;
    const std::size_t integerEnd = SkipDigits(text, at);
    const std::string_view integer = text.substr(at, integerEnd - at);
    std::string_view fraction;
    at = integerEnd;
    if (at < text.size() && text[at] == '.') {
        const std::size_t fractionEnd = SkipDigits(text, at + 1);
        fraction = text.substr(at + 1, fractionEnd - at - 1);
        at = fractionEnd;
    }
    if (integer.empty() && fraction.empty()) {
        return 0.0;
    }
    std::int64_t exponentValue = 0;
    if (at < text.size() && (text[at] == 'e' || text[at] == 'E')) {
        std::size_t exponent = at + 1;
        const bool negativeExponent = exponent < text.size() && text[exponent] == '-';
        if (exponent < text.size() && (text[exponent] == '+' || text[exponent] == '-')) {
            ++exponent;
        }
        const std::size_t exponentEnd = SkipDigits(text, exponent);
        if (exponentEnd > exponent) {
            exponentValue =
                SaturatedExponent(text.substr(exponent, exponentEnd - exponent), negativeExponent);
            at = exponentEnd;
        }
    }
    double value = 0.0;
    const auto result =
        std::from_chars(text.data() + start, text.data() + at, value, std::chars_format::general);
    if (result.ec == std::errc::result_out_of_range) {
        // Out of range means far beyond the double's span either way; the power of the leading
        // digit tells which way.
        const bool tooLarge = LeadingDigitPower(integer, fraction) + exponentValue > 0;
        value = tooLarge ? std::numeric_limits<double>::infinity() : 0.0;
    }
    return negative ? -value : value;
}

} // namespace sortiecraft
