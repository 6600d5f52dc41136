#include "found_widgets.hpp"
#include "model/mission_file.hpp"
#include "platform/qt/qt_desktop.hpp"
#include "resources/ids.hpp"
#include "scripted_dialogs.hpp"
#include "shell/application.hpp"
#include "support/game_values.hpp"
#include "support/realistic_mission.hpp"
#include "widget_user.hpp"

#include <QAction>
#include <QFile>
#include <QLineEdit>
#include <QMainWindow>
#include <QTemporaryDir>
#include <cstring>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace sortiecraft::qt_test {
namespace {

using namespace resources;
using fixture::Bytes;

constexpr int RED = 0; // the realistic mission's first flight group

Bytes ReadFile(const std::string& path) {
    QFile file(QString::fromStdString(path));
    if (!file.open(QIODevice::ReadOnly)) {
        throw std::runtime_error("cannot read " + path);
    }
    const QByteArray bytes = file.readAll();
    return {bytes.begin(), bytes.end()};
}

void WriteFile(const std::string& path, const Bytes& bytes) {
    QFile file(QString::fromStdString(path));
    if (!file.open(QIODevice::WriteOnly) ||
        file.write(reinterpret_cast<const char*>(bytes.data()),
                   static_cast<qint64>(bytes.size())) != static_cast<qint64>(bytes.size())) {
        throw std::runtime_error("cannot write " + path);
    }
}

// The offsets at which two files differ, for a failure message that says where to look.
std::string Differences(const Bytes& actual, const Bytes& expected) {
    if (actual.size() != expected.size()) {
        return "sizes " + std::to_string(actual.size()) + " and " + std::to_string(expected.size());
    }
    std::string offsets;
    for (std::size_t at = 0; at < actual.size(); ++at) {
        if (actual[at] != expected[at]) {
            offsets += std::to_string(at) + ' ';
        }
    }
    return offsets;
}

// One field changed on one page through its real widget, and what the change means for the
// flight group's record.
struct PageEdit {
    const char* what;
    int tab;
    int page;
    std::function<void(QWidget* page)> act;
    std::function<void(FlightGroup& record)> expect;
};

void PickRowReading(QWidget* page, int id, int row, const char* text) {
    auto* selector = ControlOf<QComboBox>(page, id);
    ASSERT_EQ(selector->itemText(row).toStdString(), text);
    PickRow(selector, row);
}

const PageEdit PAGE_EDITS[] = {
    {"type a designation", 0, GENERAL_PAGE,
     [](QWidget* page) {
         TypeOver(ControlOf<QLineEdit>(page, IDC_DESIGNATION), QStringLiteral("Rogue"));
     },
     [](FlightGroup& record) { fixture::SetText(record.designation, "Rogue"); }},
    // The countermeasure is byte 1315; the departure clock before it stays as it was.
    {"pick Chaff", 0, GENERAL_PAGE,
     [](QWidget* page) { PickRowReading(page, IDC_GENERAL_COUNTERMEASURE, 1, "Chaff"); },
     [](FlightGroup& record) { record.countermeasure = 1; }},
    {"pick a condition trigger", 1, ARRIVAL_CONDITIONS_PAGE,
     [](QWidget* page) {
         PickRowReading(page, IDC_FIRST_CONDITION_TRIGGER, fixture::TRIGGER_DESTROYED, "Destroyed");
     },
     [](FlightGroup& record) { record.start1A.trigger = fixture::TRIGGER_DESTROYED; }},
    // "Start 2" is its own four bytes from 121, and its pair joins with AND as 0.
    {"on Start 2, pick a trigger and click AND", 1, ARRIVAL_CONDITIONS_PAGE,
     [](QWidget* page) {
         PickRowReading(page, IDC_CONDITION_SLOT, 1, "Start 2");
         PickRowReading(page, IDC_FIRST_CONDITION_TRIGGER, fixture::TRIGGER_ATTACKED, "Attacked");
         Click(ControlOf<QAbstractButton>(page, IDC_CONDITIONS_AND));
     },
     [](FlightGroup& record) {
         record.start2A.trigger = fixture::TRIGGER_ATTACKED;
         record.start2AndOr = 0;
     }},
    {"click Mothership", 2, ARRIVAL_DEPARTURE_PAGE,
     [](QWidget* page) { Click(ControlOf<QAbstractButton>(page, IDC_ARRIVAL_BY_MOTHERSHIP)); },
     [](FlightGroup& record) { record.arrivalMethod = 1; }},
    {"type a waypoint coordinate", 3, WAYPOINTS_PAGE,
     [](QWidget* page) {
         TypeOver(ControlOf<QLineEdit>(page, WAYPOINT_ROWS[fixture::WAYPOINT_FIRST].x),
                  QStringLiteral("2.5"));
     },
     // 2.5 map units of 160 each.
     [](FlightGroup& record) { record.waypointX[fixture::WAYPOINT_FIRST].set(400); }},
    {"pick a goal", 4, GOALS_PAGE,
     [](QWidget* page) { PickRowReading(page, IDC_GOAL_TYPE, 3, "Attack"); },
     [](FlightGroup& record) { record.goals[0].goal = 3; }},
    // The amount at goal +2 in the game's numbers; the bonus in units of 250 points at +3.
    {"pick an amount and type a bonus", 4, GOALS_PAGE,
     [](QWidget* page) {
         PickRowReading(page, IDC_GOAL_AMOUNT, 12, "33%");
         TypeOver(ControlOf<QLineEdit>(page, IDC_GOAL_BONUS_POINTS), QStringLiteral("500"));
         EXPECT_FALSE(ControlOf<QComboBox>(page, IDC_GOAL_BONUS_IFF)->isEnabled());
     },
     [](FlightGroup& record) {
         record.goals[0].amount = 17;
         record.goals[0].bonusPoints = 2;
     }},
    {"type a throttle", 5, ORDERS_PAGE,
     [](QWidget* page) {
         TypeOver(ControlOf<QLineEdit>(page, IDC_ORDER_THROTTLE), QStringLiteral("75"));
     },
     [](FlightGroup& record) { record.orders[0].throttle = 75; }},
    {"pick a missile type", 6, SELECTIONS_PAGE,
     [](QWidget* page) { PickRowReading(page, IDC_SELECTIONS_MISSILE, 6, "Adv. Torpedo"); },
     [](FlightGroup& record) { record.selectionMissiles[0] = 6; }},
};

// The editor as a person meets it, on a realistic mission opened from a file: the Application
// on the Qt desktop, file dialogs answered from the test's script.
class FlightGroupPagesSession : public testing::Test {
  protected:
    FlightGroupPagesSession()
        : dialogs_(new ScriptedDialogs), desktop_(std::unique_ptr<ScriptedDialogs>(dialogs_)),
          application_(desktop_), main_(qobject_cast<QMainWindow*>(TopLevel("main_window"))),
          flightGroups_(ChildWindow(main_, FLIGHT_GROUPS_PAGE)),
          editor_(TopLevelOnceDrawn(QStringLiteral("window_%1").arg(FLIGHT_GROUP_EDITOR))) {}

