/*
 * Runs the info and dump commands in-process on missions saved from a document or assembled from
 * fixtures, and compares what they print. One test follows three radio messages from document to
 * file to listing; the other checks that both commands name the same game for an expansion
 * mission.
 */
#include "cli_fixture.hpp"
#include "model/mission_file.hpp"
#include "model/text_field.hpp"
#include "support/realistic_mission.hpp"

#include <memory>
#include <nlohmann/json.hpp>

namespace sortiecraft {
namespace {

// A radio message is listed by what it says in the game, with the editor's note on it when it
// has one.
TEST_F(CliTest, InfoListsEachMessagesTextAndNote) {
    auto document = std::make_unique<MissionDocument>();
    for (int added = 0; added < 3; ++added) {
        ASSERT_TRUE(AddRadioMessage(*document).ok);
    }
    StoreText(document->radioMessages[0].text, "Red Leader: Convoy in sight.");
    StoreText(document->radioMessages[1].text, "Tyrant launching fighters!");
    // Adding a message gives it the note "New Radio N", so the second one's note has to be cleared
    // to get a line without the "(note: ...)" part.
    StoreText(document->radioMessages[1].shortDescription, "");
    ASSERT_TRUE(SaveMission(*document, PathOf("messages.tie")).ok);

    const CliRun info = Run({"info", PathOf("messages.tie")});
    EXPECT_EQ(info.code, 0);
    EXPECT_NE(info.out.find("Radio messages: 3\n"
                            "  1. Red Leader: Convoy in sight. (note: New Radio 1)\n"
                            "  2. Tyrant launching fighters!\n"
                            "  3. (no text) (note: New Radio 3)\n"),
              std::string::npos)
        << info.out;
}

TEST_F(CliTest, InfoAndDumpSayWhichGameAMissionIsFor) {
    WriteFile("xvt.tie", fixture::RealisticMissionBytes());
    WriteFile("expansion.tie", fixture::Assemble(fixture::ExpansionMission()).bytes);

    // A backward search from position 0 can match only at the start, so the game has to be the
    // first line printed.
    EXPECT_EQ(Run({"info", PathOf("xvt.tie")}).out.rfind("Game: XvT\n", 0), 0u);
    EXPECT_EQ(Run({"info", PathOf("expansion.tie")}).out.rfind("Game: Balance of Power\n", 0), 0u);

    const auto dump = nlohmann::json::parse(Run({"dump", PathOf("expansion.tie")}).out);
    EXPECT_EQ(dump["game"], "Balance of Power");
    EXPECT_EQ(dump["successfulDebriefing"], fixture::EXPANSION_SUCCESS);
    EXPECT_EQ(dump["failedDebriefing"], fixture::EXPANSION_FAILURE);
    EXPECT_EQ(dump["description"], fixture::REALISTIC_DESCRIPTION);
}

} // namespace
} // namespace sortiecraft
