#pragma once

#include "common/little_endian.hpp"

#include <cstddef>
#include <cstdint>
#include <type_traits>

namespace sortiecraft {

inline constexpr std::size_t RADIO_MESSAGE_SIZE = 116;
inline constexpr std::size_t RADIO_MESSAGE_TEXT_SIZE = 64;

// One radio message exactly as the mission file holds it.
struct RadioMessage {
    // The slot the game files the message in; it must equal the message's position.
    LeInt16 messageIndex;
    // A text of 64 characters fills the field without a terminator. A leading 1, 2 or 3 colours
    // the message in the game and is not shown there.
    char text[RADIO_MESSAGE_TEXT_SIZE];
    // Non-zero for each of the ten teams that hears the message.
    std::uint8_t teams[10];
    std::uint8_t trigger;
    std::uint8_t dependType;
    std::uint8_t target;
    std::uint8_t reserved79[19];
    char shortDescription[14];
    std::uint8_t reserved112[2];
    std::uint8_t delay; // in units of five seconds
    std::uint8_t reserved115;
};

static_assert(std::is_standard_layout_v<RadioMessage> &&
              std::is_trivially_copyable_v<RadioMessage>);
static_assert(sizeof(RadioMessage) == RADIO_MESSAGE_SIZE && alignof(RadioMessage) == 1);
static_assert(offsetof(RadioMessage, text) == 2);
static_assert(offsetof(RadioMessage, teams) == 66);
static_assert(offsetof(RadioMessage, trigger) == 76);
// The message's four conditions start at its trigger, and byte 115 joins their two pairs.
inline constexpr std::size_t RADIO_MESSAGE_CONDITIONS_OFFSET = 76;
inline constexpr std::size_t RADIO_MESSAGE_PAIRS_AND_OR_OFFSET = 115;
static_assert(offsetof(RadioMessage, shortDescription) == 98);
static_assert(offsetof(RadioMessage, delay) == 114);

// Gives a record the values of a new radio message. The whole record is cleared first, so no byte
// of a message that used the slot before reaches the new one or the file.
void InitRadioMessage(RadioMessage& record);

} // namespace sortiecraft
