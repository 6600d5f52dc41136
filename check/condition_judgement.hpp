#pragma once

#include "model/flight_group.hpp"
#include "model/mission_document.hpp"

#include <array>
#include <cstdint>

// How the game judges one condition (a trigger's byte +0, a goal's byte +1): what its number
// alone decides and what else it depends on. The check judges every condition of a mission, so
// the numbers' natures are one table and the judging is inlined.
namespace sortiecraft::check {

// A condition as the game plays it: met at its first check, never met, or decided as the mission
// goes on.
enum class Verdict : std::uint8_t { Met, Never, Open };

// Why a condition does not do what its row says.
enum class Fault : std::uint8_t {
    None,
    NotACondition,
    NeverFires,
    TypeMatchesNothing,
    TypeNoneFails,
    GroupNeverArrives,
    GoalsUnimportant,
    AmountNeverMet,
    MetAtFirstCheck,
};

struct Judgement {
    Verdict verdict = Verdict::Open;
    Fault fault = Fault::None;
};

// What a condition's fate depends on beyond its own bytes.
struct MissionState {
    int flightGroupCount = 0;
    // Header byte 101: the game then never sets a goal's result.
    bool goalsUnimportant = false;
    std::array<bool, MAX_FLIGHT_GROUPS> neverArrives{};
};

namespace condition_nature {

inline constexpr std::uint8_t ALWAYS = 0;
inline constexpr std::uint8_t SURVIVED = 9;
// The game's conditions are 0 to 47; it reads outside its tables for more.
inline constexpr int CONDITION_COUNT = 48;
inline constexpr std::uint8_t VARIABLE_NONE = 0;
inline constexpr std::uint8_t VARIABLE_FLIGHT_GROUP = 1;

// The game has no code that meets these conditions.
constexpr bool NeverFires(int condition) {
    return condition == 11 || condition == 15 || condition == 16 || condition == 19 ||
           condition == 25 || condition == 38 || condition == 40 || condition == 47;
}

// Primary goals complete, primary goals failed, bonus goals complete, bonus goals failed: goal
// results, which the game never sets while the mission's goals are unimportant.
constexpr bool OnGoalResults(int condition) {
    return condition == 13 || condition == 14 || condition == 17 || condition == 18;
}

// The conditions that count craft of what the variable names, by the condition's amount.
constexpr bool CountsCraft(int condition) {
    return (condition >= 1 && condition <= 9) || condition == 12 ||
           (condition >= 21 && condition <= 37) || (condition >= 43 && condition <= 46);
}

// What only craft in space can do: arrive, be destroyed, attacked, captured, identified, boarded,
// docked or disabled, finish and leave, lose shields, hull, warheads or cannons, begin docking, be
// gone, captured and departed, or delivered. A group that never arrives meets none of them.
constexpr bool NeedsCraftInSpace(int condition) {
    return (condition >= 1 && condition <= 8) || condition == 12 ||
           (condition >= 21 && condition <= 24) || condition == 32 ||
           (condition >= 34 && condition <= 37) || condition == 43 || condition == 44 ||
           condition == 46;
}

// In triggers and goals the game matches nothing by a player slot (13), a time before elapsed
// (14), all player slots but one (22) or a variable type it does not have (25 and above).
constexpr bool TypeMatchesNothing(std::uint8_t variableType) {
    return variableType == 13 || variableType == 14 || variableType == 22 || variableType >= 25;
}

struct Nature {
    // What the number alone decides; Open without a fault when it decides nothing.
    Judgement alone;
    bool countsCraft = false;
    bool needsCraftInSpace = false;
    bool onGoalResults = false;
};

constexpr std::array<Nature, 256> Natures() {
    std::array<Nature, 256> natures{};
    for (int condition = 0; condition < 256; ++condition) {
        Nature& nature = natures[static_cast<std::size_t>(condition)];
        if (condition == ALWAYS) {
            nature.alone = {Verdict::Met, Fault::None};
        } else if (condition == TRIGGER_NONE) {
            nature.alone = {Verdict::Never, Fault::None};
        } else if (condition >= CONDITION_COUNT) {
            nature.alone = {Verdict::Open, Fault::NotACondition};
        } else if (NeverFires(condition)) {
            nature.alone = {Verdict::Never, Fault::NeverFires};
        }
        nature.countsCraft = CountsCraft(condition);
        nature.needsCraftInSpace = NeedsCraftInSpace(condition);
        nature.onGoalResults = OnGoalResults(condition);
    }
    return natures;
}

inline constexpr std::array<Nature, 256> NATURES = Natures();

inline bool Decided(const Judgement& judgement) {
    return judgement.verdict != Verdict::Open || judgement.fault != Fault::None;
}

// Amounts 8 and 9 are never met; "Survived" is met while no craft of the group was destroyed,
// which holds at its first check.
inline Judgement JudgeAmount(std::uint8_t condition, std::uint8_t amount) {
    if (amount == 8 || amount == 9) {
        return {Verdict::Never, Fault::AmountNeverMet};
    }
    if (condition == SURVIVED) {
        return {Verdict::Met, Fault::MetAtFirstCheck};
    }
    return {};
}

} // namespace condition_nature

// A flight group goal's condition, which counts the group's own craft.
inline Judgement JudgeGoal(std::uint8_t condition, std::uint8_t amount, const MissionState& state) {
    using namespace condition_nature;
    const Nature& nature = NATURES[condition];
    if (state.goalsUnimportant && nature.onGoalResults) {
        return {Verdict::Never, Fault::GoalsUnimportant};
    }
    if (Decided(nature.alone) || !nature.countsCraft) {
        return nature.alone;
    }
    return JudgeAmount(condition, amount);
}

// A condition of a flight group, a message or a global goal, which names what it counts through
// its variable type.
inline Judgement JudgeTrigger(const TriggerCondition& condition, const MissionState& state) {
    using namespace condition_nature;
    const Nature& nature = NATURES[condition.trigger];
    if (state.goalsUnimportant && nature.onGoalResults) {
        return {Verdict::Never, Fault::GoalsUnimportant};
    }
    if (Decided(nature.alone) || !nature.countsCraft) {
        return nature.alone;
    }
    // A counting condition with variable type None fails at its first check.
    if (condition.dependType == VARIABLE_NONE) {
        return {Verdict::Never, Fault::TypeNoneFails};
    }
    if (TypeMatchesNothing(condition.dependType)) {
        return {Verdict::Never, Fault::TypeMatchesNothing};
    }
    if (nature.needsCraftInSpace && condition.dependType == VARIABLE_FLIGHT_GROUP &&
        condition.target < state.flightGroupCount && state.neverArrives[condition.target]) {
        return {Verdict::Never, Fault::GroupNeverArrives};
    }
    return JudgeAmount(condition.trigger, condition.amount);
}

} // namespace sortiecraft::check
