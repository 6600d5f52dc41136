#pragma once

#include "check/mission_check.hpp"
#include "model/mission_document.hpp"
#include "platform/desktop.hpp"
#include "platform/window.hpp"
#include "shell/editor_windows.hpp"

#include <cstddef>
#include <functional>
#include <memory>
#include <vector>

namespace sortiecraft::shell {

// The Check Mission window: one row for each finding of the mission check, with their count.
// Double-clicking a finding opens the editor on the record, page and slot it is about, or the
// Briefing window on the briefing it is about (openBriefing, with its number from 0). While it
// is shown it follows every change of the mission; Check Again checks afresh all the same.
// Saving never waits for it.
class CheckWindow : public platform::WindowListener {
  public:
    CheckWindow(platform::Desktop& desktop, const MissionDocument& document, EditorWindows& editors,
                std::function<void(std::size_t briefing)> openBriefing);

    // Checks the mission and shows the findings.
    void show();
    // After a change of the mission: while the window is shown, its findings are checked again.
    void checkAgainIfShown();

    void onClicked(int controlId) override;
    void onDoubleClicked(int controlId) override;
    void onCloseRequested() override;

  private:
    void check();
    void openFinding(const Finding& finding);

    const MissionDocument& document_;
    EditorWindows& editors_;
    std::function<void(std::size_t briefing)> openBriefing_;
    std::unique_ptr<platform::Window> window_;
    std::vector<Finding> findings_;
};

} // namespace sortiecraft::shell
