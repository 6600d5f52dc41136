/*
 * Checks the main window of the Qt desktop against its resource template and its listener. The
 * fixture builds a window from MainWindow(), attaches a recorder and shows it; each test then acts
 * on the real QMainWindow through menu clicks, drag events or a close request. What the window
 * reports is read back from the recorder, while its looks are compared with the same template it
 * was built from.
 */
#include "contract/main_window_recorder.hpp"
#include "found_widgets.hpp"
#include "platform/qt/qt_desktop.hpp"
#include "resources/templates.hpp"
#include "scripted_dialogs.hpp"
#include "widget_user.hpp"

#include <QAction>
#include <QApplication>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QKeySequence>
#include <QMainWindow>
#include <QMenu>
#include <QMimeData>
#include <QUrl>
#include <gtest/gtest.h>

namespace sortiecraft::qt_test {
namespace {

using resources::MainWindow;

// The members are declared in the order they depend on each other: the desktop creates the window,
// and the frame is looked up from that window.
class MainWindowTest : public testing::Test {
  protected:
    MainWindowTest()
        : desktop_(std::make_unique<ScriptedDialogs>()),
          window_(desktop_.createMainWindow(MainWindow())),
          frame_(qobject_cast<QMainWindow*>(WidgetOf(*window_))) {
        window_->setListener(&heard_);
        window_->show();
    }

    qt::QtDesktop desktop_;
    std::unique_ptr<platform::Window> window_;
    // The widget behind window_, kept as a plain pointer and valid only while window_ lives.
    QMainWindow* frame_;
    contract::MainWindowRecorder heard_;
};

TEST_F(MainWindowTest, HasTheTitleAndTheFixedOuterSizeOfItsSpec) {
    EXPECT_EQ(frame_->windowTitle().toStdString(), MainWindow().title);
    const QSize size(MainWindow().width, MainWindow().height);
    EXPECT_EQ(frame_->size(), size);
    // Equal minimum and maximum sizes are what keep the user from resizing the window.
    EXPECT_EQ(frame_->minimumSize(), size);
    EXPECT_EQ(frame_->maximumSize(), size);
    // The icon is decoded once the window has been drawn, off the path to its first sight.
    LetTheWindowsDraw();
    EXPECT_FALSE(frame_->windowIcon().isNull());
}

TEST_F(MainWindowTest, EachMenuItemIsShownInItsMenuAndOnlyAnEnabledOneRaisesItsCommand) {
    const QList<QAction*> titles = frame_->menuBar()->actions();
    // Asserted, not just expected, because the loop indexes titles by the template's menu
    // positions.
    ASSERT_EQ(static_cast<std::size_t>(titles.size()), MainWindow().menus.size());
    for (std::size_t menu = 0; menu < MainWindow().menus.size(); ++menu) {
        const resources::Menu& spec = MainWindow().menus[menu];
        const QMenu* shown = titles[static_cast<qsizetype>(menu)]->menu();
        EXPECT_EQ(shown->title().toStdString(), spec.title);
        const QList<QAction*> items = shown->actions();
        ASSERT_EQ(static_cast<std::size_t>(items.size()), spec.items.size());
        for (std::size_t index = 0; index < spec.items.size(); ++index) {
            const resources::MenuItem& item = spec.items[index];
            QAction* action = items[static_cast<qsizetype>(index)];
            SCOPED_TRACE(testing::Message() << spec.title << " / " << item.text);
            // A separator has no command, so it is not clicked and its text and shortcut are not
            // compared.
            if (item.id == resources::NO_ID) {
                EXPECT_TRUE(action->isSeparator());
                continue;
            }
            EXPECT_EQ(action->text().toStdString(), item.text);
            EXPECT_EQ(action->shortcuts(),
                      QKeySequence::listFromString(
                          QString::fromUtf8(item.shortcut.data(),
                                            static_cast<qsizetype>(item.shortcut.size())),
                          QKeySequence::PortableText));
            // Cleared before each choice, so the comparison below sees this item's commands alone.
            heard_.commands.clear();
            ChooseMenuItem(frame_->menuBar(), action);
            // An enabled item must give exactly one entry, its own id; a disabled one must leave
            // the list empty.
            EXPECT_EQ(heard_.commands, item.enabled ? std::vector{item.id} : std::vector<int>{});
        }
    }
}

// A drag that carries a local file is taken, and its drop names the file; one that carries
// only a web address is refused.
TEST_F(MainWindowTest, AFileDroppedOnTheWindowIsToldToTheListener) {
    const QPoint middle = frame_->rect().center();
    // Sends the drop only if the enter event was accepted, as a real drag would, and returns that
    // acceptance. The events hold just a pointer to the data, so it has to outlive both.
    const auto drag = [&](const QList<QUrl>& urls) {
        QMimeData data;
        data.setUrls(urls);
        QDragEnterEvent enter(middle, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(frame_, &enter);
        if (enter.isAccepted()) {
            QDropEvent drop(QPointF(middle), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(frame_, &drop);
        }
        return enter.isAccepted();
    };
    EXPECT_TRUE(drag({QUrl::fromLocalFile(QStringLiteral("/missions/convoy one.tie"))}));
    EXPECT_FALSE(drag({QUrl(QStringLiteral("https://example.org/convoy.tie"))}));
    // One entry in all: the space in the name survives the trip through the URL, and the refused
    // web address added nothing.
    EXPECT_EQ(heard_.dropped, std::vector<std::string>{"/missions/convoy one.tie"});
}

TEST_F(MainWindowTest, TheCloseBoxOnlyAsksTheListener) {
    RequestClose(frame_);
    EXPECT_EQ(heard_.closeRequests, 1);
    EXPECT_TRUE(frame_->isVisible());
}

} // namespace
} // namespace sortiecraft::qt_test
