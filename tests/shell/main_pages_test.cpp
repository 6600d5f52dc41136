/*
 * Works the three pages of the main window through their buttons and tabs, and compares what they
 * show with what the document holds. Records are added and deleted by the pages' own controls,
 * while some tests write into the document directly and then look for the new values in the lists.
 * Messages shown to the user are collected by the desktop and compared with their text, title and
 * kind. The description tests keep apart what the edits hold and what Update has stored.
 */
#include "model/mission_file.hpp"
#include "model/text_field.hpp"
#include "shell_fixture.hpp"
#include "support/realistic_mission.hpp"

#include <string>

namespace sortiecraft::shell {
namespace {

using namespace resources;
using Strings = std::vector<std::string>;
using ShownMessage = headless::HeadlessDesktop::ShownMessage;

TEST_F(ShellTest, AddAndDeleteKeepTheListsAndCountsInStep) {
    addFlightGroups(3);
    EXPECT_EQ(flightGroupRows(),
              (Strings{"New Flightgroup 1", "New Flightgroup 2", "New Flightgroup 3"}));
    EXPECT_EQ(flightGroupCountText(), "Flight Groups: 3");
    // Rows count from 0, so this deletes the second group; the others keep the names they were
    // given.
    deleteFlightGroup(1);
    EXPECT_EQ(flightGroupRows(), (Strings{"New Flightgroup 1", "New Flightgroup 3"}));
    EXPECT_EQ(flightGroupCountText(), "Flight Groups: 2");

    addRadioMessages(3);
    deleteRadioMessage(0);
    EXPECT_EQ(radioMessageRows(), (Strings{"New Radio 2", "New Radio 3"}));
    EXPECT_EQ(radioMessageCountText(), "Radio Messages: 2");
    // Two messages are left after the delete and the new one makes three, so it is called "New
    // Radio 3" although a message of that name is already there.
    addRadioMessages(1);
    EXPECT_EQ(radioMessageRows(), (Strings{"New Radio 2", "New Radio 3", "New Radio 3"}))
        << "a new message is numbered by the new count";
}

TEST_F(ShellTest, DeleteWithoutASelectedRowDoesNothing) {
    addFlightGroups(2);
    addRadioMessages(2);
    flightGroupsPage().userClick(IDC_DELETE_FLIGHT_GROUP);
    radioMessagesPage().userClick(IDC_DELETE_RADIO_MESSAGE);
    // Edit for a message stays silent without a selection, unlike Edit for a flight group, which
    // shows an error.
    radioMessagesPage().userClick(IDC_EDIT_RADIO_MESSAGE);
    EXPECT_EQ(document().flightGroupCount, 2);
    EXPECT_EQ(document().radioMessageCount, 2);
    EXPECT_FALSE(messageEditor().isVisible());
    EXPECT_TRUE(desktop.shownMessages().empty());
}

TEST_F(ShellTest, RecordsWithEmptyNamesAreListedByAPlaceholder) {
    addFlightGroups(2);
    addRadioMessages(2);
    // The names are emptied in the document, past the pages. The rows are read only after one more
    // Add on each page, and must then show the placeholders without losing their places.
    StoreText(document().flightGroups[1].designation, "");
    StoreText(message(0).shortDescription, "");
    addFlightGroups(1);
    addRadioMessages(1);
    EXPECT_EQ(flightGroupRows(),
              (Strings{"New Flightgroup 1", "(Blank FG Name)", "New Flightgroup 3"}));
    EXPECT_EQ(radioMessageRows(), (Strings{"(Blank Radio Desc)", "New Radio 2", "New Radio 3"}));
}

// Showing a list page rebuilds it from the document; the Description page keeps what was typed.
TEST_F(ShellTest, SwitchingTabsShowsOnePageAndRefreshesTheLists) {
    addFlightGroups(1);
    addRadioMessages(1);
    // Changed behind the lists' backs: "Red" and "Hello" can reach the rows only by a page reading
    // the document again.
    StoreText(document().flightGroups[0].designation, "Red");
    StoreText(message(0).shortDescription, "Hello");
    descriptionPage().userReplaceText(IDC_DESCRIPTION_TEXT, "typed");

    const struct {
        int tab;
        int shownPage;
    } steps[] = {{1, RADIO_MESSAGES_PAGE}, {2, DESCRIPTION_PAGE}, {0, FLIGHT_GROUPS_PAGE}};
    // The round ends on tab 0, so both list pages are shown once after the records were changed.
    // All three pages are checked at each step, which catches an old page left visible beside the
    // new one.
    for (const auto& step : steps) {
        SCOPED_TRACE(step.tab);
        mainDialog().userSwitchTab(IDC_MAIN_TABS, step.tab);
        for (const int page : {FLIGHT_GROUPS_PAGE, RADIO_MESSAGES_PAGE, DESCRIPTION_PAGE}) {
            EXPECT_EQ(desktop.window(page).isVisible(), page == step.shownPage) << page;
        }
    }
    EXPECT_EQ(radioMessageRows(), Strings{"Hello"});
    EXPECT_EQ(flightGroupRows(), Strings{"Red"});
    EXPECT_EQ(descriptionPage().edit(IDC_DESCRIPTION_TEXT).text(), "typed");
}

TEST_F(ShellTest, EditWithoutASelectedFlightGroupExplainsWhatToDo) {
    addFlightGroups(1);
    flightGroupsPage().userClick(IDC_EDIT_FLIGHT_GROUP);
    EXPECT_EQ(desktop.shownMessages(),
              (std::vector<ShownMessage>{
                  {"You must select a Flight Group before you can edit anything. Try adding a "
                   "Flight Group then selecting it in the list box then hitting edit.",
                   "Sortiecraft - Error", platform::MessageKind::Error}}));
    EXPECT_FALSE(flightGroupEditor().isVisible());
}

TEST_F(ShellTest, AddOnAFullMissionIsRefusedWithAMessage) {
    // One more than fits: the last Add on each page must leave the list at its limit and show
    // exactly one message.
    addFlightGroups(MAX_FLIGHT_GROUPS + 1);
    addRadioMessages(MAX_RADIO_MESSAGES + 1);
    EXPECT_EQ(flightGroupRows().size(), static_cast<std::size_t>(MAX_FLIGHT_GROUPS));
    EXPECT_EQ(radioMessageRows().size(), static_cast<std::size_t>(MAX_RADIO_MESSAGES));
    EXPECT_EQ(
        desktop.shownMessages(),
        (std::vector<ShownMessage>{
            {FLIGHT_GROUPS_FULL_MESSAGE, "Sortiecraft - Error", platform::MessageKind::Error},
            {RADIO_MESSAGES_FULL_MESSAGE, "Sortiecraft - Error", platform::MessageKind::Error}}));
}

// The same in an expansion mission, whose description field is wider: the page edits its third
// text, and the debriefings before it stay as they were.
TEST_F(ShellTest, UpdateStoresAtMost999CharactersAndConfirms) {
    for (const bool expansion : {false, true}) {
        SCOPED_TRACE(expansion ? "expansion" : "XvT");
        const fixture::Bytes file =
            fixture::Assemble(expansion ? fixture::ExpansionMission() : fixture::RealisticMission())
                .bytes;
        ASSERT_EQ(LoadMissionBytes(document(), file).status, LoadStatus::Loaded);
        // Copied after loading, so that the comparison below is with this file's own debriefings.
        const std::vector<std::uint8_t> debriefings = document().sections.debriefings;
        const std::string typed(1200, 'd');
        descriptionPage().userReplaceText(IDC_DESCRIPTION_TEXT, typed);
        descriptionPage().userClick(IDC_UPDATE_DESCRIPTION);
        // Of the 1200 characters typed the first 999 are stored and the last 201 are dropped, in
        // both kinds of mission.
        EXPECT_EQ(DescriptionText(document()), typed.substr(0, 999));
        // Messages pile up over both rounds and both updates, so only the latest is looked at.
        EXPECT_EQ(desktop.shownMessages().back(),
                  (ShownMessage{"Mission Descriptions have been saved.", "Sortiecraft",
                                platform::MessageKind::Information}));

        // A shorter text after a long one shows whether the rest of the field is cleared:
        // otherwise "short" would be followed by what is left of the d's.
        descriptionPage().userReplaceText(IDC_DESCRIPTION_TEXT, "short");
        descriptionPage().userClick(IDC_UPDATE_DESCRIPTION);
        EXPECT_EQ(DescriptionText(document()), "short") << "no part of the longer text stays";
        EXPECT_EQ(document().sections.debriefings, debriefings);
        // The field keeps its full size whatever the length of the text in it.
        EXPECT_EQ(document().description.size(), expansion ? 4096u : 1024u);
    }
}

TEST_F(ShellTest, ClearEmptiesBothEditsButNotTheDocument) {
    descriptionPage().userReplaceText(IDC_DESCRIPTION_TEXT, "stored");
    descriptionPage().userClick(IDC_UPDATE_DESCRIPTION);
    // Typed after Update and never stored, so Clear is tried on a stored text and on one that is
    // only held.
    descriptionPage().userType(IDC_SHORT_DESCRIPTION, "short");
    descriptionPage().userClick(IDC_CLEAR_DESCRIPTION);
    EXPECT_EQ(descriptionPage().edit(IDC_DESCRIPTION_TEXT).text(), "");
    EXPECT_EQ(descriptionPage().edit(IDC_SHORT_DESCRIPTION).text(), "");
    EXPECT_EQ(DescriptionText(document()), "stored");
}

} // namespace
} // namespace sortiecraft::shell
