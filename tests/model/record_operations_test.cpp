#include "document_checks.hpp"
#include "model/field_table.hpp"
#include "model/mission_document.hpp"
#include "model/text_field.hpp"

#include <climits>
#include <cstring>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

// Adding and deleting flight groups and radio messages: the same operations on two record kinds,
// one typed test for both, and the flight groups' goal strings on their own below.
namespace sortiecraft {
namespace {

using Bytes = std::vector<std::uint8_t>;

Bytes WithText(Bytes bytes, std::size_t offset, const std::string& text) {
    std::memcpy(bytes.data() + offset, text.data(), text.size());
    return bytes;
}

// Each kind's operations, and its new record as the record layout describes it, written by raw
// offset rather than through the struct's members, so a member declared at the wrong place
// cannot agree with itself here.
struct FlightGroups {
    using Record = FlightGroup;
    static constexpr int CAPACITY = MAX_FLIGHT_GROUPS;
    static constexpr std::size_t NAME_OFFSET = 0;
    static constexpr std::size_t NAME_SIZE = 20;
    static constexpr const char* FULL_MESSAGE = FLIGHT_GROUPS_FULL_MESSAGE;

    static Outcome Add(MissionDocument& document) { return AddFlightGroup(document); }
    static void Delete(MissionDocument& document, int index) { DeleteFlightGroup(document, index); }
    static int Count(const MissionDocument& document) { return document.flightGroupCount; }
    static Record& Slot(MissionDocument& document, int slot) {
        return document.flightGroups[static_cast<std::size_t>(slot)];
    }
    static std::string Name(int number) { return "New Flightgroup " + std::to_string(number); }
    // Something of a record's own, so that records can be told apart after a move.
    static void Mark(Record& record, int mark) {
        record.shipType = static_cast<std::uint8_t>(mark);
    }
    // A flight group keeps every byte when it moves.
    static void Moved(Record& /*record*/, int /*slot*/) {}

    static Bytes NewBytes(int position) {
        Bytes bytes(FLIGHT_GROUP_SIZE, 0);
        bytes[83] = 1; // shipCount
        bytes[97] = 1; // waves, one wave
        for (const std::size_t trigger : {110u, 114u, 121u, 125u, 136u, 140u}) {
            bytes[trigger] = 10; // every condition's trigger is "None"
        }
        // Each pair joins with OR and either start pair starts the group, so "Start 1" alone
        // does.
        for (const std::size_t andOr : {120u, 131u, 132u, 146u}) {
            bytes[andOr] = 1;
        }
        bytes[137] = 10; // the first Depart condition's Depend Type
        for (std::size_t goal = 0; goal < 8; ++goal) {
            bytes[502 + 78 * goal] = 10; // "No Goal"
        }
        bytes[1258] = 1; // the Initial Start is in use: the low byte of a little-endian int16
        return WithText(bytes, NAME_OFFSET, Name(position + 1));
    }
};

struct RadioMessages {
    using Record = RadioMessage;
    static constexpr int CAPACITY = MAX_RADIO_MESSAGES;
    static constexpr std::size_t NAME_OFFSET = 98;
    static constexpr std::size_t NAME_SIZE = 14;
    static constexpr const char* FULL_MESSAGE = RADIO_MESSAGES_FULL_MESSAGE;

    static Outcome Add(MissionDocument& document) { return AddRadioMessage(document); }
    static void Delete(MissionDocument& document, int index) {
        DeleteRadioMessage(document, index);
    }
    static int Count(const MissionDocument& document) { return document.radioMessageCount; }
    static Record& Slot(MissionDocument& document, int slot) {
        return document.radioMessages[static_cast<std::size_t>(slot)];
    }
    static std::string Name(int number) { return "New Radio " + std::to_string(number); }
    static void Mark(Record& record, int mark) { record.delay = static_cast<std::uint8_t>(mark); }
    // The game files a message in the slot its index names, so a moved message takes its new
    // position as its index.
    static void Moved(Record& record, int slot) {
        record.messageIndex.set(static_cast<std::int16_t>(slot));
    }

