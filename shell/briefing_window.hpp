#pragma once

#include "model/briefing_script.hpp"
#include "model/mission_document.hpp"
#include "platform/desktop.hpp"
#include "platform/window.hpp"
#include "shell/briefing_event_fields.hpp"
#include "shell/briefing_preview.hpp"
#include "shell/mission_follower.hpp"

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace sortiecraft::shell {

// What the Briefing window tells the application.
struct BriefingWindowEvents {
    // Before the window changes the mission; a false answer leaves the mission alone.
    std::function<bool()> mayChange;
    // After the window changed the mission: the change is one step of undo under this name.
    std::function<void(std::string_view step)> changed;
    // What the window holds typed began or ceased to differ from the mission.
    std::function<void()> edited;
};

// The Briefing window: one of the mission's eight briefings at a time, the teams it is shown to
// and its duration, its events in time order with the fields of the selected one, its labels
// and texts, and a preview that plays it. Each change is a step of undo. What is typed in the
// time, X, Y, duration, label and text fields is held until the user turns to another row or
// control, closes the window, or the application takes open edits; a value the briefing cannot
// take is refused with a message and stays where it was typed; a close then leaves the window
// open on it.
// Built when first opened; afterwards only shown and hidden.
class BriefingWindow : public platform::WindowListener, public MissionFollower {
  public:
    BriefingWindow(platform::Desktop& desktop, MissionDocument& document,
                   BriefingWindowEvents events);
    ~BriefingWindow() override;
    BriefingWindow(const BriefingWindow&) = delete;
    BriefingWindow& operator=(const BriefingWindow&) = delete;

    // Shows the window on briefing number briefing (from 0).
    void open(std::size_t briefing);

    // Takes what is typed into the mission, each field a step. False when a value was refused
    // (its message shown): the command that asked then stops.
    bool takeTyped();
    // The step takeTyped would make, while something typed is held.
    std::optional<std::string_view> heldStep() const;

    void missionChanged() override;
    void missionReplaced() override;
    void flightGroupsMoved(const std::function<int(int)>& newSlot) override;

    void onClicked(int controlId) override;
    void onSelectionChanged(int controlId) override;
    void onEdited(int controlId) override;
    void onCloseRequested() override;
    void onTimer() override;

  private:
    // The held fields, each taken as a step of its own.
    enum Held : unsigned { HELD_EVENT = 1, HELD_DURATION = 2, HELD_TAG = 4, HELD_TEXT = 8 };

    std::vector<std::uint8_t>& briefing();
    std::vector<BriefingEventEntry> events();
    // Shows the briefing afresh with the selections held within it.
    void showAll();
    void showEvent();
    void showEntries(BriefingEntryKind kind);
    void selectEvent(int event);

    // Whether the user may change the mission now: what is typed is taken first.
    bool mayChange();
    // Records a done change, or shows why it was refused; whether it was done.
    bool record(BriefingRefusal refusal, std::string_view step);
    void refuse(std::string_view problem, int field);

    bool takeDuration();
    bool takeEvent();
    bool takeEntry(BriefingEntryKind kind);
    // Gives the selected event what the fields say, as the step.
    bool changeEvent(std::string_view step);

    void addEvent();
    void deleteEvent();
    void moveEvent(int step);
    void changeTeam(int team);
    void deleteEntry(BriefingEntryKind kind);
    void moveEntry(BriefingEntryKind kind, int step);
    void pickBriefing();
    void pickEntry(BriefingEntryKind kind);

    void play();
    void pause();

    platform::Desktop& desktop_;
    MissionDocument& document_;
    BriefingWindowEvents events_;
    std::unique_ptr<platform::Window> window_;
    std::unique_ptr<BriefingEventFields> fields_;
    std::unique_ptr<BriefingPreview> preview_;

    std::size_t briefing_ = 0;
    int event_ = -1;
    int tag_ = -1;
    int text_ = -1;
    unsigned held_ = 0;
    bool playing_ = false;
};

} // namespace sortiecraft::shell
