/*
 * Goes through the mission's briefings in order and adds a finding for each problem it meets,
 * leaving the mission itself unchanged. Each briefing passes three checks: whether a team gets to
 * see it, whether its events are in order and name entries that exist, and whether its tags and
 * texts fit the game's limits. The checks share nothing but the findings they add to, and only the
 * first needs the whole document, because later briefings decide who sees an earlier one.
 * Briefings, events and entries are counted from 0 in the code and from 1 in the findings.
 */
#include "check/briefing_rules.hpp"

#include "model/briefing_script.hpp"
#include "model/mission_sections.hpp"

#include <algorithm>
#include <span>
#include <string>
#include <vector>

namespace sortiecraft::check {

namespace {

using Bytes = std::span<const std::uint8_t>;

// A team is shown the last briefing that flags it, so a briefing is seen only by the teams no
// later briefing flags.
bool SeenByATeam(const MissionDocument& document, std::size_t briefing) {
    const auto& briefings = document.sections.briefings;
    for (int team = 0; team < static_cast<int>(BRIEFING_TEAM_COUNT); ++team) {
        bool later = false;
        // If briefings 0 and 1 both flag team 0, the search from briefing 0 finds briefing 1, so
        // team 0 does not count as a viewer of briefing 0. For the last briefing the loop has
        // nothing to search, so its own flag is enough.
        for (std::size_t after = briefing + 1; after < BRIEFING_COUNT && !later; ++after) {
            later = BriefingTeamFlag(briefings[after], team);
        }
        if (BriefingTeamFlag(briefings[briefing], team) && !later) {
            return true;
        }
    }
    return false;
}

// Tags are left out, so a briefing with tags but no events and no texts still counts as empty in
// CheckSeen.
bool HasTexts(Bytes bytes) {
    for (int text = 0; text < BriefingEntryCount(BriefingEntryKind::Text); ++text) {
        if (!BriefingEntry(bytes, BriefingEntryKind::Text, text).empty()) {
            return true;
        }
    }
    return false;
}

// "briefing 2", or with one of its events, "briefing 2, event 4".
struct BriefingWhere {
    int briefing;
    // Event 0 is a real event, so -1 stands for the briefing as a whole.
    int event = -1; // from 0

