#include "found_widgets.hpp"
#include "model/flight_group_points.hpp"
#include "model/mission_document.hpp"
#include "model/mission_file.hpp"
#include "opened_mission_session.hpp"
#include "resources/ids.hpp"
#include "shell/map_scene.hpp"
#include "shell/map_view.hpp"
#include "support/byte_differences.hpp"
#include "support/saved_realistic_mission.hpp"
#include "widget_user.hpp"

#include <QTest>
#include <cstdlib>
#include <gtest/gtest.h>
#include <string>

// The Map window on real widgets: a mission opened from a file, its points dragged with the mouse
// and nudged from the keyboard, and what reaches the file when it is saved.
namespace sortiecraft::qt_test {
namespace {

using namespace resources;

// Red's first waypoint: enabled, and apart from every other point seen from above.
constexpr int MOVED_GROUP = 0;
constexpr int MOVED_POINT = FIRST_PATH_WAYPOINT;

QPoint QtPointOf(platform::CanvasPoint at) {
    return {at.x, at.y};
}

// The editor on the Qt desktop with the mission opened from a file and the Map window drawn, and
// the projection the map takes on its first sight of the mission.
class MapSession : public OpenedMissionSession {
  protected:
    MapSession() : OpenedMissionSession("convoy.tie") {
        choose(ID_MAP);
        map_ = TopLevelOnceDrawn(QStringLiteral("window_%1").arg(MAP_WINDOW));
        canvas_ = ControlOf<QWidget>(map_, IDC_MAP_CANVAS);
        MissionDocument opened;
        EXPECT_EQ(LoadMission(opened, path_).status, LoadStatus::Loaded);
        moved_ = PointOf(opened.flightGroups[MOVED_GROUP], MOVED_POINT);
        view_.setSize(canvas_->width(), canvas_->height());
        view_.fit(shell::EnabledPoints(opened));
    }

    // The moved point as the saved file holds it.
    StoredPoint savedPoint() const { return fixture::PointInFile(path_, MOVED_GROUP, MOVED_POINT); }
    // The mission's file as it was opened, but for the moved point, at the place given.
    static fixture::Bytes originalWith(StoredPoint point) {
        return fixture::SavedRealisticMissionWithPoint(MOVED_GROUP, MOVED_POINT, point);
    }

    QWidget* map_ = nullptr;
    QWidget* canvas_ = nullptr;
    StoredPoint moved_;
    shell::MapView view_;
};

TEST_F(MapSession, APointDraggedWithTheMouseIsSavedWhereItWasLetGoAndUndoneWhole) {
    const QPoint from = QtPointOf(view_.toCanvas(moved_));
    const QPoint to = from + QPoint(37, -23);
    ASSERT_TRUE(canvas_->rect().contains(from));
    ASSERT_TRUE(canvas_->rect().contains(to));

    QTest::mousePress(canvas_, Qt::LeftButton, {}, from);
    constexpr int MOVES = 4;
    for (int move = 1; move <= MOVES; ++move) {
        QTest::mouseMove(canvas_, from + (to - from) * move / MOVES);
    }
    QTest::mouseRelease(canvas_, Qt::LeftButton, {}, to);
    EXPECT_EQ(undoText(), "&Undo Move Point");
    choose(ID_SAVE_MISSION);

    const StoredPoint saved = savedPoint();
    EXPECT_NE(saved.x, moved_.x);
    EXPECT_NE(saved.y, moved_.y);
    EXPECT_EQ(saved.z, moved_.z);
    EXPECT_EQ(fixture::Differences(originalWith(saved), fixture::ReadFileBytes(path_)), "");
    const QPoint drawn = QtPointOf(view_.toCanvas(saved));
    EXPECT_LE(std::abs(drawn.x() - to.x()), 1) << drawn.x() << " for " << to.x();
    EXPECT_LE(std::abs(drawn.y() - to.y()), 1) << drawn.y() << " for " << to.y();

    choose(ID_UNDO);
    choose(ID_SAVE_MISSION);
    EXPECT_EQ(fixture::Differences(original_, fixture::ReadFileBytes(path_)), "");
    EXPECT_TRUE(dialogs_->messages().empty());
}

TEST_F(MapSession, ThePointPickedInTheSelectorsMovesAGridStepRightWithTheRightArrow) {
    PickRow(ControlOf<QComboBox>(map_, IDC_MAP_GROUP), MOVED_GROUP);
    PickRow(ControlOf<QComboBox>(map_, IDC_MAP_POINT), MOVED_POINT);
    PressKey(canvas_, Qt::Key_Right);
    choose(ID_SAVE_MISSION);

    const int step = view_.gridStep();
    ASSERT_GT(step, 0);
    EXPECT_EQ(fixture::Differences(
                  originalWith({static_cast<std::int16_t>(moved_.x + step), moved_.y, moved_.z}),
                  fixture::ReadFileBytes(path_)),
              "");
    EXPECT_TRUE(dialogs_->messages().empty());
}

} // namespace
} // namespace sortiecraft::qt_test
