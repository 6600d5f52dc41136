/*
 * Paints the briefing preview onto a headless canvas and checks the list of items it drew: their
 * kind, place, colour and text. The fixture builds a mission with three flight groups and a
 * hand-made second briefing; a test then changes state_, and the helpers paint afresh through
 * BriefingSceneClient before they search the items. The expected coordinates depend on the canvas
 * of 400 by 300, whose centre is 200, 150.
 */
#include "common/little_endian.hpp"
#include "model/flight_group_points.hpp"
#include "model/mission_sections.hpp"
#include "model/text_field.hpp"
#include "platform/headless/headless_canvas.hpp"
#include "shell/briefing_scene.hpp"
#include "shell/map_scene.hpp"

#include <algorithm>
#include <gtest/gtest.h>
#include <string>
#include <vector>

// What the briefing preview draws for a state, read from a headless canvas.
namespace sortiecraft::shell {
namespace {

using headless::DrawnItem;
using platform::CanvasPoint;
using platform::Colour;

constexpr int CANVAS_WIDTH = 400;
constexpr int CANVAS_HEIGHT = 300;
// The second briefing, whose places are the groups' point 15.
constexpr std::size_t SHOWN_BRIEFING = 1;
constexpr int SHOWN_POINT = 15;

// A briefing's fixed part with the given tags and texts, the ones not given empty.
std::vector<std::uint8_t> BriefingWith(const std::vector<std::string>& tags,
                                       const std::vector<std::string>& texts) {
    std::vector<std::uint8_t> bytes(EmptyBriefing().begin(),
                                    EmptyBriefing().begin() + BRIEFING_FIXED_SIZE);
    // Tags come first and texts after them, each taking half of the entries. Empty entries are
    // written too, with a length of 0, because a skipped one would shift those behind it.
    for (const auto* entries : {&tags, &texts}) {
        for (std::size_t index = 0; index < BRIEFING_ENTRY_COUNT / 2; ++index) {
            const std::string entry = index < entries->size() ? (*entries)[index] : "";
            // An entry is its length in two bytes, low byte first, then its characters without a
            // terminator: "Nav buoy" gives 8, 0 and eight characters. The address is taken after
            // the resize, which may move the buffer.
            bytes.resize(bytes.size() + 2);
            WriteLeUint16(&bytes[bytes.size() - 2], static_cast<std::uint16_t>(entry.size()));
            bytes.insert(bytes.end(), entry.begin(), entry.end());
        }
    }
    return bytes;
}

class BriefingSceneClient : public platform::CanvasClient {
  public:
    BriefingSceneClient(const MissionDocument& document, const BriefingState& state)
        : document_(document), state_(state) {}
    void paint(platform::Painter& painter, int width, int height) override {
        PaintBriefing(painter, width, height, document_, SHOWN_BRIEFING, state_);
    }

  private:
    const MissionDocument& document_;
    const BriefingState& state_;
};

// Alpha (IFF 0) and Tyrant (IFF 1) have places on the second briefing's map; Ghost has one on the
// first only.
class BriefingSceneTest : public ::testing::Test {
  protected:
    // The order of the calls fixes the slots: Alpha 0, Tyrant 1, Ghost 2. addGroup gives each a
    // place on point 15, which Ghost then swaps for point 14. Tag 2 and texts 1 to 3 are filled
    // and the rest empty, so the tests have both kinds to show.
    void SetUp() override {
        addGroup("Alpha", 0, {256, 512, 0});
        addGroup("Tyrant", 1, {-512, 0, 0});
        addGroup("Ghost", 0, {0, 0, 0});
        SetPointEnabled(group(2), SHOWN_POINT, false);
        SetPointEnabled(group(2), SHOWN_POINT - 1, true);
        document_.sections.briefings[SHOWN_BRIEFING] = BriefingWith(
            {"", "", "Nav buoy"}, {"", "Proceed to the nav buoy and wait there for the convoy",
                                   "Hyperspacing now", "Xxxxxxxxxxxxxxxxx"});
    }

    FlightGroup& group(std::size_t slot) { return document_.flightGroups[slot]; }

    void addGroup(const char* name, std::uint8_t iff, StoredPoint place) {
        ASSERT_TRUE(AddFlightGroup(document_).ok);
        FlightGroup& added = group(static_cast<std::size_t>(document_.flightGroupCount - 1));
        StoreText(added.designation, name);
        added.iff = iff;
        SetPointEnabled(added, SHOWN_POINT, true);
        SetPoint(added, SHOWN_POINT, place);
    }