    void choose(int commandId) {
        ChooseMenuItem(main_->menuBar(),
                       main_->findChild<QAction*>(QStringLiteral("command_%1").arg(commandId)));
    }
    std::string file(const char* name) const { return folder_.filePath(name).toStdString(); }

    QTemporaryDir folder_;
    ScriptedDialogs* dialogs_;
    qt::QtDesktop desktop_;
    shell::Application application_;
    QMainWindow* main_;
    QWidget* flightGroups_;
    QWidget* editor_;
};

TEST_F(FlightGroupPagesSession, AChangeOnEachPageReachesTheFileAndNothingElseDoes) {
    const fixture::MissionContent original = fixture::RealisticMission();
    WriteFile(file("convoy.tie"), fixture::Assemble(original).bytes);
    fixture::MissionContent expected = original;
    for (const PageEdit& edit : PAGE_EDITS) {
        SCOPED_TRACE(edit.what);
        FlightGroup& record = expected.flightGroups[RED];
        const FlightGroup before = record;
        edit.expect(record);
        // Each change must really change the record, or the file could not tell it was made.
        ASSERT_NE(std::memcmp(&before, &record, sizeof record), 0);
    }
    expected.description =
        fixture::DescriptionField(std::string(fixture::REALISTIC_DESCRIPTION) + SAVE_SIGNATURE);

    dialogs_->answerNextFileDialog(file("convoy.tie"));
    choose(ID_OPEN_MISSION);
    ClickRow(ControlOf<QListWidget>(flightGroups_, IDC_FLIGHT_GROUP_LIST), RED);
    Click(ControlOf<QAbstractButton>(flightGroups_, IDC_EDIT_FLIGHT_GROUP));
    ASSERT_TRUE(editor_->isVisible());
    for (const PageEdit& edit : PAGE_EDITS) {
        SCOPED_TRACE(edit.what);
        ClickTab(ControlOf<QTabWidget>(editor_, IDC_EDITOR_TABS), edit.tab);
        QWidget* page = ChildWindow(editor_, edit.page);
        ASSERT_TRUE(page->isVisible());
        edit.act(page);
    }
    Click(ControlOf<QAbstractButton>(editor_, IDC_EDITOR_DONE));
    EXPECT_FALSE(editor_->isVisible());
    dialogs_->answerNextFileDialog(file("rogue.tie"));
    choose(ID_SAVE_MISSION_AS);

    const Bytes saved = ReadFile(file("rogue.tie"));
    const Bytes wanted = fixture::Assemble(expected).bytes;
    EXPECT_TRUE(saved == wanted) << "differing at " << Differences(saved, wanted);
    EXPECT_TRUE(dialogs_->messages().empty());
}

} // namespace
} // namespace sortiecraft::qt_test
