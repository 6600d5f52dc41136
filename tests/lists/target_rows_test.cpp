#include "lists/choice_lists.hpp"
#include "lists/target_rows.hpp"
#include "model/mission_document.hpp"
#include "model/text_field.hpp"

#include <cstddef>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace sortiecraft {
namespace {

enum class Rows { None, FlightGroups, ShipTypes, AllShipTypesExcept, Iffs, Teams, Unknown };

// The rows of a list from its row `first` on, each with the prefix before it.
std::vector<std::string> Prefixed(const ChoiceList& list, const std::string& prefix,
                                  std::size_t first = 0) {
    std::vector<std::string> rows;
    for (std::size_t row = first; row < list.size(); ++row) {
        rows.push_back(prefix + std::string(list.rows[row]));
    }
    return rows;
}

class TargetRowsWithFlightGroups : public ::testing::Test {
  protected:
    void SetUp() override {
        for (int added = 0; added < 4; ++added) {
            ASSERT_TRUE(AddFlightGroup(*document).ok);
        }
        StoreText(document->flightGroups[0].designation, "Red");
        StoreText(document->flightGroups[1].designation, "");
        StoreText(document->flightGroups[2].designation, "Blue");
        // The fourth slot keeps its record after the delete but is no longer a flight group.
        DeleteFlightGroup(*document, 3);
    }

    // The rows each kind of Depend Type should list, spelled out independently of the builder.
    std::vector<std::string> Expected(Rows rows, bool plainNames) const {
        const std::string any = plainNames ? "" : "Any ";
        switch (rows) {
        case Rows::None:
            return {"None"};
        case Rows::FlightGroups:
            return {"Red", "", "Blue"};
        // The game reads a ship-type target's value 0 as the X-Wing, the list's row 1.
        case Rows::ShipTypes:
            return Prefixed(ShipTypeList, any, 1);
        case Rows::AllShipTypesExcept:
            return Prefixed(ShipTypeList, "", 1);
        case Rows::Iffs:
            return Prefixed(IffList, any);
        // Teams the mission leaves unnamed are called by their numbers.
        case Rows::Teams:
            return {"Team 1", "Team 2", "Team 3", "Team 4", "Team 5", "Team 6", "Team 7", "Team 8"};
        case Rows::Unknown:
            break;
        }
        std::vector<std::string> unknown;
        for (int row = 0; row < 100; ++row) {
            unknown.push_back("Unknown (" + std::to_string(row) + ")");
        }
        return unknown;
    }

    std::unique_ptr<MissionDocument> document = std::make_unique<MissionDocument>();
};

TEST_F(TargetRowsWithFlightGroups, EachDependTypeListsItsKindOfTarget) {
    std::vector<std::pair<int, Rows>> cases = {
        {0, Rows::None},
        {1, Rows::FlightGroups},
        {2, Rows::ShipTypes},
        {5, Rows::Iffs},
        {16, Rows::AllShipTypesExcept},
        {21, Rows::Teams},
        // Only the stored byte counts, whatever the higher bits of the value passed in.
        {256 + 0, Rows::None},
        {256 + 1, Rows::FlightGroups},
        {512 + 2, Rows::ShipTypes},
        {256 + 5, Rows::Iffs},
        {256 + 16, Rows::AllShipTypesExcept},
        {256 + 21, Rows::Teams},
        {-256 + 1, Rows::FlightGroups}};
    // The other rows of the Depend Type list, bytes past its end, and bytes that are negative
    // as a signed byte.
    for (const int dependType : {3,  4,  6,  7,  8,  9,  10, 11,  12,  13,  14, 15,
                                 17, 18, 19, 20, 22, 23, 24, 127, 128, 255, -1}) {
        cases.emplace_back(dependType, Rows::Unknown);
    }
    for (const auto& [dependType, rows] : cases) {
        for (const bool plainNames : {false, true}) {
            SCOPED_TRACE(std::to_string(dependType) + (plainNames ? " plain" : " with Any"));
            EXPECT_EQ(TargetRows(*document, dependType, plainNames), Expected(rows, plainNames));
        }
    }
}

TEST_F(TargetRowsWithFlightGroups, PrefixedListsRunFromTheirFirstToTheirLastRow) {
    const std::vector<std::string> shipTypes = TargetRows(*document, 2, false);
    ASSERT_EQ(shipTypes.size(), 88u);
    EXPECT_EQ(shipTypes.front(), "Any X-Wing");
    EXPECT_EQ(shipTypes[4], "Any TIE Fighter"); // craft type 5
    EXPECT_EQ(shipTypes.back(), "Any Obstacle");

    const std::vector<std::string> iffs = TargetRows(*document, 5, false);
    ASSERT_EQ(iffs.size(), 8u);
    EXPECT_EQ(iffs.front(), "Any Rebel");
    EXPECT_EQ(iffs.back(), "Any Neutral 5");
}

TEST(TargetRows, FlightGroupsOfAnEmptyMissionGiveNoRows) {
    const auto document = std::make_unique<MissionDocument>();
    EXPECT_TRUE(TargetRows(*document, 1, false).empty());
}

} // namespace
} // namespace sortiecraft
