#pragma once

#include <functional>

namespace sortiecraft::shell {

// A window that shows the mission as it is: the application tells it of every change.
class MissionFollower {
  public:
    virtual ~MissionFollower() = default;
    // The mission changed: the window shows it afresh.
    virtual void missionChanged() = 0;
    // Another mission was opened or started.
    virtual void missionReplaced() = 0;
    // A delete or a move of flight groups: what the window selected of them goes to newSlot of
    // its slot, or goes when the group was deleted (-1).
    virtual void flightGroupsMoved(const std::function<int(int)>& newSlot) = 0;
};

} // namespace sortiecraft::shell