    void operator()(Text& text) const {
        text << "briefing " << briefing + 1;
        if (event >= 0) {
            text << ", event " << event + 1;
        }
    }
};

// A briefing without events and texts is passed over even when no team sees it, since nothing is
// lost by that.
void CheckSeen(const MissionDocument& document, int briefing, Bytes bytes, Findings& findings) {
    if (SeenByATeam(document, static_cast<std::size_t>(briefing)) ||
        (BriefingEvents(bytes).empty() && !HasTexts(bytes))) {
        return;
    }
    // No team has this briefing as its last one here, so a single flag is enough to tell that a
    // later briefing replaces it; without one it was never assigned. The flag only picks the
    // wording.
    bool flagged = false;
    for (int team = 0; team < static_cast<int>(BRIEFING_TEAM_COUNT); ++team) {
        flagged = flagged || BriefingTeamFlag(bytes, team);
    }
    findings.add(Severity::Warning, BriefingWhere{briefing},
                 flagged ? "Each team it is shown to is shown a later briefing instead, so no one "
                           "sees it."
                         : "It is shown to no team, so no one sees it.",
                 BriefingSpot(briefing));
}

void CheckEvents(int briefing, Bytes bytes, Findings& findings) {
    const std::vector<BriefingEventEntry> events = BriefingEvents(bytes);
    for (std::size_t k = 0; k < events.size(); ++k) {
        const BriefingEventEntry& event = events[k];
        const BriefingWhere where{briefing, static_cast<int>(k)};
        // Each event is compared with the one just before it, not with the latest time so far.
        // Times 10, 5, 7 give one finding, on the 5, because 7 follows 5 in order.
        if (k != 0 && event.time < events[k - 1].time) {
            findings.add(
                Severity::Warning, where,
                [&](Text& text) {
                    text << "It comes at " << BriefingTimeText(event.time) << ", after an event at "
                         << BriefingTimeText(events[k - 1].time)
                         << "; the game needs the events in time order.";
                },
                BriefingSpot(briefing));
        }
        // Event types that name no tag or text give no kind and skip this check.
        if (const std::optional<BriefingEntryKind> kind = BriefingEntryNamedBy(event.type)) {
            const int named = event.variables[0];
            const int count = BriefingEntryCount(*kind);
            const bool past = named < 0 || named >= count;
            // The range test comes first so that an entry outside the briefing is never looked up.
            // With a count of 8, the values -1 and 8 are past the end, while 7 is looked up and
            // reported only if empty.
            if (past || BriefingEntry(bytes, *kind, named).empty()) {
                findings.add(
                    Severity::Warning, where,
                    [&](Text& text) {
                        text << "It names " << BriefingEntryName(*kind) << " " << named + 1;
                        if (past) {
                            text << "; a briefing has " << count << ".";
                        } else {
                            text << ", which is empty.";
                        }
                    },
                    BriefingSpot(briefing));
            }
        }
        // Either value at 0 or below is enough, so a zoom of 0 by 5 is reported.
        if (event.type == BRIEFING_ZOOM_TYPE &&
            (event.variables[0] <= 0 || event.variables[1] <= 0)) {
            findings.add(
                Severity::Warning, where,
                [&](Text& text) {
                    text << "It zooms to " << event.variables[0] << " by " << event.variables[1]
                         << "; the game needs both above 0.";
                },
                BriefingSpot(briefing));
        }
    }
    // The missing end belongs to the event list as a whole, so it is reported once, after the loop
    // and without an event number.
    if (!BriefingHasEnd(bytes)) {
        findings.add(Severity::Warning, BriefingWhere{briefing},
                     "Its events do not close with the end event, so the game reads on past them.",
                     BriefingSpot(briefing));
    }
}

// The larger of the two counts, so that one list size holds the entries of either kind.
constexpr std::size_t MOST_ENTRIES = std::max(BRIEFING_TAG_COUNT, BRIEFING_TEXT_COUNT);

// A briefing written with long tags or texts has many, so one finding for each kind names them.
struct EntryLimit {
    BriefingEntryKind kind;
    Severity severity;
    const char* several; // the kind named with several numbers
    // Closes the sentence after the lengths. Its figures are plain text, separate from the limit
    // BriefingEntryLongest gives, so the two have to be kept in step.
    const char* consequence;
};

// A kind added here also needs its entry count covered by MOST_ENTRIES.
constexpr EntryLimit ENTRY_LIMITS[] = {
    {BriefingEntryKind::Tag, Severity::Error, "text tags",
     "the game crashes drawing a tag of 40 or more."},
    {BriefingEntryKind::Text, Severity::Warning, "texts",
     "the game's buffer for a text holds 319."},
};

void CheckEntryLengths(int briefing, Bytes bytes, Findings& findings) {
    for (const EntryLimit& limit : ENTRY_LIMITS) {
        // Both lists are filled in the same step, so the lengths stand in the same order as the
        // entries they belong to.
        Numbers<MOST_ENTRIES> entries;
        Numbers<MOST_ENTRIES> lengths;
        for (int entry = 0; entry < BriefingEntryCount(limit.kind); ++entry) {
            const std::size_t length = BriefingEntry(bytes, limit.kind, entry).size();
            if (length > BriefingEntryLongest(limit.kind)) {
                entries.add(entry + 1);
                lengths.add(static_cast<int>(length));
            }
        }
        if (entries.empty()) {
            continue;
        }
        findings.add(
            limit.severity,
            [&](Text& text) {
                // The noun here and the verb in the message both follow entries.several(), which
                // keeps them in agreement.
                text << "briefing " << briefing + 1 << ", "
                     << (entries.several() ? limit.several : BriefingEntryName(limit.kind)) << " "
                     << entries;
            },
            [&](Text& text) {
                text << (entries.several() ? "They are " : "It is ") << lengths
                     << " characters long; " << limit.consequence;
            },
            BriefingSpot(briefing));
    }
}

} // namespace

void CheckBriefings(const MissionDocument& document, Findings& findings) {
    for (std::size_t briefing = 0; briefing < BRIEFING_COUNT; ++briefing) {
        // A view of the document's own bytes, not a copy, so it holds only as long as the document
        // does.
        const Bytes bytes = document.sections.briefings[briefing];
        const int number = static_cast<int>(briefing);
        CheckSeen(document, number, bytes, findings);
        CheckEvents(number, bytes, findings);
        CheckEntryLengths(number, bytes, findings);
    }
}

} // namespace sortiecraft::check
