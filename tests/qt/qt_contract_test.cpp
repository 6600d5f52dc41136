/*
 * Runs the shared platform and canvas contracts against the Qt desktop. The contracts speak in
 * windows, control ids and abstract keys; the driver turns each call into a lookup of the real
 * widget and then a simulated keystroke, click or wheel turn on it. Answers come back from the
 * widgets themselves: their enabled state, what they announce and the pixels on the screen. Both
 * suites take the same factory, which makes a new driver with its own desktop and scripted dialogs
 * at each call.
 */
#include "announced_widgets.hpp"
#include "contract/canvas_contract.hpp"
#include "contract/platform_contract.hpp"
#include "found_widgets.hpp"
#include "platform/qt/qt_desktop.hpp"
#include "scripted_dialogs.hpp"
#include "widget_user.hpp"

#include <QImage>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScreen>
#include <QTest>

namespace sortiecraft::contract {
namespace {

using qt_test::ControlOf;
using qt_test::WidgetOf;

// Acts as the user with keystrokes and mouse clicks on the real widgets.
class QtDriver : public BackendDriver {
  public:
    QtDriver() : desktop_(std::make_unique<qt_test::ScriptedDialogs>()) {}

    platform::Desktop& desktop() override { return desktop_; }

    void type(platform::Window& window, int editId, std::string_view text) override {
        // The length is passed along because a string_view need not end in a null character;
        // Latin-1 makes one character of each byte.
        qt_test::TypeAtEnd(ControlOf<QWidget>(WidgetOf(window), editId),
                           QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size())));
    }
    void typeComboText(platform::Window& window, int comboId, std::string_view text) override {
        qt_test::TypeComboText(
            ControlOf<QComboBox>(WidgetOf(window), comboId),
            QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size())));
    }
    void openDropDown(platform::Window& window, int comboId) override {
        qt_test::OpenDropDown(ControlOf<QComboBox>(WidgetOf(window), comboId));
    }
    void pickRow(platform::Window& window, int comboId, int row) override {
        qt_test::PickRow(ControlOf<QComboBox>(WidgetOf(window), comboId), row);
    }
    void pressArrow(platform::Window& window, int comboId, int delta) override {
        qt_test::PressArrow(ControlOf<QComboBox>(WidgetOf(window), comboId), delta);
    }
    void click(platform::Window& window, int buttonId) override {
        // QAbstractButton is the common base of push buttons, check boxes and radio buttons, so
        // one lookup serves them all. A control of another class makes ControlOf throw.
        qt_test::Click(ControlOf<QAbstractButton>(WidgetOf(window), buttonId));
    }
    void selectListRow(platform::Window& window, int listId, int row) override {
        qt_test::ClickRow(ControlOf<QListWidget>(WidgetOf(window), listId), row);
    }
    void doubleClickRow(platform::Window& window, int listId, int row) override {
        qt_test::DoubleClickRow(ControlOf<QListWidget>(WidgetOf(window), listId), row);
    }
    void switchTab(platform::Window& window, int tabsId, int tab) override {
        qt_test::ClickTab(ControlOf<QTabWidget>(WidgetOf(window), tabsId), tab);
    }
    void requestClose(platform::Window& window) override {
        qt_test::RequestClose(WidgetOf(window));
    }
    void pressKey(platform::Window& window, int controlId, Key key) override {
        // Indexed by the enumerator's value, so the order must match that of Key: value 1, for
        // example, presses Escape. A new Key needs an entry here too.
        constexpr Qt::Key KEYS[] = {Qt::Key_Return, Qt::Key_Escape, Qt::Key_Delete};
        qt_test::PressKey(ControlOf<QWidget>(WidgetOf(window), controlId),
                          KEYS[static_cast<int>(key)]);
    }
    // Positions are in the canvas's own coordinates, which is what QTest expects for the widget it
    // is given. Press and release are sent separately, so a drag is a press, some moves and a
    // release in successive calls.
    void canvasMouse(platform::Window& window, int canvasId,
                     const platform::CanvasMouse& mouse) override {
        QWidget* canvas = ControlOf<QWidget>(WidgetOf(window), canvasId);
        const QPoint at(mouse.at.x, mouse.at.y);
        switch (mouse.kind) {
        case platform::CanvasMouse::Kind::Press:
            QTest::mousePress(canvas, Qt::LeftButton, {}, at);
            break;
        case platform::CanvasMouse::Kind::Move:
            QTest::mouseMove(canvas, at);
            break;
        case platform::CanvasMouse::Kind::Release:
            QTest::mouseRelease(canvas, Qt::LeftButton, {}, at);
            break;
        case platform::CanvasMouse::Kind::DoubleClick:
            qt_test::DoubleClick(canvas, at);
            break;
        case platform::CanvasMouse::Kind::Wheel:
            // Steps are scaled to Qt's wheel units and keep their sign: -2 steps become -2 *
            // WHEEL_NOTCH.
            qt_test::TurnWheel(canvas, at, mouse.wheelSteps * qt_test::WHEEL_NOTCH);
            break;
        }
    }
    void canvasKey(platform::Window& window, int canvasId, platform::CanvasKey key) override {
        // Also indexed by enumerator value, so it must keep the order of CanvasKey: value 4 is
        // Key_Plus.
        constexpr Qt::Key KEYS[] = {Qt::Key_Left, Qt::Key_Right, Qt::Key_Up,
                                    Qt::Key_Down, Qt::Key_Plus,  Qt::Key_Minus};
        qt_test::PressKey(ControlOf<QWidget>(WidgetOf(window), canvasId),
                          KEYS[static_cast<int>(key)]);
    }
    // What the window shows there, read from the screen it is on.
    std::optional<platform::Colour> canvasPixel(platform::Window& window, int canvasId,
                                                platform::CanvasPoint at) override {
        QWidget* canvas = ControlOf<QWidget>(WidgetOf(window), canvasId);
        // The grab below is of the whole top-level window, so the point is moved into its
        // coordinates: with the canvas at (10, 40) in the window, point (5, 5) becomes (15, 45).
        const QPoint inWindow = canvas->mapTo(canvas->window(), QPoint(at.x, at.y));
        const QImage shown =
            canvas->screen()
                ->grabWindow(canvas->window()->winId(), inWindow.x(), inWindow.y(), 1, 1)
                .toImage();
        // The grab asks for a one-by-one area, so the wanted pixel is at the origin. Each channel
        // lies in 0 to 255 and fits a byte.
        const QColor colour = shown.pixelColor(0, 0);
        return platform::Colour{static_cast<std::uint8_t>(colour.red()),
                                static_cast<std::uint8_t>(colour.green()),
                                static_cast<std::uint8_t>(colour.blue())};
    }
    bool isEnabled(platform::Window& window, int controlId) override {
        // Qt also reports a control as disabled when a widget that holds it is disabled.
        return ControlOf<QWidget>(WidgetOf(window), controlId)->isEnabled();
    }
    platform::Announcement announcedWindow(platform::Window& window) override {
        return qt_test::Announced(WidgetOf(window));
    }
    platform::Announcement announcedControl(platform::Window& window, int controlId) override {
        return qt_test::Announced(ControlOf<QWidget>(WidgetOf(window), controlId));
    }
    void drawWindows() override { qt_test::LetTheWindowsDraw(); }
    void runUntil(const std::function<bool()>& done) override {
        // Thirty seconds at most. Events are processed during the wait, and it ends as soon as
        // done returns true.
        constexpr int BOUND_MILLISECONDS = 30 * 1000;
        // Whether it held, the test reads from what it waited for.
        static_cast<void>(QTest::qWaitFor(done, BOUND_MILLISECONDS));
    }

  private:
    qt::QtDesktop desktop_;
};

std::unique_ptr<BackendDriver> MakeQtDriver() {
    return std::make_unique<QtDriver>();
}

// The function is passed, not a driver, because the suites are registered before main runs, when
// there is no QApplication for widgets to use yet.
INSTANTIATE_TEST_SUITE_P(Qt, PlatformContract, testing::Values(&MakeQtDriver));
INSTANTIATE_TEST_SUITE_P(Qt, CanvasContract, testing::Values(&MakeQtDriver));

} // namespace
} // namespace sortiecraft::contract
