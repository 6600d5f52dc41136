#include "announced_widgets.hpp"
#include "contract/announcement_printer.hpp"
#include "drawn_text.hpp"
#include "found_widgets.hpp"
#include "platform/headless/announcements.hpp"
#include "platform/mnemonics.hpp"
#include "platform/qt/qt_desktop.hpp"
#include "resources/templates.hpp"
#include "scripted_dialogs.hpp"
#include "shell/application.hpp"
#include "tests/resources/all_templates.hpp"
#include "widget_user.hpp"

#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QMainWindow>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <cctype>
#include <gtest/gtest.h>

namespace sortiecraft::qt_test {
namespace {

using namespace resources;

// The editor's windows as the Qt desktop builds them for the Application, once its main window
// has been drawn, the mission checked once and the map and briefings opened once, and so every
// window exists.
class ProductWindows : public testing::Test {
  protected:
    ProductWindows() : desktop_(std::make_unique<ScriptedDialogs>()), application_(desktop_) {
        LetTheWindowsDraw();
        application_.onMenuCommand(ID_CHECK_MISSION);
        application_.onMenuCommand(ID_MAP);
        application_.onMenuCommand(ID_BRIEFING);
        LetTheWindowsDraw();
    }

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

// Every window and every control that sets something is heard as the headless backend's model
// of the rule says, from its template: dialogs by their captions, radio pairs as radio buttons, and
// each control by its own name, else by its label. Static texts are left out, as the program
// changes what some of them say.
TEST_F(ProductWindows, EveryWindowAndControlIsAnnouncedByTheRuleOfTheTemplates) {
    for (const int templateId : ALL_TEMPLATES) {
        SCOPED_TRACE(templateId);
        const WindowTemplate& layout = WindowTemplateById(templateId);
        QWidget* window = WindowWidget(templateId);
        EXPECT_EQ(Announced(window), headless::AnnouncedWindow(layout));
        for (const ControlTemplate& control : layout.controls) {
            if (control.id == NO_ID || control.kind == ControlKind::Label) {
                continue;
            }
            SCOPED_TRACE(control.id);
            EXPECT_EQ(Announced(ControlOf<QWidget>(window, control.id)),
                      headless::AnnouncedControl(layout, control.id));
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

// The templates write "&&" for an ampersand on the screen ("Ignore 1&&2", "Team && Player
// Options"), whatever kind of control carries the text.
TEST_F(ProductWindows, ADoubledAmpersandInATemplateShowsAsOne) {
    int checked = 0;
    for (const int templateId : ALL_TEMPLATES) {
        SCOPED_TRACE(templateId);
        // The backend builds a window's controls in template order, each a direct child.
        const QList<QWidget*> widgets =
            WindowWidget(templateId)->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
        const auto controls = WindowTemplateById(templateId).controls;
        ASSERT_GE(static_cast<std::size_t>(widgets.size()), controls.size());
        for (std::size_t index = 0; index < controls.size(); ++index) {
            const std::string_view text = controls[index].text;
            if (text.find("&&") == std::string_view::npos) {
                continue;
            }
            SCOPED_TRACE(text);
            std::string shown(text);
            for (std::size_t at = shown.find("&&"); at != std::string::npos;
                 at = shown.find("&&", at + 1)) {
                shown.erase(at, 1);
            }
            EXPECT_EQ(DrawnText(widgets[static_cast<qsizetype>(index)]).toStdString(), shown);
            ++checked;
        }
    }
    // "Ignore 1&&2", "Ignore 3&&4" and "Team && Player Options" at least.
    EXPECT_GE(checked, 3);
}

// A screen reader reads a selector's name and then its value, the row it shows, which it finds as
// the selector's text; in an editable selector the focus is in the edit field, which is heard by
// the selector's name.
TEST_F(ProductWindows, ASelectorOffersTheRowItShowsAsItsValueAndNamesItsEditField) {
    int editable = 0;
    for (const int templateId : ALL_TEMPLATES) {
        SCOPED_TRACE(templateId);
        const WindowTemplate& layout = WindowTemplateById(templateId);
        for (const ControlTemplate& control : layout.controls) {
            if (control.kind != ControlKind::DropDownList &&
                control.kind != ControlKind::DropDownCombo) {
                continue;
            }
            SCOPED_TRACE(control.id);
            auto* selector = ControlOf<QComboBox>(WindowWidget(templateId), control.id);
            selector->insertItem(0, QStringLiteral("Shown row"));
            selector->setCurrentIndex(0);
            QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(selector);
            QAccessibleTextInterface* value = accessible->textInterface();
            ASSERT_NE(value, nullptr);
            EXPECT_EQ(value->text(0, value->characterCount()), QStringLiteral("Shown row"));
            if (selector->isEditable()) {
                EXPECT_EQ(selector->lineEdit()->accessibleName().toStdString(),
                          headless::AnnouncedControl(layout, control.id).name);
                ++editable;
            }
        }
    }
    // Slots, amounts, targets and more on three pages.
    EXPECT_GE(editable, 20);
}

// Alt with the letter a label marks moves the keyboard focus to the control the label names, as
// it does in a dialog on Windows. Each page is shown alone in its window, as its tab shows it.
TEST_F(ProductWindows, ALabelsMnemonicFocusesTheControlItNames) {
    int reached = 0;
    for (const int templateId : ALL_TEMPLATES) {
        SCOPED_TRACE(templateId);
        QWidget* window = WindowWidget(templateId);
        QWidget* top = window->window();
        const bool pageWasVisible = window->isVisible();
        top->show();
        window->show();
        top->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(top));
        for (const ControlTemplate& label : WindowTemplateById(templateId).controls) {
            const std::string letters = platform::MnemonicsOf(label.text);
            if (label.kind != ControlKind::Label || letters.empty()) {
                continue;
            }
            SCOPED_TRACE(label.text);
            QWidget* named = ControlOf<QWidget>(window, label.labelFor);
            // A control disabled until something is picked, such as the map's point before a
            // flight group, takes no focus.
            if (!named->isEnabled()) {
                continue;
            }
            if (QWidget* focused = QApplication::focusWidget()) {
                focused->clearFocus();
            }
            QTest::keyClick(top, static_cast<char>(std::tolower(letters.front())), Qt::AltModifier);
            EXPECT_TRUE(named->hasFocus());
            ++reached;
        }
        if (window != top) {
            window->setVisible(pageWasVisible);
        }
    }
    // The labels of the General page alone have fifteen.
    EXPECT_GE(reached, 15);
}

// The Flight Group Editor's nine tabs were laid out for the platform's narrow tab padding; a
// tab out of sight behind scroll buttons is a page nobody finds.
TEST_F(ProductWindows, EveryTabOfAStripIsInSight) {
    for (const int templateId : {MAIN_DIALOG, FLIGHT_GROUP_EDITOR}) {
        SCOPED_TRACE(templateId);
        QWidget* window = WindowWidget(templateId);
        window->window()->show();
        for (const ControlTemplate& control : WindowTemplateById(templateId).controls) {
            if (control.kind != ControlKind::TabControl) {
                continue;
            }
            QTabBar* bar = ControlOf<QTabWidget>(window, control.id)->tabBar();
            ASSERT_GT(bar->count(), 0);
            for (int tab = 0; tab < bar->count(); ++tab) {
                SCOPED_TRACE(bar->tabText(tab).toStdString());
                EXPECT_TRUE(bar->rect().contains(bar->tabRect(tab)));
            }
        }
    }
}

} // namespace
} // namespace sortiecraft::qt_test
