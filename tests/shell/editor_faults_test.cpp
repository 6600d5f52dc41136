/*
 * Checks that the message and flight group editors stay tied to the record they opened while
 * records are deleted or the whole mission is replaced. Editors refer to records by position, so a
 * deletion before the open record shifts it down by one, and deleting the record itself closes the
 * editor. Several tests press Done afterwards, because a stale position would only show itself by
 * storing the typed text into the wrong message.
 */
#include "editors/flight_group_editor.hpp"
#include "editors/radio_message_editor.hpp"
#include "model/text_field.hpp"
#include "shell_fixture.hpp"
#include "support/temporary_folder.hpp"

// An editor never writes over a record other than the one it opened, whatever happens to the
// mission while it is shown.
namespace sortiecraft::shell {
namespace {

using namespace resources;

class EditorFaultTest : public ShellTest {
  protected:
    // Opens the message editor on a message and types a new short description, not yet stored.
    void typeIntoMessage(int row) {
        editRadioMessage(row);
        messageEditor().userReplaceText(IDC_MESSAGE_SHORT_DESCRIPTION, "Typed");
    }
    // The slot is the position after any deletions, not the number in the default name.
    std::string shortDescription(int slot) { return ReadText(message(slot).shortDescription); }
};

TEST_F(EditorFaultTest, DeletingTheEditedMessageClosesTheEditorWithoutStoring) {
    addRadioMessages(3);
    typeIntoMessage(1);
    deleteRadioMessage(1);
    EXPECT_FALSE(messageEditor().isVisible());
    EXPECT_EQ(app.radioMessageEditor().openRecord(), std::nullopt);

    // A late Done, as a toolkit might still deliver one, finds nothing to store into.
    messageEditor().userClick(IDC_MESSAGE_DONE);
    EXPECT_EQ(shortDescription(0), "New Radio 1");
    // The third message has moved into slot 1, exactly where a remembered position would have
    // written "Typed".
    EXPECT_EQ(shortDescription(1), "New Radio 3");
}

TEST_F(EditorFaultTest, TheMessageEditorFollowsItsMessageWhenAnEarlierOneIsDeleted) {
    addRadioMessages(4);
    // Row 2 is "New Radio 3". Deleting row 3 leaves it at 2, then deleting row 0 moves it to 1,
    // with "New Radio 2" in front of it.
    typeIntoMessage(2);
    deleteRadioMessage(3);
    EXPECT_EQ(app.radioMessageEditor().openRecord(), 2) << "a later deletion moves nothing";
    deleteRadioMessage(0);
    EXPECT_EQ(app.radioMessageEditor().openRecord(), 1);
    // The document holds its own copy of the edited position, which must move together with the
    // editor's.
    EXPECT_EQ(document().editedMessageIndex, 1);
    EXPECT_TRUE(messageEditor().isVisible());

    messageEditor().userClick(IDC_MESSAGE_DONE);
    EXPECT_EQ(shortDescription(0), "New Radio 2");
    EXPECT_EQ(shortDescription(1), "Typed");
    EXPECT_EQ(radioMessageRows(), (std::vector<std::string>{"New Radio 2", "Typed"}));
}

TEST_F(EditorFaultTest, NewAndOpenCloseBothEditorsWithoutStoring) {
    fixture::TemporaryFolder folder;
    const struct {
        const char* name;
        bool open;
    } cases[] = {{"New", false}, {"Open", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        addFlightGroups(2);
        addRadioMessages(2);
        editFlightGroup(1);
        typeIntoMessage(1);
        desktop.answerNextQuestion(1); // Discard the added records
        if (c.open) {
            // No such file is created, so this Open ends with an empty mission, just as New does.
            desktop.answerNextFileDialog(folder.File("new.tie"));
            chooseMenu(ID_OPEN_MISSION);
        } else {
            chooseMenu(ID_NEW_MISSION);
        }
        EXPECT_FALSE(messageEditor().isVisible());
        EXPECT_FALSE(flightGroupEditor().isVisible());
        EXPECT_EQ(app.radioMessageEditor().openRecord(), std::nullopt);
        EXPECT_EQ(app.flightGroupEditor().openRecord(), std::nullopt);

        // Fills slot 1 again, so that a late Done or close still holding the old position would
        // have a message to overwrite.
        addRadioMessages(2);
        messageEditor().userClick(IDC_MESSAGE_DONE);
        messageEditor().userClose();
        EXPECT_EQ(shortDescription(1), "New Radio 2");
        // Discards those two messages so the next case starts from an empty mission.
        desktop.answerNextQuestion(1);
        chooseMenu(ID_NEW_MISSION);
    }
}

TEST_F(EditorFaultTest, TheFlightGroupEditorClosesOrFollowsOnDeletion) {
    addFlightGroups(4);
    editFlightGroup(2);
    deleteFlightGroup(3);
    EXPECT_EQ(app.flightGroupEditor().openRecord(), 2);
    deleteFlightGroup(0);
    EXPECT_EQ(app.flightGroupEditor().openRecord(), 1);
    EXPECT_EQ(document().editedFlightGroupIndex, 1);
    EXPECT_TRUE(flightGroupEditor().isVisible());

    // One group remains after this, so the editor closes because its own group went, not because
    // the list is empty.
    deleteFlightGroup(1);
    EXPECT_EQ(app.flightGroupEditor().openRecord(), std::nullopt);
    EXPECT_FALSE(flightGroupEditor().isVisible());
}

} // namespace
} // namespace sortiecraft::shell
