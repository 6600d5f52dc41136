/*
 * Checks reading and editing of briefing scripts by comparing whole byte images. A fixture
 * Briefing describes a briefing as words and strings, BriefingBytes turns it into bytes, an edit
 * changes those bytes in place, and Differences compares them with the image of a second Briefing
 * that describes the wanted result. A refused edit must leave the bytes exactly as they were.
 * Convoy is the usual starting point and Full supplies briefings at the limit of the event words;
 * the expected indices and counts throughout follow from their contents.
 */
#include "model/briefing_script.hpp"
#include "support/byte_differences.hpp"
#include "support/mission_bytes.hpp"

#include <functional>
#include <gtest/gtest.h>
#include <initializer_list>
#include <string>
#include <vector>

// A briefing's parts read and edited on its bytes. Each case starts from a briefing built word by
// word and names the whole briefing it must leave: the count of event words, the zero words after
// the end and the tags and texts are compared with every other byte.
namespace sortiecraft {
namespace {

using fixture::Briefing;
using fixture::BriefingBytes;
using Words = std::vector<std::uint16_t>;
using Kind = BriefingEntryKind;
using R = BriefingRefusal;

// The end event's time is also the first one refused for other events: 9998 can be inserted, 9999
// cannot.
constexpr std::uint16_t END_TIME = BRIEFING_END_TIME;
constexpr std::uint16_t END = BRIEFING_END_TYPE;
constexpr std::uint16_t TITLE = BRIEFING_TITLE_TYPE;
constexpr std::uint16_t NARRATION = BRIEFING_NARRATION_TYPE;
constexpr std::uint16_t CLEAR_NARRATION = 3;
// Its variable is neither a text nor a tag index, so removing or moving entries must leave it
// alone.
constexpr std::uint16_t MARK_FLIGHT_GROUP_1 = 9;
// Takes four variables. The first is a tag index, which has to follow when tags are removed or
// moved; the other three stay as they are.
constexpr std::uint16_t TEXT_TAG_1 = 18;

// Events end to end, each its time, type and variables, closed by the end event.
Words Events(std::initializer_list<Words> events, bool end = true) {
    // Pass false for end when the list spells out its own closing words or when the events are
    // meant to have no readable end.
    Words words;
    for (const Words& event : events) {
        words.insert(words.end(), event.begin(), event.end());
    }
    if (end) {
        words.insert(words.end(), {END_TIME, END});
    }
    return words;
}

// A title, three narrations, a flight group marker and a text tag; two tags and four texts.
Briefing Convoy() {
    // Entry indices count from 0, so narration 1 shows "The convoy" and the text tag names
    // "Convoy". The word 0xFF01 reads back as -255. The events take 3 + 3 + 3 + 6 + 3 + 3 = 21
    // words, and the end event brings that to 23. No event names tag 0, which lets a test remove a
    // tag that is not in use.
    Briefing briefing;
    briefing.runningTime = 600;
    briefing.events = Events({{0, TITLE, 0},
                              {0, NARRATION, 1},
                              {60, MARK_FLIGHT_GROUP_1, 3},
                              {60, TEXT_TAG_1, 1, 748, 0xFF01, 2},
                              {90, NARRATION, 2},
                              {180, NARRATION, 3}});
    briefing.teams[0] = 1;
    briefing.tags = {"Red", "Convoy"};
    briefing.strings = {"Operation", "The convoy", "Red stays", "Gold follows"};
    return briefing;
}

// So many events that the end event's two words are all that is left of the 400.
Briefing Full(std::size_t freeWords) {
    // freeWords is the room left after the end event. The tests use 0, which gives 132 narrations,
    // one clear and the end event (396 + 2 + 2 = 400 words), and 2, which gives 132 narrations and
    // the end event (396 + 2 = 398 words).
    Briefing briefing;
    std::size_t words = 0;
    briefing.events.clear();
    // The 3 is the narration about to be added and the 2 is kept back for the end event.
    while (words + 3 + 2 + freeWords <= 400) {
        briefing.events.insert(briefing.events.end(), {10, NARRATION, 0});
        words += 3;
    }
    // Two-word events take up what a three-word narration cannot fill. Their time of 20 keeps them
    // in order after the narrations at 10.
    for (; words + 2 + freeWords < 400; words += 2) {
        briefing.events.insert(briefing.events.end(), {20, CLEAR_NARRATION});
    }
    briefing.events.insert(briefing.events.end(), {END_TIME, END});
    briefing.strings = {"Stand by"};
    return briefing;
}

// Takes the briefing by value, so the caller's copy stays usable and the duration, teams, tags and
// texts carry over into the expected result.
Briefing WithEvents(Briefing briefing, Words events) {
    briefing.events = std::move(events);
    return briefing;
}

TEST(BriefingEventTypes, EachTypeTakesTheVariablesTheGameReads) {
    // The position in the list is the type: types 6 and 7 take two variables and type 18 takes
    // four. A count of -1 means the type has no known length, so a walk over the events cannot
    // step past it.
    const std::vector<int> expected = {0, 0, 1, 0, 1, 1, 2, 2, 0, 1, 1, 1, 1, 1, 1, 1,  1,  0, 4,
                                       4, 4, 4, 4, 4, 4, 4, 0, 0, 0, 0, 0, 0, 0, 0, -1, -1, -1};
    for (std::uint16_t type = 0; type < expected.size(); ++type) {
        EXPECT_EQ(BriefingEventVariableCount(type), expected[type]) << "type " << type;
    }
    EXPECT_EQ(BriefingEventVariableCount(0xFFFF), -1);
    // Being addable is a separate rule from having a known count: type 2 takes one variable and is
    // still refused, while type 3 takes none and is accepted.
    for (const std::uint16_t type : std::initializer_list<std::uint16_t>{0, 2, 26, 33, 34, 35}) {
        EXPECT_FALSE(BriefingTypeAddable(type)) << "type " << type;
    }
    for (const std::uint16_t type :
         std::initializer_list<std::uint16_t>{1, 3, 4, 5, 6, 7, 8, 9, 16, 17, 18, 25}) {
        EXPECT_TRUE(BriefingTypeAddable(type)) << "type " << type;
    }
}

TEST(BriefingScript, ReadsTheEventsDurationTeamsAndEntries) {
    const std::vector<std::uint8_t> bytes = BriefingBytes(Convoy());
    const std::vector<BriefingEventEntry> events = BriefingEvents(bytes);
    ASSERT_EQ(events.size(), 6u);
    EXPECT_EQ(events[0], (BriefingEventEntry{0, TITLE, {0}}));
    EXPECT_EQ(events[3], (BriefingEventEntry{60, TEXT_TAG_1, {1, 748, -255, 2}}));
    EXPECT_EQ(events[5], (BriefingEventEntry{180, NARRATION, {3}}));
    EXPECT_TRUE(BriefingHasEnd(bytes));
    EXPECT_EQ(BriefingEventWordsUsed(bytes), 23u);
    EXPECT_EQ(BriefingDuration(bytes), 600);
    EXPECT_TRUE(BriefingTeamFlag(bytes, 0));
    EXPECT_FALSE(BriefingTeamFlag(bytes, 1));
    EXPECT_EQ(BriefingEntry(bytes, Kind::Tag, 1), "Convoy");
    EXPECT_EQ(BriefingEntry(bytes, Kind::Text, 3), "Gold follows");
    // Index 4 is within the entry table but Convoy sets only four texts, so it reads as empty.
    EXPECT_EQ(BriefingEntry(bytes, Kind::Text, 4), "");
    // Users are counted by kind. Only the first narration names text 1; the 1 in the text tag
    // event is a tag index. Likewise the title's 0 is a text and does not count as a user of tag
    // 0.
    EXPECT_EQ(BriefingEntryUsers(bytes, Kind::Text, 1), 1);
    EXPECT_EQ(BriefingEntryUsers(bytes, Kind::Tag, 1), 1);
    EXPECT_EQ(BriefingEntryUsers(bytes, Kind::Tag, 0), 0);

    // A walk that stops at a type the game does not know reads no end.
    const auto unknown = BriefingBytes(WithEvents(Convoy(), Events({{0, NARRATION, 1}, {5, 40}})));
    // Type 40 has no known count, so the walk cannot tell where the next event begins. The end
    // event's words do follow it, but they are not reached and only the narration is listed.
    EXPECT_EQ(BriefingEvents(unknown).size(), 1u);
    EXPECT_FALSE(BriefingHasEnd(unknown));
}

// One edit with its outcome. When a refusal is expected, event and after are not looked at, so
// those rows fill them with -1 and an empty briefing.
struct EditCase {
    const char* name;
    Briefing before;
    std::function<BriefingEdit(std::vector<std::uint8_t>&)> edit;
    R refusal;      // None: done
    int event;      // where the edited event is afterwards
    Briefing after; // when done
};

void RunEditCases(const std::vector<EditCase>& cases) {
    for (const EditCase& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::uint8_t> bytes = BriefingBytes(c.before);
        const BriefingEdit edit = c.edit(bytes);
        EXPECT_EQ(edit.refusal, c.refusal);
        if (c.refusal != R::None) {
            // The image is built afresh from c.before because the edit had the only other copy of
            // the bytes to write to.
            EXPECT_EQ(fixture::Differences(BriefingBytes(c.before), bytes), "");
            continue;
        }
        EXPECT_EQ(edit.event, c.event);
        EXPECT_EQ(fixture::Differences(BriefingBytes(c.after), bytes), "");
    }
}

TEST(BriefingScript, InsertsEventsInTimeOrderWithinTheEventWords) {
    // The event is captured by value because the returned function runs later, from the case
    // table, when the parameter is gone.
    const auto insert = [](BriefingEventEntry event) {
        return
            [event](std::vector<std::uint8_t>& bytes) { return InsertBriefingEvent(bytes, event); };
    };
    const Briefing convoy = Convoy();
    const Words tag = {60, TEXT_TAG_1, 1, 748, 0xFF01, 2};
    // The full briefing's added event comes last, at its time.
    Briefing filled = Full(2);
    // Stepping back two words puts the new event in front of the end event. Its time of 30 is
    // later than the narrations at 10, so it belongs last.
    filled.events.insert(filled.events.end() - 2, {30, 1});
    // An event goes behind those with the same time: one at 60 lands after the marker and the text
    // tag, at index 4. With two words free, type 1 just fits, while a narration needs three and is
    // refused. The variable -100 is stored as 0xFF9C.
    RunEditCases({
        {"between two times", convoy, insert({30, CLEAR_NARRATION, {}}), R::None, 2,
         WithEvents(convoy, Events({{0, TITLE, 0},
                                    {0, NARRATION, 1},
                                    {30, CLEAR_NARRATION},
                                    {60, MARK_FLIGHT_GROUP_1, 3},
                                    tag,
                                    {90, NARRATION, 2},
                                    {180, NARRATION, 3}}))},
        {"after the events of its time", convoy, insert({60, NARRATION, {2}}), R::None, 4,
         WithEvents(convoy, Events({{0, TITLE, 0},
                                    {0, NARRATION, 1},
                                    {60, MARK_FLIGHT_GROUP_1, 3},
                                    tag,
                                    {60, NARRATION, 2},
                                    {90, NARRATION, 2},
                                    {180, NARRATION, 3}}))},
        {"last, at the latest time", convoy, insert({9998, 6, {100, -100}}), R::None, 6,
         WithEvents(convoy, Events({{0, TITLE, 0},
                                    {0, NARRATION, 1},
                                    {60, MARK_FLIGHT_GROUP_1, 3},
                                    tag,
                                    {90, NARRATION, 2},
                                    {180, NARRATION, 3},
                                    {9998, 6, 100, 0xFF9C}}))},
        {"into an empty briefing", Briefing{}, insert({0, NARRATION, {0}}), R::None, 0,
         WithEvents(Briefing{}, Events({{0, NARRATION, 0}}))},
        {"filling the last two words", Full(2), insert({30, 1, {}}), R::None,
         static_cast<int>(BriefingEvents(BriefingBytes(Full(2))).size()), filled},
        {"one word too many", Full(2), insert({30, NARRATION, {0}}), R::EventsFull, -1, {}},
        {"into a full briefing", Full(0), insert({30, 1, {}}), R::EventsFull, -1, {}},
        {"at the end's time", convoy, insert({9999, NARRATION, {0}}), R::TimeOutOfRange, -1, {}},
        {"a second end", convoy, insert({10, END, {}}), R::TypeNotAddable, -1, {}},
        {"a type that does nothing", convoy, insert({10, 26, {}}), R::TypeNotAddable, -1, {}},
        {"a type the game does not know", convoy, insert({10, 35, {}}), R::TypeNotAddable, -1, {}},
        {"a text tag without its place",
         convoy,
         insert({10, TEXT_TAG_1, {0}}),
         R::WrongVariableCount,
         -1,
         {}},
    });
}

TEST(BriefingScript, ReplacesRemovesAndMovesEvents) {
    const Briefing convoy = Convoy();
    const Words title = {0, TITLE, 0};
    const Words first = {0, NARRATION, 1};
    const Words marker = {60, MARK_FLIGHT_GROUP_1, 3};
    const Words tag = {60, TEXT_TAG_1, 1, 748, 0xFF01, 2};
    const Words second = {90, NARRATION, 2};
    const Words third = {180, NARRATION, 3};
    const auto replace = [](int index, BriefingEventEntry event) {
        return [index, event](std::vector<std::uint8_t>& bytes) {
            return ReplaceBriefingEvent(bytes, index, event);
        };
    };
    const auto move = [](int index, int step) {
        return [index, step](std::vector<std::uint8_t>& bytes) {
            return MoveBriefingEvent(bytes, index, step);
        };
    };
    // Removal returns only a refusal, so it is wrapped into a BriefingEdit with event -1 to fit
    // the case table, and the removal rows expect that -1.
    const auto remove = [](int index) {
        return [index](std::vector<std::uint8_t>& bytes) {
            return BriefingEdit{RemoveBriefingEventAt(bytes, index), -1};
        };
    };
    // Type 26 may not be added, but an event that already has it can be given a new time. The case
    // after it shows that another event cannot be turned into that type.
    Briefing odd = convoy;
    odd.events = Events({{0, 26}, {10, NARRATION, 0}});
    // The new index counts the list without the old event: event 1 moved to time 60 passes the
    // marker and the text tag and ends at 3. In the overflow case a three-word narration would
    // become six words, one more than the two free words allow. Moving past an event with a
    // different time adopts that time, which keeps the list sorted: the marker at 60 moved up
    // becomes 0, and the narration at 90 moved down becomes 180.
    RunEditCases({
        {"variables in place", convoy, replace(4, {90, NARRATION, {3}}), R::None, 4,
         WithEvents(convoy, Events({title, first, marker, tag, {90, NARRATION, 3}, third}))},
        {"a later time moves it after that time's events", convoy, replace(1, {60, NARRATION, {1}}),
         R::None, 3,
         WithEvents(convoy, Events({title, marker, tag, {60, NARRATION, 1}, second, third}))},
        {"an earlier time moves it up", convoy, replace(5, {10, CLEAR_NARRATION, {}}), R::None, 2,
         WithEvents(convoy, Events({title, first, {10, CLEAR_NARRATION}, marker, tag, second}))},
        {"a type that does nothing may stay", odd, replace(0, {5, 26, {}}), R::None, 0,
         WithEvents(odd, Events({{5, 26}, {10, NARRATION, 0}}))},
        {"nor may one be given", convoy, replace(0, {0, 26, {}}), R::TypeNotAddable, -1, {}},
        {"a type with more variables overflows",
         Full(2),
         replace(0, {10, TEXT_TAG_1, {0, 0, 0, 0}}),
         R::EventsFull,
         -1,
         {}},
        {"too few variables for the new type",
         convoy,
         replace(0, {0, 6, {0}}),
         R::WrongVariableCount,
         -1,
         {}},
        {"past the events", convoy, replace(6, {0, TITLE, {0}}), R::NoSuchEvent, -1, {}},
        {"remove", convoy, remove(3), R::None, -1,
         WithEvents(convoy, Events({title, first, marker, second, third}))},
        {"remove the last", convoy, remove(5), R::None, -1,
         WithEvents(convoy, Events({title, first, marker, tag, second}))},
        {"remove none", convoy, remove(-1), R::NoSuchEvent, -1, {}},
        {"up among its time swaps", convoy, move(3, -1), R::None, 2,
         WithEvents(convoy, Events({title, first, tag, marker, second, third}))},
        {"down among its time swaps", convoy, move(0, 1), R::None, 1,
         WithEvents(convoy, Events({first, title, marker, tag, second, third}))},
        {"up past an earlier time takes that time", convoy, move(2, -1), R::None, 1,
         WithEvents(convoy,
                    Events({title, {0, MARK_FLIGHT_GROUP_1, 3}, first, tag, second, third}))},
        {"down past a later time takes that time", convoy, move(4, 1), R::None, 5,
         WithEvents(convoy, Events({title, first, marker, tag, third, {180, NARRATION, 2}}))},
        {"the first up", convoy, move(0, -1), R::NoPlaceToMove, -1, {}},
        {"the last down, past the end", convoy, move(5, 1), R::NoPlaceToMove, -1, {}},
        {"two places", convoy, move(2, 2), R::NoPlaceToMove, -1, {}},
    });
}

// A damaged file whose events do not close with the end event keeps its event words: the edits
// of events are refused, and those of the entries write nothing past the event words.
TEST(BriefingScript, EventsWithoutAnEndAreKept) {
    Briefing unknown = Convoy();
    // The closing words are given in the list, hence the false. They stand behind type 40, where
    // the walk stops, so they do not count as an end.
    unknown.events = Events({{0, NARRATION, 1}, {10, 40, 7, 7}, {END_TIME, END}}, false);
    Briefing full = Full(0);
    // The two words now form a valid event with no variables, so the walk uses up all 400 words
    // and must stop at that limit rather than read on into what follows.
    full.events[398] = 10; // a stop point where the end event was: no end at all
    full.events[399] = 1;
    for (const Briefing& briefing : {unknown, full}) {
        const std::vector<std::uint8_t> before = BriefingBytes(briefing);
        EXPECT_FALSE(BriefingHasEnd(before));
        // Each edit would be acceptable if the events had an end, so NoEnd can only come from the
        // missing end and not from a bad time, type or index.
        const std::function<BriefingEdit(std::vector<std::uint8_t>&)> edits[] = {
            [](auto& bytes) {
                return InsertBriefingEvent(bytes, {5, CLEAR_NARRATION, {}});
            },
            [](auto& bytes) {
                return ReplaceBriefingEvent(bytes, 0, {0, NARRATION, {0}});
            },
            [](auto& bytes) { return BriefingEdit{RemoveBriefingEventAt(bytes, 0)}; },
            [](auto& bytes) { return MoveBriefingEvent(bytes, 0, 1); },
        };
        for (const auto& edit : edits) {
            // A fresh copy for each edit, so that one wrong write cannot hide or cause a
            // difference in the next.
            std::vector<std::uint8_t> bytes = before;
            EXPECT_EQ(edit(bytes).refusal, R::NoEnd);
            EXPECT_EQ(fixture::Differences(before, bytes), "");
        }
    }
    // Removing text 1 removes the narration that shows it; the words after it move up, none lost.
    std::vector<std::uint8_t> bytes = BriefingBytes(unknown);
    // Entries can be removed without an end event. The narration's three words go and the rest
    // close up, and the two 7s after type 40 stay, because the variables of an unknown type cannot
    // be renumbered.
    EXPECT_EQ(RemoveBriefingEntry(bytes, Kind::Text, 1), R::None);
    Briefing expected = unknown;
    expected.events = Events({{10, 40, 7, 7}, {END_TIME, END}}, false);
    expected.strings = {"Operation", "Red stays", "Gold follows"};
    EXPECT_EQ(fixture::Differences(BriefingBytes(expected), bytes), "");
}

TEST(BriefingScript, TheCountOfEventWordsIsMadeTrueByAnEdit) {
    Briefing convoy = Convoy();
    std::vector<std::uint8_t> bytes = BriefingBytes(convoy);
    // The stored count is made to disagree with the 23 words really in use. The edit has to count
    // the events again: 23 plus the two new words gives 25, whereas adding to the stored 2 would
    // give 4.
    bytes[6] = 2; // written wrong by another program
    bytes[8] = 1;
    ASSERT_TRUE(InsertBriefingEvent(bytes, {5, CLEAR_NARRATION, {}}).done());
    EXPECT_EQ(bytes[6], 25);
    EXPECT_EQ(bytes[8], 0);
    EXPECT_EQ(BriefingEventWordsUsed(bytes), 25u);
}

TEST(BriefingScript, SetsTheDurationAndTeamsKeepingWhatItDoesNotChange) {
    Briefing convoy = Convoy();
    // Setting a flag that is already nonzero must keep its value, so the 2 is expected to survive.
    // Flag 9 was clear and becomes 1.
    convoy.teams[3] = 2; // set, the way some other program writes it
    std::vector<std::uint8_t> bytes = BriefingBytes(convoy);
    SetBriefingDuration(bytes, 300);
    SetBriefingTeamFlag(bytes, 3, true);
    SetBriefingTeamFlag(bytes, 0, false);
    SetBriefingTeamFlag(bytes, 9, true);
    convoy.runningTime = 300;
    convoy.teams[0] = 0;
    convoy.teams[9] = 1;
    EXPECT_EQ(fixture::Differences(BriefingBytes(convoy), bytes), "");
    EXPECT_EQ(BriefingDuration(bytes), 300);
}

TEST(BriefingScript, SetsTagsAndTextsWithinTheGamesBuffers) {
    // The longest accepted tag has 39 characters and the longest text 319, one more is refused for
    // each, and indices run from 0 to 31. An empty string is accepted and clears the entry. The
    // quotation marks written as \x93 and \x94 are single bytes above 0x7F and have to pass
    // through unchanged.
    const struct {
        Kind kind;
        int index;
        std::string characters;
        R refusal;
    } cases[] = {
        {Kind::Tag, 0, std::string(39, 'T'), R::None},
        {Kind::Tag, 0, std::string(40, 'T'), R::EntryTooLong},
        {Kind::Tag, 31, "Last", R::None},
        {Kind::Tag, 32, "Past", R::NoSuchEntry},
        {Kind::Text, 1, "", R::None},
        {Kind::Text, 2, std::string(319, 'x'), R::None},
        {Kind::Text, 2, std::string(320, 'x'), R::EntryTooLong},
        {Kind::Text, -1, "None", R::NoSuchEntry},
        {Kind::Text, 31, "\x93Quoted\x94", R::None},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.characters);
        Briefing convoy = Convoy();
        std::vector<std::uint8_t> bytes = BriefingBytes(convoy);
        EXPECT_EQ(SetBriefingEntry(bytes, c.kind, c.index, c.characters), c.refusal);
        if (c.refusal == R::None) {
            auto& entries = c.kind == Kind::Tag ? convoy.tags : convoy.strings;
            // Convoy lists only two tags and four texts, so the list is widened to 32 before index
            // 31 can be written; the added entries are empty.
            entries.resize(32);
            entries[static_cast<std::size_t>(c.index)] = c.characters;
            EXPECT_EQ(BriefingEntry(bytes, c.kind, c.index), c.characters);
        }
        // Runs for refusals too: convoy is then unchanged, so the comparison shows that nothing
        // was written.
        EXPECT_EQ(fixture::Differences(BriefingBytes(convoy), bytes), "");
    }
}

TEST(BriefingScript, RemovedAndMovedEntriesTakeTheEventsNamingThemAlong) {
    // Stays the same in each expected list, although its 3 is also a valid text index.
    const Words marker = {60, MARK_FLIGHT_GROUP_1, 3};
    // The names count entries from 1 and the calls from 0, so "text 2" is index 1. Removing it
    // drops the narration that names it and lowers narrations 2 and 3 to 1 and 2, while the
    // title's 0 is below the gap and stays. Moving an entry swaps two neighbours, and events
    // naming either one swap their indices, so they go on showing the same words.
    const struct {
        const char* name;
        std::function<R(std::vector<std::uint8_t>&)> edit;
        R refusal;
        Words events;
        std::vector<std::string> tags;
        std::vector<std::string> strings;
    } cases[] = {
        {"text 2 goes with its narration, 3 and 4 move up",
         [](auto& bytes) { return RemoveBriefingEntry(bytes, Kind::Text, 1); },
         R::None,
         Events({{0, TITLE, 0},
                 marker,
                 {60, TEXT_TAG_1, 1, 748, 0xFF01, 2},
                 {90, NARRATION, 1},
                 {180, NARRATION, 2}}),
         {"Red", "Convoy"},
         {"Operation", "Red stays", "Gold follows"}},
        {"tag 2 goes with its text tag event",
         [](auto& bytes) { return RemoveBriefingEntry(bytes, Kind::Tag, 1); },
         R::None,
         Events(
             {{0, TITLE, 0}, {0, NARRATION, 1}, marker, {90, NARRATION, 2}, {180, NARRATION, 3}}),
         {"Red"},
         {"Operation", "The convoy", "Red stays", "Gold follows"}},
        {"tag 1, which no event names: the text tag of tag 2 follows",
         [](auto& bytes) { return RemoveBriefingEntry(bytes, Kind::Tag, 0); },
         R::None,
         Events({{0, TITLE, 0},
                 {0, NARRATION, 1},
                 marker,
                 {60, TEXT_TAG_1, 0, 748, 0xFF01, 2},
                 {90, NARRATION, 2},
                 {180, NARRATION, 3}}),
         {"Convoy"},
         {"Operation", "The convoy", "Red stays", "Gold follows"}},
        {"text 1 down: the title and the first narration swap texts",
         [](auto& bytes) { return MoveBriefingEntry(bytes, Kind::Text, 0, 1); },
         R::None,
         Events({{0, TITLE, 1},
                 {0, NARRATION, 0},
                 marker,
                 {60, TEXT_TAG_1, 1, 748, 0xFF01, 2},
                 {90, NARRATION, 2},
                 {180, NARRATION, 3}}),
         {"Red", "Convoy"},
         {"The convoy", "Operation", "Red stays", "Gold follows"}},
        {"tag 2 up",
         [](auto& bytes) { return MoveBriefingEntry(bytes, Kind::Tag, 1, -1); },
         R::None,
         Events({{0, TITLE, 0},
                 {0, NARRATION, 1},
                 marker,
                 {60, TEXT_TAG_1, 0, 748, 0xFF01, 2},
                 {90, NARRATION, 2},
                 {180, NARRATION, 3}}),
         {"Convoy", "Red"},
         {"Operation", "The convoy", "Red stays", "Gold follows"}},
        {"the first up",
         [](auto& bytes) { return MoveBriefingEntry(bytes, Kind::Tag, 0, -1); },
         R::NoPlaceToMove,
         {},
         {},
         {}},
        {"the last down",
         [](auto& bytes) { return MoveBriefingEntry(bytes, Kind::Text, 31, 1); },
         R::NoPlaceToMove,
         {},
         {},
         {}},
        {"past the entries",
         [](auto& bytes) { return RemoveBriefingEntry(bytes, Kind::Text, 32); },
         R::NoSuchEntry,
         {},
         {},
         {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::uint8_t> bytes = BriefingBytes(Convoy());
        EXPECT_EQ(c.edit(bytes), c.refusal);
        // For a refusal the expected briefing stays Convoy itself, which is why those rows can
        // leave their lists empty.
        Briefing expected = Convoy();
        if (c.refusal == R::None) {
            expected.events = c.events;
            expected.tags = c.tags;
            expected.strings = c.strings;
        }
        EXPECT_EQ(fixture::Differences(BriefingBytes(expected), bytes), "");
    }
}

// An entry the game could not hold, as a file may have it, moves whole.
TEST(BriefingScript, MovesAnEntryLongerThanTheGameHolds) {
    Briefing briefing = Convoy();
    // SetBriefingEntry refuses a text of 320 characters or more, so this one of 400 can only come
    // from the bytes themselves. A move has to carry it over without cutting it or applying that
    // limit.
    briefing.strings = {std::string(400, 'L'), "Short"};
    std::vector<std::uint8_t> bytes = BriefingBytes(briefing);
    ASSERT_EQ(MoveBriefingEntry(bytes, Kind::Text, 0, 1), R::None);
    EXPECT_EQ(BriefingEntry(bytes, Kind::Text, 0), "Short");
    EXPECT_EQ(BriefingEntry(bytes, Kind::Text, 1), std::string(400, 'L'));
}

} // namespace
} // namespace sortiecraft
