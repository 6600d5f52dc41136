/*
 * Lays out the Selections page, which gathers a flight group's ships, team and player options, and
 * weapons. Where a group has several slots, one selector picks the slot and the selector below it
 * shows that slot's type, so the type has to be refreshed after each change of slot. The template
 * names no entries for the lists; they must be filled at run time. The finished layout is a static
 * constant handed out by reference.
 */
#include "resources/control_builders.hpp"
#include "resources/ids.hpp"
#include "resources/window_templates.hpp"

namespace sortiecraft::resources {

// The labels share many words, so their mnemonics fall on unusual letters to stay unique: Ship
// Type has T, which leaves Y for Missile Type, P for Beam Type and R for Cntr Type. The doubled
// ampersand in the "Team && Player Options" title shows as one.
const WindowTemplate& SelectionsPageTemplate() {
    // Used just for the number of ships and the number of waves; everything else here is chosen
    // from a list.
    constexpr unsigned TEXT_BOX = STYLE_BORDER | STYLE_AUTO_HSCROLL | STYLE_TAB_STOP;
    // The three weapon groups repeat one pattern 51 units apart, with slot selectors at 17, 68 and
    // 119 and type selectors 16 below each.
    constexpr unsigned SELECTOR = STYLE_VSCROLL | STYLE_TAB_STOP;
    // Ships and the team options on the left; the three weapon groups, each a slot selector over
    // the type of that slot, on the right. Each order's text is on the Orders page.
    static constexpr ControlTemplate controls[] = {
        GroupBox("Ships", {5, 5, 144, 94}),
        Label("&Ship Set:", {12, 19, 62, 8}, IDC_SHIP_SET),
        Field(IDC_SHIP_SET, ControlKind::DropDownList, {77, 17, 66, 100}, SELECTOR),
        Label("&Which Ship:", {12, 35, 62, 8}, IDC_SHIP_SLOT),
        Field(IDC_SHIP_SLOT, ControlKind::DropDownList, {77, 33, 50, 100}, SELECTOR),
        Label("Ship &Type:", {12, 51, 62, 8}, IDC_SELECTIONS_SHIP_TYPE),
        Field(IDC_SELECTIONS_SHIP_TYPE, ControlKind::DropDownList, {77, 49, 66, 100}, SELECTOR),
        Label("&Number of Ships:", {12, 67, 62, 8}, IDC_SELECTIONS_SHIP_COUNT),
        Field(IDC_SELECTIONS_SHIP_COUNT, ControlKind::Edit, {77, 65, 16, 12}, TEXT_BOX),
        Label("Number of Wa&ves:", {12, 83, 62, 8}, IDC_SELECTIONS_WAVES),
        Field(IDC_SELECTIONS_WAVES, ControlKind::Edit, {77, 81, 20, 12}, TEXT_BOX),

        GroupBox("Team && Player Options", {5, 104, 144, 46}),
        Label("Te&am:", {12, 118, 84, 8}, IDC_TEAM),
        Field(IDC_TEAM, ControlKind::DropDownList, {99, 116, 44, 100}, SELECTOR),
        Label("Craft &Flyable by Player:", {12, 134, 84, 8}, IDC_PLAYER_FLYABLE),
        Field(IDC_PLAYER_FLYABLE, ControlKind::DropDownList, {99, 132, 44, 100}, SELECTOR),

        GroupBox("Missiles", {154, 5, 140, 46}),
        Label("Which &Missile:", {161, 19, 50, 8}, IDC_MISSILE_SLOT),
        Field(IDC_MISSILE_SLOT, ControlKind::DropDownList, {214, 17, 74, 100}, SELECTOR),
        Label("Missile T&ype:", {161, 35, 50, 8}, IDC_SELECTIONS_MISSILE),
        Field(IDC_SELECTIONS_MISSILE, ControlKind::DropDownList, {214, 33, 74, 100}, SELECTOR),

        GroupBox("Beams", {154, 56, 140, 46}),
        Label("Which &Beam:", {161, 70, 50, 8}, IDC_BEAM_SLOT),
        Field(IDC_BEAM_SLOT, ControlKind::DropDownList, {214, 68, 74, 100}, SELECTOR),
        Label("Beam Ty&pe:", {161, 86, 50, 8}, IDC_SELECTIONS_BEAM),
        Field(IDC_SELECTIONS_BEAM, ControlKind::DropDownList, {214, 84, 74, 100}, SELECTOR),

        GroupBox("Countermeasures", {154, 107, 140, 46}),
        Label("Which &Cntr:", {161, 121, 50, 8}, IDC_COUNTERMEASURE_SLOT),
        Field(IDC_COUNTERMEASURE_SLOT, ControlKind::DropDownList, {214, 119, 74, 100}, SELECTOR),
        Label("Cnt&r Type:", {161, 137, 50, 8}, IDC_SELECTIONS_COUNTERMEASURE),
        Field(IDC_SELECTIONS_COUNTERMEASURE, ControlKind::DropDownList, {214, 135, 74, 100},
              SELECTOR),
    };
    // Place and size match the Options and Orders pages and should change together with theirs.
    static constexpr WindowTemplate layout =
        HiddenPage(SELECTIONS_PAGE, "Selections", {10, 20, 299, 199}, controls);
    return layout;
}

} // namespace sortiecraft::resources
