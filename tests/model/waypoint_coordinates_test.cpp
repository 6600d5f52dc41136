#include "model/flight_group.hpp"
#include "model/waypoint_coordinates.hpp"

#include <clocale>
#include <cstdint>
#include <gtest/gtest.h>
#include <string>
#include <string_view>

namespace sortiecraft {
namespace {

TEST(WaypointCoordinates, StoredValuesShowInMapUnitsWithTwoDecimals) {
    const struct {
        std::int16_t stored;
        Axis axis;
        double scale;
        std::string_view shown;
    } cases[] = {
        {160, Axis::X, MAP_SCALE, "1.00"},
        {160, Axis::Y, MAP_SCALE, "-1.00"}, // the screen's Y points the other way
        {-160, Axis::Z, MAP_SCALE, "-1.00"},
        {0, Axis::Y, MAP_SCALE, "0.00"},
        {2, Axis::X, MAP_SCALE, "0.01"},
        {-17536, Axis::X, MAP_SCALE, "-109.60"},
        {32767, Axis::X, MAP_SCALE, "204.79"},
        {-32768, Axis::X, MAP_SCALE, "-204.80"},
        // Inverting the most negative int16 must not wrap.
        {-32768, Axis::Y, MAP_SCALE, "204.80"},
        {1024, Axis::X, BRIEFING_SCALE, "10.00"},
        {32767, Axis::X, BRIEFING_SCALE, "319.99"},
        {-32768, Axis::X, BRIEFING_SCALE, "-320.00"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.stored) + " / " + std::to_string(c.scale));
        EXPECT_EQ(FormatCoordinate(c.stored, c.axis, c.scale), c.shown);
    }
}

TEST(WaypointCoordinates, TypedValuesAreScaledTruncatedAndHeldToSixteenBits) {
    const struct {
        std::string_view typed;
        Axis axis;
        double scale;
        std::int16_t stored;
    } cases[] = {
        {"1.5", Axis::X, MAP_SCALE, 240},
        {"1.5", Axis::Y, MAP_SCALE, -240},
        {"-0.01", Axis::X, MAP_SCALE, -1}, // -1.6 truncated toward zero
        {"0.01", Axis::Z, MAP_SCALE, 1},
        // Beyond the field's range a point goes as far as the field reaches, not round the map.
        {"300", Axis::X, MAP_SCALE, 32767},
        {"204.79", Axis::X, MAP_SCALE, 32766},
        {"-204.8", Axis::X, MAP_SCALE, -32768},
        {"99999", Axis::X, MAP_SCALE, 32767},
        {"10", Axis::X, BRIEFING_SCALE, 1024},
        {"4096.5", Axis::Y, MAP_SCALE, -32768},
        {"-1e9", Axis::X, MAP_SCALE, -32768},
        {"288230376151712000", Axis::X, MAP_SCALE, 32767},
        {"-288230376151712000", Axis::X, MAP_SCALE, -32768},
        {" 2.5 km", Axis::X, MAP_SCALE, 400},
        {"", Axis::X, MAP_SCALE, 0},
        {"east", Axis::X, MAP_SCALE, 0},
        {"inf", Axis::X, MAP_SCALE, 0},
        {"1e400", Axis::X, MAP_SCALE, 32767},
        {"-1e400", Axis::Y, MAP_SCALE, 32767},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.typed) + " / " + std::to_string(c.scale));
        EXPECT_EQ(ParseCoordinate(c.typed, c.axis, c.scale), c.stored);
    }
}

// Every store re-reads the two-decimal text, so a coordinate below the display's resolution moves
// toward zero by a unit.
TEST(WaypointCoordinates, StoringTheShownTextCanCreepTowardZero) {
    EXPECT_EQ(ParseCoordinate(FormatCoordinate(2, Axis::X, MAP_SCALE), Axis::X, MAP_SCALE), 1);
    EXPECT_EQ(ParseCoordinate(FormatCoordinate(-2, Axis::Y, MAP_SCALE), Axis::Y, MAP_SCALE), -1);
    EXPECT_EQ(ParseCoordinate(FormatCoordinate(240, Axis::X, MAP_SCALE), Axis::X, MAP_SCALE), 240);
}

TEST(WaypointCoordinates, OnlyTheEightTeamBriefingPositionsUseTheBriefingScale) {
    for (int waypoint = 0; waypoint < WAYPOINT_COUNT; ++waypoint) {
        SCOPED_TRACE(waypoint);
        // Positions 14 to 21 are "Team #1 Briefing:" to "Team #8 Briefing:".
        EXPECT_EQ(WaypointScale(waypoint), waypoint >= 14 ? 102.4 : 160.0);
    }
}

class CommaDecimalLocale : public ::testing::Test {
  protected:
    void SetUp() override {
        for (const char* name : {"de_DE.UTF-8", "de_DE.utf8", "fr_FR.UTF-8", "fr_FR.utf8",
                                 "nl_NL.UTF-8", "ru_RU.UTF-8", "de_DE", "fr_FR"}) {
            if (std::setlocale(LC_NUMERIC, name) != nullptr &&
                std::localeconv()->decimal_point == std::string_view(",")) {
                return;
            }
        }
        GTEST_SKIP() << "no installed locale writes a decimal comma";
    }
    void TearDown() override { std::setlocale(LC_NUMERIC, "C"); }
};

// The page shows what the parser reads back, so neither may follow a locale's decimal comma.
TEST_F(CommaDecimalLocale, CoordinatesIgnoreTheLocale) {
    EXPECT_EQ(FormatCoordinate(240, Axis::X, MAP_SCALE), "1.50");
    EXPECT_EQ(ParseCoordinate("1.5", Axis::X, MAP_SCALE), 240);
}

} // namespace
} // namespace sortiecraft
