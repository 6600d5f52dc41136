/*
 * Lays out the page for a flight group's basic settings as one constant table of group boxes,
 * labels and fields, wrapped in a page that starts hidden. Styles shared by similar fields are
 * named first and then used in the table. Each label stands directly before its field and takes
 * that field's id, so the two must be moved or renumbered together.
 */
#include "resources/control_builders.hpp"
#include "resources/ids.hpp"
#include "resources/window_templates.hpp"

namespace sortiecraft::resources {

// The letters marked with & must differ across the page, or a key would no longer pick out one
// field: Status uses u because Ship Type has s, and Counter uses o because Colour has c.
const WindowTemplate& GeneralPageTemplate() {
    constexpr unsigned TEXT_BOX = STYLE_BORDER | STYLE_AUTO_HSCROLL | STYLE_TAB_STOP;
    constexpr unsigned NUMBER_BOX = TEXT_BOX | STYLE_DIGITS_ONLY;
    // A selector's height includes its opened list, which is why the table gives 100 units to rows
    // only 16 apart.
    constexpr unsigned SELECTOR = STYLE_VSCROLL | STYLE_TAB_STOP;
    // Two columns: the texts and counts on the left, the eight options on the right. Each group
    // keeps its labels in one column and its controls in the next, one row every 16 units.
    static constexpr ControlTemplate controls[] = {
        GroupBox("Designation and Cargo", {5, 5, 155, 62}),
        Label("&Designation:", {12, 20, 58, 8}, IDC_DESIGNATION),
        Field(IDC_DESIGNATION, ControlKind::Edit, {73, 18, 80, 12}, TEXT_BOX),
        Label("&Primary Cargo:", {12, 36, 58, 8}, IDC_PRIMARY_CARGO),
        Field(IDC_PRIMARY_CARGO, ControlKind::Edit, {73, 34, 80, 12}, TEXT_BOX),
        Label("&Hidden Cargo:", {12, 52, 58, 8}, IDC_HIDDEN_CARGO),
        Field(IDC_HIDDEN_CARGO, ControlKind::Edit, {73, 50, 80, 12}, TEXT_BOX),

        GroupBox("General Information", {5, 72, 155, 62}),
        Label("&Ship Type:", {12, 87, 58, 8}, IDC_GENERAL_SHIP_TYPE),
        Field(IDC_GENERAL_SHIP_TYPE, ControlKind::DropDownList, {73, 85, 80, 100}, SELECTOR),
        Label("&Number of Ships:", {12, 103, 58, 8}, IDC_GENERAL_SHIP_COUNT),
        Field(IDC_GENERAL_SHIP_COUNT, ControlKind::Edit, {73, 101, 20, 12}, NUMBER_BOX),
        Label("&Waves:", {12, 119, 58, 8}, IDC_GENERAL_WAVES),
        Field(IDC_GENERAL_WAVES, ControlKind::Edit, {73, 117, 20, 12}, NUMBER_BOX),

        GroupBox("Main Options", {165, 5, 129, 145}),
        Label("Stat&us:", {172, 20, 36, 8}, IDC_STATUS),
        Field(IDC_STATUS, ControlKind::DropDownList, {211, 18, 76, 100}, SELECTOR),
        Label("&IFF:", {172, 36, 36, 8}, IDC_GENERAL_IFF),
        Field(IDC_GENERAL_IFF, ControlKind::DropDownList, {211, 34, 76, 100}, SELECTOR),
        Label("&Colour:", {172, 52, 36, 8}, IDC_COLOUR),
        Field(IDC_COLOUR, ControlKind::DropDownList, {211, 50, 76, 100}, SELECTOR),
        Label("&Formation:", {172, 68, 36, 8}, IDC_FORMATION),
        Field(IDC_FORMATION, ControlKind::DropDownList, {211, 66, 76, 100}, SELECTOR),
        Label("&Missile:", {172, 84, 36, 8}, IDC_GENERAL_MISSILE),
        Field(IDC_GENERAL_MISSILE, ControlKind::DropDownList, {211, 82, 76, 100}, SELECTOR),
        Label("&Beam:", {172, 100, 36, 8}, IDC_GENERAL_BEAM),
        Field(IDC_GENERAL_BEAM, ControlKind::DropDownList, {211, 98, 76, 100}, SELECTOR),
        Label("C&ounter:", {172, 116, 36, 8}, IDC_GENERAL_COUNTERMEASURE),
        Field(IDC_GENERAL_COUNTERMEASURE, ControlKind::DropDownList, {211, 114, 76, 100}, SELECTOR),
        Label("&AI:", {172, 132, 36, 8}, IDC_AI_RANK),
        Field(IDC_AI_RANK, ControlKind::DropDownList, {211, 130, 76, 100}, SELECTOR),
    };
    // Other pages reuse some of these ids, such as 1044 for IDC_GENERAL_IFF here and
    // IDC_GOAL_BONUS_IFF on the Goals page, so look a control up within its own page.
    static constexpr WindowTemplate layout =
        HiddenPage(GENERAL_PAGE, "General", {10, 20, 299, 200}, controls);
    return layout;
}

} // namespace sortiecraft::resources
