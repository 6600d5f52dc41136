#include "editors/flight_group_editor.hpp"
#include "model/text_field.hpp"
#include "shell_fixture.hpp"

namespace sortiecraft::shell {
namespace {

using namespace resources;
using Strings = std::vector<std::string>;

TEST_F(ShellTest, EditAndDoubleClickOpenTheEditorOnTheSelectedFlightGroup) {
    addFlightGroups(3);
    editFlightGroup(2);
    EXPECT_TRUE(flightGroupEditor().isVisible());
    EXPECT_EQ(app.flightGroupEditor().openRecord(), 2);
    EXPECT_EQ(document().editedFlightGroupIndex, 2);

    flightGroupsPage().userDoubleClickRow(IDC_FLIGHT_GROUP_LIST, 1);
    EXPECT_EQ(app.flightGroupEditor().openRecord(), 1);
    EXPECT_EQ(document().editedFlightGroupIndex, 1);
}

// Done and the close box both hide the editor and rebuild the list, so a new name shows at once;
// the tab strip keeps its tab for the next opening.
TEST_F(ShellTest, DoneAndCloseHideTheEditorAndRefreshTheList) {
    addFlightGroups(2);
    for (const bool byClose : {false, true}) {
        SCOPED_TRACE(byClose ? "close" : "Done");
        editFlightGroup(1);
        flightGroupEditor().userSwitchTab(IDC_EDITOR_TABS, 5);
        const char* name = byClose ? "Closed" : "Done";
        StoreText(document().flightGroups[1].designation, name);
        if (byClose) {
            flightGroupEditor().userClose();
        } else {
            flightGroupEditor().userClick(IDC_EDITOR_DONE);
        }
        EXPECT_FALSE(flightGroupEditor().isVisible());
        EXPECT_EQ(app.flightGroupEditor().openRecord(), std::nullopt);
        EXPECT_EQ(flightGroupRows(), (Strings{"New Flightgroup 1", name}));
    }
    editFlightGroup(0);
    EXPECT_EQ(flightGroupEditor().tabControl(IDC_EDITOR_TABS).currentTab(), 5);
}

} // namespace
} // namespace sortiecraft::shell
