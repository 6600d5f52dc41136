#include "resources/control_builders.hpp"
#include "resources/ids.hpp"
#include "resources/window_templates.hpp"

namespace sortiecraft::resources {

const WindowTemplate& RadioMessagesPageTemplate() {
    constexpr unsigned LIST =
        STYLE_SORTED | STYLE_NO_INTEGRAL_HEIGHT | STYLE_VSCROLL | STYLE_BORDER | STYLE_TAB_STOP;
    // The list sits alone in its group, so the group's title is the name it is announced by.
    static constexpr ControlTemplate controls[] = {
        GroupBox("Radio Message List", {14, 15, 227, 102}),
        Field(IDC_RADIO_MESSAGE_LIST, ControlKind::ListBox, {21, 30, 212, 79}, LIST,
              "Radio Message List"),
        Button(IDC_ADD_RADIO_MESSAGE, "Add", {130, 125, 34, 13}, STYLE_TAB_STOP),
        Button(IDC_EDIT_RADIO_MESSAGE, "Edit", {165, 125, 34, 13}, STYLE_TAB_STOP),
        Button(IDC_DELETE_RADIO_MESSAGE, "Delete", {200, 125, 34, 13}, STYLE_TAB_STOP),
        Text(IDC_COUNT_TEXT, "Static", {20, 126, 87, 10}),
    };
    // Shown only when its tab is chosen.
    static constexpr WindowTemplate layout =
        HiddenPage(RADIO_MESSAGES_PAGE, "Radio Messages", {10, 20, 258, 162}, controls);
    return layout;
}

} // namespace sortiecraft::resources
