/*
 * Describes the hidden top-level window that lists a mission check's findings under a line for
 * their count, with buttons to check again and to close.
 */
#include "resources/control_builders.hpp"
#include "resources/ids.hpp"
#include "resources/window_templates.hpp"

namespace sortiecraft::resources {

const WindowTemplate& CheckMissionTemplate() {
    // The findings keep the order the check gives them: errors, warnings, then notes.
    constexpr unsigned LIST =
        STYLE_NO_INTEGRAL_HEIGHT | STYLE_VSCROLL | STYLE_BORDER | STYLE_TAB_STOP;
    // The list and the Close button both end at x = 373, which leaves the same margin of 7 on the
    // right as on the left.
    static constexpr ControlTemplate controls[] = {
        Text(IDC_FINDING_COUNT, "Static", {7, 7, 300, 10}),
        Field(IDC_FINDING_LIST, ControlKind::ListBox, {7, 20, 366, 130}, LIST, "Findings"),
        Button(IDC_CHECK_AGAIN, "Check Again", {263, 156, 54, 14}, STYLE_TAB_STOP),
        Button(IDC_CHECK_CLOSE, "Close", {319, 156, 54, 14}, STYLE_TAB_STOP,
               ControlKind::DefaultPushButton),
    };
    // SeparateWindow would give this same layout but with a minimize box, which this window goes
    // without.
    static constexpr WindowTemplate layout = {
        .id = CHECK_MISSION_WINDOW,
        .caption = "Check Mission",
        .rect = {0, 0, 380, 177},
        .font = {"MS Sans Serif", 8},
        .kind = WindowKind::TopLevel,
        .visible = false,
        .minimizeBox = false,
        .controls = controls,
    };
    return layout;
}

} // namespace sortiecraft::resources
