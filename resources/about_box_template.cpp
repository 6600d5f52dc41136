#include "resources/control_builders.hpp"
#include "resources/ids.hpp"
#include "resources/window_templates.hpp"

namespace sortiecraft::resources {

const WindowTemplate& AboutBoxTemplate() {
    // Everything is centred on the box's middle line, with a margin of 6 to 8 units between the
    // title, the credits group and the button.
    static constexpr ControlTemplate controls[] = {
        Text(NO_ID, "Sortiecraft V1.0a", {10, 8, 167, 12}, STYLE_CENTERED | STYLE_SUNKEN),
        GroupBox("Brought to you by", {10, 26, 167, 42}),
        Text(NO_ID, "The Sortiecraft developers", {18, 38, 151, 10}, STYLE_CENTERED),
        Text(NO_ID, "Made for XvT mission makers", {18, 51, 151, 10}, STYLE_CENTERED),
        Button(IDC_ABOUT_OK, "OK", {68, 76, 50, 14}, STYLE_TAB_STOP,
               ControlKind::DefaultPushButton),
    };
    static constexpr WindowTemplate layout = {
        .id = ABOUT_BOX,
        .caption = "About Sortiecraft",
        .rect = {0, 0, 187, 97},
        .font = {"MS Sans Serif", 10},
        .kind = WindowKind::TopLevel,
        .visible = false,
        .minimizeBox = false,
        .controls = controls,
    };
    return layout;
}

} // namespace sortiecraft::resources
