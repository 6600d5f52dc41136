/*
 * Picks the name shown for an IFF, the mission's own before the IffList row, and builds the whole
 * list from the same per-row lookup so that the two agree.
 */
#include "lists/iff_names.hpp"

#include "lists/choice_lists.hpp"
#include "model/mission_header.hpp"
#include "model/text_field.hpp"

#include <cstddef>

namespace sortiecraft {

namespace {

// The first IFF the mission can name.
constexpr int FIRST_NAMED_IFF = 2;

} // namespace

std::string IffName(const MissionDocument& document, int iff) {
    const int named = iff - FIRST_NAMED_IFF;
    if (named >= 0 && named < static_cast<int>(IFF_NAME_COUNT)) {
        std::string name = ReadText(document.sections.header.iffNames[static_cast<std::size_t>(named)]);
        if (!name.empty() && name.front() == '1') {
            name.erase(0, 1);
        }
        // A stored name of just "1" is empty by now and falls through to the list's name.
        if (!name.empty()) {
            return name;
        }
    }
    // Read unchecked, so iff must be a row of IffList.
    return std::string(IffList.rows[static_cast<std::size_t>(iff)]);
}

std::vector<std::string> IffNameRows(const MissionDocument& document) {
    std::vector<std::string> rows;
    for (int iff = 0; iff < static_cast<int>(IffList.size()); ++iff) {
        rows.push_back(IffName(document, iff));
    }
    return rows;
}

} // namespace sortiecraft
