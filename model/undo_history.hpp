#pragma once

#include "model/mission_document.hpp"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace sortiecraft {

// The steps of a document's changes, for undo and redo. It keeps one copy of the document's
// bytes as they were at the last step, and each step only the runs of bytes that step changed,
// before and after; a briefing, whose length changes with its labels and texts, whole. A step is
// taken by comparing the document with that copy, so any change, however it was made, becomes one
// step when it is recorded.
class UndoHistory {
  public:
    // Starts with no steps, the document as it is, clean.
    explicit UndoHistory(const MissionDocument& document);

    // Forgets every step and takes the document as it is now as clean, as after New and Open.
    void reset(const MissionDocument& document);

    // Makes what changed since the last step one step named label ("Delete Flight Group") and
    // drops the steps that were undone. Returns false, adding nothing, when nothing changed.
    bool record(const MissionDocument& document, std::string label);

    bool canUndo() const { return done_ > 0; }
    bool canRedo() const { return done_ < steps_.size(); }
    // The steps held, done and undone, and how many of them are done: step i is the (i + 1)th
    // recorded of those held.
    std::size_t stepCount() const { return steps_.size(); }
    std::size_t stepsDone() const { return done_; }
    // The name of the step Undo or Redo would take back or again; empty when there is none.
    const std::string& undoLabel() const;
    const std::string& redoLabel() const;
    // Takes the last step back, or does the last undone one again, in the document.
    void undo(MissionDocument& document);
    void redo(MissionDocument& document);

    // The document as it is now is what was saved. A save leaves the document as it was, so the
    // copy the steps are taken against stays as it is.
    void markClean();
    // Whether the document differs from what was last opened or saved, by the steps between.
    bool isModified() const;

    // The bytes the history holds: the copy and every step.
    std::size_t bytesHeld() const;

  private:
    struct Run {
        std::size_t offset;
        std::vector<std::uint8_t> before;
        std::vector<std::uint8_t> after;
    };
    struct BriefingChange {
        std::size_t briefing;
        std::vector<std::uint8_t> before;
        std::vector<std::uint8_t> after;
    };
    struct Step {
        std::string label;
        std::vector<Run> runs;
        std::vector<BriefingChange> briefings;
    };

    void apply(MissionDocument& document, const Step& step, bool forward);

    std::vector<std::uint8_t> copy_;
    std::array<std::vector<std::uint8_t>, BRIEFING_COUNT> briefings_;
    std::vector<Step> steps_;
    std::size_t done_ = 0;
    // The number of steps done when the document was last opened or saved; none when that state
    // was dropped by a new step after undoing past it.
    std::size_t clean_ = 0;
    bool cleanReachable_ = true;
};

} // namespace sortiecraft
