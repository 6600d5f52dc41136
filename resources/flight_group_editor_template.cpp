#include "resources/control_builders.hpp"
#include "resources/ids.hpp"
#include "resources/window_templates.hpp"

namespace sortiecraft::resources {

const WindowTemplate& FlightGroupEditorTemplate() {
    // The nine pages are windows of their own laid over the tab strip, not controls of the
    // frame, so the frame holds only the strip and Done. The strip is as tall as the tallest
    // page, the Goals page.
    static constexpr ControlTemplate controls[] = {
        Field(IDC_EDITOR_TABS, ControlKind::TabControl, {0, 0, 380, 296}, STYLE_TAB_STOP,
              "Flight Group Pages"),
        Button(IDC_EDITOR_DONE, "Done", {343, 299, 34, 13}, STYLE_TAB_STOP),
    };
    static constexpr WindowTemplate layout = {
        .id = FLIGHT_GROUP_EDITOR,
        .caption = "Flight Group Editor",
        .rect = {0, 0, 380, 315},
        .font = {"MS Sans Serif", 8},
        .kind = WindowKind::TopLevel,
        .visible = false,
        .minimizeBox = false,
        .controls = controls,
    };
    return layout;
}

} // namespace sortiecraft::resources