    // Its position as the 16-bit index at 0, the team 1 flag at 66, the short description at 98,
    // zeros everywhere else through the record's last byte 115.
    static Bytes NewBytes(int position) {
        Bytes bytes(RADIO_MESSAGE_SIZE, 0);
        bytes[0] = static_cast<std::uint8_t>(position & 0xFF);
        bytes[1] = static_cast<std::uint8_t>(position >> 8);
        bytes[66] = 1;
        return WithText(bytes, NAME_OFFSET, Name(position + 1));
    }
};

template <typename Kind> class RecordOperations : public ::testing::Test {
  protected:
    using Record = typename Kind::Record;

    void Add(int count) {
        for (int added = 0; added < count; ++added) {
            ASSERT_TRUE(Kind::Add(*document).ok);
        }
    }
    Record& Slot(int slot) { return Kind::Slot(*document, slot); }

    std::unique_ptr<MissionDocument> document = std::make_unique<MissionDocument>();
};

using RecordKinds = ::testing::Types<FlightGroups, RadioMessages>;
TYPED_TEST_SUITE(RecordOperations, RecordKinds);

TYPED_TEST(RecordOperations, ANewRecordInAnUnusedSlotHasTheDefaultBytes) {
    this->Add(1);

    EXPECT_EQ(TypeParam::Count(*this->document), 1);
    ExpectSameBytes(RecordBytes(this->Slot(0)), TypeParam::NewBytes(0));
}

// Every byte of the slots set first: the order tag, the "Hyperspace:" flag and the bytes a new
// message leaves alone among them. The fill ends inside the record's own slot; the description
// follows the messages, so a fill that ran past the array would show there.
TYPED_TEST(RecordOperations, ANewRecordKeepsNothingOfAnOldOneInItsSlot) {
    auto& slots = TypeParam::Slot(*this->document, 0);
    std::memset(&slots, 0xA5, sizeof(typename TypeParam::Record) * TypeParam::CAPACITY);
    std::fill(this->document->description.begin(), this->document->description.end(), 'd');

    this->Add(TypeParam::CAPACITY);

    ExpectSameBytes(RecordBytes(this->Slot(TypeParam::CAPACITY - 1)),
                    TypeParam::NewBytes(TypeParam::CAPACITY - 1));
    EXPECT_EQ(this->document->description[0], 'd');
}

TYPED_TEST(RecordOperations, NamesCountFromOneAndAreZeroFilledToTheEndOfTheField) {
    auto& slots = TypeParam::Slot(*this->document, 0);
    std::memset(&slots, 0xA5, sizeof(typename TypeParam::Record) * TypeParam::CAPACITY);
    this->Add(TypeParam::CAPACITY);
    for (const int slot : {0, TypeParam::CAPACITY - 1}) {
        SCOPED_TRACE(slot);
        const std::string name = TypeParam::Name(slot + 1);
        Bytes expected(TypeParam::NAME_SIZE, 0);
        std::memcpy(expected.data(), name.data(), name.size());
        ExpectSameBytes(
            RecordBytes(this->Slot(slot)).subspan(TypeParam::NAME_OFFSET, TypeParam::NAME_SIZE),
            expected);
    }
}

TYPED_TEST(RecordOperations, OneMoreThanTheCapacityIsRefusedAndChangesNothing) {
    this->Add(TypeParam::CAPACITY);
    // A write into the slot past the array would land in what follows it.
    this->document->flightGroupGoalStrings[0].fill(0x5A);
    std::fill(this->document->description.begin(), this->document->description.end(), 'd');
    const Bytes before = DocumentContents(*this->document);

    const Outcome outcome = TypeParam::Add(*this->document);

    EXPECT_FALSE(outcome.ok);
    EXPECT_EQ(outcome.message, TypeParam::FULL_MESSAGE);
    EXPECT_EQ(TypeParam::Count(*this->document), TypeParam::CAPACITY);
    EXPECT_TRUE(DocumentContents(*this->document) == before);
}

TYPED_TEST(RecordOperations, DeleteMovesLaterRecordsDown) {
    const struct {
        int index;
        int remaining[2]; // the former slots now at slots 0 and 1
    } cases[] = {{0, {1, 2}}, {1, {0, 2}}, {2, {0, 1}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.index);
        this->document = std::make_unique<MissionDocument>();
        this->Add(3);
        std::vector<typename TypeParam::Record> records;
        for (int slot = 0; slot < 3; ++slot) {
            TypeParam::Mark(this->Slot(slot), 10 + slot);
            records.push_back(this->Slot(slot));
        }

        TypeParam::Delete(*this->document, c.index);

        EXPECT_EQ(TypeParam::Count(*this->document), 2);
        for (int slot = 0; slot < 2; ++slot) {
            auto expected = records[static_cast<std::size_t>(c.remaining[slot])];
            TypeParam::Moved(expected, slot);
            ExpectSameBytes(RecordBytes(this->Slot(slot)), RecordBytes(expected));
        }
        // Nothing clears the slot that was last: it keeps the record that moved out of it.
        ExpectSameBytes(RecordBytes(this->Slot(2)), RecordBytes(records[2]));
    }
}

TYPED_TEST(RecordOperations, AddAfterADeleteNamesByPositionSoANameCanRepeat) {
    this->Add(3);
    TypeParam::Delete(*this->document, 0);

    this->Add(1);

    const auto name = [this](int slot) {
        return ReadTextField(reinterpret_cast<const char*>(RecordBytes(this->Slot(slot)).data()) +
                                 TypeParam::NAME_OFFSET,
                             TypeParam::NAME_SIZE);
    };
    EXPECT_EQ(name(1), TypeParam::Name(3));
    EXPECT_EQ(name(2), TypeParam::Name(3));
}

TYPED_TEST(RecordOperations, DeleteOutsideTheRecordsChangesNothing) {
    this->Add(2);
    const Bytes before = DocumentContents(*this->document);

    for (const int index : {-1, 2, 3, INT_MIN, INT_MAX}) {
        SCOPED_TRACE(index);
        TypeParam::Delete(*this->document, index);
        EXPECT_EQ(TypeParam::Count(*this->document), 2);
        EXPECT_TRUE(DocumentContents(*this->document) == before);
    }
}

// Each flight group's goal strings belong to it: they move with it, leave with it, and a new
// flight group starts without any, even in a slot that still holds a deleted one's.
class GoalStrings : public RecordOperations<FlightGroups> {
  protected:
    FlightGroupGoalStrings& Strings(int slot) {
        return document->flightGroupGoalStrings[static_cast<std::size_t>(slot)];
    }
};

TEST_F(GoalStrings, MoveDownWithTheirFlightGroup) {
    for (const int index : {0, 1, 2}) {
        SCOPED_TRACE(index);
        document = std::make_unique<MissionDocument>();
        Add(3);
        std::vector<FlightGroupGoalStrings> before;
        for (int slot = 0; slot < 3; ++slot) {
            Strings(slot).fill(static_cast<std::uint8_t>(slot + 1));
            before.push_back(Strings(slot));
        }

        DeleteFlightGroup(*document, index);

        int former = 0;
        for (int slot = 0; slot < 2; ++slot, ++former) {
            former += former == index ? 1 : 0;
            EXPECT_EQ(Strings(slot), before[static_cast<std::size_t>(former)]);
        }
    }
}

TEST_F(GoalStrings, ANewFlightGroupStartsWithout) {
    Add(3);
    Strings(1).fill(0xA5);
    Strings(2).fill(3);
    DeleteFlightGroup(*document, 1);

    Add(1);

    EXPECT_EQ(Strings(2), FlightGroupGoalStrings{});
}

} // namespace
} // namespace sortiecraft
