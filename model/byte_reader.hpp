#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <span>
#include <type_traits>

namespace sortiecraft {

// Reads a byte buffer front to back and never past its end: a request for more bytes than remain
// hands out what remains and reports that it fell short.
class ByteReader {
  public:
    explicit ByteReader(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}

    std::size_t remaining() const { return bytes_.size() - position_; }
    std::size_t position() const { return position_; }

    // Takes up to count bytes; out receives the bytes taken. Returns true when all were there.
    [[nodiscard]] bool take(std::size_t count, std::span<const std::uint8_t>& out) {
        const std::size_t taken = count < remaining() ? count : remaining();
        out = bytes_.subspan(position_, taken);
        position_ += taken;
        return taken == count;
    }

    // Fills a plain struct laid out as the file is, when the bytes for all of it are there;
    // otherwise leaves it as it was, takes nothing and returns false.
    template <typename Record> [[nodiscard]] bool read(Record& record) {
        static_assert(std::is_trivially_copyable_v<Record> && alignof(Record) == 1);
        if (remaining() < sizeof record) {
            return false;
        }
        std::memcpy(&record, bytes_.data() + position_, sizeof record);
        position_ += sizeof record;
        return true;
    }

    // Whatever is left, which may be nothing.
    std::span<const std::uint8_t> rest() {
        const std::span<const std::uint8_t> out = bytes_.subspan(position_);
        position_ = bytes_.size();
        return out;
    }

  private:
    std::span<const std::uint8_t> bytes_;
    std::size_t position_ = 0;
};

} // namespace sortiecraft
