/*
 * Builds the constant layout of the page that lists the flight groups, with Add, Edit and Delete
 * buttons and a count line under the list, and hands it out by reference; the control rectangles
 * are relative to the page, not to the window around it.
 */
#include "resources/control_builders.hpp"
#include "resources/ids.hpp"
#include "resources/window_templates.hpp"

namespace sortiecraft::resources {

const WindowTemplate& FlightGroupsPageTemplate() {
    constexpr unsigned LIST =
        STYLE_SORTED | STYLE_NO_INTEGRAL_HEIGHT | STYLE_VSCROLL | STYLE_BORDER | STYLE_TAB_STOP;
    // The list sits alone in its group, so the group's title is the name it is announced by.
    static constexpr ControlTemplate controls[] = {
        GroupBox("Flightgroup List", {14, 15, 227, 102}),
        Field(IDC_FLIGHT_GROUP_LIST, ControlKind::ListBox, {21, 30, 212, 79}, LIST,
              "Flightgroup List"),
        Button(IDC_ADD_FLIGHT_GROUP, "Add", {130, 125, 34, 13}, STYLE_TAB_STOP),
        Button(IDC_EDIT_FLIGHT_GROUP, "Edit", {165, 125, 34, 13}, STYLE_TAB_STOP),
        Button(IDC_DELETE_FLIGHT_GROUP, "Delete", {200, 125, 34, 13}, STYLE_TAB_STOP),
        Text(IDC_COUNT_TEXT, "Static", {20, 126, 87, 10}),
    };
    // The page starts visible, unlike the Description page built with HiddenPage, so its fields
    // are written out here.
    static constexpr WindowTemplate layout = {
        .id = FLIGHT_GROUPS_PAGE,
        .caption = "Flightgroups",
        .rect = {10, 20, 258, 162},
        .font = {"MS Sans Serif", 8},
        .kind = WindowKind::Child,
        .visible = true,
        .minimizeBox = false,
        .controls = controls,
    };
    return layout;
}

} // namespace sortiecraft::resources
