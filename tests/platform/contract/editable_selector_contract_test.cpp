#include "contract/platform_contract.hpp"
#include "contract/row_helpers.hpp"

#include <algorithm>
#include <iterator>

namespace sortiecraft::contract {
namespace {

using Heards = std::vector<Notification>;
using Texts = std::vector<std::string>;

// Rows of the editable selector in every case; "Gold" is also the start of "Gold bars", and
// "Spice" stands twice, as list texts do ("SS Hold", "Wait").
const Texts CARGO = {"Food", "Gold", "Gold bars", "Spice", "Spice"};

TEST_P(PlatformContract, TypingSelectsOnlyARowThatReadsExactlyAsTheTextAndAddsNone) {
    struct Case {
        int from;
        const char* typed;
        int selected;
        std::vector<int> announced; // the rows onSelectionChanged arrived with, in order
    };
    const Case cases[] = {
        {0, "Gold", 1, {1}},
        {1, "Gol", 1, {}},           // part of a row's text leaves the selection
        {2, "gold", 2, {}},          // letter case counts
        {0, "Gold bars", 2, {1, 2}}, // each keystroke that reads as a row selects it on the way
        {0, "Gold ", 1, {1}},        // typing on past a row does not take its selection away
        {-1, "Silk", -1, {}},
        {4, "Spice", 4, {}},  // the selected row already reads so: nothing changes
        {1, "Spice", 3, {3}}, // else the first row that reads so
        {2, "Gold bars", 2, {1, 2}},
    };
    platform::ComboBox& cargo = form().comboBox(IDC_EDITABLE_SELECTOR);
    for (const std::string& row : CARGO) {
        Fill(cargo, {row});
    }
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "from row " << c.from << ", typed \"" << c.typed << '"');
        cargo.setSelection(c.from);
        forget();
        driver().typeComboText(form(), IDC_EDITABLE_SELECTOR, c.typed);
        EXPECT_EQ(cargo.selection(), c.selected);
        EXPECT_EQ(cargo.editText(), c.typed);
        EXPECT_EQ(RowTexts(cargo), CARGO);
        Heards expected;
        for (const int row : c.announced) {
            expected.push_back({Heard::SelectionChanged, IDC_EDITABLE_SELECTOR, row});
        }
        Heards picks;
        std::ranges::copy_if(heard(), std::back_inserter(picks), [](const Notification& n) {
            return n.what == Heard::SelectionChanged;
        });
        EXPECT_EQ(picks, expected);
    }
}

// Each keystroke is heard as an edit of the field, after the row it selected, if any.
TEST_P(PlatformContract, TypingInTheEditFieldIsHeardAsAnEditAtEachKeystroke) {
    platform::ComboBox& cargo = form().comboBox(IDC_EDITABLE_SELECTOR);
    Fill(cargo, {"Food", "Gold"});
    cargo.setSelection(0);
    forget();
    driver().typeComboText(form(), IDC_EDITABLE_SELECTOR, "Gold");
    EXPECT_EQ(heard(), (Heards{{Heard::Edited, IDC_EDITABLE_SELECTOR, 1},
                               {Heard::Edited, IDC_EDITABLE_SELECTOR, 2},
                               {Heard::Edited, IDC_EDITABLE_SELECTOR, 3},
                               {Heard::SelectionChanged, IDC_EDITABLE_SELECTOR, 1},
                               {Heard::Edited, IDC_EDITABLE_SELECTOR, 4}}));
}

TEST_P(PlatformContract, SelectingFromTheProgramPutsTheRowTextIntoTheEditField) {
    platform::ComboBox& cargo = form().comboBox(IDC_EDITABLE_SELECTOR);
    Fill(cargo, {"Food", "Gold", "Spice"});
    cargo.setSelection(1);
    driver().typeComboText(form(), IDC_EDITABLE_SELECTOR, "Silk");
    ASSERT_EQ(cargo.editText(), "Silk");
    forget();

    // Also the row that stayed selected under the typed text.
    cargo.setSelection(1);
    EXPECT_EQ(cargo.editText(), "Gold");
    cargo.setSelection(2);
    EXPECT_EQ(cargo.editText(), "Spice");
    cargo.setSelection(-1);
    EXPECT_EQ(cargo.editText(), "");
    EXPECT_EQ(heard(), Heards{});
}

} // namespace
} // namespace sortiecraft::contract
