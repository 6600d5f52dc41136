#include "found_widgets.hpp"
#include "platform/qt/qt_desktop.hpp"
#include "resources/templates.hpp"
#include "scripted_dialogs.hpp"
#include "shell/application.hpp"
#include "tests/resources/all_templates.hpp"

#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QTabBar>
#include <QTabWidget>
#include <gtest/gtest.h>

namespace sortiecraft::qt_test {
namespace {

using namespace resources;

// The editor's windows as the Qt desktop builds them for the Application.
class ProductWindows : public testing::Test {
  protected:
    ProductWindows() : desktop_(std::make_unique<ScriptedDialogs>()), application_(desktop_) {}

    qt::QtDesktop desktop_;
    shell::Application application_;
};

QWidget* WindowWidget(int templateId) {
    const QString name = QStringLiteral("window_%1").arg(templateId);
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window->objectName() == name) {
            return window;
        }
        if (auto* found = window->findChild<QWidget*>(name)) {
            return found;
        }
    }
    throw std::logic_error("No window " + name.toStdString());
}

QLabel* LabelWithText(QWidget* window, std::string_view text) {
    for (QLabel* label : window->findChildren<QLabel*>(Qt::FindDirectChildrenOnly)) {
        if (label->text().toStdString() == text) {
            return label;
        }
    }
    throw std::logic_error("No label \"" + std::string(text) + '"');
}

// Whether assistive technology hears that the label labels the widget: the relation AT-SPI
// reports as labelled-by.
bool IsLabelledBy(QWidget* widget, QLabel* label) {
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(widget);
    for (const auto& [other, relation] : accessible->relations(QAccessible::Label)) {
        if (other->object() == label) {
            return true;
        }
    }
    return false;
}

TEST_F(ProductWindows, EveryControlCarriesItsIdAndIsAnnouncedByItsLabelOrItsOwnName) {
    for (const int templateId : ALL_TEMPLATES) {
        SCOPED_TRACE(templateId);
        QWidget* window = WindowWidget(templateId);
        for (const ControlTemplate& control : WindowTemplateById(templateId).controls) {
            SCOPED_TRACE(testing::Message()
                         << "control " << control.id << " \"" << control.text << '"');
            if (control.id != NO_ID && !control.accessibleName.empty()) {
                EXPECT_EQ(ControlOf<QWidget>(window, control.id)->accessibleName().toStdString(),
                          control.accessibleName);
            }
            if (control.kind == ControlKind::Label && control.labelFor != NO_ID) {
                EXPECT_TRUE(IsLabelledBy(ControlOf<QWidget>(window, control.labelFor),
                                         LabelWithText(window, control.text)));
            }
        }
    }
}

TEST_F(ProductWindows, ControlsAndPagesLieInsideWhatHoldsThem) {
    for (const int templateId : ALL_TEMPLATES) {
        SCOPED_TRACE(templateId);
        QWidget* window = WindowWidget(templateId);
        for (const ControlTemplate& control : WindowTemplateById(templateId).controls) {
            if (control.id == NO_ID) {
                continue;
            }
            SCOPED_TRACE(control.id);
            EXPECT_TRUE(
                window->rect().contains(ControlOf<QWidget>(window, control.id)->geometry()));
        }
    }

    auto* mainWindow = qobject_cast<QMainWindow*>(TopLevel(QStringLiteral("main_window")));
    EXPECT_TRUE(
        mainWindow->centralWidget()->rect().contains(WindowWidget(MAIN_DIALOG)->geometry()));
    // The pages sit in the pane of the main tab control, clear of its tabs.
    auto* tabs = ControlOf<QTabWidget>(WindowWidget(MAIN_DIALOG), IDC_MAIN_TABS);
    for (const int page : {FLIGHT_GROUPS_PAGE, RADIO_MESSAGES_PAGE, DESCRIPTION_PAGE}) {
        SCOPED_TRACE(page);
        const QRect placed = WindowWidget(page)->geometry();
        EXPECT_TRUE(tabs->rect().contains(placed));
        EXPECT_GT(placed.top(), tabs->tabBar()->geometry().bottom());
    }
}

} // namespace
} // namespace sortiecraft::qt_test
