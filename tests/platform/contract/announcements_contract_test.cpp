#include "contract/contract_templates.hpp"
#include "contract/platform_contract.hpp"

namespace sortiecraft::contract {
namespace {

using platform::AnnouncedRole;
using platform::Announcement;

TEST_P(PlatformContract, ATopLevelWindowIsADialogAndAPageAPaneEachNamedByItsCaption) {
    form().show();
    const auto page = driver().desktop().createWindow(PageTemplate(), &form(), IDC_TABS);
    EXPECT_EQ(driver().announcedWindow(form()),
              (Announcement{AnnouncedRole::Dialog, "Contract Form"}));
    EXPECT_EQ(driver().announcedWindow(*page), (Announcement{AnnouncedRole::Pane, "Engine"}));
}

TEST_P(PlatformContract, AControlIsAnnouncedByItsOwnNameElseItsLabelElseItsText) {
    // Selectors show a row, so that a name taken from the row would not pass for the right one.
    for (const int id : {IDC_SELECTOR, IDC_EDITABLE_SELECTOR, IDC_ESCORT_SELECTOR}) {
        form().comboBox(id).insertRow(0, "Red");
        form().comboBox(id).setSelection(0);
    }
    form().show();
    const struct {
        int id;
        Announcement heard;
    } cases[] = {
        {IDC_LIMITED_EDIT, {AnnouncedRole::EditableText, "Name:"}},
        {IDC_NOTES_EDIT, {AnnouncedRole::EditableText, "Notes:"}},
        {IDC_SELECTOR, {AnnouncedRole::ComboBox, "Craft:"}},
        {IDC_EDITABLE_SELECTOR, {AnnouncedRole::ComboBox, "Cargo:"}},
        {IDC_ESCORT_SELECTOR, {AnnouncedRole::ComboBox, "Escort target"}},
        {IDC_SORTED_LIST, {AnnouncedRole::List, "Roster"}},
        {IDC_TABS, {AnnouncedRole::Pane, "Sections"}},
        // The two buttons of a pair are radio buttons, although checking one from the program
        // leaves the other as it was.
        {IDC_FIRST_PAIR_A, {AnnouncedRole::RadioButton, "Hyperspace"}},
        {IDC_FIRST_PAIR_B, {AnnouncedRole::RadioButton, "Hangar"}},
        {IDC_SECOND_PAIR_B, {AnnouncedRole::RadioButton, "Escorted"}},
        {IDC_CHECK_BOX, {AnnouncedRole::CheckBox, "Repeat"}},
        {IDC_DEFAULT_BUTTON, {AnnouncedRole::PushButton, "Done"}},
        {IDC_STATUS_TEXT, {AnnouncedRole::StaticText, STATUS_TEMPLATE_TEXT}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        EXPECT_EQ(driver().announcedControl(form(), c.id), c.heard);
    }
}

} // namespace
} // namespace sortiecraft::contract
