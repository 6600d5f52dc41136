#include "editors/flight_group_pages.hpp"
#include "resources/ids.hpp"

namespace sortiecraft::editors {

// Each way in or out is a mothership and a method byte: 0 is "Hyperspace", anything else
// "Mothership", and a changed pair stores 0 or 1 by the same reading.
std::vector<Binding> ArrivalDeparturePageBindings() {
    using namespace resources;
    constexpr CheckRule METHOD = CheckRule::NonZero;
    return {
        FlightGroupSelector(IDC_ARRIVAL_MOTHERSHIP, "arrivalMothership"),
        FlightGroupSelector(IDC_DEPARTURE_MOTHERSHIP, "departureMothership"),
        FlightGroupSelector(IDC_ALT_ARRIVAL_MOTHERSHIP, "altArrivalMothership"),
        FlightGroupSelector(IDC_ALT_DEPARTURE_MOTHERSHIP, "altDepartureMothership"),
        RadioPair(IDC_ARRIVAL_BY_HYPERSPACE, IDC_ARRIVAL_BY_MOTHERSHIP, "arrivalMethod", METHOD),
        RadioPair(IDC_DEPARTURE_BY_HYPERSPACE, IDC_DEPARTURE_BY_MOTHERSHIP, "departureMethod",
                  METHOD),
        RadioPair(IDC_ALT_ARRIVAL_BY_HYPERSPACE, IDC_ALT_ARRIVAL_BY_MOTHERSHIP, "altArrivalMethod",
                  METHOD),
        RadioPair(IDC_ALT_DEPARTURE_BY_HYPERSPACE, IDC_ALT_DEPARTURE_BY_MOTHERSHIP,
                  "altDepartureMethod", METHOD),
    };
}

} // namespace sortiecraft::editors
