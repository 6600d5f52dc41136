#include "found_widgets.hpp"
#include "platform/qt/qt_desktop.hpp"
#include "resources/ids.hpp"
#include "resources/templates.hpp"
#include "scripted_dialogs.hpp"
#include "widget_user.hpp"

#include <QScreen>
#include <gtest/gtest.h>

namespace sortiecraft::qt_test {
namespace {

using namespace resources;

// The windows of their own that the program opens over its main window.
constexpr int TOP_LEVEL_TEMPLATES[] = {FLIGHT_GROUP_EDITOR, RADIO_MESSAGE_EDITOR, ABOUT_BOX,
                                       CHECK_MISSION_WINDOW, MISSION_SETTINGS_WINDOW};

// A main window shown away from the screen's corner, where the template windows open by
// themselves.
class WindowPlacement : public testing::Test {
  protected:
    WindowPlacement()
        : desktop_(std::make_unique<ScriptedDialogs>()),
          main_(desktop_.createMainWindow(MainWindow())) {
        main_->show();
        mainFrame()->move(90, 70);
        LetTheWindowsDraw();
    }

    QWidget* mainFrame() { return WidgetOf(*main_); }

    std::unique_ptr<platform::Window> open(int templateId) {
        auto window = desktop_.createWindow(WindowTemplateById(templateId), nullptr, NO_ID);
        window->show();
        LetTheWindowsDraw();
        return window;
    }

    qt::QtDesktop desktop_;
    std::unique_ptr<platform::Window> main_;
};

TEST_F(WindowPlacement, AWindowOpensCentredOverTheMainWindowAndLaterWhereItWasLeft) {
    for (const int templateId : TOP_LEVEL_TEMPLATES) {
        SCOPED_TRACE(templateId);
        mainFrame()->move(90, 70);
        const auto window = open(templateId);
        QWidget* widget = WidgetOf(*window);
        EXPECT_EQ(widget->frameGeometry().center(), mainFrame()->frameGeometry().center());

        // Moved away, hidden, and shown again after the main window moved too.
        widget->move(30, 25);
        window->hide();
        mainFrame()->move(120, 90);
        window->show();
        LetTheWindowsDraw();
        EXPECT_EQ(widget->pos(), QPoint(30, 25));
    }
}

TEST_F(WindowPlacement, AWindowOpensOnTheScreenWhenTheMainWindowIsPartlyOffIt) {
    mainFrame()->move(-400, -300);
    const auto window = open(FLIGHT_GROUP_EDITOR);
    QWidget* widget = WidgetOf(*window);
    EXPECT_TRUE(widget->screen()->availableGeometry().contains(widget->frameGeometry()));
}

} // namespace
} // namespace sortiecraft::qt_test
