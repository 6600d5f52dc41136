#include "editor_session.hpp"
#include "found_windows.hpp"
#include "model/flight_group_points.hpp"
#include "model/mission_document.hpp"
#include "model/mission_file.hpp"
#include "resources/ids.hpp"
#include "shell/map_scene.hpp"
#include "shell/map_view.hpp"
#include "shown_text.hpp"
#include "support/byte_differences.hpp"
#include "support/saved_realistic_mission.hpp"
#include "support/temporary_folder.hpp"
#include "win32_user.hpp"

#include <windows.h>

#include <cstdint>
#include <cstdlib>
#include <gtest/gtest.h>
#include <string>

// The Map window on the real windows: a mission opened from a file, its points dragged with the
// mouse and nudged from the keyboard, and what reaches the file when it is saved.
namespace sortiecraft::win32_test {
namespace {

using namespace resources;

// Red's first waypoint: enabled, and apart from every other point seen from above.
constexpr int MAPPED_GROUP = 0;
constexpr int MAPPED_POINT = FIRST_PATH_WAYPOINT;

bool InsideCanvas(const RECT& client, platform::CanvasPoint at) {
    return at.x >= client.left && at.x < client.right && at.y >= client.top && at.y < client.bottom;
}

// The editor with the mission opened from a file through the Open dialog and the Map window
// drawn, and the projection the map takes on its first sight of the mission.
class MapWindowSession : public EditorSession {
  protected:
    MapWindowSession()
        : path_(folder_.File("convoy.tie")),
          original_(fixture::Assemble(fixture::SavedRealisticMission()).bytes) {
        fixture::WriteFileBytes(path_, original_);
        dialogs_.answerNextFileDialog(path_);
        choose(ID_OPEN_MISSION);
        choose(ID_MAP);
        map_ = &TopLevelOnceDrawn(MAP_WINDOW);
        canvas_ = map_->controlHandle(IDC_MAP_CANVAS);
        GetClientRect(canvas_, &client_);
        MissionDocument opened;
        EXPECT_EQ(LoadMission(opened, path_).status, LoadStatus::Loaded);
        moved_ = PointOf(opened.flightGroups[MAPPED_GROUP], MAPPED_POINT);
        view_.setSize(client_.right, client_.bottom);
        view_.fit(shell::EnabledPoints(opened));
    }

    // The moved point as the saved file holds it.
    StoredPoint savedPoint() const {
        return fixture::PointInFile(path_, MAPPED_GROUP, MAPPED_POINT);
    }
    // The mission's file as it was opened, but for the moved point, at the place given.
    static fixture::Bytes originalWith(StoredPoint point) {
        return fixture::SavedRealisticMissionWithPoint(MAPPED_GROUP, MAPPED_POINT, point);
    }

    fixture::TemporaryFolder folder_;
    std::string path_;
    fixture::Bytes original_;
    win32::Win32Window* map_ = nullptr;
    HWND canvas_ = nullptr;
    RECT client_{};
    StoredPoint moved_;
    shell::MapView view_;
};

TEST_F(MapWindowSession, APointDraggedWithTheMouseIsSavedWhereItWasLetGoAndUndoneWhole) {
    using Kind = platform::CanvasMouse::Kind;
    const platform::CanvasPoint from = view_.toCanvas(moved_);
    const platform::CanvasPoint to{from.x + 37, from.y - 23};
    ASSERT_TRUE(InsideCanvas(client_, from));
    ASSERT_TRUE(InsideCanvas(client_, to));

    CanvasMouse(canvas_, {Kind::Press, from}, false);
    constexpr int MOVES = 4;
    for (int move = 1; move <= MOVES; ++move) {
        const platform::CanvasPoint at{from.x + (to.x - from.x) * move / MOVES,
                                       from.y + (to.y - from.y) * move / MOVES};
        CanvasMouse(canvas_, {Kind::Move, at}, true);
    }
    CanvasMouse(canvas_, {Kind::Release, to}, true);
    EXPECT_EQ(MenuItemTextOf(GetMenu(main_.handle()), ID_UNDO, MF_BYCOMMAND).label,
              "&Undo Move Point");
    choose(ID_SAVE_MISSION);

    const StoredPoint saved = savedPoint();
    EXPECT_NE(saved.x, moved_.x);
    EXPECT_NE(saved.y, moved_.y);
    EXPECT_EQ(saved.z, moved_.z);
    EXPECT_EQ(fixture::Differences(originalWith(saved), fixture::ReadFileBytes(path_)), "");
    const platform::CanvasPoint drawn = view_.toCanvas(saved);
    EXPECT_LE(std::abs(drawn.x - to.x), 1) << drawn.x << " for " << to.x;
    EXPECT_LE(std::abs(drawn.y - to.y), 1) << drawn.y << " for " << to.y;

    choose(ID_UNDO);
    choose(ID_SAVE_MISSION);
    EXPECT_EQ(fixture::Differences(original_, fixture::ReadFileBytes(path_)), "");
    EXPECT_TRUE(dialogs_.messages().empty());
}

TEST_F(MapWindowSession, ThePointPickedInTheSelectorsMovesAGridStepRightWithTheRightArrow) {
    PickRow(map_->controlHandle(IDC_MAP_GROUP), MAPPED_GROUP);
    PickRow(map_->controlHandle(IDC_MAP_POINT), MAPPED_POINT);
    PressKey(desktop_, canvas_, VK_RIGHT, 0);
    choose(ID_SAVE_MISSION);

    const int step = view_.gridStep();
    ASSERT_GT(step, 0);
    EXPECT_EQ(fixture::Differences(
                  originalWith({static_cast<std::int16_t>(moved_.x + step), moved_.y, moved_.z}),
                  fixture::ReadFileBytes(path_)),
              "");
    EXPECT_TRUE(dialogs_.messages().empty());
}

} // namespace
} // namespace sortiecraft::win32_test