    const std::vector<DrawnItem>& paint(int width = CANVAS_WIDTH) {
        BriefingSceneClient client(document_, state_);
        canvas_.resize(width, CANVAS_HEIGHT);
        canvas_.setClient(&client);
        canvas_.paint();
        // The client is a local object, so the canvas must let go of it before this method
        // returns.
        canvas_.setClient(nullptr);
        return canvas_.drawn();
    }

    // Where the symbols of a group's colour stand, in the order drawn.
    std::vector<CanvasPoint> symbolsOf(std::size_t slot) {
        std::vector<CanvasPoint> centres;
        for (const DrawnItem& item : paint()) {
            // Groups are told apart by colour alone, so two of the same colour would both be
            // found: Ghost has Alpha's IFF and, were it drawn, could show up beside Alpha.
            if (item.kind == DrawnItem::Kind::Polygon && item.colour == MapColour(group(slot))) {
                centres.push_back({(item.points[0].x + item.points[2].x) / 2,
                                   (item.points[0].y + item.points[2].y) / 2});
            }
        }
        return centres;
    }

    // The pointers lead into the canvas's own list of drawn items, so the tests finish with them
    // before they paint again.
    std::vector<const DrawnItem*> itemsOf(DrawnItem::Kind kind, int width = CANVAS_WIDTH) {
        std::vector<const DrawnItem*> items;
        for (const DrawnItem& item : paint(width)) {
            if (item.kind == kind) {
                items.push_back(&item);
            }
        }
        return items;
    }

    const DrawnItem* textItem(const std::string& text) {
        for (const DrawnItem* item : itemsOf(DrawnItem::Kind::Text)) {
            if (item->text == text) {
                return item;
            }
        }
        return nullptr;
    }

    MissionDocument document_;
    BriefingState state_;
    headless::HeadlessCanvas canvas_{CANVAS_WIDTH, CANVAS_HEIGHT};
};

TEST_F(BriefingSceneTest, GroupsStandAtTheirPlacesUnderTheMapsCentreAndZoom) {
    // A place is the canvas centre plus the distance from the map's centre times zoom over 256. In
    // the third row zoom 16 brings 512 units down to 32 pixels, so y is 182. In the last, Alpha is
    // 512 units right of -256, which at zoom 128 is 256 pixels, so x is 456: beyond the canvas's
    // 400, and drawn all the same.
    const struct {
        int centreX, centreY, zoomX, zoomY;
        CanvasPoint alpha;
    } cases[] = {
        // 32 pixels to 256 units: Alpha's 256, 512 is 32 right of and 64 below the centre.
        {0, 0, 32, 32, {232, 214}},
        {256, 512, 32, 32, {200, 150}},
        {0, 0, 64, 16, {264, 182}},
        {-256, 0, 128, 32, {456, 214}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.centreX) + "," + std::to_string(c.centreY) + " at " +
                     std::to_string(c.zoomX) + "x" + std::to_string(c.zoomY));
        state_.centreX = c.centreX;
        state_.centreY = c.centreY;
        state_.zoomX = c.zoomX;
        state_.zoomY = c.zoomY;
        EXPECT_EQ(symbolsOf(0), std::vector<CanvasPoint>{c.alpha});
        EXPECT_EQ(BriefingCanvasPoint(state_, CANVAS_WIDTH, CANVAS_HEIGHT, 256, 512), c.alpha);
    }
    // A fresh state has its centre at 0, 0 and zoom 32, so Tyrant's -512 is 64 pixels left of 200.
    state_ = {};
    EXPECT_EQ(symbolsOf(1), (std::vector<CanvasPoint>{{136, 150}}));
    const DrawnItem* name = textItem("Tyrant");
    ASSERT_NE(name, nullptr);
    EXPECT_EQ(name->colour, MapColour(group(1)));
    EXPECT_GT(name->points[0].x, 136) << "beside its symbol";
    EXPECT_EQ(textItem("Ghost"), nullptr) << "no place on this briefing's map";
    EXPECT_TRUE(itemsOf(DrawnItem::Kind::Circle).empty()) << "nothing marked";
}

TEST_F(BriefingSceneTest, MarkedGroupsAreRingedAndDrawnOverTheOthers) {
    // Marker 3 names flight group 0, which is Alpha. In slot order Alpha would be drawn before
    // Tyrant, so its place at the end shows the effect of the mark.
    state_.markers[3] = 0;
    const std::vector<const DrawnItem*> rings = itemsOf(DrawnItem::Kind::Circle);
    ASSERT_EQ(rings.size(), 1u);
    EXPECT_EQ(rings[0]->points[0], (CanvasPoint{232, 214}));
    EXPECT_FALSE(rings[0]->filled);
    const std::vector<const DrawnItem*> symbols = itemsOf(DrawnItem::Kind::Polygon);
    ASSERT_EQ(symbols.size(), 2u);
    EXPECT_EQ(symbols.back()->colour, MapColour(group(0))) << "Alpha drawn last";
}

TEST_F(BriefingSceneTest, ALabelShowsItsTagInItsColourAtItsPlace) {
    const struct {
        int colour;
        Colour shown;
    } cases[] = {
        {0, MapColour(group(0))}, // green, as the Rebels
        {1, MapColour(group(1))}, // red, as the Empire
        {2, {236, 204, 64}},      {3, {88, 148, 255}}, {4, {196, 104, 232}}, {9, {150, 150, 150}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.colour);
        // Tag 2 at -256, 256 stands 32 pixels left of and 32 below the centre, at 168, 182. Colour
        // 9 is a number without a colour of its own and is drawn grey.
        state_.labels[5] = {2, -256, 256, c.colour};
        const DrawnItem* label = textItem("Nav buoy");
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->colour, c.shown);
        EXPECT_EQ(label->points[0], (CanvasPoint{168, 182}));
    }
    // Tag 1 is empty. The number of texts drawn with that label set must equal the number with no
    // label at all, so not even an empty text item may be drawn.
    state_.labels[5].tag = 1;
    const std::size_t texts = itemsOf(DrawnItem::Kind::Text).size();
    state_.labels[5] = {};
    EXPECT_EQ(itemsOf(DrawnItem::Kind::Text).size(), texts) << "an empty tag shows nothing";
}

