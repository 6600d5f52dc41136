#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

namespace sortiecraft {

// Reads a byte buffer front to back and never past its end: a request for more bytes than remain
// hands out what remains and reports that it fell short.
class ByteReader {
public:
    explicit ByteReader(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}

    std::size_t remaining() const { return bytes_.size() - position_; }
    std::size_t position() const { return position_; }

    // Takes up to count bytes; out receives the bytes taken. Returns true when all were there.
    bool take(std::size_t count, std::span<const std::uint8_t>& out) {
        const std::size_t taken = count < remaining() ? count : remaining();
        out = bytes_.subspan(position_, taken);
        position_ += taken;
        return taken == count;
    }

    std::span<const std::uint8_t> rest() {
        std::span<const std::uint8_t> out;
        take(remaining(), out);
        return out;
    }

private:
    std::span<const std::uint8_t> bytes_;
    std::size_t position_ = 0;
};

} // namespace sortiecraft
