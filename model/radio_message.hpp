#pragma once

#include <cstddef>
#include <cstdint>
#include <type_traits>

namespace sortiecraft {

inline constexpr std::size_t RADIO_MESSAGE_SIZE = 116;

// One radio message exactly as the mission file holds it.
struct RadioMessage {
    std::uint8_t messageIndex;
    std::uint8_t reserved1;
    char text[63];
    std::uint8_t reserved65;
    std::uint8_t reserved66;
    std::uint8_t reserved67[9];
    std::uint8_t trigger;
    std::uint8_t dependType;
    std::uint8_t target;
    std::uint8_t reserved79[19];
    char shortDescription[14];
    std::uint8_t reserved112;
    std::uint8_t reserved113;
    std::uint8_t delay;
    std::uint8_t reserved115;
};

static_assert(std::is_standard_layout_v<RadioMessage> && std::is_trivially_copyable_v<RadioMessage>);
static_assert(sizeof(RadioMessage) == RADIO_MESSAGE_SIZE && alignof(RadioMessage) == 1);
static_assert(offsetof(RadioMessage, text) == 2);
static_assert(offsetof(RadioMessage, reserved66) == 66);
static_assert(offsetof(RadioMessage, trigger) == 76);
static_assert(offsetof(RadioMessage, shortDescription) == 98);
static_assert(offsetof(RadioMessage, delay) == 114);

// Gives a record the values of a new radio message. The whole record is cleared first, so no byte
// of a message that used the slot before reaches the new one or the file.
void InitRadioMessage(RadioMessage& record);

} // namespace sortiecraft
