#include "model/mission_file.hpp"
#include "model/radio_message.hpp"
#include "model/team_record.hpp"
#include "model/text_field.hpp"
#include "shell_fixture.hpp"
#include "support/temporary_folder.hpp"

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

// The Radio Message Editor's team flags, which say who hears the message, and its two pairs of
// conditions with the AND/OR buttons that join them.
namespace sortiecraft::shell {
namespace {

using namespace resources;
using MessageBytes = std::vector<std::uint8_t>;

constexpr std::size_t PAIRS_AND_OR = 115;

class MessageConditionsTest : public ShellTest {
  protected:
    // A mission opened from a file with two flight groups and a message whose every byte is odd:
    // flags that are neither 0 nor 1, choices past their lists, a pairs byte of 1 (OR) and texts
    // without terminators.
    MessageConditionsTest() {
        MissionDocument odd;
        AddFlightGroup(odd);
        AddFlightGroup(odd);
        AddRadioMessage(odd);
        for (std::size_t at = 0; at < RADIO_MESSAGE_SIZE; ++at) {
            odd_.push_back(static_cast<std::uint8_t>(0x41 + at % 7));
        }
        odd_[0] = 0; // the slot word, which every store renumbers
        odd_[1] = 0;
        odd_[PAIRS_AND_OR] = 1;
        std::memcpy(&odd.radioMessages[0], odd_.data(), odd_.size());
        const std::string path = folder_.File("odd.tie");
        EXPECT_TRUE(SaveMission(odd, path).ok);
        mainWindow().userDropFile(path);
    }

    MessageBytes messageBytes() {
        const auto* bytes = reinterpret_cast<const std::uint8_t*>(&message(0));
        return {bytes, bytes + RADIO_MESSAGE_SIZE};
    }
    void done() { messageEditor().userClick(IDC_MESSAGE_DONE); }

