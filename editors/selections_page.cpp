#include "editors/flight_group_pages.hpp"
#include "model/flight_group.hpp"
#include "resources/ids.hpp"

namespace sortiecraft::editors {

namespace {

constexpr int SHIP_COUNT_LIMIT = 1;
constexpr int WAVES_LIMIT = 2;

} // namespace

// Four slot groups, each a slot selector over the controls of that slot, one for every entry the
// record keeps, and the fields of the flight group as a whole around them.
std::vector<Binding> SelectionsPageBindings() {
    using namespace resources;
    return {
        Selector(IDC_SHIP_SET, "shipSet"),
        SlotSelector(IDC_SHIP_SLOT, SELECTION_SLOT_COUNT, "Ship %d"),
        Selector(IDC_SELECTIONS_SHIP_TYPE, "selectionShipTypes[%d]").inSlotOf(IDC_SHIP_SLOT),
        NumberEdit(IDC_SELECTIONS_SHIP_COUNT, "selectionShipCounts[%d]", SHIP_COUNT_LIMIT)
            .inSlotOf(IDC_SHIP_SLOT),
        NumberEdit(IDC_SELECTIONS_WAVES, "selectionWaves[%d]", WAVES_LIMIT).inSlotOf(IDC_SHIP_SLOT),
        SlotSelector(IDC_MISSILE_SLOT, SELECTION_MISSILE_COUNT, "Missile %d"),
        Selector(IDC_SELECTIONS_MISSILE, "selectionMissiles[%d]").inSlotOf(IDC_MISSILE_SLOT),
        SlotSelector(IDC_BEAM_SLOT, SELECTION_BEAM_COUNT, "Beam %d"),
        Selector(IDC_SELECTIONS_BEAM, "selectionBeams[%d]").inSlotOf(IDC_BEAM_SLOT),
        SlotSelector(IDC_COUNTERMEASURE_SLOT, SELECTION_COUNTER_COUNT, "Counter %d"),
        Selector(IDC_SELECTIONS_COUNTERMEASURE, "selectionCounters[%d]")
            .inSlotOf(IDC_COUNTERMEASURE_SLOT),
        Selector(IDC_TEAM, "team"),
        Selector(IDC_PLAYER_FLYABLE, "playerFlyable"),
    };
}

PageBehaviour SelectionsPageBehaviour() {
    return {[](platform::Window& page, const MissionDocument& document) {
                NameTeamRows(page.comboBox(resources::IDC_TEAM), TeamList, 0,
                             static_cast<int>(TeamList.size()), document);
            },
            nullptr};
}

} // namespace sortiecraft::editors
