#include "resources/control_builders.hpp"
#include "resources/ids.hpp"
#include "resources/window_templates.hpp"

namespace sortiecraft::resources {

const WindowTemplate& DescriptionPageTemplate() {
    // Each edit is alone in its group, so it is announced by the group's title.
    static constexpr ControlTemplate controls[] = {
        GroupBox("Mission Description", {5, 5, 215, 95}),
        Field(IDC_DESCRIPTION_TEXT, ControlKind::MultiLineEdit, {15, 15, 195, 75},
              STYLE_VSCROLL | STYLE_AUTO_VSCROLL | STYLE_BORDER | STYLE_TAB_STOP,
              "Mission Description"),
        GroupBox("Short Description", {5, 105, 215, 30}),
        Field(IDC_SHORT_DESCRIPTION, ControlKind::Edit, {15, 115, 195, 15},
              // Reachable with Tab like every edit a user types into.
              STYLE_AUTO_HSCROLL | STYLE_BORDER | STYLE_TAB_STOP, "Short Description"),
        Button(IDC_UPDATE_DESCRIPTION, "Update", {150, 140, 34, 13}, STYLE_TAB_STOP),
        Button(IDC_CLEAR_DESCRIPTION, "Clear", {185, 140, 34, 13}, STYLE_TAB_STOP),
    };
    // Shown only when its tab is chosen.
    static constexpr WindowTemplate layout =
        HiddenPage(DESCRIPTION_PAGE, "Description", {10, 20, 227, 157}, controls);
    return layout;
}

} // namespace sortiecraft::resources
