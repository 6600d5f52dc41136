/*
 * Lays out the Orders page: a slot selector on top, the settings of one order under it, then the
 * two ignore boxes and four target rows. There is a single set of order controls for all slots, so
 * they have to be refilled whenever another slot is chosen. The layout is built at compile time
 * from the constant array and returned by reference, and the page stays hidden until it is shown.
 */
#include "resources/control_builders.hpp"
#include "resources/ids.hpp"
#include "resources/window_templates.hpp"

namespace sortiecraft::resources {

const WindowTemplate& OrdersPageTemplate() {
    // Serves the order's free text as well as its numbers, so it cannot take STYLE_DIGITS_ONLY.
    // The speed box needs room for four digits, since a stored byte of 255 shows as 1275.
    constexpr unsigned TEXT_BOX = STYLE_BORDER | STYLE_AUTO_HSCROLL | STYLE_TAB_STOP;
    // The target rows lie 16 units apart, at 132, 148, 164 and 180. The height of 100 is that of
    // the opened list; the closed boxes have to fit the 16-unit step.
    constexpr unsigned SELECTOR = STYLE_VSCROLL | STYLE_TAB_STOP;
    // The slot selector and the order selector each stand alone in their group and carry a name
    // that says what they pick. The four target rows share their two labels' words, so each
    // selector there also carries a name that says which target it is.
    static constexpr ControlTemplate controls[] = {
        GroupBox("Order Selection", {5, 5, 289, 30}),
        Field(IDC_ORDER_SLOT, ControlKind::DropDownCombo, {12, 17, 70, 100}, SELECTOR,
              "Order slot"),

        GroupBox("Order", {5, 40, 289, 62}),
        Field(IDC_ORDER_TYPE, ControlKind::DropDownCombo, {12, 52, 100, 100}, SELECTOR,
              "Order type"),
        Label("Te&xt:", {120, 54, 22, 8}, IDC_ORDER_TEXT),
        Field(IDC_ORDER_TEXT, ControlKind::Edit, {145, 52, 90, 12}, TEXT_BOX),
        Label("&Throttle:", {12, 70, 32, 8}, IDC_ORDER_THROTTLE),
        Field(IDC_ORDER_THROTTLE, ControlKind::Edit, {47, 68, 20, 12}, TEXT_BOX),
        Label("&Delay:", {85, 70, 24, 8}, IDC_ORDER_DELAY),
        Field(IDC_ORDER_DELAY, ControlKind::Edit, {112, 68, 16, 12}, TEXT_BOX),
        Label("&Attempts:", {146, 70, 34, 8}, IDC_ORDER_ATTEMPTS),
        Field(IDC_ORDER_ATTEMPTS, ControlKind::Edit, {183, 68, 16, 12}, TEXT_BOX),
        // The speed is shown as the game commands it, five times the stored byte.
        Label("&Commanded Speed:", {12, 86, 72, 8}, IDC_ORDER_SPEED),
        Field(IDC_ORDER_SPEED, ControlKind::Edit, {87, 84, 24, 12}, TEXT_BOX),
        Text(NO_ID, "0: the throttle sets the speed", {115, 86, 120, 8}),

        Button(IDC_ORDER_IGNORE_12, "Ignore 1&&2", {12, 106, 60, 10}, STYLE_TAB_STOP,
               ControlKind::CheckBox),
        Button(IDC_ORDER_IGNORE_34, "Ignore 3&&4", {85, 106, 60, 10}, STYLE_TAB_STOP,
               ControlKind::CheckBox),

        GroupBox("Targets", {5, 120, 289, 78}),
        Label("D&epend Type:", {12, 134, 45, 8}, IDC_ORDER_TARGET1_DEPEND_TYPE),
        Field(IDC_ORDER_TARGET1_DEPEND_TYPE, ControlKind::DropDownCombo, {60, 132, 90, 100},
              SELECTOR, "Target 1 Depend Type"),
        Label("&Ship/Target:", {156, 134, 42, 8}, IDC_ORDER_TARGET1),
        Field(IDC_ORDER_TARGET1, ControlKind::DropDownCombo, {201, 132, 86, 100}, SELECTOR,
              "Target 1"),
        Label("De&pend Type:", {12, 150, 45, 8}, IDC_ORDER_TARGET2_DEPEND_TYPE),
        Field(IDC_ORDER_TARGET2_DEPEND_TYPE, ControlKind::DropDownCombo, {60, 148, 90, 100},
              SELECTOR, "Target 2 Depend Type"),
        Label("S&hip/Target:", {156, 150, 42, 8}, IDC_ORDER_TARGET2),
        Field(IDC_ORDER_TARGET2, ControlKind::DropDownCombo, {201, 148, 86, 100}, SELECTOR,
              "Target 2"),
        Label("Depe&nd Type:", {12, 166, 45, 8}, IDC_ORDER_TARGET3_DEPEND_TYPE),
        Field(IDC_ORDER_TARGET3_DEPEND_TYPE, ControlKind::DropDownCombo, {60, 164, 90, 100},
              SELECTOR, "Target 3 Depend Type"),
        Label("Sh&ip/Target:", {156, 166, 42, 8}, IDC_ORDER_TARGET3),
        Field(IDC_ORDER_TARGET3, ControlKind::DropDownCombo, {201, 164, 86, 100}, SELECTOR,
              "Target 3"),
        Label("Depend T&ype:", {12, 182, 45, 8}, IDC_ORDER_TARGET4_DEPEND_TYPE),
        Field(IDC_ORDER_TARGET4_DEPEND_TYPE, ControlKind::DropDownCombo, {60, 180, 90, 100},
              SELECTOR, "Target 4 Depend Type"),
        Label("Ship/Ta&rget:", {156, 182, 42, 8}, IDC_ORDER_TARGET4),
        Field(IDC_ORDER_TARGET4, ControlKind::DropDownCombo, {201, 180, 86, 100}, SELECTOR,
              "Target 4"),
    };
    // The group boxes end at 294 across and 198 down, just inside the page's 299 by 199.
    static constexpr WindowTemplate layout =
        HiddenPage(ORDERS_PAGE, "Orders", {10, 20, 299, 199}, controls);
    return layout;
}

} // namespace sortiecraft::resources
