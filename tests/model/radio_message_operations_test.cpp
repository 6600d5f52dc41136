#include "document_checks.hpp"
#include "model/field_table.hpp"
#include "model/mission_document.hpp"

#include <algorithm>
#include <climits>
#include <cstring>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace sortiecraft {
namespace {

// A new radio message by raw offset: its position as the 16-bit index at 0, the game's marker
// byte 66, the short description at 98 and zeros everywhere else, through the record's last
// byte 115.
std::vector<std::uint8_t> NewRadioMessageBytes(int position, const std::string& shortDescription) {
    std::vector<std::uint8_t> bytes(RADIO_MESSAGE_SIZE, 0);
    bytes[0] = static_cast<std::uint8_t>(position & 0xFF);
    bytes[1] = static_cast<std::uint8_t>(position >> 8);
    bytes[66] = 1;
    std::memcpy(bytes.data() + 98, shortDescription.data(), shortDescription.size());
    return bytes;
}

class RadioMessageOperations : public ::testing::Test {
  protected:
    void AddRadioMessages(int count) {
        for (int added = 0; added < count; ++added) {
            ASSERT_TRUE(AddRadioMessage(*document).ok);
        }
    }
    RadioMessage& Slot(int slot) { return document->radioMessages[static_cast<std::size_t>(slot)]; }

    std::unique_ptr<MissionDocument> document = std::make_unique<MissionDocument>();
};

TEST_F(RadioMessageOperations, FirstMessageHasTheCreationBytes) {
    AddRadioMessages(1);

    EXPECT_EQ(document->radioMessageCount, 1);
    ExpectSameBytes(RecordBytes(Slot(0)), NewRadioMessageBytes(0, "New Radio 1"));
}

TEST_F(RadioMessageOperations, SixtyFourthMessageOverwritesAnOldRecordAndStaysInsideIt) {
    std::memset(document->radioMessages.data(), 0xA5, sizeof document->radioMessages);
    // The description follows the messages, so a zero fill that ran past the array would show.
    std::fill(document->description.begin(), document->description.end(), 'd');

    AddRadioMessages(MAX_RADIO_MESSAGES);

    ExpectSameBytes(RecordBytes(Slot(63)), NewRadioMessageBytes(63, "New Radio 64"));
    EXPECT_EQ(document->description[0], 'd');
}

TEST_F(RadioMessageOperations, SixtyFifthMessageIsRefusedAndChangesNothing) {
    AddRadioMessages(MAX_RADIO_MESSAGES);
    std::fill(document->description.begin(), document->description.end(), 'd');
    const std::vector<std::uint8_t> before = DocumentContents(*document);

    const Outcome outcome = AddRadioMessage(*document);

    EXPECT_FALSE(outcome.ok);
    EXPECT_EQ(outcome.message, RADIO_MESSAGES_FULL_MESSAGE);
    EXPECT_EQ(document->radioMessageCount, MAX_RADIO_MESSAGES);
    EXPECT_TRUE(DocumentContents(*document) == before);
}

// The game files a message in the slot its index names, so the moved messages take their new
// positions as their indexes; every other byte moves unchanged.
TEST_F(RadioMessageOperations, DeleteMovesLaterRecordsDownAndRenumbersThem) {
    const struct {
        int index;
        int remaining[2]; // the former slots now at slots 0 and 1
    } cases[] = {{0, {1, 2}}, {1, {0, 2}}, {2, {0, 1}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.index);
        document = std::make_unique<MissionDocument>();
        AddRadioMessages(3);
        std::vector<RadioMessage> records;
        for (int slot = 0; slot < 3; ++slot) {
            Slot(slot).delay = static_cast<std::uint8_t>(10 + slot);
            records.push_back(Slot(slot));
        }

        DeleteRadioMessage(*document, c.index);

        EXPECT_EQ(document->radioMessageCount, 2);
        for (int slot = 0; slot < 2; ++slot) {
            RadioMessage expected = records[static_cast<std::size_t>(c.remaining[slot])];
            expected.messageIndex.set(static_cast<std::int16_t>(slot));
            ExpectSameBytes(RecordBytes(Slot(slot)), RecordBytes(expected));
        }
        ExpectSameBytes(RecordBytes(Slot(2)), RecordBytes(records[2]));
    }
}

TEST_F(RadioMessageOperations, DeleteOutsideTheMessagesChangesNothing) {
    AddRadioMessages(2);
    const std::vector<std::uint8_t> before = DocumentContents(*document);

    for (const int index : {-1, 2, 3, INT_MIN, INT_MAX}) {
        SCOPED_TRACE(index);
        DeleteRadioMessage(*document, index);
        EXPECT_EQ(document->radioMessageCount, 2);
        EXPECT_TRUE(DocumentContents(*document) == before);
    }
}

} // namespace
} // namespace sortiecraft
