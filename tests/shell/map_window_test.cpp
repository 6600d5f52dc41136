/*
 * Checks the map window by sending mouse, key and control actions to a headless desktop, then
 * comparing the drawing, the controls, the undo text and the stored flight groups. The fixture
 * saves a two-group mission, reopens it and shows the map, so each test starts from the same view
 * and an empty history. Tests find their targets in a fresh drawing rather than at fixed pixels,
 * then feed those positions back as mouse input. Stored coordinates run 160 to the kilometre, with
 * north as negative Y.
 */
#include "editors/flight_group_editor.hpp"
#include "model/flight_group_points.hpp"
#include "model/mission_file.hpp"
#include "model/waypoint_coordinates.hpp"
#include "shell/map_scene.hpp"
#include "shell_fixture.hpp"
#include "support/byte_differences.hpp"
#include "support/temporary_folder.hpp"

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

// The Map window as a person uses it: what it draws, and what clicks, drags, keys and its
// controls do to the mission.
namespace sortiecraft::shell {
namespace {

using namespace resources;
using headless::DrawnItem;
using platform::CanvasKey;
using platform::CanvasMouse;
using platform::CanvasPoint;

// Point numbers index a group's stored points and are also the rows of the map's point list, so
// the tests compare them directly with the list's selection.
constexpr int WAYPOINT_1 = 4;
constexpr int HYPERSPACE = 13;
constexpr int WAYPOINTS_TAB = 3;

class MapWindowTest : public ShellTest {
  protected:
    // Two flight groups: Red 1 (IFF 0) starts at the origin and flies 10 km east, then 10 km
    // north; Gold 1 (IFF 1) starts 10 km west, 1 km up, and leaves 10 km further west. Gold 1's
    // first waypoint has coordinates but is not set.
    MapWindowTest() {
        // The slots have to exist before setGroup and SetPoint write into them.
        addFlightGroups(2);
        setGroup(0, "Red 1", 0,
                 {{0, {0, 0, 0}}, {WAYPOINT_1, {1600, 0, 0}}, {5, {1600, -1600, 0}}});
        setGroup(1, "Gold 1", 1, {{0, {-1600, 0, 160}}, {HYPERSPACE, {-3200, 0, 0}}});
        // Only the coordinates are written. setGroup has cleared this point's flag, so it stays
        // unset until a test enables it.
        SetPoint(group(1), WAYPOINT_1, {5, 5, 5});
        // Opened from a file, so that Undo has no step before the map's.
        EXPECT_TRUE(SaveMission(document(), path_).ok);
        // Both answers are queued ahead of the command, which takes them while it runs.
        desktop.answerNextQuestion(1); // Discard
        desktop.answerNextFileDialog(path_);
        chooseMenu(ID_OPEN_MISSION);
        chooseMenu(ID_MAP);
        desktop.drawWindows();
    }

    struct Placed {
        int point;
        StoredPoint at;
    };
    // Clears every point's flag before setting the listed ones, so the group has exactly those
    // points. Coordinates of unlisted points are left alone. The name is copied without a
    // terminator over a zeroed field, so it must fit the designation.
    void setGroup(int slot, const char* name, std::uint8_t iff, std::vector<Placed> points) {
        FlightGroup& flightGroup = group(slot);
        std::memset(flightGroup.designation, 0, sizeof flightGroup.designation);
        std::memcpy(flightGroup.designation, name, std::strlen(name));
        flightGroup.iff = iff;
        for (int point = 0; point < WAYPOINT_COUNT; ++point) {
            SetPointEnabled(flightGroup, point, false);
        }
        for (const Placed& placed : points) {
            SetPoint(flightGroup, placed.point, placed.at);
            SetPointEnabled(flightGroup, placed.point, true);
        }
    }
    // Looks the slot up afresh on each call, so after a move, a delete or an undo it gives
    // whichever group holds that slot now. The slot must exist.
    FlightGroup& group(int slot) { return document().flightGroups[static_cast<std::size_t>(slot)]; }
    // Returns a copy, so a snapshot taken before an edit is unaffected by it and can be compared
    // later.
    fixture::Bytes groupBytes(int slot) {
        const auto* bytes = reinterpret_cast<const std::uint8_t*>(&group(slot));
        return {bytes, bytes + sizeof(FlightGroup)};
    }

