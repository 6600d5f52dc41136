#pragma once

#include "model/field_table.hpp"
#include "shell_fixture.hpp"
#include "support/byte_differences.hpp"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace sortiecraft::shell {

enum EditorTab {
    GENERAL_TAB,
    CONDITIONS_TAB,
    ARRIVAL_TAB,
    WAYPOINTS_TAB,
    GOALS_TAB,
    ORDERS_TAB,
    SELECTIONS_TAB,
    CRAFT_TAB,
    OPTIONS_TAB,
    EDITOR_TAB_COUNT
};

using Bytes = std::vector<std::uint8_t>;

// What a user does to one control of a page.
enum class Act {
    Type,           // replaces the text of an edit, within its limit
    Pick,           // picks a row from the opened list of a selector
    Arrow,          // moves a closed selector by row steps
    Click,          // a check box or radio button
    TypeInSelector, // types into the edit field of an editable selector
};

struct Step {
    Act act;
    int tab;
    int control;
    std::string_view text = {};
    int row = 0;
};

// The Flight Group Editor on the second of three new flight groups, so that a store into the
// wrong record shows in a neighbour.
class EditorPagesTest : public ShellTest {
  protected:
    static constexpr int EDITED = 1;

    void SetUp() override { addFlightGroups(3); }

    headless::HeadlessWindow& page(int tab) {
        return desktop.window(tab < CRAFT_TAB ? resources::GENERAL_PAGE + tab
                                              : resources::CRAFT_PAGE + tab - CRAFT_TAB);
    }
    FlightGroup& flightGroup(int slot) {
        return document().flightGroups[static_cast<std::size_t>(slot)];
    }
    Bytes bytes(int slot) {
        const auto record = RecordBytes(flightGroup(slot));
        return {record.begin(), record.end()};
    }
    void setBytes(int slot, std::size_t offset, const Bytes& values) {
        std::copy(values.begin(), values.end(),
                  RecordBytes(flightGroup(slot)).begin() + static_cast<std::ptrdiff_t>(offset));
    }
    void open() { editFlightGroup(EDITED); }
    void done() { flightGroupEditor().userClick(resources::IDC_EDITOR_DONE); }

    void perform(const Step& step);
    // The control's state as the user sees it: the text of an edit or a selector, a button's
    // check. A selector's text also shows whether its list holds the right names.
    std::string shown(const Step& step);
};

// The bytes a text is stored as: its characters and a terminator.
Bytes TextBytes(std::string_view text);
// An int16 as stored: little-endian.
Bytes Int16Bytes(int value);

// Bytes written over a record at an offset.
struct Patch {
    std::size_t offset;
    Bytes bytes;
};
Bytes Patched(Bytes record, const std::vector<Patch>& patches);

using fixture::Differences;

} // namespace sortiecraft::shell
