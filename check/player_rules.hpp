#pragma once

#include "check/findings.hpp"

#include <array>

// Who flies the mission's flight groups.
namespace sortiecraft::check {

class PlayerRules {
  public:
    PlayerRules() { groupOfPlayer_.fill(-1); }

    void check(const MissionDocument& document, int slot, Findings& findings);
    // Once every flight group has been checked: a mission no player flies.
    void finish(Findings& findings) const;

  private:
    static constexpr int MOST_PLAYERS = 8;
    std::array<int, MOST_PLAYERS + 1> groupOfPlayer_;
    bool anyPlayer_ = false;
};

} // namespace sortiecraft::check
