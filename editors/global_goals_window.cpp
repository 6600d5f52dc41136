/*
 * Edits one global goal of one team at a time through two sets of bindings over the same window,
 * one for the goal's bytes and one for its texts. shown_ names the goal the controls stand for and
 * is empty while the window is closed, when edits are ignored. show loads both sets, and store
 * writes both, calls stored_ and then reports refused texts. Picking another team or goal stores
 * the old one first, and shown_ moves on only if no text was refused.
 */
#include "editors/global_goals_window.hpp"

#include "lists/choice_lists.hpp"
#include "lists/team_names.hpp"
#include "model/global_goal_record.hpp"
#include "platform/row_operations.hpp"
#include "resources/ids.hpp"
#include "resources/templates.hpp"

#include <array>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace sortiecraft::editors {

namespace {

using namespace resources;

// The loops below index the control id tables by the model's counts, so the two must agree.
static_assert(GLOBAL_GOAL_CONDITIONS_SHOWN == GLOBAL_GOAL_CONDITIONS);
static_assert(GLOBAL_GOAL_TEXT_STATES_SHOWN == GOAL_TEXT_STATES);

// Typing stops at six characters, enough for -32000; a number outside what the game can count
// is held to its range, -32000 to 31750.
constexpr int POINTS_LIMIT = 6;
// The characters a store keeps of each text, one fewer than the field's width.
constexpr int TEXT_LENGTH = static_cast<int>(GOAL_TEXT_SIZE) - 1;
// The order matters: each name shares its index with a pair of And and Or buttons.
constexpr const char* JOIN_FIELDS[GLOBAL_GOAL_JOINS] = {"pair1AndOr", "pair2AndOr", "pairsAndOr"};

// Gives the name by which a binding finds its field: the condition's name, a dot, then the byte's
// name, as in "….amount". Starting from a std::string is what lets + join the pieces.
std::string ConditionField(int condition, const char* byte) {
    return std::string(GLOBAL_GOAL_CONDITION_NAMES[condition]) + "." + byte;
}

// Four selectors for each of the four conditions, three joins and the points make 4 × 4 + 3 + 1 =
// 20 bindings.
std::vector<Binding> GoalBindings() {
    std::vector<Binding> bindings;
    for (int condition = 0; condition < GLOBAL_GOAL_CONDITIONS; ++condition) {
        bindings.push_back(
            Selector(IDC_GLOBAL_GOAL_AMOUNTS[condition], ConditionField(condition, "amount")));
        // The target selector is given the id of its condition's depend type selector, because the
        // type picked there decides which targets it lists.
        bindings.push_back(TargetSelector(IDC_GLOBAL_GOAL_TARGETS[condition],
                                          ConditionField(condition, "target"),
                                          IDC_GLOBAL_GOAL_DEPEND_TYPES[condition], false));
        bindings.push_back(Selector(IDC_GLOBAL_GOAL_DEPEND_TYPES[condition],
                                    ConditionField(condition, "dependType")));
        bindings.push_back(
            Selector(IDC_GLOBAL_GOAL_TRIGGERS[condition], ConditionField(condition, "trigger")));
    }
    // The game joins with OR only for 1; any other byte means AND.
    for (int join = 0; join < GLOBAL_GOAL_JOINS; ++join) {
        bindings.push_back(RadioPair(IDC_GLOBAL_GOAL_ANDS[join], IDC_GLOBAL_GOAL_ORS[join],
                                     JOIN_FIELDS[join], CheckRule::ExactlyOne));
    }
    bindings.push_back(NumberEdit(IDC_GLOBAL_GOAL_POINTS, "points", POINTS_LIMIT));
    return bindings;
}

// These names start with the same condition names as the goal's fields, but they are looked up in
// GlobalGoalTextFields, so the two sets stay apart.
std::vector<Binding> TextBindings() {
    std::vector<Binding> bindings;
    for (int condition = 0; condition < GLOBAL_GOAL_CONDITIONS; ++condition) {
        for (int state = 0; state < GOAL_TEXT_STATES; ++state) {
            bindings.push_back(TextEdit(IDC_GLOBAL_GOAL_TEXTS[condition][state],
                                        ConditionField(condition, GOAL_TEXT_NAMES[state]),
                                        TEXT_LENGTH));
        }
    }
    return bindings;
}

} // namespace

GlobalGoalsWindow::GlobalGoalsWindow(platform::Desktop& desktop, MissionDocument& document,
                                     RecordStored stored, TextsRefused refused, EditsChanged edited)
    : document_(document), stored_(std::move(stored)), refused_(std::move(refused)),
      edited_(std::move(edited)),
      window_(desktop.createWindow(WindowTemplateById(GLOBAL_GOALS_WINDOW), nullptr, NO_ID)),
      goalBindings_(*window_, document, GlobalGoalFields(), GoalBindings()),
      textBindings_(*window_, document, GlobalGoalTextFields(), TextBindings()) {
    // The goal rows are fixed and filled once; the team rows follow the mission's names and are
    // refilled by showTeamNames.
    platform::ReplaceRows(window_->comboBox(IDC_GLOBAL_GOAL_GOAL), GlobalGoalList.rows);
    window_->setListener(this);
}

