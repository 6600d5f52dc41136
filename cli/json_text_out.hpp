#pragma once

#include <cstdint>
#include <optional>
#include <ostream>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace sortiecraft {

// Writes a mission's JSON straight to text, as people read and compare it line by line: each
// member and element on a line of its own, indented by two spaces a level, and a choice's value
// and text together on one line, so that a changed field is one changed line in a diff. Members
// of an array are given without a name. Mission texts are given as their Latin-1 bytes. The
// text goes out in pieces of a few pages, so that a large mission needs no buffer of its size.
class JsonTextOut {
  public:
    explicit JsonTextOut(std::ostream& out) : out_(out) {}

    void beginObject(std::string_view name = {});
    void endObject();
    void beginArray(std::string_view name);
    void endArray();
    void number(std::string_view name, long long value);
    void text(std::string_view name, std::string_view latin1);
    void hex(std::string_view name, std::span<const std::uint8_t> bytes);
    void choice(std::string_view name, int value, const std::optional<std::string>& latin1);

  private:
    void startValue(std::string_view name);
    void open(char bracket);
    void close(char bracket);
    void quoted(std::string_view latin1);

    // Hands what is written so far to the stream, when it is much or when the JSON is whole.
    void flush(bool whole);

    std::ostream& out_;
    std::string text_;
    // For each open object or array: whether nothing is in it yet.
    std::vector<bool> empty_;
};

} // namespace sortiecraft