TEST_F(BriefingSceneTest, TheNarrationIsWrappedToTheCanvasAtItsBottomAndGoesWhenCleared) {
    const struct {
        int text;
        int width;
        std::vector<std::string> lines;
    } cases[] = {
        {1, 200, {"Proceed to the nav buoy", "and wait there for the", "convoy"}},
        {1, 400, {"Proceed to the nav buoy and wait there for the convoy"}},
        {2, 100, {"Hyperspacing", "now"}},
        {3, 100, {"Xxxxxxxxxxxx", "xxxxx"}}, // a word longer than a line is broken
        {0, 400, {}},
        {BRIEFING_NOTHING, 400, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("text " + std::to_string(c.text) + " on " + std::to_string(c.width));
        state_.narration = c.text;
        std::vector<std::string> lines;
        int lastY = 0;
        for (const DrawnItem* item : itemsOf(DrawnItem::Kind::Text, c.width)) {
            // Narration lines are picked by place: close to the left edge and in the lower half.
            // The clock also starts at the left, but at the top.
            if (item->points[0].x < 20 && item->points[0].y > CANVAS_HEIGHT / 2) {
                lines.push_back(item->text);
                EXPECT_GT(item->points[0].y, lastY) << "each line under the one before";
                lastY = item->points[0].y;
            }
        }
        EXPECT_EQ(lines, c.lines);
        if (!lines.empty()) {
            EXPECT_GE(lastY, CANVAS_HEIGHT - 30) << "at the bottom";
            EXPECT_LT(lastY, CANVAS_HEIGHT);
        }
    }
}

TEST_F(BriefingSceneTest, TheClockShowsTheFrameAndTheDurationInACorner) {
    // Twenty frames make a second: 71 frames are 3.55 seconds and 900 are 45. A whole number still
    // shows one decimal.
    state_.frame = 71;
    state_.duration = 900;
    const DrawnItem* clock = textItem("0:03.55 / 0:45.0");
    ASSERT_NE(clock, nullptr);
    EXPECT_LT(clock->points[0].x, 20);
    EXPECT_LT(clock->points[0].y, 20);
    const std::vector<DrawnItem>& drawn = paint();
    ASSERT_FALSE(drawn.empty());
    EXPECT_EQ(drawn.front().kind, DrawnItem::Kind::Fill) << "on a background";
}

} // namespace
} // namespace sortiecraft::shell
