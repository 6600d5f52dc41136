#include "resources/control_builders.hpp"
#include "resources/ids.hpp"
#include "resources/window_templates.hpp"

namespace sortiecraft::resources {

const WindowTemplate& RadioMessageEditorTemplate() {
    constexpr unsigned TEXT_BOX = STYLE_BORDER | STYLE_AUTO_HSCROLL | STYLE_TAB_STOP;
    constexpr unsigned SELECTOR = STYLE_VSCROLL | STYLE_TAB_STOP;
    // The Trigger group reads as one sentence: "Message plays when:" <target> "is" <trigger>,
    // with the Depend Type under the target and the delay under that. Each label comes right
    // before the control it names, so that its mnemonic reaches that control on every platform.
    // "is" alone says nothing to someone who cannot see the sentence, so it names nothing and
    // the trigger selector carries its group's name.
    static constexpr ControlTemplate controls[] = {
        GroupBox("Short Description", {10, 5, 250, 30}),
        Field(IDC_MESSAGE_SHORT_DESCRIPTION, ControlKind::Edit, {20, 15, 135, 12}, TEXT_BOX,
              "Short Description"),
        GroupBox("Radio Message", {10, 40, 250, 30}),
        Field(IDC_MESSAGE_TEXT, ControlKind::Edit, {20, 50, 210, 12}, TEXT_BOX, "Radio Message"),
        GroupBox("Trigger", {10, 75, 255, 60}),
        Label("&Message plays when:", {13, 90, 71, 10}, IDC_MESSAGE_TARGET),
        Field(IDC_MESSAGE_TARGET, ControlKind::DropDownList, {85, 87, 80, 56}, SELECTOR),
        Text(NO_ID, "is", {166, 89, 8, 8}),
        Field(IDC_MESSAGE_TRIGGER, ControlKind::DropDownList, {175, 87, 85, 56}, SELECTOR,
              "Trigger"),
        Label("De&pend Type:", {35, 105, 45, 10}, IDC_MESSAGE_DEPEND_TYPE),
        Field(IDC_MESSAGE_DEPEND_TYPE, ControlKind::DropDownList, {85, 105, 80, 56}, SELECTOR),
        Label("&Delay:", {60, 120, 20, 10}, IDC_MESSAGE_DELAY),
        Field(IDC_MESSAGE_DELAY, ControlKind::Edit, {85, 120, 20, 12}, TEXT_BOX),
        Button(IDC_MESSAGE_DONE, "Done", {225, 140, 34, 13}, STYLE_TAB_STOP),
    };
    static constexpr WindowTemplate layout = {
        .id = RADIO_MESSAGE_EDITOR,
        .caption = "Radio Message Editor",
        .rect = {0, 0, 269, 159},
        .font = {"MS Sans Serif", 8},
        .kind = WindowKind::TopLevel,
        .visible = false,
        .minimizeBox = true,
        .controls = controls,
    };
    return layout;
}

} // namespace sortiecraft::resources
