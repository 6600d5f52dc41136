/*
 * Lays out the separate Map window as constant data: a row of view controls, a row for choosing a
 * flight group and a point, and the canvas below. The template gives the selectors no entries and
 * the position text no words, so those have to be supplied at run time. Callers share one layout.
 */
#include "resources/control_builders.hpp"
#include "resources/ids.hpp"
#include "resources/window_templates.hpp"

namespace sortiecraft::resources {

const WindowTemplate& MapWindowTemplate() {
    // A selector's height includes its opened list: the view selector spans 7 to 67, well past the
    // canvas's top at 42.
    constexpr unsigned SELECTOR = STYLE_VSCROLL | STYLE_TAB_STOP;
    static constexpr ControlTemplate controls[] = {
        Label("&View:", {7, 9, 22, 8}, IDC_MAP_VIEW),
        Field(IDC_MAP_VIEW, ControlKind::DropDownList, {30, 7, 96, 60}, SELECTOR),
        Button(IDC_MAP_ZOOM_IN, "Zoom &In", {132, 6, 44, 14}, STYLE_TAB_STOP),
        Button(IDC_MAP_ZOOM_OUT, "Zoom &Out", {180, 6, 44, 14}, STYLE_TAB_STOP),
        Button(IDC_MAP_FIT, "&Fit All", {228, 6, 44, 14}, STYLE_TAB_STOP),
        Text(IDC_MAP_POSITION, "", {280, 9, 133, 8}),
        Label("Flight &group:", {7, 27, 46, 8}, IDC_MAP_GROUP),
        Field(IDC_MAP_GROUP, ControlKind::DropDownList, {54, 25, 120, 120}, SELECTOR),
        Label("&Point:", {182, 27, 22, 8}, IDC_MAP_POINT),
        Field(IDC_MAP_POINT, ControlKind::DropDownList, {205, 25, 90, 120}, SELECTOR),
        Button(IDC_MAP_POINT_ENABLED, "&Enabled", {302, 26, 44, 10}, STYLE_TAB_STOP,
               ControlKind::CheckBox),
        Field(IDC_MAP_CANVAS, ControlKind::Canvas, {7, 42, 406, 232}, STYLE_TAB_STOP, "Map"),
        Button(IDC_MAP_CLOSE, "Close", {359, 279, 54, 14}, STYLE_TAB_STOP),
    };
    static constexpr WindowTemplate layout =
        SeparateWindow(MAP_WINDOW, "Map", {0, 0, 420, 300}, controls);
    return layout;
}

} // namespace sortiecraft::resources