    fixture::TemporaryFolder folder_;
    MessageBytes odd_;
};

// What each new control writes, and where; every other byte of the message stays as it was.
TEST_F(MessageConditionsTest, EachControlWritesItsOwnBytes) {
    struct Case {
        const char* what;
        std::function<void(headless::HeadlessWindow&)> change;
        std::size_t offset;
        MessageBytes written;
    };
    const auto pick = [](int control, int row) {
        return [control, row](headless::HeadlessWindow& w) { w.userPickRow(control, row); };
    };
    const auto click = [](int control) {
        return [control](headless::HeadlessWindow& w) { w.userClick(control); };
    };
    const ConditionIds* conditions = IDC_MESSAGE_CONDITIONS;
    const Case cases[] = {
        {"team 1 no longer hears it", click(IDC_MESSAGE_TEAMS[0]), 66, {0}},
        {"team 10 no longer hears it", click(IDC_MESSAGE_TEAMS[9]), 75, {0}},
        {"pair 1 A amount 66%", pick(conditions[0].amount, 11), 79, {16}},
        {"pair 1 B trigger", pick(conditions[1].trigger, 2), 80, {2}},
        {"pair 1 B a flight group", pick(conditions[1].dependType, 1), 81, {1, 0}},
        {"pair 1 B amount", pick(conditions[1].amount, 4), 83, {4}},
        {"pair 1 joined by OR", click(IDC_MESSAGE_PAIR1_OR), 86, {1}},
        {"pair 2 A trigger", pick(conditions[2].trigger, 5), 87, {5}},
        {"pair 2 A target of an unknown depend type", pick(conditions[2].target, 7), 89, {7}},
        {"pair 2 B depend type", pick(conditions[3].dependType, 0), 92, {0, 0}},
        {"pair 2 B amount", pick(conditions[3].amount, 0), 94, {0}},
        {"pair 2 joined by OR", click(IDC_MESSAGE_PAIR2_OR), 97, {1}},
        {"pairs joined by AND", click(IDC_MESSAGE_PAIRS_AND), PAIRS_AND_OR, {0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::memcpy(&message(0), odd_.data(), odd_.size());
        MessageBytes expected = odd_;
        std::copy(c.written.begin(), c.written.end(),
                  expected.begin() + static_cast<std::ptrdiff_t>(c.offset));
        editRadioMessage(0);
        c.change(messageEditor());
        done();
        EXPECT_EQ(messageBytes(), expected);
        EXPECT_FALSE(messageEditor().isVisible());
    }
}

// Opening and leaving the editor without a change, by Done or by the close box, leaves every
// byte of the mission as it was and makes no step.
TEST_F(MessageConditionsTest, LookingAtAMessageChangesNoByte) {
    const std::vector<std::uint8_t> before = BuildMissionBytes(document());
    editRadioMessage(0);
    done();
    editRadioMessage(0);
    messageEditor().userClose();
    EXPECT_EQ(BuildMissionBytes(document()), before);
    EXPECT_EQ(mainWindow().menuItemText(ID_UNDO), "&Undo");
}

// The odd bytes show as the game reads them: a flag is checked for any value but 0, a pair is
// joined by OR only for 1, and a choice past its list shows no row.
TEST_F(MessageConditionsTest, OddBytesShowAsTheGameReadsThem) {
    message(0).teams[2] = 0;
    editRadioMessage(0);
    EXPECT_TRUE(messageEditor().button(IDC_MESSAGE_TEAMS[0]).isChecked());
    EXPECT_FALSE(messageEditor().button(IDC_MESSAGE_TEAMS[2]).isChecked());
    EXPECT_TRUE(messageEditor().button(IDC_MESSAGE_PAIR1_AND).isChecked());
    EXPECT_FALSE(messageEditor().button(IDC_MESSAGE_PAIR1_OR).isChecked());
    EXPECT_TRUE(messageEditor().button(IDC_MESSAGE_PAIRS_OR).isChecked());
    EXPECT_EQ(messageEditor().comboBox(IDC_MESSAGE_CONDITIONS[3].trigger).selection(), -1);
}

// Each Depend Type rebuilds the target list of its own condition only, and opening any Depend
// Type list stores what the editor holds, as a step of its own.
TEST_F(MessageConditionsTest, EachDependTypeDrivesItsOwnTargetList) {
    const ConditionIds& third = IDC_MESSAGE_CONDITIONS[2];
    editRadioMessage(0);
    const std::vector<std::string> firstTargets =
        Rows(messageEditor().comboBox(IDC_MESSAGE_CONDITIONS[0].target));
    messageEditor().userPickRow(third.dependType, 1);
    EXPECT_EQ(Rows(messageEditor().comboBox(third.target)),
              (std::vector<std::string>{"New Flightgroup 1", "New Flightgroup 2"}));
    EXPECT_EQ(Rows(messageEditor().comboBox(IDC_MESSAGE_CONDITIONS[0].target)), firstTargets);

    messageEditor().userPickRow(third.target, 1);
    messageEditor().userOpenDropDown(IDC_MESSAGE_CONDITIONS[3].dependType);
    EXPECT_EQ(message(0).pair2A.dependType, 1);
    EXPECT_EQ(message(0).pair2A.target, 1);
    EXPECT_EQ(mainWindow().menuItemText(ID_UNDO), "&Undo Edit Radio Message");
    EXPECT_TRUE(messageEditor().isVisible());
}

// A store of new flags and conditions is one step; Undo takes the message back to every byte
// and the open editor shows it as it was.
TEST_F(MessageConditionsTest, AStoreIsOneStepThatUndoTakesBack) {
    editRadioMessage(0);
    messageEditor().userClick(IDC_MESSAGE_TEAMS[4]);
    messageEditor().userPickRow(IDC_MESSAGE_CONDITIONS[1].trigger, 3);
    messageEditor().userClick(IDC_MESSAGE_PAIR2_OR);
    done();
    EXPECT_EQ(message(0).pair1B.trigger, 3);
    EXPECT_EQ(message(0).pair2AndOr, 1);
    EXPECT_EQ(message(0).teams[4], 0);

    editRadioMessage(0);
    chooseMenu(ID_UNDO);
    EXPECT_EQ(messageBytes(), odd_);
    EXPECT_EQ(mainWindow().menuItemText(ID_UNDO), "&Undo");
    EXPECT_TRUE(messageEditor().button(IDC_MESSAGE_TEAMS[4]).isChecked());
    EXPECT_EQ(messageEditor().comboBox(IDC_MESSAGE_CONDITIONS[1].trigger).selection(), -1);
    EXPECT_TRUE(messageEditor().button(IDC_MESSAGE_PAIR2_AND).isChecked());
}

// The flags carry the mission's team names, and follow a rename made while the editor is open.
TEST_F(MessageConditionsTest, TheFlagsShowTheTeamNames) {
    auto& second = *reinterpret_cast<TeamRecord*>(TeamBytes(document().sections, 1).data());
    StoreText(second.name, "Rebels");
    editRadioMessage(0);
    EXPECT_EQ(messageEditor().button(IDC_MESSAGE_TEAMS[0]).text(), "Team 1");
    EXPECT_EQ(messageEditor().button(IDC_MESSAGE_TEAMS[1]).text(), "Rebels");

    chooseMenu(ID_TEAMS);
    desktop.window(TEAMS_WINDOW).userReplaceText(IDC_TEAMS_NAME, "Empire");
    desktop.window(TEAMS_WINDOW).userClick(IDC_TEAMS_DONE);
    EXPECT_EQ(messageEditor().button(IDC_MESSAGE_TEAMS[0]).text(), "Empire");
    EXPECT_TRUE(messageEditor().isVisible());
}

} // namespace
} // namespace sortiecraft::shell
