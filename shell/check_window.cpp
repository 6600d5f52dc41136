/*
 * Runs the mission check, lists its findings and takes the user from a finding to the record it is
 * about. check replaces findings_ and the rows together, and a double-click uses the row as an
 * index into findings_, so the two must keep the same order. The window checks when it is shown,
 * when asked by button, and through checkAgainIfShown while it is visible.
 */
#include "shell/check_window.hpp"

#include "editors/flight_group_editor.hpp"
#include "editors/radio_message_editor.hpp"
#include "platform/row_operations.hpp"
#include "resources/ids.hpp"
#include "resources/templates.hpp"

#include <array>
#include <cstddef>
#include <string>
#include <utility>

namespace sortiecraft::shell {

using namespace resources;

namespace {

// "2 errors, 1 warning and no notes."
std::string CountText(const std::vector<Finding>& findings) {
    // The severity's number is the index here and in names below, so its values must be 0 for
    // errors, 1 for warnings and 2 for notes.
    std::array<int, 3> counts{};
    for (const Finding& finding : findings) {
        ++counts[static_cast<std::size_t>(finding.severity)];
    }
    if (findings.empty()) {
        return "Nothing found: no errors, warnings or notes.";
    }
    const char* names[] = {"error", "warning", "note"};
    std::string text;
    for (std::size_t kind = 0; kind < counts.size(); ++kind) {
        // The last kind is joined with " and ", the middle one with a comma, and the first with
        // nothing before it.
        text += kind == 0 ? "" : kind + 1 == counts.size() ? " and " : ", ";
        text += counts[kind] == 0 ? std::string("no") : std::to_string(counts[kind]);
        text += ' ';
        text += names[kind];
        // Zero takes the plural too: "no notes".
        text += counts[kind] == 1 ? "" : "s";
    }
    text += '.';
    return text;
}

} // namespace

CheckWindow::CheckWindow(platform::Desktop& desktop, const MissionDocument& document,
                         EditorWindows& editors,
                         std::function<void(std::size_t briefing)> openBriefing)
    : document_(document), editors_(editors), openBriefing_(std::move(openBriefing)),
      window_(desktop.createWindow(WindowTemplateById(CHECK_MISSION_WINDOW), nullptr, NO_ID)) {
    window_->setListener(this);
}

void CheckWindow::show() {
    check();
    window_->show();
    window_->setFocus(IDC_FINDING_LIST);
}

void CheckWindow::checkAgainIfShown() {
    // A hidden window is left with old findings, as show checks again before they can be seen.
    if (window_->isVisible()) {
        check();
    }
}

void CheckWindow::onClicked(int controlId) {
    if (controlId == IDC_CHECK_AGAIN) {
        check();
    } else if (controlId == IDC_CHECK_CLOSE) {
        window_->hide();
    }
}

void CheckWindow::onDoubleClicked(int controlId) {
    // The row is -1 when nothing is selected; it is compared with findings_ before it is used as
    // an index.
    const int row = window_->listBox(IDC_FINDING_LIST).selection();
    if (controlId == IDC_FINDING_LIST && row >= 0 &&
        static_cast<std::size_t>(row) < findings_.size()) {
        openFinding(findings_[static_cast<std::size_t>(row)]);
    }
}

void CheckWindow::onCloseRequested() {
    window_->hide();
}

void CheckWindow::check() {
    findings_ = CheckMission(document_);
    std::vector<std::string> rows;
    rows.reserve(findings_.size());
    for (const Finding& finding : findings_) {
        rows.push_back(FindingLine(finding));
    }
    platform::ReplaceRows(window_->listBox(IDC_FINDING_LIST), rows);
    window_->staticText(IDC_FINDING_COUNT).setText(CountText(findings_));
}

// The mission may have changed since the check: a record it no longer has opens nothing.
void CheckWindow::openFinding(const Finding& finding) {
    const RecordSpot& spot = finding.spot;
    // The first spot that fits decides: a finding with a present flight group opens that editor
    // even if it names a radio message as well. A negative number fails its test and passes on to
    // the next.
    if (spot.flightGroup >= 0 && spot.flightGroup < document_.flightGroupCount) {
        editors_.flightGroupEditor().open(spot.flightGroup, spot.part, spot.slot);
    } else if (spot.radioMessage >= 0 && spot.radioMessage < document_.radioMessageCount) {
        editors_.radioMessageEditor().open(spot.radioMessage);
    } else if (spot.briefing >= 0 && static_cast<std::size_t>(spot.briefing) < BRIEFING_COUNT) {
        openBriefing_(static_cast<std::size_t>(spot.briefing));
    }
}

} // namespace sortiecraft::shell
