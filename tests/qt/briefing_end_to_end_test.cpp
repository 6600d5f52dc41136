#include "drawn_text.hpp"
#include "found_widgets.hpp"
#include "model/briefing_events.hpp"
#include "opened_mission_session.hpp"
#include "resources/ids.hpp"
#include "support/byte_differences.hpp"
#include "support/saved_realistic_mission.hpp"
#include "widget_user.hpp"

#include <QAbstractButton>
#include <QComboBox>
#include <QEvent>
#include <QLineEdit>
#include <QRegularExpression>
#include <QTest>
#include <cstdint>
#include <gtest/gtest.h>
#include <iterator>
#include <string>
#include <vector>

// The Briefing window on real widgets: a mission opened from a file, events added to its first
// briefing through the buttons, drop-downs and fields, what reaches the file when it is saved,
// and the preview playing on the window's timer.
namespace sortiecraft::qt_test {
namespace {

using namespace resources;

// A bound that only ends a hang: the preview's timer ticks twenty times a second.
constexpr int PREVIEW_WAIT_MILLISECONDS = 30 * 1000;

// The clock the preview draws in its corner, "0:03.5 / 0:10.0".
QString PreviewClock(QWidget* canvas) {
    static const QRegularExpression clock(
        QStringLiteral("\\d+:\\d\\d\\.\\d+ / \\d+:\\d\\d\\.\\d+"));
    return clock.match(DrawnText(canvas)).captured();
}

// Counts the times a widget is painted.
class PaintCounter final : public QObject {
  public:
    explicit PaintCounter(QWidget* widget) { widget->installEventFilter(this); }
    int count() const { return count_; }

  protected:
    bool eventFilter(QObject* /*watched*/, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            ++count_;
        }
        return false;
    }

  private:
    int count_ = 0;
};

// The editor with the realistic mission opened from a file and the Briefing window not yet open.
class BriefingSession : public OpenedMissionSession {
  protected:
    BriefingSession() : OpenedMissionSession("kessel.tie") {}

