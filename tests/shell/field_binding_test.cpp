#include "editor_pages_fixture.hpp"
#include "editors/field_binding.hpp"

#include <stdexcept>

namespace sortiecraft::shell {
namespace {

using namespace resources;
using namespace editors;

// A page table that names a field wrongly would bind a control to nothing or to the wrong slot;
// it is refused when the page is built, not found later in a mission file.
TEST_F(EditorPagesTest, ATableThatDoesNotMatchTheRecordIsRefused) {
    const struct {
        const char* what;
        std::vector<Binding> bindings;
    } tables[] = {
        {"unknown field", {Selector(IDC_GOAL_TYPE, "goals[0].gaol")}},
        {"slot past the field's array",
         {SlotSelector(IDC_GOAL_SLOT, 9, "Goal %d"),
          Selector(IDC_GOAL_TYPE, "goals[%d].goal").inSlotOf(IDC_GOAL_SLOT)}},
        {"slot group without its selector",
         {Selector(IDC_GOAL_TYPE, "goals[%d].goal").inSlotOf(IDC_GOAL_SLOT)}},
        {"fewer fields than slots",
         {SlotSelector(IDC_GOAL_SLOT, 3, "Goal %d"),
          Selector(IDC_GOAL_TYPE, {"goals[0].goal", "goals[1].goal"}).inSlotOf(IDC_GOAL_SLOT)}},
        {"selector over a field without a fixed list", {Selector(IDC_GOAL_TYPE, "goals[0].bonusPoints")}},
        {"field of another record", {Selector(IDC_GOAL_TYPE, "dependType")}},
    };
    for (const auto& table : tables) {
        SCOPED_TRACE(table.what);
        EXPECT_THROW(PageBindings(page(GOALS_TAB), document(), FlightGroupFields(), table.bindings),
                     std::logic_error);
    }
}

} // namespace
} // namespace sortiecraft::shell
