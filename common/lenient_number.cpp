#include "common/lenient_number.hpp"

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
    const std::size_t integerDigits = integerEnd - at;
    bool hasDigits = integerDigits > 0;
    at = integerEnd;
    if (at < text.size() && text[at] == '.') {
        const std::size_t fractionEnd = SkipDigits(text, at + 1);
        hasDigits = hasDigits || fractionEnd > at + 1;
        at = fractionEnd;
    }
    if (!hasDigits) {
        return 0.0;
    }
    std::int64_t exponentValue = 0;
    if (at < text.size() && (text[at] == 'e' || text[at] == 'E')) {
        std::size_t exponent = at + 1;
        if (exponent < text.size() && (text[exponent] == '+' || text[exponent] == '-')) {
            ++exponent;
        }
        const std::size_t exponentEnd = SkipDigits(text, exponent);
        if (exponentEnd > exponent) {
            exponentValue = ParseLenientInteger(text.substr(at + 1, exponentEnd - at - 1));
            at = exponentEnd;
        }
    }
    double value = 0.0;
    const auto [end, error] =
        std::from_chars(text.data() + start, text.data() + at, value, std::chars_format::general);
    if (error == std::errc::result_out_of_range) {
        const bool tooLarge = static_cast<std::int64_t>(integerDigits) + exponentValue > 0;
        value = tooLarge ? std::numeric_limits<double>::infinity() : 0.0;
    }
    return negative ? -value : value;
}

} // namespace sortiecraft
