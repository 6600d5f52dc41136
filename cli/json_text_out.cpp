/*
 * Builds JSON text in a buffer as the calls come in and passes it to the stream in pieces. Each
 * value first goes through startValue, which adds the comma, line break, indent and name that are
 * due. A stack with one flag for each open bracket supplies both the depth and the need for a
 * comma. Begin and end calls must therefore pair up, and the end call for the outermost bracket
 * writes out what remains.
 */
#include "cli/json_text_out.hpp"

#include "common/utf8.hpp"

#include <charconv>

namespace sortiecraft {

void JsonTextOut::flush(bool whole) {
    constexpr std::size_t PIECE = 64 * 1024;
    // Except at the very end, the size is tested only when a value starts, so the buffer can grow
    // past PIECE by the length of a value.
    if (whole || text_.size() >= PIECE) {
        out_.write(text_.data(), static_cast<std::streamsize>(text_.size()));
        text_.clear();
    }
}

void JsonTextOut::startValue(std::string_view name) {
    flush(false);
    // The outermost value has no bracket around it and so gets no comma, line break or indent.
    if (!empty_.empty()) {
        if (!empty_.back()) {
            text_ += ',';
        }
        empty_.back() = false;
        text_ += '\n';
        text_.append(2 * empty_.size(), ' ');
    }
    if (!name.empty()) {
        quoted(name);
        text_ += ": ";
    }
}

void JsonTextOut::open(char bracket) {
    text_ += bracket;
    empty_.push_back(true);
}

void JsonTextOut::close(char bracket) {
    const bool empty = empty_.back();
    // Popping comes before the indent, so that the bracket lines up with the line that opened it:
    // closing the second level indents by two spaces. An empty pair stays together on one line.
    empty_.pop_back();
    if (!empty) {
        text_ += '\n';
        text_.append(2 * empty_.size(), ' ');
    }
    text_ += bracket;
    if (empty_.empty()) {
        text_ += '\n';
        flush(true);
    }
}

void JsonTextOut::beginObject(std::string_view name) {
    startValue(name);
    open('{');
}

void JsonTextOut::endObject() {
    close('}');
}

void JsonTextOut::beginArray(std::string_view name) {
    startValue(name);
    open('[');
}

void JsonTextOut::endArray() {
    close(']');
}

void JsonTextOut::number(std::string_view name, long long value) {
    startValue(name);
    // A 64-bit value takes at most 20 characters with its sign, so to_chars has room enough and
    // its error code needs no test.
    char digits[24];
    const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
    text_.append(digits, end);
}

void JsonTextOut::text(std::string_view name, std::string_view latin1) {
    startValue(name);
    quoted(latin1);
}

void JsonTextOut::hex(std::string_view name, std::span<const std::uint8_t> bytes) {
    static constexpr char DIGITS[] = "0123456789abcdef";
    startValue(name);
    text_ += '"';
    for (const std::uint8_t byte : bytes) {
        text_ += DIGITS[byte >> 4];
        text_ += DIGITS[byte & 0x0F];
    }
    text_ += '"';
}

void JsonTextOut::choice(std::string_view name, int value,
                         const std::optional<std::string>& latin1) {
    startValue(name);
    // The braces are written directly, not through open, which keeps both members on the line and
    // the stack unchanged.
    text_ += "{\"value\": ";
    char digits[24];
    text_.append(digits, std::to_chars(digits, digits + sizeof digits, value).ptr);
    text_ += ", \"text\": ";
    if (latin1) {
        quoted(*latin1);
    } else {
        text_ += "null";
    }
    text_ += '}';
}

// A JSON string of Latin-1 bytes: each byte is the character of its number, in UTF-8. Runs of
// plain ASCII, most of any mission's text, go in whole.
void JsonTextOut::quoted(std::string_view latin1) {
    static constexpr char DIGITS[] = "0123456789abcdef";
    text_ += '"';
    // Start of the run not yet copied. A byte that needs escaping or encoding first sends the run
    // before it, then moves this mark past itself.
    std::size_t plainFrom = 0;
    for (std::size_t at = 0; at < latin1.size(); ++at) {
        const auto byte = static_cast<unsigned char>(latin1[at]);
        if (byte >= 0x20 && byte < 0x80 && byte != '"' && byte != '\\') {
            continue;
        }
        text_.append(latin1.substr(plainFrom, at - plainFrom));
        plainFrom = at + 1;
        switch (byte) {
        case '"':
            text_ += "\\\"";
            break;
        case '\\':
            text_ += "\\\\";
            break;
        case '\b':
            text_ += "\\b";
            break;
        case '\f':
            text_ += "\\f";
            break;
        case '\n':
            text_ += "\\n";
            break;
        case '\r':
            text_ += "\\r";
            break;
        case '\t':
            text_ += "\\t";
            break;
        default:
            if (byte < 0x20) {
                text_ += "\\u00";
                text_ += DIGITS[byte >> 4];
                text_ += DIGITS[byte & 0x0F];
            } else {
                AppendUtf8(text_, byte);
            }
        }
    }
    // The last run has no special byte after it to send it, so it is added here; it may be empty.
    text_.append(latin1.substr(plainFrom));
    text_ += '"';
}

} // namespace sortiecraft
