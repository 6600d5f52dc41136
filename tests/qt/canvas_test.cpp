/*
 * Tests how the Qt canvas turns real widget events into the platform's mouse and key events. The
 * fixture shows the contract's canvas window with a chart client attached; tests send Qt events to
 * the canvas widget and then read what the client collected. The cases cover wheel turns in parts,
 * mouse buttons, keyboard variants and the Tab key.
 */
#include "contract/canvas_contract.hpp"
#include "contract/contract_templates.hpp"
#include "found_widgets.hpp"
#include "platform/qt/qt_desktop.hpp"
#include "scripted_dialogs.hpp"
#include "widget_user.hpp"

#include <QTest>
#include <gtest/gtest.h>
#include <optional>

namespace sortiecraft::qt_test {
namespace {

using contract::ChartClient;
using contract::IDC_CANVAS;
using contract::IDC_CANVAS_BUTTON;
using platform::CanvasKey;
using platform::CanvasMouse;
using MouseKind = CanvasMouse::Kind;

// The contract's canvas window, shown and drawn, its canvas heard by a chart client.
class CanvasInput : public testing::Test {
  protected:
    CanvasInput()
        : desktop_(std::make_unique<ScriptedDialogs>()),
          window_(desktop_.createWindow(contract::CanvasTemplate(), nullptr, resources::NO_ID)) {
        // The client is attached before the window is shown, so it is in place for the first
        // drawing.
        window_->canvas(IDC_CANVAS).setClient(&client_);
        window_->show();
        LetTheWindowsDraw();
    }

    QWidget* canvas() { return ControlOf<QWidget>(WidgetOf(*window_), IDC_CANVAS); }

    // Members are destroyed in reverse order, so the window goes first, then the desktop that made
    // it, and last the client the canvas points to.
    ChartClient client_;
    qt::QtDesktop desktop_;
    std::unique_ptr<platform::Window> window_;
};

void ExpectHeard(const std::vector<CanvasMouse>& heard, const std::vector<CanvasMouse>& expected) {
    // A fatal failure here leaves the helper, so the loop cannot index past the end of the shorter
    // list.
    ASSERT_EQ(heard.size(), expected.size());
    for (std::size_t event = 0; event < heard.size(); ++event) {
        SCOPED_TRACE(event);
        EXPECT_EQ(heard[event].kind, expected[event].kind);
        EXPECT_EQ(heard[event].at, expected[event].at);
        EXPECT_EQ(heard[event].wheelSteps, expected[event].wheelSteps);
    }
}

// A wheel that turns freely, or a touchpad, reports a notch in parts.
TEST_F(CanvasInput, TurnsOfTheWheelShortOfANotchAddUpToWholeNotches) {
    const QPoint at(30, 40);
    TurnWheel(canvas(), at, WHEEL_NOTCH / 2);
    EXPECT_TRUE(client_.mice.empty());
    // Half a notch plus two thirds is 7/6: one step is reported and 1/6 is kept. Turning back by
    // 7/6 then leaves exactly -1, one step the other way.
    TurnWheel(canvas(), at, WHEEL_NOTCH * 2 / 3);
    TurnWheel(canvas(), at, -WHEEL_NOTCH * 7 / 6);
    ExpectHeard(client_.mice, {{MouseKind::Wheel, {30, 40}, 1}, {MouseKind::Wheel, {30, 40}, -1}});
}

TEST_F(CanvasInput, HearsTheMouseMoveWithNoButtonHeldAndNoOtherButtonThanTheLeft) {
    QTest::mousePress(canvas(), Qt::RightButton, {}, QPoint(10, 20));
    QTest::mouseRelease(canvas(), Qt::RightButton, {}, QPoint(10, 20));
    QTest::mouseMove(canvas(), QPoint(50, 60));
    // The single Move shows that the right button's press and release were both dropped.
    ExpectHeard(client_.mice, {{MouseKind::Move, {50, 60}, 0}});
}

TEST_F(CanvasInput, ReportsItsKeysAsTheKeyboardGivesThemAndLeavesShortcutsAlone) {
    // The equals key counts as Plus without Shift, and keypad keys count like the main ones.
    // Control or Alt turns the same keys into shortcuts, which the canvas must not report.
    const struct {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        std::optional<CanvasKey> heard;
    } cases[] = {
        {Qt::Key_Equal, Qt::NoModifier, CanvasKey::Plus},
        {Qt::Key_Plus, Qt::ShiftModifier, CanvasKey::Plus},
        {Qt::Key_Plus, Qt::KeypadModifier, CanvasKey::Plus},
        {Qt::Key_Minus, Qt::KeypadModifier, CanvasKey::Minus},
        {Qt::Key_Left, Qt::KeypadModifier, CanvasKey::Left},
        {Qt::Key_Left, Qt::ControlModifier, std::nullopt},
        {Qt::Key_Minus, Qt::AltModifier, std::nullopt},
        {Qt::Key_A, Qt::NoModifier, std::nullopt},
    };
    for (const auto& pressed : cases) {
        SCOPED_TRACE(QTest::toString(pressed.key));
        client_.keys.clear();
        PressKey(canvas(), pressed.key, pressed.modifiers);
        EXPECT_EQ(client_.keys,
                  pressed.heard ? std::vector{*pressed.heard} : std::vector<CanvasKey>{});
    }
}

// The canvas's template makes it a tab stop.
TEST_F(CanvasInput, TabMovesTheFocusOnFromTheCanvasAndBackToIt) {
    PressKey(canvas(), Qt::Key_Tab);
    EXPECT_EQ(window_->focusedControl(), IDC_CANVAS_BUTTON);
    // The button is the last stop, so Tab wraps round to the canvas.
    QTest::keyClick(ControlOf<QWidget>(WidgetOf(*window_), IDC_CANVAS_BUTTON), Qt::Key_Tab);
    EXPECT_EQ(window_->focusedControl(), IDC_CANVAS);
    // Tab moved the focus without also being reported to the client as a key.
    EXPECT_TRUE(client_.keys.empty());
}

} // namespace
} // namespace sortiecraft::qt_test
