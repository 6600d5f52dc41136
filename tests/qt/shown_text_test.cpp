#include "drawn_text.hpp"
#include "found_widgets.hpp"
#include "platform/qt/qt_desktop.hpp"
#include "resources/control_builders.hpp"
#include "scripted_dialogs.hpp"

#include <gtest/gtest.h>

namespace sortiecraft::qt_test {
namespace {

using namespace resources;

constexpr int IDC_NAMING_LABEL = 301;
constexpr int IDC_NAMED_EDIT = 302;
constexpr int IDC_PLAIN_TEXT = 303;
constexpr int IDC_GROUP = 304;
constexpr int IDC_CHECK = 305;
constexpr int IDC_RADIO = 306;
constexpr int IDC_BUTTON = 307;

constexpr ControlTemplate WithId(int id, ControlTemplate control) {
    control.id = id;
    return control;
}

// One control of each kind that shows a template text, each with a doubled ampersand, which the
// templates write for one ampersand on the screen. Qt reads an ampersand differently per widget:
// a label shows it literally unless it names a control, a button takes it as a mnemonic marker.
constexpr ControlTemplate CONTROLS[] = {
    WithId(IDC_NAMING_LABEL, Label("Cargo && Crew:", {7, 9, 60, 8}, IDC_NAMED_EDIT)),
    Field(IDC_NAMED_EDIT, ControlKind::Edit, {70, 7, 60, 12}, STYLE_BORDER),
    Text(IDC_PLAIN_TEXT, "Team && Player", {7, 25, 80, 8}),
    WithId(IDC_GROUP, GroupBox("Team && Player Options", {7, 40, 150, 40})),
    Button(IDC_CHECK, "Ignore 1&&2", {12, 52, 60, 10}, STYLE_TAB_STOP, ControlKind::CheckBox),
    Button(IDC_RADIO, "Hyperspace && Back", {12, 64, 80, 10}, STYLE_GROUP,
           ControlKind::RadioButton),
    Button(IDC_BUTTON, "Save && Close", {7, 90, 60, 14}, STYLE_TAB_STOP),
};

constexpr WindowTemplate FORM = {
    .id = 9100,
    .caption = "Ampersands",
    .rect = {0, 0, 170, 110},
    .font = {"MS Sans Serif", 8},
    .kind = WindowKind::TopLevel,
    .visible = false,
    .minimizeBox = false,
    .controls = CONTROLS,
};

TEST(ShownText, ADoubledAmpersandShowsAsOneOnEveryKindOfControl) {
    qt::QtDesktop desktop(std::make_unique<ScriptedDialogs>());
    const auto window = desktop.createWindow(FORM, nullptr, NO_ID);
    window->show();
    struct Case {
        int id;
        const char* shown;
    };
    constexpr Case cases[] = {
        {IDC_NAMING_LABEL, "Cargo & Crew:"},  {IDC_PLAIN_TEXT, "Team & Player"},
        {IDC_GROUP, "Team & Player Options"}, {IDC_CHECK, "Ignore 1&2"},
        {IDC_RADIO, "Hyperspace & Back"},     {IDC_BUTTON, "Save & Close"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        EXPECT_EQ(DrawnText(ControlOf<QWidget>(WidgetOf(*window), c.id)).toStdString(), c.shown);
    }
}

} // namespace
} // namespace sortiecraft::qt_test
