/*
 * Binds the controls of the arrival conditions page to record fields by name. One set of condition
 * controls serves three pairs of conditions: the slot selector chooses the pair, and each binding
 * marked inSlotOf carries three field names, one per slot. The delays and the useBothStarts choice
 * have a single field each and stay outside the slots.
 */
#include "editors/flight_group_pages.hpp"
#include "lists/choice_lists.hpp"
#include "resources/ids.hpp"

#include <string>

namespace sortiecraft::editors {

namespace {

constexpr int DELAY_LIMIT = 2;

// One byte of the first (A) or second (B) condition in each of the three condition pairs.
FieldRef ConditionField(const std::string& condition, const std::string& byte) {
    // The order is the slot order, start1, start2, depart, and must agree with the AndOr names
    // below. For "B" and "trigger" the names are "start1B.trigger", "start2B.trigger" and
    // "departB.trigger".
    return {"start1" + condition + "." + byte, "start2" + condition + "." + byte,
            "depart" + condition + "." + byte};
}

} // namespace

// Each target selector is also given the depend type control of its own condition, so the first
// and second condition's controls must not be mixed.
std::vector<Binding> ArrivalConditionsPageBindings() {
    using namespace resources;
    constexpr int SLOT = IDC_CONDITION_SLOT;
    return {
        NumberEdit(IDC_START_DELAY_MINUTES, "startDelayMinutes", DELAY_LIMIT),
        NumberEdit(IDC_START_DELAY_SECONDS, "startDelaySeconds", DELAY_LIMIT),
        Selector(IDC_USE_BOTH_STARTS, "useBothStarts"),
        SlotSelector(SLOT, ConditionSlotList),
        Selector(IDC_FIRST_CONDITION_AMOUNT, ConditionField("A", "amount")).inSlotOf(SLOT),
        TargetSelector(IDC_FIRST_CONDITION_TARGET, ConditionField("A", "target"),
                       IDC_FIRST_CONDITION_DEPEND_TYPE, false)
            .inSlotOf(SLOT),
        Selector(IDC_FIRST_CONDITION_DEPEND_TYPE, ConditionField("A", "dependType")).inSlotOf(SLOT),
        Selector(IDC_FIRST_CONDITION_TRIGGER, ConditionField("A", "trigger")).inSlotOf(SLOT),
        Selector(IDC_SECOND_CONDITION_AMOUNT, ConditionField("B", "amount")).inSlotOf(SLOT),
        TargetSelector(IDC_SECOND_CONDITION_TARGET, ConditionField("B", "target"),
                       IDC_SECOND_CONDITION_DEPEND_TYPE, false)
            .inSlotOf(SLOT),
        Selector(IDC_SECOND_CONDITION_DEPEND_TYPE, ConditionField("B", "dependType"))
            .inSlotOf(SLOT),
        Selector(IDC_SECOND_CONDITION_TRIGGER, ConditionField("B", "trigger")).inSlotOf(SLOT),
        // The game joins a pair with OR only for 1; any other byte means AND.
        RadioPair(IDC_CONDITIONS_AND, IDC_CONDITIONS_OR,
                  {"start1AndOr", "start2AndOr", "departAndOr"}, CheckRule::ExactlyOne)
            .inSlotOf(SLOT),
    };
}

} // namespace sortiecraft::editors
