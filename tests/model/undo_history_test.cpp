/*
 * Drives an undo history through edits, undo, redo and saving, and checks the document after the
 * moves. The tests change the document directly and then call record, which turns whatever differs
 * from the last known state into one labelled step. Undo and redo write into that same document,
 * so the checks read it back, either as the bytes of a mission file or through its record counts.
 */
#include "model/briefing_script.hpp"
#include "model/mission_file.hpp"
#include "model/text_field.hpp"
#include "model/undo_history.hpp"

#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace sortiecraft {
namespace {

class UndoHistoryTest : public testing::Test {
  protected:
    UndoHistoryTest() : document_(std::make_unique<MissionDocument>()), history_(*document_) {}

    std::vector<std::uint8_t> file() const { return BuildMissionBytes(*document_); }
    void rename(int slot, const char* name) {
        FlightGroup& group = document_->flightGroups[static_cast<std::size_t>(slot)];
        FillTextField(group.designation, sizeof group.designation, name);
    }

    // Must stay declared before history_: members are initialised in declaration order, and
    // history_ is built from *document_.
    std::unique_ptr<MissionDocument> document_;
    UndoHistory history_;
};

// Each step takes back exactly what it changed, in any order of undo and redo.
TEST_F(UndoHistoryTest, UndoAndRedoGiveBackEveryStateByteForByte) {
    // states[n] holds the file after n steps, so the four steps below give five entries, with the
    // untouched document at 0.
    std::vector<std::vector<std::uint8_t>> states{file()};
    ASSERT_TRUE(AddFlightGroup(*document_).ok);
    ASSERT_TRUE(history_.record(*document_, "Add Flight Group"));
    states.push_back(file());
    rename(0, "Red");
    document_->sections.briefings[3][12] = 9;
    ASSERT_TRUE(history_.record(*document_, "Edit Flight Group"));
    states.push_back(file());
    ASSERT_TRUE(AddRadioMessage(*document_).ok);
    DeleteFlightGroup(*document_, 0);
    // One step may cover several edits: this one takes in both the added message and the deleted
    // flight group.
    ASSERT_TRUE(history_.record(*document_, "Delete Flight Group"));
    states.push_back(file());
    // A briefing grows and shrinks with its labels and texts.
    ASSERT_EQ(SetBriefingEntry(document_->sections.briefings[2], BriefingEntryKind::Text, 0,
                               "Proceed to the nav buoy"),
              BriefingRefusal::None);
    ASSERT_TRUE(history_.record(*document_, "Change Text"));
    states.push_back(file());

    EXPECT_FALSE(history_.record(*document_, "Nothing")) << "no change, no step";
    EXPECT_EQ(history_.undoLabel(), "Change Text");
    // Runs from 4 down to 1, so state - 1 ends at 0 and the unsigned index never wraps.
    for (std::size_t state = states.size() - 1; state > 0; --state) {
        history_.undo(*document_);
        EXPECT_EQ(file(), states[state - 1]) << "undone to state " << state - 1;
    }
    EXPECT_FALSE(history_.canUndo());
    EXPECT_EQ(history_.redoLabel(), "Add Flight Group");
    for (std::size_t state = 1; state < states.size(); ++state) {
        history_.redo(*document_);
        EXPECT_EQ(file(), states[state]) << "redone to state " << state;
    }
    EXPECT_FALSE(history_.canRedo());
    EXPECT_EQ(history_.redoLabel(), "");
}

TEST_F(UndoHistoryTest, ANewStepAfterUndoDropsTheUndoneOnes) {
    ASSERT_TRUE(AddFlightGroup(*document_).ok);
    history_.record(*document_, "Add Flight Group");
    history_.undo(*document_);
    ASSERT_TRUE(AddRadioMessage(*document_).ok);
    history_.record(*document_, "Add Radio Message");
    EXPECT_FALSE(history_.canRedo());
    history_.undo(*document_);
    EXPECT_EQ(document_->flightGroupCount, 0);
    EXPECT_EQ(document_->radioMessageCount, 0);
}

// The document is modified while it differs from the last opened or saved state by steps.
TEST_F(UndoHistoryTest, ModifiedFollowsTheStepsToTheCleanPoint) {
    EXPECT_FALSE(history_.isModified());
    ASSERT_TRUE(AddFlightGroup(*document_).ok);
    history_.record(*document_, "Add Flight Group");
    EXPECT_TRUE(history_.isModified());
    history_.undo(*document_);
    EXPECT_FALSE(history_.isModified()) << "undone back to the opened state";
    history_.redo(*document_);
    // Moves the clean point from zero steps to one step, so the undo that led to a clean document
    // above now leads to a modified one.
    history_.markClean();
    EXPECT_FALSE(history_.isModified());
    history_.undo(*document_);
    EXPECT_TRUE(history_.isModified());
    // A new step after undoing past the saved state leaves that state out of reach.
    ASSERT_TRUE(AddRadioMessage(*document_).ok);
    history_.record(*document_, "Add Radio Message");
    // Back at zero steps, but the clean point was the state with one flight group, which the new
    // step dropped from the redo side.
    history_.undo(*document_);
    EXPECT_TRUE(history_.isModified());

    history_.reset(*document_);
    EXPECT_FALSE(history_.isModified());
    EXPECT_FALSE(history_.canUndo());
}

} // namespace
} // namespace sortiecraft
