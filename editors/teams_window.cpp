#include "editors/teams_window.hpp"

#include "lists/team_names.hpp"
#include "model/team_record.hpp"
#include "resources/ids.hpp"
#include "resources/templates.hpp"

#include <algorithm>
#include <array>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace sortiecraft::editors {

namespace {

using namespace resources;

static_assert(TEAMS_ALLY_COUNT == TEAM_COUNT && TEAMS_ALLY_COUNT == TEAM_ALLY_COUNT);
static_assert(TEAM_END_MESSAGES_SHOWN == TEAM_END_MESSAGE_COUNT);

// The characters a store keeps of each text, one fewer than the field's width.
constexpr int NAME_LENGTH = static_cast<int>(TEAM_NAME_SIZE) - 1;
constexpr int END_MESSAGE_LENGTH = static_cast<int>(TEAM_END_MESSAGE_SIZE) - 1;

std::vector<Binding> TeamBindings() {
    std::vector<Binding> bindings = {TextEdit(IDC_TEAMS_NAME, "name", NAME_LENGTH)};
    for (int team = 0; team < TEAM_COUNT; ++team) {
        bindings.push_back(
            CheckBox(IDC_TEAMS_ALLIES[team], ElementName("allies", team), CheckRule::NonZero));
    }
    for (int message = 0; message < TEAM_END_MESSAGES_SHOWN; ++message) {
        bindings.push_back(TextEdit(IDC_TEAMS_END_MESSAGES[message],
                                    ElementName("endMessages", message), END_MESSAGE_LENGTH));
    }
    return bindings;
}

// The game reads a team's record only when its first word is not 0; the editor writes the 1 of
// the game's own missions there.
void MarkPresent(std::span<std::uint8_t> team) {
    auto& record = *reinterpret_cast<TeamRecord*>(team.data());
    if (record.present.get() == 0) {
        record.present.set(1);
    }
}

} // namespace

TeamsWindow::TeamsWindow(platform::Desktop& desktop, MissionDocument& document,
                         RecordStored stored, TextsRefused refused, EditsChanged edited)
    : document_(document), stored_(std::move(stored)), refused_(std::move(refused)),
      edited_(std::move(edited)),
      window_(desktop.createWindow(WindowTemplateById(TEAMS_WINDOW), nullptr, NO_ID)),
      bindings_(*window_, document, TeamFields(), TeamBindings()) {
    window_->setListener(this);
}

void TeamsWindow::open() {
    show(0);
    window_->show();
}

bool TeamsWindow::storeOpenRecord() {
    return !team_ || store();
}

void TeamsWindow::missionReplaced() {
    close();
}

void TeamsWindow::missionRestored() {
    if (team_) {
        show(*team_);
    }
}

bool TeamsWindow::holdsChange() const {
    return team_ && bindings_.holdsChange(TeamBytes(document_.sections, *team_));
}

void TeamsWindow::onClicked(int controlId) {
    if (controlId == IDC_TEAMS_DONE) {
        finish();
    } else if (team_) {
        edited_();
    }
}

// Another team is shown once what the controls hold is kept in the one they showed; a refused
// text keeps that team shown, so that the user can mend it.
void TeamsWindow::onSelectionChanged(int controlId) {
    if (controlId != IDC_TEAMS_TEAM || !team_) {
        return;
    }
    const int picked = window_->comboBox(IDC_TEAMS_TEAM).selection();
    if (store() && picked >= 0) {
        show(picked);
    } else {
        window_->comboBox(IDC_TEAMS_TEAM).setSelection(*team_);
    }
}

void TeamsWindow::onEdited(int /*controlId*/) {
    if (team_) {
        edited_();
    }
}

void TeamsWindow::onCloseRequested() {
    finish();
}

// A store that changes an absent team's bytes makes the team present; one that changes nothing
// leaves every byte as it was.
bool TeamsWindow::store() {
    const std::span<std::uint8_t> team = TeamBytes(document_.sections, *team_);
    std::array<std::uint8_t, TEAM_BLOCK_SIZE> before{};
    std::copy(team.begin(), team.end(), before.begin());
    bindings_.store(team);
    if (!std::equal(team.begin(), team.end(), before.begin())) {
        MarkPresent(team);
    }
    showTeamNames();
    stored_();
    if (const std::string refusals = bindings_.takeRefusals(); !refusals.empty()) {
        refused_(refusals);
        return false;
    }
    return true;
}

void TeamsWindow::show(int team) {
    team_ = team;
    showTeamNames();
    bindings_.load(TeamBytes(document_.sections, team));
    edited_();
}

// The selector and the check boxes name the teams as the mission does.
void TeamsWindow::showTeamNames() {
    std::array<std::string, TEAM_COUNT> names;
    std::array<std::string_view, TEAM_COUNT> rows;
    for (int team = 0; team < TEAM_COUNT; ++team) {
        names[static_cast<std::size_t>(team)] = TeamName(document_, team);
        rows[static_cast<std::size_t>(team)] = names[static_cast<std::size_t>(team)];
        window_->button(IDC_TEAMS_ALLIES[team]).setText(names[static_cast<std::size_t>(team)]);
    }
    platform::ComboBox& selector = window_->comboBox(IDC_TEAMS_TEAM);
    selector.replaceRows(rows);
    selector.setSelection(team_.value_or(0));
}

void TeamsWindow::finish() {
    if (storeOpenRecord()) {
        close();
    }
}

void TeamsWindow::close() {
    team_.reset();
    window_->hide();
    edited_();
}

} // namespace sortiecraft::editors
