#pragma once

#include "common/little_endian.hpp"
#include "model/flight_group.hpp"

#include <cstddef>
#include <cstdint>
#include <type_traits>

namespace sortiecraft {

inline constexpr std::size_t RADIO_MESSAGE_SIZE = 116;
inline constexpr std::size_t RADIO_MESSAGE_TEXT_SIZE = 64;
inline constexpr int RADIO_MESSAGE_TEAM_COUNT = 10;

// One radio message exactly as the mission file holds it.
struct RadioMessage {
    // The slot the game files the message in; it must equal the message's position.
    LeInt16 messageIndex;
    // A text of 64 characters fills the field without a terminator. A leading 1, 2 or 3 colours
    // the message in the game and is not shown there.
    char text[RADIO_MESSAGE_TEXT_SIZE];
    // Non-zero for each of the ten teams that hears the message.
    std::uint8_t teams[RADIO_MESSAGE_TEAM_COUNT];
    // The message plays when its two pairs of conditions are met. The first condition of the
    // first pair is the one the message has always shown; its four bytes are those of a
    // TriggerCondition.
    std::uint8_t trigger;
    std::uint8_t dependType;
    std::uint8_t target;
    std::uint8_t amount;
    TriggerCondition pair1B;
    std::uint8_t reserved84[2];
    // The AND/OR bytes: 1 joins with OR, any other value with AND.
    std::uint8_t pair1AndOr;
    TriggerCondition pair2A;
    TriggerCondition pair2B;
    std::uint8_t reserved95[2];
    std::uint8_t pair2AndOr;
    char shortDescription[14];
    std::uint8_t reserved112[2];
    std::uint8_t delay; // in units of five seconds
    std::uint8_t pairsAndOr;
};

static_assert(std::is_standard_layout_v<RadioMessage> &&
              std::is_trivially_copyable_v<RadioMessage>);
static_assert(sizeof(RadioMessage) == RADIO_MESSAGE_SIZE && alignof(RadioMessage) == 1);
static_assert(offsetof(RadioMessage, text) == 2);
static_assert(offsetof(RadioMessage, teams) == 66);
static_assert(offsetof(RadioMessage, trigger) == 76);
// The message's four conditions start at its trigger, laid out as a ConditionBlock, and byte 115
// joins their two pairs.
inline constexpr std::size_t RADIO_MESSAGE_CONDITIONS_OFFSET = 76;
inline constexpr std::size_t RADIO_MESSAGE_PAIRS_AND_OR_OFFSET = 115;
static_assert(offsetof(RadioMessage, pair1B) == 80 && offsetof(RadioMessage, pair1AndOr) == 86);
static_assert(offsetof(RadioMessage, pair2A) == 87 && offsetof(RadioMessage, pair2B) == 91);
static_assert(offsetof(RadioMessage, pair2AndOr) == 97);
static_assert(offsetof(RadioMessage, pairsAndOr) == RADIO_MESSAGE_PAIRS_AND_OR_OFFSET);
static_assert(offsetof(RadioMessage, shortDescription) == 98);
static_assert(offsetof(RadioMessage, delay) == 114);

// Gives a record the values of a new radio message. The whole record is cleared first, so no byte
// of a message that used the slot before reaches the new one or the file.
void InitRadioMessage(RadioMessage& record);

} // namespace sortiecraft
