#include "editors/flight_group_pages.hpp"
#include "model/flight_group.hpp"
#include "resources/ids.hpp"

#include <string>

namespace sortiecraft::editors {

namespace {

constexpr int THROTTLE_LIMIT = 3;
constexpr int DELAY_LIMIT = 2;
constexpr int ATTEMPTS_LIMIT = 2;
// Four digits hold the fastest speed a byte commands, 1275.
constexpr int SPEED_LIMIT = 4;
// The characters an order's text keeps before its terminator.
constexpr int TEXT_LENGTH = static_cast<int>(ORDER_TEXT_SIZE) - 1;

// One target row of the page: a Depend Type and the target selector whose rows it picks.
struct TargetRow {
    int number; // 1 to 4, as in the field names
    int dependType;
    int target;
};

} // namespace

// The order slot selector picks one of the four orders; every other control shows that order.
// The field table knows that targets 3 and 4 lie interleaved in the record, so each row names
// its fields alike. Targets show plain names ("X-Wing", not "Any X-Wing"). An order's text
// writes only its own 16 bytes, so whatever follows them in a file stays as it was.
std::vector<Binding> OrdersPageBindings() {
    using namespace resources;
    constexpr int SLOT = IDC_ORDER_SLOT;
    constexpr TargetRow TARGET_ROWS[] = {
        {1, IDC_ORDER_TARGET1_DEPEND_TYPE, IDC_ORDER_TARGET1},
        {2, IDC_ORDER_TARGET2_DEPEND_TYPE, IDC_ORDER_TARGET2},
        {3, IDC_ORDER_TARGET3_DEPEND_TYPE, IDC_ORDER_TARGET3},
        {4, IDC_ORDER_TARGET4_DEPEND_TYPE, IDC_ORDER_TARGET4},
    };
    std::vector<Binding> bindings{
        SlotSelector(SLOT, FLIGHT_ORDER_COUNT, "Order %d"),
        Selector(IDC_ORDER_TYPE, "orders[%d].order").inSlotOf(SLOT),
        NumberEdit(IDC_ORDER_THROTTLE, "orders[%d].throttle", THROTTLE_LIMIT).inSlotOf(SLOT),
        NumberEdit(IDC_ORDER_DELAY, "orders[%d].delay", DELAY_LIMIT).inSlotOf(SLOT),
        NumberEdit(IDC_ORDER_ATTEMPTS, "orders[%d].attempts", ATTEMPTS_LIMIT).inSlotOf(SLOT),
        NumberEdit(IDC_ORDER_SPEED, "orders[%d].speed", SPEED_LIMIT).inSlotOf(SLOT),
        TextEdit(IDC_ORDER_TEXT, "orders[%d].text", TEXT_LENGTH).inSlotOf(SLOT),
    };
    for (const TargetRow& row : TARGET_ROWS) {
        const std::string target = "orders[%d].target" + std::to_string(row.number);
        bindings.push_back(Selector(row.dependType, target + "DependType").inSlotOf(SLOT));
        bindings.push_back(TargetSelector(row.target, target, row.dependType, true).inSlotOf(SLOT));
    }
    // Only a byte of exactly 1 shows checked; any other value an untouched box leaves alone.
    bindings.push_back(
        CheckBox(IDC_ORDER_IGNORE_12, "orders[%d].ignore12", CheckRule::ExactlyOne).inSlotOf(SLOT));
    bindings.push_back(
        CheckBox(IDC_ORDER_IGNORE_34, "orders[%d].ignore34", CheckRule::ExactlyOne).inSlotOf(SLOT));
    return bindings;
}

} // namespace sortiecraft::editors
