#include "editors/flight_group_pages.hpp"
#include "resources/ids.hpp"

namespace sortiecraft::editors {

namespace {

// Every number of the page is a byte the game reads from 0 to 255.
constexpr int BYTE_LIMIT = 3;

} // namespace

std::vector<Binding> OptionsPageBindings() {
    using namespace resources;
    return {
        Selector(IDC_ARRIVAL_DIFFICULTY, "arrivalDifficulty"),
        NumberEdit(IDC_RANDOM_DELAY_MINUTES, "randomDelayMinutes", BYTE_LIMIT),
        NumberEdit(IDC_RANDOM_DELAY_SECONDS, "randomDelaySeconds", BYTE_LIMIT),
        CheckBox(IDC_ONLY_IF_HUMAN, "arriveOnlyIfHuman", CheckRule::NonZero),
        NumberEdit(IDC_DEPARTURE_DELAY_MINUTES, "departureDelayMinutes", BYTE_LIMIT),
        NumberEdit(IDC_DEPARTURE_DELAY_SECONDS, "departureDelaySeconds", BYTE_LIMIT),
        NumberEdit(IDC_DEPARTURE_CLOCK_MINUTES, "departureClockMinutes", BYTE_LIMIT),
        NumberEdit(IDC_DEPARTURE_CLOCK_SECONDS, "departureClockSeconds", BYTE_LIMIT),
        Selector(IDC_ABORT_TRIGGER, "abortTrigger"),
        Selector(IDC_STOP_ARRIVING, "stopArrivingWhen"),
        // The skip pair: the first condition at 490, the second at 494, joined by 500.
        Selector(IDC_SKIP_FIRST_AMOUNT, "skipA.amount"),
        TargetSelector(IDC_SKIP_FIRST_TARGET, "skipA.target", IDC_SKIP_FIRST_DEPEND_TYPE, false),
        Selector(IDC_SKIP_FIRST_DEPEND_TYPE, "skipA.dependType"),
        Selector(IDC_SKIP_FIRST_TRIGGER, "skipA.trigger"),
        Selector(IDC_SKIP_SECOND_AMOUNT, "skipB.amount"),
        TargetSelector(IDC_SKIP_SECOND_TARGET, "skipB.target", IDC_SKIP_SECOND_DEPEND_TYPE, false),
        Selector(IDC_SKIP_SECOND_DEPEND_TYPE, "skipB.dependType"),
        Selector(IDC_SKIP_SECOND_TRIGGER, "skipB.trigger"),
        // The game joins the pair with OR only for 1; any other byte means AND.
        RadioPair(IDC_SKIP_AND, IDC_SKIP_OR, "skipAndOr", CheckRule::ExactlyOne),
    };
}

} // namespace sortiecraft::editors