    headless::HeadlessWindow& map() { return desktop.window(MAP_WINDOW); }
    // Redraws before reading, so the items reflect the latest input. The reference is to the
    // canvas's own list, which a later call draws again.
    const std::vector<DrawnItem>& drawn() {
        desktop.drawWindows();
        return map().canvas(IDC_MAP_CANVAS).drawn();
    }
    // The centres of the filled circles drawn in a group's colour, in the order of its points.
    std::vector<CanvasPoint> pointsOf(int slot) {
        // Groups are told apart by colour alone, which works because the fixture gives the two
        // groups different IFFs. Positions in the result count only drawn points: for Red 1, index
        // 1 is point 4 and index 2 is point 5.
        std::vector<CanvasPoint> centres;
        for (const DrawnItem& item : drawn()) {
            if (item.kind == DrawnItem::Kind::Circle && item.filled &&
                item.colour == MapColour(group(slot))) {
                centres.push_back(item.points[0]);
            }
        }
        return centres;
    }
    std::vector<std::string> texts() {
        std::vector<std::string> shown;
        for (const DrawnItem& item : drawn()) {
            if (item.kind == DrawnItem::Kind::Text) {
                shown.push_back(item.text);
            }
        }
        return shown;
    }
    // The grid step in stored units, read from the scale's "N km".
    int gridStep() {
        for (const std::string& text : texts()) {
            if (text.ends_with(" km")) {
                // The conversion stops at the space before "km". Adding 0.5 rounds to the nearest
                // unit, so "2.5 km" gives 400.5 and then 400.
                return static_cast<int>(std::stod(text) * 160 + 0.5);
            }
        }
        // This records a failure without ending the test, so the caller must still reject the 0.
        ADD_FAILURE() << "no scale drawn";
        return 0;
    }

    void mouse(CanvasMouse::Kind kind, CanvasPoint at, int wheelSteps = 0) {
        map().userMouse(IDC_MAP_CANVAS, {kind, at, wheelSteps});
    }
    void click(CanvasPoint at) {
        mouse(CanvasMouse::Kind::Press, at);
        mouse(CanvasMouse::Kind::Release, at);
    }
    // Sends one move for each place and releases at the last one, so the list must not be empty.
    void drag(CanvasPoint from, std::vector<CanvasPoint> through) {
        mouse(CanvasMouse::Kind::Press, from);
        for (const CanvasPoint at : through) {
            mouse(CanvasMouse::Kind::Move, at);
        }
        mouse(CanvasMouse::Kind::Release, through.back());
    }
    void key(CanvasKey pressed) { map().userCanvasKey(IDC_MAP_CANVAS, pressed); }
    std::string undoText() { return mainWindow().menuItemText(ID_UNDO); }

