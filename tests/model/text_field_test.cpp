#include "model/text_field.hpp"

#include <gtest/gtest.h>
#include <string>

namespace sortiecraft {
namespace {

// Another program may fill a field to its last byte; reading must stop at the field's end.
TEST(TextField, ReadingStopsAtTheTerminatorOrTheFieldsEnd) {
    char field[14 + 1];
    std::string(15, 'A').copy(field, 15);
    EXPECT_EQ(ReadTextField(field, 14), std::string(14, 'A'));

    field[5] = '\0';
    EXPECT_EQ(ReadTextField(field, 14), "AAAAA");
}

TEST(TextField, StoringCutsToLeaveRoomForTheTerminatorAndKeepsTheRest) {
    char field[8];
    std::string("ABCDEFGH").copy(field, 8);

    StoreTextField(field, 8, "xy");
    EXPECT_EQ(std::string(field, 8), std::string("xy\0DEFGH", 8));

    StoreTextField(field, 8, "0123456789");
    EXPECT_EQ(std::string(field, 8), std::string("0123456\0", 8));
}

TEST(TextField, FillingZeroesTheFieldAfterTheText) {
    char field[8];
    std::string("ABCDEFGH").copy(field, 8);

    FillTextField(field, 8, "xy");
    EXPECT_EQ(std::string(field, 8), std::string("xy\0\0\0\0\0\0", 8));
}

} // namespace
} // namespace sortiecraft
