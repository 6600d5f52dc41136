/*
 * Pins how a canvas paints, reports mouse and keys, takes the focus and is announced. The fixture
 * shows the window and waits for it to be drawn, so a test starts with a chart already painted.
 * Input then goes from the driver through the backend to the ChartClient, whose records are
 * compared with what was sent. Pixel checks depend on the backend having pixels; the other checks
 * apply to all backends.
 */
#include "contract/canvas_contract.hpp"
#include "contract/contract_templates.hpp"

#include <vector>

namespace sortiecraft::contract {

void CanvasContract::SetUp() {
    PlatformContract::SetUp();
    window_ = driver().desktop().createWindow(CanvasTemplate(), nullptr, resources::NO_ID);
    // The client is attached before the window is shown, so that the first paint reaches it.
    // Drawing is then awaited, because the first test expects a paint count above zero without
    // triggering one itself.
    window_->canvas(IDC_CANVAS).setClient(&client_);
    window_->show();
    driver().drawWindows();
}

// Destroys the window while client_, which its canvas points to, still exists.
void CanvasContract::TearDown() {
    window_.reset();
}

platform::Canvas& CanvasContract::canvas() {
    return window_->canvas(IDC_CANVAS);
}

void CanvasContract::mouse(platform::CanvasMouse::Kind kind, platform::CanvasPoint at,
                           int wheelSteps) {
    driver().canvasMouse(*window_, IDC_CANVAS, {kind, at, wheelSteps});
}

namespace {

using platform::CanvasKey;
using platform::CanvasMouse;
using platform::CanvasPoint;
using platform::Colour;
using MouseKind = CanvasMouse::Kind;

// Compares kind, position and wheel steps together, so an event of the right kind at the wrong
// pixel does not count as the same.
bool SameEvent(const CanvasMouse& a, const CanvasMouse& b) {
    return a.kind == b.kind && a.at == b.at && a.wheelSteps == b.wheelSteps;
}

TEST_P(CanvasContract, PaintsWhenFirstSeenAndAgainAfterARedrawAtItsOwnSize) {
    ASSERT_GT(client().paints, 0);
    EXPECT_GT(canvas().width(), 100);
    EXPECT_GT(canvas().height(), 100);
    EXPECT_EQ(client().size, (CanvasPoint{canvas().width(), canvas().height()}));

    const int before = client().paints;
    // With the background now black, a picture left over from the first paint would still show
    // white at the point tested below.
    client().background = CHART_BLACK;
    canvas().redraw();
    canvas().redraw();
    driver().drawWindows();
    // Two redraw requests may be answered by a single paint, so the count has to grow but by no
    // fixed amount.
    EXPECT_GT(client().paints, before);
    if (const auto shown = driver().canvasPixel(window(), IDC_CANVAS, {150, 90})) {
        EXPECT_EQ(*shown, CHART_BLACK) << "the redraw is what shows";
    }
}

TEST_P(CanvasContract, ShowsWhatThePainterDrew) {
    if (!driver().canvasPixel(window(), IDC_CANVAS, {0, 0})) {
        GTEST_SKIP() << "this backend has no pixels; its own tests read what was drawn";
    }
    // The points follow from ChartClient::paint. The line runs at y 10 and is 3 wide, so it covers
    // y 9 to 11 and {60, 11} is its lower edge. The outlined circle has its centre at {120, 30}
    // and radius 10, which puts {130, 30} on the outline and leaves the centre white.
    const struct {
        CanvasPoint at;
        Colour colour;
        const char* what;
    } cases[] = {
        {{20, 20}, CHART_RED, "inside the filled circle"},
        {{60, 10}, CHART_BLUE, "on the line"},
        {{60, 11}, CHART_BLUE, "on the line, which is three pixels wide"},
        {{25, 50}, CHART_GREEN, "inside the polygon"},
        {{75, 70}, CHART_BLUE, "on the polyline's first stretch"},
        {{90, 80}, CHART_BLUE, "on the polyline's second stretch"},
        {{130, 30}, CHART_RED, "on the circle's outline"},
        {{120, 30}, CHART_WHITE, "inside the outlined circle"},
        {{150, 90}, CHART_WHITE, "the background"},
    };
    for (const auto& expected : cases) {
        SCOPED_TRACE(expected.what);
        EXPECT_EQ(driver().canvasPixel(window(), IDC_CANVAS, expected.at), expected.colour);
    }
    // Glyph shapes depend on the font, so no single pixel can be expected to be inked. Instead the
    // 30 by 16 box from the text's corner {60, 40} is searched; no other shape reaches into it.
    int inked = 0;
    for (int y = 40; y < 56; ++y) {
        for (int x = 60; x < 90; ++x) {
            inked += driver().canvasPixel(window(), IDC_CANVAS, {x, y}) != CHART_WHITE ? 1 : 0;
        }
    }
    EXPECT_GT(inked, 10) << "the text is drawn at its corner";
}

TEST_P(CanvasContract, ReportsTheMouseInItsOwnPixelsAndAPressTakesTheFocus) {
    mouse(MouseKind::Press, {30, 40});
    mouse(MouseKind::Move, {50, 60});
    mouse(MouseKind::Release, {50, 60});
    const std::vector<CanvasMouse> drag = {{MouseKind::Press, {30, 40}, 0},
                                           {MouseKind::Move, {50, 60}, 0},
                                           {MouseKind::Release, {50, 60}, 0}};
    // Stops the test on a wrong count, because the loop below indexes the heard events by position
    // in the expected list.
    ASSERT_EQ(client().mice.size(), drag.size());
    for (std::size_t event = 0; event < drag.size(); ++event) {
        EXPECT_TRUE(SameEvent(client().mice[event], drag[event])) << "event " << event;
    }
    EXPECT_EQ(window().focusedControl(), IDC_CANVAS);

    client().mice.clear();
    // A turn by two notches has to arrive as one event carrying -2, not as two events of -1, and
    // the sign keeps the direction.
    mouse(MouseKind::Wheel, {30, 40}, 1);
    mouse(MouseKind::Wheel, {30, 40}, -2);
    ASSERT_EQ(client().mice.size(), 2u);
    EXPECT_TRUE(SameEvent(client().mice[0], {MouseKind::Wheel, {30, 40}, 1}));
    EXPECT_TRUE(SameEvent(client().mice[1], {MouseKind::Wheel, {30, 40}, -2}));

    client().mice.clear();
    mouse(MouseKind::DoubleClick, {70, 20});
    // A toolkit may send presses and releases along with a double-click, so the other events are
    // passed over and exactly one DoubleClick at the point is required.
    int doubleClicks = 0;
    for (const CanvasMouse& heard : client().mice) {
        doubleClicks += SameEvent(heard, {MouseKind::DoubleClick, {70, 20}, 0}) ? 1 : 0;
    }
    EXPECT_EQ(doubleClicks, 1);
}

TEST_P(CanvasContract, ReportsItsKeysWhileItHasTheFocus) {
    const std::vector<CanvasKey> pressed = {CanvasKey::Left, CanvasKey::Right, CanvasKey::Up,
                                            CanvasKey::Down, CanvasKey::Plus,  CanvasKey::Minus};
    for (const CanvasKey key : pressed) {
        driver().canvasKey(window(), IDC_CANVAS, key);
    }
    // Comparing whole vectors also pins the order and that no key is reported twice.
    EXPECT_EQ(client().keys, pressed);
    EXPECT_EQ(window().focusedControl(), IDC_CANVAS);
}

// A canvas that took every key would keep the window from closing on Escape.
TEST_P(CanvasContract, LeavesEscapeToTheWindow) {
    RecordingListener recorder(window(), CanvasTemplate());
    window().setListener(&recorder);
    driver().pressKey(window(), IDC_CANVAS, Key::Escape);
    // The recorder is local to this test while the window lives until TearDown, so it is detached
    // before it goes out of scope.
    window().setListener(nullptr);
    EXPECT_EQ(recorder.heard(),
              (std::vector<Notification>{{Heard::CloseRequested, resources::NO_ID, NO_STATE}}));
    EXPECT_TRUE(client().keys.empty());
}

// The template gives the canvas no text and no label, so "Chart" can come only from its accessible
// name.
TEST_P(CanvasContract, IsAnnouncedAsAGraphicByItsName) {
    EXPECT_EQ(driver().announcedControl(window(), IDC_CANVAS),
              (platform::Announcement{platform::AnnouncedRole::Graphic, "Chart"}));
}

} // namespace
} // namespace sortiecraft::contract
