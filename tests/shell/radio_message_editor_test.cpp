/*
 * Drives the Radio Message Editor through simulated user input and checks what it shows against
 * the bytes kept in the document. A test adds messages, opens one by its slot, types, picks rows
 * or opens a list, and then stores with Done or by dropping down the Depend Type list. Between
 * load and store the edits live in the controls alone, so the tests read the controls before Done
 * and the message after it. Much of the checking concerns values the controls cannot represent,
 * which have to survive a store unless the user changes them.
 */
#include "editors/radio_message_editor.hpp"
#include "model/text_field.hpp"
#include "shell_fixture.hpp"

#include <cstdint>
#include <cstring>

namespace sortiecraft::shell {
namespace {

using namespace resources;
using Strings = std::vector<std::string>;

// googletest builds a fresh fixture for each test, so slots start again from 0. Passes of a loop
// inside one test share a single document, and bytes left by one pass are what the next one loads
// unless the test resets them.
class RadioEditorTest : public ShellTest {
  protected:
    platform::ComboBox& selector(int id) { return messageEditor().comboBox(id); }
    std::string editText(int id) { return messageEditor().edit(id).text(); }
    // Done stores the controls and hides the editor, which is why the loops below open the message
    // again on each pass.
    void done() { messageEditor().userClick(IDC_MESSAGE_DONE); }
};

TEST_F(RadioEditorTest, ANewMessageOpensWithItsDefaults) {
    addRadioMessages(1);
    editRadioMessage(0);
    EXPECT_TRUE(messageEditor().isVisible());
    EXPECT_EQ(document().editedMessageIndex, 0);
    EXPECT_EQ(editText(IDC_MESSAGE_SHORT_DESCRIPTION), "New Radio 1");
    EXPECT_EQ(editText(IDC_MESSAGE_TEXT), "");
    EXPECT_EQ(editText(IDC_MESSAGE_DELAY), "0");
    EXPECT_EQ(selector(IDC_MESSAGE_TRIGGER).selection(), 0);
    EXPECT_EQ(selector(IDC_MESSAGE_DEPEND_TYPE).selection(), 0);
    // The target list depends on the depend type: type 0 offers the lone row "None", so row 0 can
    // be selected. Type 1 in a mission without flight groups has no rows and shows -1 instead.
    EXPECT_EQ(Rows(selector(IDC_MESSAGE_TARGET)), Strings{"None"});
    EXPECT_EQ(selector(IDC_MESSAGE_TARGET).selection(), 0);
}

// Loading another message drops what was typed for the first one instead of storing it. Done then
// writes to message 1, the one now loaded, so message 0 must still have its old name.
TEST_F(RadioEditorTest, EditWhileShownLoadsTheOtherMessageOverTheControls) {
    addRadioMessages(2);
    editRadioMessage(0);
    messageEditor().userReplaceText(IDC_MESSAGE_SHORT_DESCRIPTION, "Typed");
    editRadioMessage(1);
    EXPECT_EQ(editText(IDC_MESSAGE_SHORT_DESCRIPTION), "New Radio 2");
    done();
    EXPECT_EQ(ReadText(message(0).shortDescription), "New Radio 1");
}

// The delay box takes two typed characters and is read leniently; the byte keeps the low 8 bits
// and shows again as a signed number.
TEST_F(RadioEditorTest, DelayIsReadLenientlyAndShownSigned) {
    addRadioMessages(1);
    // "-1" becomes 255, the low 8 bits of -1, and reads back as -1. "123" loses its third
    // character at the box and is stored as 12. "x5" has no number at its start and gives 0, while
    // the blank before 7 is skipped.
    const struct {
        const char* typed;
        std::uint8_t stored;
        const char* shownAgain;
    } cases[] = {
        {"99", 99, "99"}, {"-1", 255, "-1"}, {"", 0, "0"},
        {"x5", 0, "0"},   {" 7", 7, "7"},    {"123", 12, "12"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        editRadioMessage(0);
        messageEditor().userReplaceText(IDC_MESSAGE_DELAY, c.typed);
        done();
        EXPECT_EQ(message(0).delay, c.stored);
        // Opened afresh so that the box is filled from the stored byte; the text typed before
        // would prove nothing about loading.
        editRadioMessage(0);
        EXPECT_EQ(editText(IDC_MESSAGE_DELAY), c.shownAgain);
        done();
    }
}

// Byte 128 is -128 as a signed number, four characters where typing allows two. The limit must
// therefore bind typing only: a load cut to "-1" would turn 128 into 255 at Done.
TEST_F(RadioEditorTest, ALoadedDelayIsShownWholeAndKept) {
    addRadioMessages(1);
    message(0).delay = 128;
    editRadioMessage(0);
    EXPECT_EQ(editText(IDC_MESSAGE_DELAY), "-128");
    done();
    EXPECT_EQ(message(0).delay, 128);
}

// The edits take no more than their fields keep, so nothing typed is cut at the store.
TEST_F(RadioEditorTest, TextsStopAtWhatTheirFieldsKeepAndTheListShowsTheStoredName) {
    addRadioMessages(1);
    editRadioMessage(0);
    messageEditor().userReplaceText(IDC_MESSAGE_SHORT_DESCRIPTION, "Fourteen chars+more");
    messageEditor().userReplaceText(IDC_MESSAGE_TEXT, std::string(70, 't'));
    EXPECT_EQ(editText(IDC_MESSAGE_SHORT_DESCRIPTION), "Fourteen char");
    EXPECT_EQ(editText(IDC_MESSAGE_TEXT), std::string(62, 't'));
    done();
    EXPECT_EQ(ReadText(message(0).shortDescription), "Fourteen char");
    EXPECT_EQ(ReadText(message(0).text), std::string(62, 't'));
    EXPECT_EQ(radioMessageRows(), Strings{"Fourteen char"});
    EXPECT_FALSE(messageEditor().isVisible());
}

// Texts the edits cannot hold as they are (no terminator, bytes after it) and a delay shown as a
// negative number come back byte for byte when the user changed something else or nothing.
TEST_F(RadioEditorTest, UntouchedTextsAndDelayKeepTheirBytes) {
    addRadioMessages(1);
    std::memset(message(0).text, 't', sizeof message(0).text);
    // The literal supplies 13 characters and its terminator, 14 bytes in all; the field may not be
    // larger than that, or the copy would read past the literal.
    std::memcpy(message(0).shortDescription, "Name\0kept9012", sizeof message(0).shortDescription);
    message(0).delay = 200;
    const RadioMessage before = message(0);
    for (const bool pickTrigger : {false, true}) {
        SCOPED_TRACE(pickTrigger ? "trigger picked" : "nothing changed");
        editRadioMessage(0);
        // All 64 characters show, two more than the 62 that can be typed, so a load is not held to
        // the typing limit.
        EXPECT_EQ(editText(IDC_MESSAGE_TEXT), std::string(64, 't'));
        if (pickTrigger) {
            messageEditor().userPickRow(IDC_MESSAGE_TRIGGER, 2);
        }
        done();
        // The expectation starts from the untouched record in both passes, so the comparison also
        // catches a change to a field that this test never names.
        RadioMessage expected = before;
        expected.trigger = pickTrigger ? 2 : before.trigger;
        EXPECT_EQ(std::memcmp(&message(0), &expected, sizeof expected), 0);
    }
}

// Picking a Depend Type rebuilds the target list for it and selects its first row; the message
// gets both only when it is stored.
TEST_F(RadioEditorTest, DependTypeRebuildsTheTargetList) {
    addRadioMessages(1);
    const struct {
        const char* name;
        int dependType;
        int flightGroups; // in the mission when the Depend Type is picked
        std::size_t rows;
        const char* first;
        const char* last;
        std::uint8_t storedTarget;
    } cases[] = {
        {"no flight groups", 1, 0, 0, nullptr, nullptr, 255},
        {"flight groups", 1, 2, 2, "New Flightgroup 1", "New Flightgroup 2", 0},
        {"ship types", 2, 2, 88, "Any X-Wing", "Any Obstacle", 0},
        {"IFFs", 5, 2, 8, "Any Rebel", "Any Neutral 5", 0},
        {"teams", 21, 2, 8, "Team 1", "Team 8", 0},
        {"unknown", 3, 2, 100, "Unknown (0)", "Unknown (99)", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Adds just the difference, so the counts in the table may never fall from one case to the
        // next: the case with 0 flight groups has to come first, the next adds 2 and the others
        // add none.
        addFlightGroups(c.flightGroups - document().flightGroupCount);
        editRadioMessage(0);
        messageEditor().userPickRow(IDC_MESSAGE_DEPEND_TYPE, c.dependType);
        const Strings rows = Rows(selector(IDC_MESSAGE_TARGET));
        // Ends the test on a wrong count, since front() and back() below need a list that is not
        // empty.
        ASSERT_EQ(rows.size(), c.rows);
        if (c.rows > 0) {
            EXPECT_EQ(rows.front(), c.first);
            EXPECT_EQ(rows.back(), c.last);
            EXPECT_EQ(selector(IDC_MESSAGE_TARGET).selection(), 0);
        } else {
            EXPECT_EQ(selector(IDC_MESSAGE_TARGET).selection(), -1);
        }
        EXPECT_NE(message(0).dependType, c.dependType) << "not stored before Done";
        done();
        EXPECT_EQ(message(0).dependType, c.dependType);
        EXPECT_EQ(message(0).target, c.storedTarget);
        // Puts the type back so that the check before Done means something in the next pass: the
        // first two cases both use type 1, and the second would otherwise find it already stored.
        message(0).dependType = 0;
    }
}

// Every store is a step of its own, which the list shows at once.
TEST_F(RadioEditorTest, OpeningTheDependTypeListStoresAndTheListShowsIt) {
    addRadioMessages(1);
    editRadioMessage(0);
    messageEditor().userReplaceText(IDC_MESSAGE_SHORT_DESCRIPTION, "Changed");
    messageEditor().userPickRow(IDC_MESSAGE_TRIGGER, 7);
    // Opening the list is enough to store; no row is picked, and unlike Done it leaves the editor
    // on screen.
    messageEditor().userOpenDropDown(IDC_MESSAGE_DEPEND_TYPE);
    EXPECT_EQ(ReadText(message(0).shortDescription), "Changed");
    EXPECT_EQ(message(0).trigger, 7);
    EXPECT_EQ(radioMessageRows(), Strings{"Changed"});
    EXPECT_EQ(mainWindow().menuItemText(ID_UNDO), "&Undo Edit Radio Message");
    EXPECT_TRUE(messageEditor().isVisible());
}

// Every store numbers all messages by position, including the store of the drop-down.
TEST_F(RadioEditorTest, EveryStoreRenumbersAllMessages) {
    addRadioMessages(4);
    deleteRadioMessage(0);
    // Writes 77 into each slot number, so a correct sequence afterwards can only come from the
    // store. It runs again before Done because the drop-down's store has already put the numbers
    // right.
    const auto scramble = [&] {
        for (int slot = 0; slot < document().radioMessageCount; ++slot) {
            message(slot).messageIndex.set(77);
        }
    };
    const auto numbers = [&] {
        std::vector<int> result;
        for (int slot = 0; slot < document().radioMessageCount; ++slot) {
            result.push_back(message(slot).messageIndex.get());
        }
        return result;
    };
    editRadioMessage(1);
    scramble();
    messageEditor().userOpenDropDown(IDC_MESSAGE_DEPEND_TYPE);
    EXPECT_EQ(numbers(), (std::vector<int>{0, 1, 2}));
    scramble();
    done();
    EXPECT_EQ(numbers(), (std::vector<int>{0, 1, 2}));
}

// A stored value that has no row shows as no selection. Left alone, it stays as it was; once the
// user changes that selector, what it shows is stored, 255 for no row.
TEST_F(RadioEditorTest, ASelectorWithoutARowKeepsItsByteUntilTheUserTouchesIt) {
    addRadioMessages(1);
    enum Touch { NONE, PICK_TRIGGER_ROW_3, ARROW_ON_TRIGGER, DEPEND_TYPE_TO_FLIGHT_GROUP };
    // No flight groups are added here, so depend type 1 has an empty target list. Loaded that way,
    // target 0 shows no row yet stays 0. In the last case the user picks type 1 over target 150:
    // the rebuilt list has no selection, and 255 replaces 150 although the target selector itself
    // was never touched.
    const struct {
        const char* name;
        std::uint8_t trigger, dependType, target;
        Touch touch;
        std::uint8_t storedTrigger, storedDependType, storedTarget;
    } cases[] = {
        {"negative trigger", 200, 0, 0, NONE, 200, 0, 0},
        {"trigger past the list", 40, 0, 0, NONE, 40, 0, 0},
        {"depend type past the list", 0, 30, 5, NONE, 0, 30, 5},
        {"target past the list", 0, 0, 150, NONE, 0, 0, 150},
        {"flight group target, none listed", 0, 1, 0, NONE, 0, 1, 0},
        {"trigger picked", 200, 0, 0, PICK_TRIGGER_ROW_3, 3, 0, 0},
        {"trigger moved by arrow", 200, 0, 0, ARROW_ON_TRIGGER, 0, 0, 0},
        {"target rebuilt empty", 0, 0, 150, DEPEND_TYPE_TO_FLIGHT_GROUP, 0, 1, 255},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each pass sets all three bytes while the editor is closed, so nothing carries over from
        // the pass before and the load sees exactly the case's values.
        message(0).trigger = c.trigger;
        message(0).dependType = c.dependType;
        message(0).target = c.target;
        editRadioMessage(0);
        switch (c.touch) {
        case PICK_TRIGGER_ROW_3:
            messageEditor().userPickRow(IDC_MESSAGE_TRIGGER, 3);
            break;
        case ARROW_ON_TRIGGER:
            // Trigger 200 shows no selection, so one step of the arrow lands on row 0 and Done
            // stores 0.
            messageEditor().userPressArrow(IDC_MESSAGE_TRIGGER, 1);
            break;
        case DEPEND_TYPE_TO_FLIGHT_GROUP:
            messageEditor().userPickRow(IDC_MESSAGE_DEPEND_TYPE, 1);
            break;
        case NONE:
            break;
        }
        done();
        EXPECT_EQ(message(0).trigger, c.storedTrigger);
        EXPECT_EQ(message(0).dependType, c.storedDependType);
        EXPECT_EQ(message(0).target, c.storedTarget);
    }
}

} // namespace
} // namespace sortiecraft::shell