    // Declared before path_, whose initialiser uses it; members are initialised in declaration
    // order, and both are ready before the constructor's body saves the mission.
    fixture::TemporaryFolder folder_;
    std::string path_ = folder_.File("patrol.tie");
};

TEST_F(MapWindowTest, DrawsEachGroupsSetPointsItsPathAndItsNameInItsColour) {
    EXPECT_TRUE(map().isVisible());
    const std::vector<CanvasPoint> red = pointsOf(0);
    const std::vector<CanvasPoint> gold = pointsOf(1);
    ASSERT_EQ(red.size(), 3u);
    ASSERT_EQ(gold.size(), 2u) << "a point that is not set is not drawn";
    // From above: east is to the right, north is up the canvas.
    EXPECT_GT(red[1].x, red[0].x);
    // Start and first waypoint both have stored Y 0, so they share a canvas row; the second
    // waypoint differs from the first only in Y, so those two share a column.
    EXPECT_EQ(red[1].y, red[0].y);
    EXPECT_EQ(red[2].x, red[1].x);
    EXPECT_LT(red[2].y, red[1].y);
    EXPECT_LT(gold[0].x, red[0].x);
    EXPECT_EQ(gold[0].y, red[0].y);

    int redPaths = 0;
    for (const DrawnItem& item : drawn()) {
        if (item.kind == DrawnItem::Kind::Polyline && item.colour == MapColour(group(0))) {
            EXPECT_EQ(item.points, red) << "the path runs from the start through the waypoints";
            ++redPaths;
        }
        EXPECT_FALSE(item.kind == DrawnItem::Kind::Polyline && item.colour == MapColour(group(1)))
            << "a start and a hyperspace point make no path";
    }
    EXPECT_EQ(redPaths, 1);
    const std::vector<std::string> shown = texts();
    EXPECT_NE(std::find(shown.begin(), shown.end(), "Red 1"), shown.end());
    EXPECT_NE(std::find(shown.begin(), shown.end(), "Gold 1"), shown.end());

    // From the front, height is up: Gold 1 starts 1 km above Red 1.
    map().userPickRow(IDC_MAP_VIEW, 1);
    EXPECT_LT(pointsOf(1)[0].y, pointsOf(0)[0].y);
    // These two points have the same height and differ only in stored Y, 0 against -1600, so from
    // the front they fall on one row.
    EXPECT_EQ(pointsOf(0)[1].y, pointsOf(0)[2].y) << "north is not shown from the front";
}

TEST_F(MapWindowTest, AClickSelectsAPointAndADragMovesItAsOneStepThatUndoTakesBack) {
    const CanvasPoint waypoint = pointsOf(0)[1];
    click(waypoint);
    EXPECT_EQ(map().comboBox(IDC_MAP_GROUP).selection(), 0);
    EXPECT_EQ(map().comboBox(IDC_MAP_POINT).selection(), WAYPOINT_1);
    EXPECT_EQ(map().comboBox(IDC_MAP_POINT).rowText(WAYPOINT_1), "Waypoint 1");
    EXPECT_EQ(map().staticText(IDC_MAP_POSITION).text(), "X 10.00  Y 0.00  Z 0.00");
    EXPECT_TRUE(map().button(IDC_MAP_POINT_ENABLED).isChecked());
    EXPECT_EQ(undoText(), "&Undo") << "a click changes nothing";
    // The name is sought second from the end because one more text is drawn after it.
    EXPECT_EQ(texts()[texts().size() - 2], "Red 1") << "the selected group is drawn last";

    const fixture::Bytes before = groupBytes(0);
    const CanvasPoint to = {waypoint.x + 40, waypoint.y - 30};
    drag(waypoint, {{waypoint.x + 1, waypoint.y}, {waypoint.x + 20, waypoint.y}, to});
    // The position goes from pixels to whole stored units and back, and must land on the same
    // pixel.
    EXPECT_EQ(pointsOf(0)[1], to) << "the point is where it was let go";
    const StoredPoint moved = PointOf(group(0), WAYPOINT_1);
    EXPECT_GT(moved.x, 1600);
    EXPECT_LT(moved.y, 0) << "up the map from above is north, a negative stored Y";
    EXPECT_EQ(moved.z, 0);
    // Only the point's X and Y changed.
    fixture::Bytes expected = before;
    const auto* movedBytes = reinterpret_cast<const std::uint8_t*>(&group(0));
    // X values start at byte 1126 and Y values at 1170, two bytes per point, so point 4 lies 8
    // bytes into each. Copying just these four bytes into the old record makes a change to any
    // other byte show up as a difference.
    for (const std::size_t offset : {1126u + 8, 1126u + 9, 1170u + 8, 1170u + 9}) {
        expected[offset] = movedBytes[offset];
    }
    EXPECT_EQ(fixture::Differences(expected, groupBytes(0)), "");
    EXPECT_EQ(map().staticText(IDC_MAP_POSITION).text(),
              "X " + FormatCoordinate(moved.x, Axis::X, 160) + "  Y " +
                  FormatCoordinate(moved.y, Axis::Y, 160) + "  Z 0.00");

    EXPECT_EQ(undoText(), "&Undo Move Point");
    chooseMenu(ID_UNDO);
    EXPECT_EQ(fixture::Differences(before, groupBytes(0)), "") << "the whole drag is one step";
    EXPECT_EQ(pointsOf(0)[1], waypoint);
    chooseMenu(ID_REDO);
    EXPECT_EQ(PointOf(group(0), WAYPOINT_1), moved);
}

TEST_F(MapWindowTest, DraggingTheBackgroundMovesTheViewAndAClickThereLetsGoOfThePoint) {
    const std::vector<CanvasPoint> before = pointsOf(0);
    // Down and to the left of the start is clear of both groups: Red 1 flies east and north, and
    // Gold 1 lies due west.
    const CanvasPoint empty = {before[0].x - 30, before[0].y + 30};
    click(before[1]);
    drag(empty, {{empty.x + 10, empty.y + 5}, {empty.x + 25, empty.y - 12}});
    const std::vector<CanvasPoint> after = pointsOf(0);
    for (std::size_t point = 0; point < after.size(); ++point) {
        // The view shifts by the last position less the pressed one, 25 and -12. Adding up the
        // offsets of both moves would wrongly give 35 and -7.
        EXPECT_EQ(after[point], (CanvasPoint{before[point].x + 25, before[point].y - 12}));
    }
    EXPECT_EQ(PointOf(group(0), WAYPOINT_1), (StoredPoint{1600, 0, 0}));
    EXPECT_EQ(map().comboBox(IDC_MAP_POINT).selection(), WAYPOINT_1) << "dragging is no click";

    // The same spot of background, which the drag has carried along with the view.
    click({empty.x + 25, empty.y - 12});
    // Only the point is let go; its group stays selected.
    EXPECT_EQ(map().comboBox(IDC_MAP_GROUP).selection(), 0);
    EXPECT_EQ(map().comboBox(IDC_MAP_POINT).selection(), -1);
    EXPECT_FALSE(map().isEnabled(IDC_MAP_POINT_ENABLED));
    EXPECT_EQ(map().staticText(IDC_MAP_POSITION).text(), "");
}

TEST_F(MapWindowTest, ArrowKeysNudgeTheSelectedPointByAGridStepOrMoveTheViewWithoutOne) {
    click(pointsOf(0)[1]);
    // The step depends on the current zoom, so it is read from the drawing the keys will act on.
    const int step = gridStep();
    ASSERT_GT(step, 0);
    key(CanvasKey::Right);
    EXPECT_EQ(PointOf(group(0), WAYPOINT_1),
              (StoredPoint{static_cast<std::int16_t>(1600 + step), 0, 0}));
    key(CanvasKey::Up);
    EXPECT_EQ(PointOf(group(0), WAYPOINT_1), (StoredPoint{static_cast<std::int16_t>(1600 + step),
                                                          static_cast<std::int16_t>(-step), 0}));
    chooseMenu(ID_UNDO);
    EXPECT_EQ(PointOf(group(0), WAYPOINT_1),
              (StoredPoint{static_cast<std::int16_t>(1600 + step), 0, 0}))
        << "each key is a step";

    map().userPickRow(IDC_MAP_GROUP, 0); // lets go of the point
    const fixture::Bytes before = groupBytes(0);
    const CanvasPoint start = pointsOf(0)[0];
    key(CanvasKey::Left);
    // The view moves left, so what is drawn moves 40 pixels to the right.
    EXPECT_EQ(pointsOf(0)[0], (CanvasPoint{start.x + 40, start.y}));
    EXPECT_EQ(fixture::Differences(before, groupBytes(0)), "");
}

TEST_F(MapWindowTest, TheWheelTheKeysAndTheButtonsZoomAndFitAllShowsEverythingAgain) {
    const std::vector<CanvasPoint> before = pointsOf(0);
    const int width = before[1].x - before[0].x;
    mouse(CanvasMouse::Kind::Wheel, before[1], 1);
    EXPECT_EQ(pointsOf(0)[1], before[1]) << "the place under the pointer stays";
    // Each zoom step scales by 1.25: a width of 100 becomes 125, Minus brings it back to 100, and
    // two more steps give 156.25. The tolerance of one pixel allows for centres being whole
    // pixels.
    EXPECT_NEAR(pointsOf(0)[1].x - pointsOf(0)[0].x, width * 1.25, 1);
    key(CanvasKey::Minus);
    EXPECT_NEAR(pointsOf(0)[1].x - pointsOf(0)[0].x, width, 1);
    map().userClick(IDC_MAP_ZOOM_IN);
    map().userClick(IDC_MAP_ZOOM_IN);
    EXPECT_NEAR(pointsOf(0)[1].x - pointsOf(0)[0].x, width * 1.5625, 1);
    map().userClick(IDC_MAP_FIT);
    // Compared exactly, because fitting everything must give the very view the map opened with.
    EXPECT_EQ(pointsOf(0), before);
}

TEST_F(MapWindowTest, ADoubleClickOpensTheGroupsWaypointsInTheEditor) {
    mouse(CanvasMouse::Kind::DoubleClick, pointsOf(1)[0]);
    EXPECT_TRUE(flightGroupEditor().isVisible());
    EXPECT_EQ(app.flightGroupEditor().openRecord(), 1);
    EXPECT_EQ(flightGroupEditor().tabControl(IDC_EDITOR_TABS).currentTab(), WAYPOINTS_TAB);
}

TEST_F(MapWindowTest, EnabledSetsAndClearsTheSelectedPointAsAStep) {
    // The group is picked first, since picking a group lets go of the point.
    map().userPickRow(IDC_MAP_GROUP, 1);
    map().userPickRow(IDC_MAP_POINT, WAYPOINT_1);
    EXPECT_FALSE(map().button(IDC_MAP_POINT_ENABLED).isChecked());
    // An unset point shows no position, although this one has stored coordinates.
    EXPECT_EQ(map().staticText(IDC_MAP_POSITION).text(), "");

    map().userClick(IDC_MAP_POINT_ENABLED);
    EXPECT_TRUE(IsPointEnabled(group(1), WAYPOINT_1));
    EXPECT_EQ(group(1).waypointEnabled[WAYPOINT_1].get(), 1);
    EXPECT_EQ(undoText(), "&Undo Enable Point");
    EXPECT_EQ(pointsOf(1).size(), 3u);
    // 5 stored units are 5 / 160 = 0.03125 km, shown as 0.03. Y changes sign because a positive
    // stored Y is south.
    EXPECT_EQ(map().staticText(IDC_MAP_POSITION).text(), "X 0.03  Y -0.03  Z 0.03");

    map().userClick(IDC_MAP_POINT_ENABLED);
    EXPECT_FALSE(IsPointEnabled(group(1), WAYPOINT_1));
    EXPECT_EQ(undoText(), "&Undo Disable Point");
    chooseMenu(ID_UNDO);
    EXPECT_TRUE(map().button(IDC_MAP_POINT_ENABLED).isChecked()) << "undo shows in the window";
}

TEST_F(MapWindowTest, ShowOnMapTakesWhatTheEditorHoldsAndSelectsItsGroup) {
    map().userClose();
    EXPECT_FALSE(map().isVisible());
    editFlightGroup(1);
    flightGroupEditor().userSwitchTab(IDC_EDITOR_TABS, WAYPOINTS_TAB);
    // The text is typed but not stored with Done, so the map can show it only if the button stores
    // it first: 5 km is 800 units.
    desktop.window(WAYPOINTS_PAGE).userReplaceText(WAYPOINT_ROWS[0].x, "5");
    desktop.window(WAYPOINTS_PAGE).userClick(IDC_SHOW_ON_MAP);
    EXPECT_TRUE(map().isVisible());
    EXPECT_EQ(map().comboBox(IDC_MAP_GROUP).selection(), 1);
    EXPECT_EQ(PointOf(group(1), 0).x, 800) << "the typed start is on the map";
}

TEST_F(MapWindowTest, AnOpenEditorShowsThePointADragMoved) {
    editFlightGroup(0);
    flightGroupEditor().userSwitchTab(IDC_EDITOR_TABS, WAYPOINTS_TAB);
    const CanvasPoint waypoint = pointsOf(0)[1];
    drag(waypoint, {{waypoint.x + 30, waypoint.y}});
    // The page is read without being reopened or switched, so the drag itself must have refreshed
    // it.
    EXPECT_EQ(desktop.window(WAYPOINTS_PAGE).edit(WAYPOINT_ROWS[WAYPOINT_1].x).text(),
              FormatCoordinate(PointOf(group(0), WAYPOINT_1).x, Axis::X, 160));
}

TEST_F(MapWindowTest, TheSelectionFollowsItsGroupThroughDeletesAndMovesOnTheList) {
    click(pointsOf(1)[0]);
    // Move Up is given the row selected in the list, so Gold 1 is selected there as well as on the
    // map.
    flightGroupsPage().userSelectListRow(IDC_FLIGHT_GROUP_LIST, 1);
    chooseMenu(ID_MOVE_UP);
    EXPECT_EQ(map().comboBox(IDC_MAP_GROUP).selection(), 0) << "Gold 1 moved to the top";
    EXPECT_EQ(map().comboBox(IDC_MAP_POINT).selection(), 0);
    deleteFlightGroup(1); // Red 1
    // Red 1 was below Gold 1 by now, so deleting it leaves the selected group in slot 0.
    EXPECT_EQ(map().comboBox(IDC_MAP_GROUP).selection(), 0);
    EXPECT_EQ(map().comboBox(IDC_MAP_GROUP).rowText(0), "Gold 1");
    deleteFlightGroup(0);
    EXPECT_EQ(map().comboBox(IDC_MAP_GROUP).selection(), -1) << "its group is gone";
    EXPECT_EQ(map().staticText(IDC_MAP_POSITION).text(), "");
}

TEST_F(MapWindowTest, AnotherMissionLeavesNothingSelected) {
    click(pointsOf(1)[0]);
    desktop.answerNextQuestion(1); // Discard
    chooseMenu(ID_NEW_MISSION);
    EXPECT_EQ(map().comboBox(IDC_MAP_GROUP).rowCount(), 0);
    EXPECT_EQ(map().comboBox(IDC_MAP_GROUP).selection(), -1);
    EXPECT_FALSE(map().isEnabled(IDC_MAP_POINT));
    // No group is left in slot 0. pointsOf looks the group up only on meeting a filled circle, so
    // an empty map never reaches for it.
    EXPECT_TRUE(pointsOf(0).empty());
}

} // namespace
} // namespace sortiecraft::shell
