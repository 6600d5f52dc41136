#pragma once

#include <cstdint>

namespace sortiecraft {

// Reads and writes 16-bit little-endian numbers inside a plain byte buffer.
constexpr std::uint16_t ReadLeUint16(const std::uint8_t* at) {
    return static_cast<std::uint16_t>(at[0] | (at[1] << 8));
}
constexpr void WriteLeUint16(std::uint8_t* at, std::uint16_t value) {
    at[0] = static_cast<std::uint8_t>(value & 0xFF);
    at[1] = static_cast<std::uint8_t>(value >> 8);
}

// The same for 32-bit numbers, the low word first.
constexpr std::uint32_t ReadLeUint32(const std::uint8_t* at) {
    return ReadLeUint16(at) | static_cast<std::uint32_t>(ReadLeUint16(at + 2)) << 16;
}
constexpr void WriteLeUint32(std::uint8_t* at, std::uint32_t value) {
    WriteLeUint16(at, static_cast<std::uint16_t>(value & 0xFFFF));
    WriteLeUint16(at + 2, static_cast<std::uint16_t>(value >> 16));
}

// A signed 16-bit number stored as two little-endian bytes. Records keep their file layout in
// memory, so multi-byte fields must not depend on the host's byte order or alignment.
struct LeInt16 {
    std::uint8_t bytes[2];

    constexpr std::int16_t get() const { return static_cast<std::int16_t>(ReadLeUint16(bytes)); }
    constexpr void set(std::int16_t value) {
        WriteLeUint16(bytes, static_cast<std::uint16_t>(value));
    }
};
static_assert(sizeof(LeInt16) == 2 && alignof(LeInt16) == 1);

// The same, unsigned.
struct LeUint16 {
    std::uint8_t bytes[2];

    constexpr std::uint16_t get() const { return ReadLeUint16(bytes); }
    constexpr void set(std::uint16_t value) { WriteLeUint16(bytes, value); }
};
static_assert(sizeof(LeUint16) == 2 && alignof(LeUint16) == 1);

} // namespace sortiecraft
