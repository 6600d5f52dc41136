/*
 * Reads a JSON text in one forward pass into a tree of JsonValue nodes, and finds members in it by
 * name. Constructing a JsonText runs a parser with a single cursor: the reader of an object,
 * array, literal, number or string starts on its first character and ends just past its last. The
 * first character decides which reader runs, and objects and arrays recurse for what they hold.
 * Strings remain views of the caller's text unless an escape forces a copy, which the JsonText
 * keeps. A mistake is thrown up to the constructor, which stores its offset and message.
 */
#include "cli/json_value.hpp"

#include "common/utf8.hpp"

#include <charconv>
#include <cstdint>
#include <cstring>

namespace sortiecraft {

const JsonValue* JsonValue::find(std::string_view name) const {
    const JsonValue* found = nullptr;
    // No stop at the first match: a later duplicate replaces an earlier one, so {"a":1,"a":2}
    // yields 2. A value that is not an object has no members and yields nullptr.
    for (const JsonMember& member : members) {
        if (member.name == name) {
            found = &member.value;
        }
    }
    return found;
}

namespace {

// Deeper than any mission needs, and shallow enough that the reader's recursion stays small.
constexpr int MOST_DEPTH = 64;

// Thrown by the parser's fail methods and caught in JsonText's constructor, so callers see a
// stored message instead of an exception.
struct SyntaxError {
    std::size_t offset;
    std::string message;
};

// The length of the UTF-8 sequence at text[at], or 0 when it is not a valid one.
std::size_t Utf8Length(std::string_view text, std::size_t at) {
    // at must be inside the text. Unsigned, because a plain char may be negative and the range
    // tests below would then miss.
    const auto lead = static_cast<unsigned char>(text[at]);
    std::size_t length = 0;
    char32_t least = 0;
    if (lead < 0x80) {
        // 0x80 to 0xC1 match no branch: continuation bytes cannot lead, and 0xC0 and 0xC1 could
        // only begin overlong forms.
        return 1;
    } else if (lead >= 0xC2 && lead < 0xE0) {
        length = 2;
        least = 0x80;
    } else if (lead >= 0xE0 && lead < 0xF0) {
        length = 3;
        least = 0x800;
    } else if (lead >= 0xF0 && lead < 0xF5) {
        length = 4;
        least = 0x10000;
    } else {
        return 0;
    }
    // A sequence cut off by the end of the text is invalid; this also keeps the loop below inside
    // the text.
    if (at + length > text.size()) {
        return 0;
    }
    // The mask keeps the payload bits of the lead: 0x1F, 0x0F or 0x07 for lengths 2, 3 and 4. For
    // E2 82 AC that is 0x2, then 0x82, then 0x20AC.
    char32_t character = lead & (0x7F >> length);
    for (std::size_t k = 1; k < length; ++k) {
        const auto next = static_cast<unsigned char>(text[at + k]);
        if ((next & 0xC0) != 0x80) {
            return 0;
        }
        character = (character << 6) | (next & 0x3F);
    }
    const bool surrogate = character >= 0xD800 && character < 0xE000;
    // The lead byte alone does not rule out every bad form: E0 80 80 is overlong (0 is below
    // 0x800), ED A0 80 is the surrogate 0xD800, and F4 90 80 80 is 0x110000, beyond Unicode.
    return character < least || character > 0x10FFFF || surrogate ? 0 : length;
}

// Where the run of ASCII characters that a string holds as they are, starting at at, ends: eight
// bytes at a time while none of them is a quote, a backslash, a control character or beyond ASCII.
std::size_t PlainRunEnd(std::string_view text, std::size_t at) {
    constexpr std::uint64_t ONES = 0x0101010101010101;
    constexpr std::uint64_t HIGHS = 0x8080808080808080;
    // Nonzero exactly when some byte of word is zero: 0x00 - 1 borrows into the high bit, and
    // ~word discards bytes whose high bit was set already. A borrow may also mark a byte above a
    // real zero, so the result tells whether there is one, not where.
    const auto hasZeroByte = [](std::uint64_t word) { return (word - ONES) & ~word & HIGHS; };
    while (at + sizeof(std::uint64_t) <= text.size()) {
        std::uint64_t word = 0;
        // memcpy because the position need not be aligned for a 64-bit read. Byte order does not
        // matter, as the word is only tested for holding a special byte.
        std::memcpy(&word, text.data() + at, sizeof word);
        // The terms find, in turn, bytes from 0x80 up, bytes below 0x20 (0x1F - 0x20 sets the high
        // bit, 0x20 - 0x20 does not), quotes and backslashes; XOR turns a sought character into a
        // zero byte.
        const std::uint64_t special = (word & HIGHS) | ((word - 0x20 * ONES) & ~word & HIGHS) |
                                      hasZeroByte(word ^ ('"' * ONES)) |
                                      hasZeroByte(word ^ ('\\' * ONES));
        if (special != 0) {
            break;
        }
        at += sizeof word;
    }
    // Finds the exact end inside the word that stopped the loop above, or handles the last bytes,
    // fewer than eight. Its tests must match those of the word loop.
    while (at < text.size()) {
        const auto byte = static_cast<unsigned char>(text[at]);
        if (byte < 0x20 || byte >= 0x80 || byte == '"' || byte == '\\') {
            break;
        }
        ++at;
    }
    return at;
}

} // namespace

// Recursive descent over the text; the first mistake ends the reading.
class JsonParser {
  public:
    JsonParser(std::string_view text, JsonText& result) : text_(text), result_(result) {}

