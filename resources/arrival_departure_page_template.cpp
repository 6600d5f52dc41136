#include "resources/control_builders.hpp"
#include "resources/ids.hpp"
#include "resources/window_templates.hpp"

namespace sortiecraft::resources {

const WindowTemplate& ArrivalDeparturePageTemplate() {
    constexpr unsigned SELECTOR = STYLE_VSCROLL | STYLE_TAB_STOP;
    constexpr unsigned FIRST_OF_PAIR = STYLE_TAB_STOP | STYLE_GROUP;
    // Four like groups, arrivals on the left and departures on the right, each a flight group
    // selector over its radio pair. No label stands beside a selector, so each carries a name
    // that says which mothership it picks. Each selector after the first carries the group style
    // as well, which ends the radio pair before it for keyboard navigation.
    static constexpr ControlTemplate controls[] = {
        GroupBox("Arrival", {5, 5, 139, 70}),
        Field(IDC_ARRIVAL_MOTHERSHIP, ControlKind::DropDownList, {12, 18, 125, 100}, SELECTOR,
              "Arrival mothership"),
        Button(IDC_ARRIVAL_BY_HYPERSPACE, "Hyperspace", {12, 38, 60, 10}, FIRST_OF_PAIR,
               ControlKind::RadioButton, "Arrival by hyperspace"),
        Button(IDC_ARRIVAL_BY_MOTHERSHIP, "Mothership", {12, 52, 60, 10}, STYLE_NONE,
               ControlKind::RadioButton, "Arrival by mothership"),

        GroupBox("Departure", {150, 5, 139, 70}),
        Field(IDC_DEPARTURE_MOTHERSHIP, ControlKind::DropDownList, {157, 18, 125, 100},
              SELECTOR | STYLE_GROUP, "Departure mothership"),
        Button(IDC_DEPARTURE_BY_HYPERSPACE, "Hyperspace", {157, 38, 60, 10}, FIRST_OF_PAIR,
               ControlKind::RadioButton, "Departure by hyperspace"),
        Button(IDC_DEPARTURE_BY_MOTHERSHIP, "Mothership", {157, 52, 60, 10}, STYLE_NONE,
               ControlKind::RadioButton, "Departure by mothership"),

        GroupBox("Alternative Arrival", {5, 85, 139, 70}),
        Field(IDC_ALT_ARRIVAL_MOTHERSHIP, ControlKind::DropDownList, {12, 98, 125, 100},
              SELECTOR | STYLE_GROUP, "Alternative arrival mothership"),
        Button(IDC_ALT_ARRIVAL_BY_HYPERSPACE, "Hyperspace", {12, 118, 60, 10}, FIRST_OF_PAIR,
               ControlKind::RadioButton, "Alternative arrival by hyperspace"),
        Button(IDC_ALT_ARRIVAL_BY_MOTHERSHIP, "Mothership", {12, 132, 60, 10}, STYLE_NONE,
               ControlKind::RadioButton, "Alternative arrival by mothership"),

        GroupBox("Alternative Departure", {150, 85, 139, 70}),
        Field(IDC_ALT_DEPARTURE_MOTHERSHIP, ControlKind::DropDownList, {157, 98, 125, 100},
              SELECTOR | STYLE_GROUP, "Alternative departure mothership"),
        Button(IDC_ALT_DEPARTURE_BY_HYPERSPACE, "Hyperspace", {157, 118, 60, 10}, FIRST_OF_PAIR,
               ControlKind::RadioButton, "Alternative departure by hyperspace"),
        Button(IDC_ALT_DEPARTURE_BY_MOTHERSHIP, "Mothership", {157, 132, 60, 10}, STYLE_NONE,
               ControlKind::RadioButton, "Alternative departure by mothership"),
    };
    static constexpr WindowTemplate layout =
        HiddenPage(ARRIVAL_DEPARTURE_PAGE, "Arrival/Departure", {10, 20, 294, 199}, controls);
    return layout;
}

} // namespace sortiecraft::resources
