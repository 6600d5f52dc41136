/*
 * Paints a small mission on a canvas without a screen and reads back the items drawn. The canvas
 * calls its client, the client hands document and view to PaintMap, and the test picks the names
 * out of the recorded texts.
 */
#include "platform/headless/headless_canvas.hpp"
#include "shell/map_scene.hpp"

#include <cstring>
#include <gtest/gtest.h>
#include <vector>

// What the map draws for a mission, read from a headless canvas.
namespace sortiecraft::shell {
namespace {

using headless::DrawnItem;

// Holds references only, so the document and the view must outlive it.
class SceneClient : public platform::CanvasClient {
  public:
    SceneClient(const MissionDocument& document, const MapView& view)
        : document_(document), view_(view) {}
    void paint(platform::Painter& painter, int /*width*/, int /*height*/) override {
        PaintMap(painter, document_, view_, {});
    }

  private:
    const MissionDocument& document_;
    const MapView& view_;
};

TEST(MapSceneTest, TheNamesOfGroupsThatStartTogetherStandOneUnderAnother) {
    MissionDocument document;
    for (const char* name : {"Alpha", "Tyrant", "Bantha"}) {
        ASSERT_TRUE(AddFlightGroup(document).ok);
        FlightGroup& group =
            document.flightGroups[static_cast<std::size_t>(document.flightGroupCount - 1)];
        // Clearing first removes the rest of a longer name and leaves the zero that ends the text,
        // which the copy below does not bring.
        std::memset(group.designation, 0, sizeof group.designation);
        std::memcpy(group.designation, name, std::strlen(name));
        SetPointEnabled(group, 0, true);
        SetPoint(group, 0, {320, 0, 0});
    }
    // Bantha starts elsewhere, so its name stands where a lone group's would.
    SetPoint(document.flightGroups[2], 0, {-320, 0, 0});
    MapView view;
    view.setSize(200, 100);
    // A zoom of 160 is one pixel a unit, so at 32 a start 320 units across lies 64 pixels from the
    // middle.
    view.lookAt({0, 0}, 32);
    SceneClient client(document, view);
    headless::HeadlessCanvas canvas(200, 100);
    canvas.setClient(&client);
    canvas.paint();
    std::vector<platform::CanvasPoint> names;
    for (const DrawnItem& item : canvas.drawn()) {
        // Lengths in kilometres are drawn as text too and are not names.
        if (item.kind == DrawnItem::Kind::Text && !item.text.ends_with(" km")) {
            names.push_back(item.points[0]);
        }
    }
    ASSERT_EQ(names.size(), 3u);
    EXPECT_EQ(names[1].x, names[0].x);
    EXPECT_GT(names[1].y, names[0].y + 10) << "Tyrant's name below Alpha's";
    EXPECT_EQ(names[2].y, names[0].y) << "Bantha's name beside its own start";
}

} // namespace
} // namespace sortiecraft::shell