    void parse() {
        // Offsets go on counting from the start of the text, so after a byte order mark the root
        // value starts at 3 or later.
        if (text_.starts_with("\xEF\xBB\xBF")) {
            at_ = 3;
        }
        value(result_.root_, 0);
        // A text holds one value; only blanks may follow it, so "1 2" fails at the 2.
        skipBlanks();
        if (at_ != text_.size()) {
            fail("after the end of the value: " + near());
        }
    }

  private:
    // Reports the cursor's position, so a caller that wants another place moves at_ first or uses
    // failAt.
    [[noreturn]] void fail(std::string message) { throw SyntaxError{at_, std::move(message)}; }
    [[noreturn]] void failAt(std::size_t offset, std::string message) {
        throw SyntaxError{offset, std::move(message)};
    }

    // What the text holds where reading stopped, for a message.
    std::string near() const {
        if (at_ >= text_.size()) {
            return "the text ends";
        }
        // Quotes a whole character rather than its first byte; where the bytes are not valid
        // UTF-8, a single byte is taken.
        std::size_t length = Utf8Length(text_, at_);
        return "found '" + std::string(text_.substr(at_, length == 0 ? 1 : length)) + "'";
    }

    void skipBlanks() {
        while (at_ < text_.size() && (text_[at_] == ' ' || text_[at_] == '\n' ||
                                      text_[at_] == '\r' || text_[at_] == '\t')) {
            ++at_;
        }
    }

    // Moves the cursor only on a match and returns false at the end of the text, so calls can be
    // chained to try alternatives.
    bool take(char expected) {
        if (at_ < text_.size() && text_[at_] == expected) {
            ++at_;
            return true;
        }
        return false;
    }

    void value(JsonValue& value, int depth) {
        skipBlanks();
        // Set after the blanks, so that offset and source begin at the value itself: in {"a": 12 }
        // the member's value has offset 6 and source "12".
        value.offset = at_;
        if (at_ >= text_.size()) {
            fail("expected a value, but the text ends");
        }
        switch (text_[at_]) {
        case '{':
            object(value, depth);
            break;
        case '[':
            array(value, depth);
            break;
        case '"':
            value.kind = JsonValue::Kind::String;
            value.string = string();
            break;
        case 't':
        case 'f':
        case 'n':
            literal(value);
            break;
        // Whatever cannot start another kind lands here too; number rejects a stray character with
        // "expected a value".
        default:
            number(value);
            break;
        }
        // No reader skips blanks after its closing character, so at_ is the exact end of the
        // value.
        value.source = text_.substr(value.offset, at_ - value.offset);
    }

    // depth counts the containers around the value, 0 for the root. A container at depth 63 is the
    // 64th and still passes; one at depth 64 fails before its contents are read.
    void deeper(int depth) {
        if (depth + 1 > MOST_DEPTH) {
            fail("values nested more than " + std::to_string(MOST_DEPTH) + " deep");
        }
    }