    // The Briefing window once it is drawn.
    QWidget* briefingWindow() const {
        return TopLevelOnceDrawn(QStringLiteral("window_%1").arg(BRIEFING_WINDOW));
    }
    QComboBox* selector(int id) const { return ControlOf<QComboBox>(briefingWindow(), id); }
    QAbstractButton* button(int id) const {
        return ControlOf<QAbstractButton>(briefingWindow(), id);
    }
    // Picks the row that reads text in the selector, as a person reads it there.
    void pick(int id, const QString& text) {
        QComboBox* list = selector(id);
        const int row = list->findText(text);
        ASSERT_GE(row, 0) << text.toStdString();
        PickRow(list, row);
    }
    void typeTime(const QString& seconds) {
        TypeOver(ControlOf<QLineEdit>(briefingWindow(), IDC_BRIEFING_TIME), seconds);
    }
};

// The first briefing's event words as the realistic mission holds them, with a flight group
// marked at 2.5 seconds and a narration at 6 seconds in their places by time; the count of event
// words in use (bytes 6 to 9 of the briefing) follows them.
fixture::Bytes SavedWithTwoNewEvents(std::uint16_t markedGroup, std::uint16_t narratedText) {
    fixture::MissionContent content = fixture::SavedRealisticMission();
    // Each event is its time in frames, its type and its one variable.
    const std::uint16_t events[][3] = {
        {0, BRIEFING_TITLE_TYPE, 0},
        {0, BRIEFING_NARRATION_TYPE, 1},
        {50, BRIEFING_FIRST_FLIGHT_GROUP_TAG, markedGroup},
        {90, BRIEFING_NARRATION_TYPE, 2},
        {120, BRIEFING_NARRATION_TYPE, narratedText},
        {180, BRIEFING_NARRATION_TYPE, 3},
    };
    std::vector<std::uint16_t>& words = content.briefings[0].events;
    words.clear();
    for (const auto& event : events) {
        words.insert(words.end(), std::begin(event), std::end(event));
    }
    words.insert(words.end(), {BRIEFING_END_TIME, BRIEFING_END_TYPE});
    return fixture::Assemble(content).bytes;
}

TEST_F(BriefingSession, TwoEventsAddedWithTheControlsAreSavedInTimeOrderAndUndoneToTheOriginal) {
    constexpr int NARRATED_TEXT = 2;
    constexpr int MARKED_GROUP = 1;
    choose(ID_BRIEFING);
    pick(IDC_BRIEFING_NUMBER, QStringLiteral("Briefing 1"));

    Click(button(IDC_BRIEFING_ADD));
    pick(IDC_BRIEFING_TYPE, QStringLiteral("Narration"));
    typeTime(QStringLiteral("6"));
    PickRow(selector(IDC_BRIEFING_TEXT), NARRATED_TEXT);
    EXPECT_EQ(undoText(), "&Undo Change Event");

    // Added at the narration's time, then given its own time and type.
    Click(button(IDC_BRIEFING_ADD));
    typeTime(QStringLiteral("2.5"));
    pick(IDC_BRIEFING_TYPE, QStringLiteral("Mark flight group 1"));
    PickRow(selector(IDC_BRIEFING_GROUP), MARKED_GROUP);
    EXPECT_EQ(undoText(), "&Undo Change Event");
    EXPECT_EQ(selector(IDC_BRIEFING_GROUP)->currentIndex(), MARKED_GROUP);
    choose(ID_SAVE_MISSION);

    EXPECT_EQ(fixture::Differences(SavedWithTwoNewEvents(MARKED_GROUP, NARRATED_TEXT),
                                   fixture::ReadFileBytes(path_)),
              "");

    // Each add, and each change of the fields taken together once the user turned to another
    // control, is a step.
    constexpr int STEPS = 5;
    for (int step = 0; step < STEPS; ++step) {
        ASSERT_TRUE(command(ID_UNDO)->isEnabled()) << step;
        choose(ID_UNDO);
    }
    EXPECT_FALSE(command(ID_UNDO)->isEnabled());
    PressKey(main_, Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(fixture::Differences(original_, fixture::ReadFileBytes(path_)), "");
    EXPECT_TRUE(dialogs_->messages().empty());
}

TEST_F(BriefingSession, PlayRunsThePreviewOnTheWindowsTimerUntilPause) {
    PressKey(main_, Qt::Key_B, Qt::ControlModifier);
    ASSERT_TRUE(briefingWindow()->isVisible());
    QWidget* canvas = ControlOf<QWidget>(briefingWindow(), IDC_BRIEFING_CANVAS);
    QAbstractButton* play = button(IDC_BRIEFING_PLAY);
    const QString start = PreviewClock(canvas);
    EXPECT_EQ(start.toStdString(), "0:00.0 / 0:10.0");
    EXPECT_EQ(play->text().toStdString(), "&Play");

    PaintCounter paints(canvas);
    Click(play);
    EXPECT_EQ(play->text().toStdString(), "Pause");
    const bool moved =
        QTest::qWaitFor([&] { return paints.count() > 0 && PreviewClock(canvas) != start; },
                        PREVIEW_WAIT_MILLISECONDS);
    ASSERT_TRUE(moved) << "the clock still reads " << PreviewClock(canvas).toStdString();

    Click(play);
    EXPECT_EQ(play->text().toStdString(), "Play");
    const QString paused = PreviewClock(canvas);
    // The event loop runs for ten frames of 50 ms: a timer left running would have moved the
    // clock, one stopped never does.
    QTest::qWait(10 * 50);
    EXPECT_EQ(PreviewClock(canvas), paused);
    EXPECT_TRUE(dialogs_->messages().empty());
}

} // namespace
} // namespace sortiecraft::qt_test
