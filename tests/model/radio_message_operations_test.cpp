#include "document_checks.hpp"
#include "model/field_table.hpp"
#include "model/mission_document.hpp"

#include <climits>
#include <cstring>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace sortiecraft {
namespace {

// A new radio message by raw offset: the game's marker byte 66, the short description at 98 and
// zeros everywhere else, through the record's last byte 115.
std::vector<std::uint8_t> NewRadioMessageBytes(const std::string& shortDescription) {
    std::vector<std::uint8_t> bytes(RADIO_MESSAGE_SIZE, 0);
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
    ExpectSameBytes(RecordBytes(Slot(0)), NewRadioMessageBytes("New Radio 1"));
}

TEST_F(RadioMessageOperations, SixtyFourthMessageOverwritesAnOldRecordAndStaysInsideIt) {
    std::memset(document->radioMessages.data(), 0xA5, sizeof document->radioMessages);
    // The description follows the messages, so a zero fill that ran past the array would show.
    document->description.fill('d');

    AddRadioMessages(MAX_RADIO_MESSAGES);

    ExpectSameBytes(RecordBytes(Slot(63)), NewRadioMessageBytes("New Radio 64"));
    EXPECT_EQ(document->description[0], 'd');
}

TEST_F(RadioMessageOperations, SixtyFifthMessageIsRefusedAndChangesNothing) {
    AddRadioMessages(MAX_RADIO_MESSAGES);
    document->description.fill('d');
    const std::vector<std::uint8_t> before = DocumentContents(*document);

    const Outcome outcome = AddRadioMessage(*document);

    EXPECT_FALSE(outcome.ok);
    EXPECT_EQ(outcome.message, RADIO_MESSAGES_FULL_MESSAGE);
    EXPECT_EQ(document->radioMessageCount, MAX_RADIO_MESSAGES);
    EXPECT_TRUE(DocumentContents(*document) == before);
}

TEST_F(RadioMessageOperations, DeleteMovesLaterRecordsDownWithoutRenumberingThem) {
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
            Slot(slot).messageIndex = static_cast<std::uint8_t>(slot);
            records.push_back(Slot(slot));
        }

        DeleteRadioMessage(*document, c.index);

        EXPECT_EQ(document->radioMessageCount, 2);
        for (int slot = 0; slot < 2; ++slot) {
            const auto former = static_cast<std::size_t>(c.remaining[slot]);
            EXPECT_EQ(Slot(slot).messageIndex, c.remaining[slot]);
            ExpectSameBytes(RecordBytes(Slot(slot)), RecordBytes(records[former]));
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
