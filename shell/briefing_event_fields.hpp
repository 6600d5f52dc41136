#pragma once

#include "model/briefing_script.hpp"
#include "platform/window.hpp"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace sortiecraft::shell {

// The Briefing window's fields of the selected event: its time, its type, and those of the text,
// flight group, label, X, Y and colour that the type takes. The others are disabled and empty;
// for a zoom, X and Y are its pixels per 256 units and say so.
class BriefingEventFields {
  public:
    explicit BriefingEventFields(platform::Window& window);

    // Shows the event, or no event (every field disabled and empty). groupNames are the
    // mission's flight groups as their lists name them.
    void show(std::span<const std::uint8_t> briefing, const BriefingEventEntry* event,
              std::span<const std::string> groupNames);

    // The event the fields describe, edited from shown; or why they describe none, with the
    // field to fix.
    struct Reading {
        std::optional<BriefingEventEntry> event;
        std::string_view problem;
        int field = 0;
    };
    Reading read(const BriefingEventEntry& shown) const;

    // The type picked in the Type selector, if any.
    std::optional<std::uint16_t> pickedType() const;
    // Empties X and Y, as a change of type to or from a zoom does, since they then mean another
    // thing.
    void clearPosition();

  private:
    platform::Window& window_;
};

// The variables an added event of the type starts with: the first text, label or flight group,
// the map's centre, the zoom the briefing starts at, green.
std::vector<std::int16_t> StartingVariables(std::uint16_t type);

// Whether X and Y of the type are a zoom's pixels rather than a place.
bool TakesZoom(std::uint16_t type);

} // namespace sortiecraft::shell
