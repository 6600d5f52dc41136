#include "editors/flight_group_pages.hpp"
#include "model/flight_group.hpp"
#include "resources/ids.hpp"

#include <type_traits>

namespace sortiecraft::editors {

namespace {

// The record keeps ten ship slots, but the page offers only the first four; the others are kept
// as read and never shown.
constexpr int SHOWN_SHIP_SLOTS = 4;
constexpr int MISSILE_SLOTS = std::extent_v<decltype(FlightGroup::selectionMissiles)>;
constexpr int BEAM_SLOTS = std::extent_v<decltype(FlightGroup::selectionBeams)>;
constexpr int COUNTER_SLOTS = std::extent_v<decltype(FlightGroup::selectionCounters)>;

constexpr int SHIP_COUNT_LIMIT = 1;
constexpr int WAVES_LIMIT = 2;
// The characters a store keeps of the tag's 40-byte field, before its terminator.
constexpr int ORDER_TAG_LENGTH = 39;

} // namespace

// Four slot groups, each a slot selector over the controls of that slot, and the fields of the
// flight group as a whole around them.
std::vector<Binding> SelectionsPageBindings() {
    using namespace resources;
    return {
        Selector(IDC_SHIP_SET, "shipSet"),
        SlotSelector(IDC_SHIP_SLOT, SHOWN_SHIP_SLOTS, "Ship %d"),
        Selector(IDC_SELECTIONS_SHIP_TYPE, "selectionShipTypes[%d]").inSlotOf(IDC_SHIP_SLOT),
        NumberEdit(IDC_SELECTIONS_SHIP_COUNT, "selectionShipCounts[%d]", SHIP_COUNT_LIMIT)
            .inSlotOf(IDC_SHIP_SLOT),
        NumberEdit(IDC_SELECTIONS_WAVES, "selectionWaves[%d]", WAVES_LIMIT).inSlotOf(IDC_SHIP_SLOT),
        SlotSelector(IDC_MISSILE_SLOT, MISSILE_SLOTS, "Missile %d"),
        Selector(IDC_SELECTIONS_MISSILE, "selectionMissiles[%d]").inSlotOf(IDC_MISSILE_SLOT),
        SlotSelector(IDC_BEAM_SLOT, BEAM_SLOTS, "Beam %d"),
        Selector(IDC_SELECTIONS_BEAM, "selectionBeams[%d]").inSlotOf(IDC_BEAM_SLOT),
        SlotSelector(IDC_COUNTERMEASURE_SLOT, COUNTER_SLOTS, "Counter %d"),
        Selector(IDC_SELECTIONS_COUNTERMEASURE, "selectionCounters[%d]")
            .inSlotOf(IDC_COUNTERMEASURE_SLOT),
        TextEdit(IDC_ORDER_TAG, "orderTag", ORDER_TAG_LENGTH),
        Selector(IDC_TEAM, "team"),
        Selector(IDC_PLAYER_FLYABLE, "playerFlyable"),
    };
}

} // namespace sortiecraft::editors
