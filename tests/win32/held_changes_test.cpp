// What the Win32 backend holds to the next turn of the event loop reaches the controls themselves
// then: the interface answers as the program left a control at once, the screen shows it so once
// the loop has run.
#include "contract/contract_templates.hpp"
#include "contract/row_helpers.hpp"
#include "platform/win32/win32_control.hpp"
#include "platform/win32/win32_desktop.hpp"
#include "win32_user.hpp"

#include <gtest/gtest.h>

#include <string_view>

namespace sortiecraft::win32_test {
namespace {

constexpr wchar_t HELD_CHANGES_SETTINGS_KEY[] = L"Software\\Sortiecraft\\ContractTests";
constexpr std::string_view HELD_ROWS[] = {"Red", "Gold", "Blue"};

int ShownSelection(HWND control, int id) {
    return static_cast<int>(
        SendMessageW(control, id == contract::IDC_SORTED_LIST ? LB_GETCURSEL : CB_GETCURSEL, 0, 0));
}

TEST(Win32HeldChanges, ReachTheControlsOnceTheEventLoopHasRun) {
    win32::Win32Desktop desktop(HELD_CHANGES_SETTINGS_KEY);
    const auto form = desktop.createWindow(contract::FormTemplate(), nullptr, resources::NO_ID);
    const auto page = desktop.createWindow(contract::PageTemplate(), form.get(), contract::IDC_TABS);
    form->show();
    for (const int id : contract::ROW_CONTROLS) {
        contract::Rows(*form, id).replaceRows(HELD_ROWS);
        contract::Rows(*form, id).setSelection(1);
    }
    LetTheWindowsDraw();

    // Hidden and shown again before the loop runs: the page stays on screen.
    page->hide();
    page->show();
    LetTheWindowsDraw();
    EXPECT_NE(IsWindowVisible(Of(*page).handle()), FALSE);

    // The rows put in again as they were, and no row selected afterwards; the page hidden.
    for (const int id : contract::ROW_CONTROLS) {
        contract::Rows(*form, id).replaceRows(HELD_ROWS);
    }
    page->hide();
    LetTheWindowsDraw();
    EXPECT_EQ(IsWindowVisible(Of(*page).handle()), FALSE);
    for (const int id : contract::ROW_CONTROLS) {
        SCOPED_TRACE(id);
        HWND control = ControlOf(*form, id);
        EXPECT_EQ(ShownSelection(control, id), -1);
        if (id != contract::IDC_SORTED_LIST) {
            EXPECT_EQ(win32::WideTextOf(control), L"");
        }
    }
}

} // namespace
} // namespace sortiecraft::win32_test
