#include "resources/control_builders.hpp"
#include "resources/ids.hpp"
#include "resources/window_templates.hpp"

namespace sortiecraft::resources {

const WindowTemplate& MainDialogTemplate() {
    // The tab control is the dialog's only control and covers it whole; the three pages are
    // windows of their own placed inside it.
    static constexpr ControlTemplate controls[] = {
        Field(IDC_MAIN_TABS, ControlKind::TabControl, {0, 0, 310, 175}, STYLE_TAB_STOP,
              "Mission Pages"),
    };
    static constexpr WindowTemplate layout = {
        .id = MAIN_DIALOG,
        .caption = "",
        .rect = {0, 0, 310, 175},
        .font = {"Arial", 9},
        .kind = WindowKind::Child,
        .visible = true,
        .minimizeBox = false,
        .controls = controls,
    };
    return layout;
}

} // namespace sortiecraft::resources