    void object(JsonValue& value, int depth) {
        deeper(depth);
        value.kind = JsonValue::Kind::Object;
        ++at_;
        skipBlanks();
        if (take('}')) {
            return;
        }
        // Each comma leads back to a required name, so {"a":1,} fails at the closing brace.
        do {
            skipBlanks();
            if (at_ >= text_.size() || text_[at_] != '"') {
                fail("expected a member's name in quotes, " + near());
            }
            // The reference holds through the recursion below, which grows only the vectors of the
            // child; this vector grows again only once the member is complete.
            JsonMember& member = value.members.emplace_back();
            member.nameOffset = at_;
            member.name = string();
            skipBlanks();
            if (!take(':')) {
                fail("expected ':' after the member's name, " + near());
            }
            // The parameter hides the method of the same name, hence this->.
            this->value(member.value, depth + 1);
            skipBlanks();
        } while (take(','));
        if (!take('}')) {
            fail("expected ',' or '}' after a member, " + near());
        }
    }

    void array(JsonValue& value, int depth) {
        deeper(depth);
        value.kind = JsonValue::Kind::Array;
        ++at_;
        skipBlanks();
        if (take(']')) {
            return;
        }
        do {
            // As in object, the new element's reference stays good while it is read. After a
            // trailing comma, as in [1,], value meets the bracket and fails.
            this->value(value.elements.emplace_back(), depth + 1);
            skipBlanks();
        } while (take(','));
        if (!take(']')) {
            fail("expected ',' or ']' after an element, " + near());
        }
    }

    void literal(JsonValue& value) {
        struct Literal {
            std::string_view word;
            JsonValue::Kind kind;
            bool truth;
        };
        static constexpr Literal LITERALS[] = {{"true", JsonValue::Kind::Boolean, true},
                                               {"false", JsonValue::Kind::Boolean, false},
                                               {"null", JsonValue::Kind::Null, false}};
        for (const Literal& literal : LITERALS) {
            // Only the beginning is compared: "truer" reads as true, and then the caller fails on
            // the r, where it expects a comma, a closing bracket or the end.
            if (text_.substr(at_).starts_with(literal.word)) {
                at_ += literal.word.size();
                value.kind = literal.kind;
                value.boolean = literal.truth;
                return;
            }
        }
        fail("expected a value, " + near());
    }

    // Requires at least one digit, so "1." and "1e+" fail.
    void digits() {
        const std::size_t from = at_;
        while (at_ < text_.size() && text_[at_] >= '0' && text_[at_] <= '9') {
            ++at_;
        }
        if (at_ == from) {
            fail("expected a digit, " + near());
        }
    }

    void number(JsonValue& value) {
        const std::size_t from = at_;
        take('-');
        // A leading zero stands alone, as JSON demands: in "012" the number ends after the 0 and
        // the caller fails on the 1.
        if (at_ < text_.size() && text_[at_] == '0') {
            ++at_;
        } else if (at_ < text_.size() && text_[at_] >= '1' && text_[at_] <= '9') {
            digits();
        } else {
            // Back to the start, so that a lone minus is reported at the minus and not after it.
            at_ = from;
            fail("expected a value, " + near());
        }
        bool whole = true;
        if (take('.')) {
            whole = false;
            digits();
        }
        // An exponent makes the number not whole even if its value is: 1e3 gets no integer.
        if (take('e') || take('E')) {
            whole = false;
            if (!take('+')) {
                take('-');
            }
            digits();
        }
        value.kind = JsonValue::Kind::Number;
        if (whole) {
            long long integer = 0;
            const auto [end, error] =
                std::from_chars(text_.data() + from, text_.data() + at_, integer);
            // 9223372036854775808 is one too many for long long, so integer stays empty; the
            // number is still accepted and its digits remain in source.
            if (error == std::errc{} && end == text_.data() + at_) {
                value.integer = integer;
            }
        }
    }

    // Expects at_ just after the u and reads exactly four digits of either case: 00e9 gives 14 *
    // 16 + 9 = 233. The end of the text counts as a wrong digit.
    unsigned hexDigits() {
        unsigned code = 0;
        for (int k = 0; k < 4; ++k) {
            const char digit = at_ < text_.size() ? text_[at_] : '\0';
            unsigned nibble = 0;
            if (digit >= '0' && digit <= '9') {
                nibble = static_cast<unsigned>(digit - '0');
            } else if (digit >= 'a' && digit <= 'f') {
                nibble = static_cast<unsigned>(digit - 'a' + 10);
            } else if (digit >= 'A' && digit <= 'F') {
                nibble = static_cast<unsigned>(digit - 'A' + 10);
            } else {
                fail("expected four hex digits after \\u, " + near());
            }
            code = code * 16 + nibble;
            ++at_;
        }
        return code;
    }

