#include "drawn_text.hpp"
#include "found_widgets.hpp"
#include "platform/qt/qt_desktop.hpp"
#include "platform/qt/widget_dialogs.hpp"
#include "resources/control_builders.hpp"
#include "scripted_dialogs.hpp"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTimer>
#include <gtest/gtest.h>
#include <string_view>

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

// Messages and questions are UTF-8, so a file's name shows in any script; "Misión Δ.tie" and
// "Café" here.
TEST(ShownText, AMessageBoxAndAQuestionShowTheirTextsInAnyScript) {
    constexpr std::string_view MESSAGE = "Could not read \"/tmp/Misi\xC3\xB3n \xCE\x94.tie\".";
    constexpr std::string_view QUESTION = "'Caf\xC3\xA9' is used by: Red start 1.";
    constexpr std::string_view CHOICES[] = {"Delete", "Cancel"};
    qt::WidgetDialogs dialogs;
    QStringList shown;
    const auto readAndClose = [&shown] {
        QTimer::singleShot(0, qApp, [&shown] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            ASSERT_NE(box, nullptr);
            shown << box->text();
            box->buttons().constLast()->click();
        });
    };
    readAndClose();
    dialogs.showMessage(MESSAGE, "Sortiecraft - Error", platform::MessageKind::Error);
    readAndClose();
    dialogs.ask(QUESTION, "Sortiecraft", CHOICES);
    EXPECT_EQ(shown, (QStringList{QString::fromUtf8(MESSAGE.data(), MESSAGE.size()),
                                  QString::fromUtf8(QUESTION.data(), QUESTION.size())}));
}

} // namespace
} // namespace sortiecraft::qt_test
