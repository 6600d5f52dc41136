#include "model/undo_history.hpp"

#include <algorithm>
#include <cstring>
#include <functional>
#include <span>
#include <type_traits>
#include <utility>

namespace sortiecraft {

namespace {

// Changes this close together make one run: a run's own bookkeeping costs more than the bytes
// between them.
constexpr std::size_t JOIN_GAP = 32;
constexpr std::size_t BLOCK = 64;

// Every byte of the document that a change can touch but the briefings', in a fixed order: the
// counts, the records, the description and the sections the editor keeps. The file's name and
// the edit indices are not the mission's content. A briefing grows and shrinks with its labels
// and texts, so each is kept whole apart.
template <typename Document, typename Visit> void ForEachRegion(Document& document, Visit visit) {
    using Byte = std::conditional_t<std::is_const_v<Document>, const std::uint8_t, std::uint8_t>;
    const auto bytes = [&visit](auto& object) {
        visit(std::span(reinterpret_cast<Byte*>(&object), sizeof object));
    };
    // An empty field has no bytes to visit, and its data() may be null.
    const auto vector = [&visit](auto& v) {
        if (!v.empty()) {
            visit(std::span(reinterpret_cast<Byte*>(v.data()), v.size()));
        }
    };
    bytes(document.flightGroupCount);
    bytes(document.flightGroups);
    bytes(document.flightGroupGoalStrings);
    bytes(document.radioMessageCount);
    bytes(document.radioMessages);
    vector(document.description);
    auto& sections = document.sections;
    bytes(sections.header);
    bytes(sections.globalBlocks);
    bytes(sections.teamBlocks);
    bytes(sections.globalGoalStrings);
    vector(sections.debriefings);
    vector(sections.trailing);
}

// Measured first and copied into one allocation: growing the copy region by region makes g++ 12
// at -O3 warn of writes past the end.
std::vector<std::uint8_t> Flatten(const MissionDocument& document) {
    std::size_t size = 0;
    ForEachRegion(document,
                  [&size](std::span<const std::uint8_t> region) { size += region.size(); });
    std::vector<std::uint8_t> flat(size);
    std::size_t at = 0;
    ForEachRegion(document, [&flat, &at](std::span<const std::uint8_t> region) {
        std::memcpy(flat.data() + at, region.data(), region.size());
        at += region.size();
    });
    return flat;
}

} // namespace

UndoHistory::UndoHistory(const MissionDocument& document) {
    reset(document);
}

void UndoHistory::reset(const MissionDocument& document) {
    copy_ = Flatten(document);
    briefings_ = document.sections.briefings;
    steps_.clear();
    done_ = 0;
    clean_ = 0;
    cleanReachable_ = true;
}

bool UndoHistory::record(const MissionDocument& document, std::string label) {
    Step step{std::move(label), {}, {}};
    std::size_t at = 0;
    bool sameShape = true;
    ForEachRegion(document, [&](std::span<const std::uint8_t> region) {
        if (!sameShape || at + region.size() > copy_.size()) {
            sameShape = false;
            return;
        }
        const std::uint8_t* old = copy_.data() + at;
        for (std::size_t i = 0; i < region.size();) {
            // Most of the document is as it was: whole blocks are skipped at memcmp's speed.
            if (const std::size_t block = std::min(BLOCK, region.size() - i);
                std::memcmp(region.data() + i, old + i, block) == 0) {
                i += block;
                continue;
            }
            if (region[i] == old[i]) {
                ++i;
                continue;
            }
            std::size_t end = i + 1;
            for (std::size_t quiet = 0; end < region.size() && quiet < JOIN_GAP; ++end) {
                quiet = region[end] == old[end] ? quiet + 1 : 0;
            }
            while (end > i && region[end - 1] == old[end - 1]) {
                --end;
            }
            step.runs.push_back(
                {at + i, std::vector<std::uint8_t>(old + i, old + end),
                 std::vector<std::uint8_t>(region.begin() + static_cast<std::ptrdiff_t>(i),
                                           region.begin() + static_cast<std::ptrdiff_t>(end))});
            i = end;
        }
        at += region.size();
    });
    if (!sameShape || at != copy_.size()) {
        // A field changed its width, which only a load does: the history starts again there.
        reset(document);
        cleanReachable_ = false;
        return false;
    }
    for (std::size_t briefing = 0; briefing < briefings_.size(); ++briefing) {
        const std::vector<std::uint8_t>& now = document.sections.briefings[briefing];
        if (now != briefings_[briefing]) {
            step.briefings.push_back({briefing, briefings_[briefing], now});
            briefings_[briefing] = now;
        }
    }
    if (step.runs.empty() && step.briefings.empty()) {
        return false;
    }
    for (const Run& run : step.runs) {
        std::copy(run.after.begin(), run.after.end(),
                  copy_.begin() + static_cast<std::ptrdiff_t>(run.offset));
    }
    if (clean_ > done_) {
        cleanReachable_ = false;
    }
    steps_.resize(done_);
    steps_.push_back(std::move(step));
    ++done_;
    return true;
}

const std::string& UndoHistory::undoLabel() const {
    static const std::string none;
    return canUndo() ? steps_[done_ - 1].label : none;
}

const std::string& UndoHistory::redoLabel() const {
    static const std::string none;
    return canRedo() ? steps_[done_].label : none;
}

void UndoHistory::undo(MissionDocument& document) {
    if (canUndo()) {
        --done_;
        apply(document, steps_[done_], false);
    }
}

void UndoHistory::redo(MissionDocument& document) {
    if (canRedo()) {
        apply(document, steps_[done_], true);
        ++done_;
    }
}

void UndoHistory::apply(MissionDocument& document, const Step& step, bool forward) {
    for (const Run& run : step.runs) {
        const std::vector<std::uint8_t>& bytes = forward ? run.after : run.before;
        std::copy(bytes.begin(), bytes.end(),
                  copy_.begin() + static_cast<std::ptrdiff_t>(run.offset));
    }
    std::size_t at = 0;
    ForEachRegion(document, [&](std::span<std::uint8_t> region) {
        std::memcpy(region.data(), copy_.data() + at, region.size());
        at += region.size();
    });
    for (const BriefingChange& change : step.briefings) {
        briefings_[change.briefing] = forward ? change.after : change.before;
        document.sections.briefings[change.briefing] = briefings_[change.briefing];
    }
}

void UndoHistory::markClean() {
    clean_ = done_;
    cleanReachable_ = true;
}

bool UndoHistory::isModified() const {
    return !cleanReachable_ || clean_ != done_;
}

std::size_t UndoHistory::bytesHeld() const {
    std::size_t bytes = copy_.capacity() + steps_.capacity() * sizeof(Step);
    for (const std::vector<std::uint8_t>& briefing : briefings_) {
        bytes += briefing.capacity();
    }
    for (const Step& step : steps_) {
        bytes += step.label.capacity() + step.runs.capacity() * sizeof(Run) +
                 step.briefings.capacity() * sizeof(BriefingChange);
        for (const Run& run : step.runs) {
            bytes += run.before.capacity() + run.after.capacity();
        }
        for (const BriefingChange& change : step.briefings) {
            bytes += change.before.capacity() + change.after.capacity();
        }
    }
    return bytes;
}

} // namespace sortiecraft
