/*
 * Checks what exists, shows and is filled at start-up, and in which order. Constructing the
 * program builds the main window and its first page; the first drawWindows builds the editors and
 * other windows that start hidden. Tests on the ShellTest fixture begin after that drawing, so the
 * two that look at the state before it construct their own desktop and program.
 */
#include "editors/flight_group_editor.hpp"
#include "lists/choice_lists.hpp"
#include "shell_fixture.hpp"

#include <stdexcept>

namespace sortiecraft::shell {
namespace {

using namespace resources;
using Strings = std::vector<std::string>;

// The empty mission is checked through the rows and the count texts, both as the controls show
// them.
TEST_F(ShellTest, StartUpShowsTheMainWindowOnAnEmptyMission) {
    EXPECT_TRUE(mainWindow().isVisible());
    EXPECT_EQ(mainWindow().title(), "Sortiecraft");
    EXPECT_EQ(Rows(radioMessagesPage().listBox(IDC_RADIO_MESSAGE_LIST)), Strings{});
    EXPECT_EQ(flightGroupRows(), Strings{});
    EXPECT_EQ(flightGroupCountText(), "Flight Groups: 0");
    EXPECT_EQ(radioMessageCountText(), "Radio Messages: 0");

    const platform::TabControl& tabs = mainDialog().tabControl(IDC_MAIN_TABS);
    ASSERT_EQ(tabs.tabCount(), 3);
    EXPECT_EQ(tabs.tabText(0), "Flightgroups");
    EXPECT_EQ(tabs.tabText(1), "Radio Messages");
    EXPECT_EQ(tabs.tabText(2), "Description");
    EXPECT_EQ(flightGroupsPage().focusedControl(), IDC_ADD_FLIGHT_GROUP);
}

// Every window exists once the main window has been drawn; only the main dialog and the
// Flightgroups page show.
TEST_F(ShellTest, StartUpBuildsEveryWindowOnceWithOnlyTheFirstPageShown) {
    // Visibility is checked for each window by its template id, which the trace prints when a row
    // fails.
    const struct {
        int templateId;
        bool visible;
    } windows[] = {
        {MAIN_DIALOG, true},       {FLIGHT_GROUPS_PAGE, true},   {RADIO_MESSAGES_PAGE, false},
        {DESCRIPTION_PAGE, false}, {FLIGHT_GROUP_EDITOR, false}, {RADIO_MESSAGE_EDITOR, false},
        {ABOUT_BOX, false},        {TEAMS_WINDOW, false},        {GLOBAL_GOALS_WINDOW, false},
    };
    for (const auto& window : windows) {
        SCOPED_TRACE(window.templateId);
        EXPECT_EQ(desktop.window(window.templateId).isVisible(), window.visible);
    }
    EXPECT_TRUE(flightGroupsPage().isOnScreen());
}

// The main window shows without waiting for the windows that start hidden: they are built once it
// has been drawn.
TEST(StartUpOrder, TheHiddenWindowsAreBuiltOnceTheMainWindowHasBeenDrawn) {
    // The fixture cannot serve here, since its constructor already draws the windows.
    const int hidden[] = {FLIGHT_GROUP_EDITOR, RADIO_MESSAGE_EDITOR, ABOUT_BOX, TEAMS_WINDOW,
                          GLOBAL_GOALS_WINDOW};
    headless::HeadlessDesktop desktop;
    Application app(desktop);
    EXPECT_TRUE(desktop.mainWindow().isVisible());
    EXPECT_TRUE(desktop.window(FLIGHT_GROUPS_PAGE).isOnScreen());
    for (const int templateId : hidden) {
        // Asking the desktop for a template that has not been built throws std::logic_error, so
        // the throw is the proof that the window does not exist yet.
        EXPECT_THROW(desktop.window(templateId), std::logic_error) << templateId;
    }

    desktop.drawWindows();
    for (const int templateId : hidden) {
        // The same lookup now succeeds, and the window it finds is still hidden.
        EXPECT_FALSE(desktop.window(templateId).isVisible()) << templateId;
    }
}

// A person quick enough to ask for an editor before the main window is drawn gets it at once; the
// drawing afterwards builds nothing a second time (the desktop refuses to build a template twice).
TEST(StartUpOrder, AnEditorAskedForBeforeTheDrawingIsBuiltThenAndNotAgain) {
    headless::HeadlessDesktop desktop;
    Application app(desktop);
    // This page can be used before the drawing because it is built together with the main window.
    headless::HeadlessWindow& page = desktop.window(FLIGHT_GROUPS_PAGE);
    page.userClick(IDC_ADD_FLIGHT_GROUP);
    page.userSelectListRow(IDC_FLIGHT_GROUP_LIST, 0);
    page.userClick(IDC_EDIT_FLIGHT_GROUP);
    EXPECT_TRUE(desktop.window(FLIGHT_GROUP_EDITOR).isVisible());

    // Building the editor again would throw here. The next check makes sure that the drawing also
    // left the editor open on its record.
    EXPECT_NO_THROW(desktop.drawWindows());
    EXPECT_EQ(app.flightGroupEditor().openRecord(), 0);
    // A second fill would append the ship types again and show twice as many rows as the list has
    // entries.
    EXPECT_EQ(Rows(desktop.window(GENERAL_PAGE).comboBox(IDC_GENERAL_SHIP_TYPE)).size(),
              ShipTypeList.size())
        << "the fixed lists are filled once";
}

TEST_F(ShellTest, StartUpFillsTheEditorsFixedParts) {
    const platform::TabControl& tabs = flightGroupEditor().tabControl(IDC_EDITOR_TABS);
    Strings tabTexts;
    for (int tab = 0; tab < tabs.tabCount(); ++tab) {
        tabTexts.push_back(tabs.tabText(tab));
    }
    EXPECT_EQ(tabTexts, (Strings{"General", "Arrival Conditions", "Arrival/Departure", "Waypoints",
                                 "Goals", "Orders", "Selections", "Craft", "Options"}));

    const Strings triggers = Rows(messageEditor().comboBox(IDC_MESSAGE_TRIGGER));
    // The count is asserted before any row is indexed. Together with the first, a middle and the
    // last row it reveals a missing or shifted entry without repeating the list.
    ASSERT_EQ(triggers.size(), 38u);
    EXPECT_EQ(triggers.front(), "Always");
    EXPECT_EQ(triggers[21], "Shields Down");
    EXPECT_EQ(triggers.back(), "75% Hull Damage");
    const Strings dependTypes = Rows(messageEditor().comboBox(IDC_MESSAGE_DEPEND_TYPE));
    ASSERT_EQ(dependTypes.size(), 24u);
    EXPECT_EQ(dependTypes[21], "All Teams except");
}

TEST_F(ShellTest, GreyedMenuItemsDoNothing) {
    for (const int command :
         {ID_CUT, ID_COPY, ID_PASTE, ID_OPTIONS, ID_HELP_TOPICS, ID_HELP_CONTENTS}) {
        SCOPED_TRACE(command);
        // Being greyed is one guard and the command handler ignoring the id is another, so both
        // routes are tried for each command.
        EXPECT_FALSE(mainWindow().isMenuItemEnabled(command));
        chooseMenu(command);
        // Reaching the logic directly, as a stray command would, changes nothing either.
        app.onMenuCommand(command);
    }
    EXPECT_TRUE(desktop.fileDialogs().empty());
    EXPECT_TRUE(desktop.shownMessages().empty());
    EXPECT_EQ(desktop.soundsPlayed(), 0);
    // The quit code is optional and this tests whether it is present, so even a quit with code 0
    // would fail.
    EXPECT_FALSE(desktop.quitCode());
    EXPECT_FALSE(desktop.window(ABOUT_BOX).isVisible());
}

} // namespace
} // namespace sortiecraft::shell