    // A quoted string at at_: a view of the text when it has no escapes, else the text with its
    // escapes undone, kept by the result.
    std::string_view string() {
        // Kept for the error of an unclosed string, which points at its opening quote and not at
        // the end of the text.
        const std::size_t opening = at_++;
        const std::size_t from = at_;
        // Null until the first escape; while it is null, nothing is copied and the result can be a
        // view of the text.
        std::string* unescaped = nullptr;
        while (true) {
            if (at_ >= text_.size()) {
                failAt(opening, "a string that is never closed");
            }
            // A run of plain ASCII, most of any text, is passed over in one tight loop.
            const std::size_t run = PlainRunEnd(text_, at_);
            if (run != at_) {
                if (unescaped != nullptr) {
                    unescaped->append(text_.substr(at_, run - at_));
                }
                at_ = run;
                continue;
            }
            const char character = text_[at_];
            if (character == '"') {
                break;
            }
            if (static_cast<unsigned char>(character) < 0x20) {
                fail("a control character in a string; write it as an escape such as \\n");
            }
            // What is left here is a byte beyond ASCII, which must begin a valid UTF-8 sequence;
            // the bytes are taken unchanged.
            if (character != '\\') {
                const std::size_t length = Utf8Length(text_, at_);
                if (length == 0) {
                    fail("bytes that are not UTF-8 in a string");
                }
                if (unescaped != nullptr) {
                    unescaped->append(text_.substr(at_, length));
                }
                at_ += length;
                continue;
            }
            if (unescaped == nullptr) {
                // The first escape copies all that was read since the opening quote; from here on
                // each piece must be appended. The pointer stays valid because a deque's
                // emplace_back at its end does not move its elements.
                unescaped = &result_.unescaped_.emplace_back(text_.substr(from, at_ - from));
            }
            ++at_;
            const char escape = at_ < text_.size() ? text_[at_++] : '\0';
            switch (escape) {
            case '"':
            case '\\':
            case '/':
                *unescaped += escape;
                break;
            case 'b':
                *unescaped += '\b';
                break;
            case 'f':
                *unescaped += '\f';
                break;
            case 'n':
                *unescaped += '\n';
                break;
            case 'r':
                *unescaped += '\r';
                break;
            case 't':
                *unescaped += '\t';
                break;
            case 'u': {
                char32_t code = hexDigits();
                // A low surrogate is acceptable only as the second half of a pair, which is read
                // below.
                if (code >= 0xDC00 && code < 0xE000) {
                    fail("a \\u escape of a lone low surrogate");
                }
                if (code >= 0xD800 && code < 0xDC00) {
                    if (!take('\\') || !take('u')) {
                        fail("a \\u escape of a high surrogate without its low one");
                    }
                    const char32_t low = hexDigits();
                    if (low < 0xDC00 || low >= 0xE000) {
                        fail("a \\u escape of a high surrogate without its low one");
                    }
                    code = 0x10000 + ((code - 0xD800) << 10) + (low - 0xDC00);
                }
                AppendUtf8(*unescaped, code);
                break;
            }
            default:
                --at_;
                fail("an escape JSON does not have: \\" + std::string(1, escape));
            }
        }
        // Taken before at_ moves past the closing quote, which is not part of the string.
        const std::string_view plain = text_.substr(from, at_ - from);
        ++at_;
        return unescaped != nullptr ? std::string_view(*unescaped) : plain;
    }

    std::string_view text_;
    JsonText& result_;
    // The next byte to read; it moves forward except where an error steps it back for its message.
    std::size_t at_ = 0;
};

JsonText::JsonText(std::string_view text) {
    try {
        JsonParser(text, *this).parse();
    } catch (SyntaxError& error) {
        errorOffset_ = error.offset;
        errorMessage_ = std::move(error.message);
        // Drops the partly built tree, so that after an error root() is a plain Null value.
        root_ = JsonValue();
    }
}

} // namespace sortiecraft