// The empty braces stand for team 0, goal 0. Loading comes before showing, so the window appears
// with its values in place.
void GlobalGoalsWindow::open() {
    show({});
    window_->show();
}

bool GlobalGoalsWindow::storeOpenRecord() {
    return !shown_ || store();
}

void GlobalGoalsWindow::missionReplaced() {
    close();
}

// A team and goal pair is a fixed place in the mission, unlike a flight group that can move or
// vanish, so the same pair is simply loaded again.
void GlobalGoalsWindow::missionRestored() {
    if (shown_) {
        show(*shown_);
    }
}

// shown_ is tested first because both lookups dereference it. A difference in either the goal or
// its texts is enough.
bool GlobalGoalsWindow::holdsChange() const {
    return shown_ && (goalBindings_.holdsChange(
                          GlobalGoalBytes(document_.sections, shown_->team, shown_->goal)) ||
                      textBindings_.holdsChange(
                          GlobalGoalTextBytes(document_.sections, shown_->team, shown_->goal)));
}

// Refreshes names without loading the goal, so edits not yet stored stay in the controls.
void GlobalGoalsWindow::namesChanged() {
    if (shown_) {
        showTeamNames();
        goalBindings_.showNames();
    }
}

void GlobalGoalsWindow::onClicked(int controlId) {
    if (controlId == IDC_GLOBAL_GOAL_DONE) {
        finish();
    } else if (shown_) {
        edited_();
    }
}

// Another team or goal is shown once what the controls hold is kept in the goal they showed; a
// refused text keeps that goal shown, so that the user can mend it. A new Depend Type rebuilds
// its target list; nothing reaches the goal until the next store.
void GlobalGoalsWindow::onSelectionChanged(int controlId) {
    if (!shown_) {
        return;
    }
    if (controlId != IDC_GLOBAL_GOAL_TEAM && controlId != IDC_GLOBAL_GOAL_GOAL) {
        goalBindings_.selectionChanged(
            controlId, GlobalGoalBytes(document_.sections, shown_->team, shown_->goal));
        edited_();
        return;
    }
    // The selectors already show the new pick, while shown_ still names the old goal, which is
    // where store writes. From team 0, goal 0, picking team 3 writes 0/0 and then shows 3/0; if a
    // text is refused, the team selector goes back to 0.
    const int team = window_->comboBox(IDC_GLOBAL_GOAL_TEAM).selection();
    const int goal = window_->comboBox(IDC_GLOBAL_GOAL_GOAL).selection();
    if (store() && team >= 0 && goal >= 0) {
        show({team, goal});
    } else {
        showSelectors();
    }
}

void GlobalGoalsWindow::onEdited(int /*controlId*/) {
    if (shown_) {
        edited_();
    }
}

void GlobalGoalsWindow::onCloseRequested() {
    finish();
}

// Needs shown_ to be set. Both parts are written and announced before refusals are looked at, so
// false still means that everything but the refused texts was kept.
bool GlobalGoalsWindow::store() {
    goalBindings_.store(GlobalGoalBytes(document_.sections, shown_->team, shown_->goal));
    textBindings_.store(GlobalGoalTextBytes(document_.sections, shown_->team, shown_->goal));
    stored_();
    // Only the texts can be refused.
    if (const std::string refusals = textBindings_.takeRefusals(); !refusals.empty()) {
        refused_(refusals);
        return false;
    }
    return true;
}

void GlobalGoalsWindow::show(ShownGoal goal) {
    // Set before showTeamNames, which puts the selectors on the goal held in shown_.
    shown_ = goal;
    showTeamNames();
    goalBindings_.load(GlobalGoalBytes(document_.sections, goal.team, goal.goal));
    textBindings_.load(GlobalGoalTextBytes(document_.sections, goal.team, goal.goal));
    edited_();
}

// The team selector names the teams as the mission does.
void GlobalGoalsWindow::showTeamNames() {
    std::array<std::string, TEAM_COUNT> names;
    for (int team = 0; team < TEAM_COUNT; ++team) {
        names[static_cast<std::size_t>(team)] = TeamName(document_, team);
    }
    platform::ReplaceRows(window_->comboBox(IDC_GLOBAL_GOAL_TEAM), names);
    // The selected row is set again from shown_ after the rows are replaced, so it does not depend
    // on what the replacement left selected.
    showSelectors();
}

void GlobalGoalsWindow::showSelectors() {
    const ShownGoal shown = shown_.value_or(ShownGoal{});
    window_->comboBox(IDC_GLOBAL_GOAL_TEAM).setSelection(shown.team);
    window_->comboBox(IDC_GLOBAL_GOAL_GOAL).setSelection(shown.goal);
}

// After a refusal the window stays open on the same goal, with the text still there to mend.
void GlobalGoalsWindow::finish() {
    if (storeOpenRecord()) {
        close();
    }
}

// Drops whatever the controls hold. shown_ is cleared before edited_ is called, so holdsChange
// then gives false.
void GlobalGoalsWindow::close() {
    shown_.reset();
    window_->hide();
    edited_();
}

} // namespace sortiecraft::editors
