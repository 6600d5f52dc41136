/*
 * Checks that the controls of each window template neither stick out of their window nor cover one
 * another. Both tests walk ALL_TEMPLATES and measure a control by its Footprint, so the list of a
 * closed selector may reach over its neighbours. The first test holds that area against the
 * window, the second against the other controls of the same window.
 */
#include "all_templates.hpp"
#include "resources/templates.hpp"
#include "template_geometry.hpp"

#include <gtest/gtest.h>
#include <string>

namespace sortiecraft::resources {
namespace {

std::string Describe(const ControlTemplate& control) {
    return "control " + std::to_string(control.id) + " \"" + std::string(control.text) + "\"";
}

// The area a control takes on screen: a closed selector shows only its field, not its list.
bool Overlap(const Rect& a, const Rect& b) {
    // Strict comparisons let neighbours touch: a control at x 10 with width 20 ends at 30, and one
    // that starts at 30 does not overlap it.
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height &&
           b.y < a.y + a.height;
}

// Group boxes frame other controls and tab controls lie under their pages, so only the other
// kinds must keep clear of each other.
bool IsFrame(const ControlTemplate& control) {
    return control.kind == ControlKind::GroupBox || control.kind == ControlKind::TabControl;
}

TEST(WindowLayout, ControlsLieInsideTheirWindow) {
    for (const int id : ALL_TEMPLATES) {
        const WindowTemplate& window = WindowTemplateById(id);
        SCOPED_TRACE("template " + std::to_string(id));
        // Controls are placed relative to their window, so the area starts at 0, 0 and not at the
        // window's own position.
        const Rect client = {0, 0, window.rect.width, window.rect.height};
        for (const ControlTemplate& control : window.controls) {
            SCOPED_TRACE(Describe(control));
            EXPECT_GT(control.rect.width, 0);
            EXPECT_GT(control.rect.height, 0);
            EXPECT_TRUE(Contains(client, Footprint(control)));
        }
    }
}

TEST(WindowLayout, ControlsKeepClearOfEachOtherAndStayWithinTheirGroup) {
    for (const int id : ALL_TEMPLATES) {
        const WindowTemplate& window = WindowTemplateById(id);
        SCOPED_TRACE("template " + std::to_string(id));
        for (const ControlTemplate& control : window.controls) {
            if (IsFrame(control)) {
                continue;
            }
            for (const ControlTemplate& other : window.controls) {
                // Two plain controls meet twice, once from each side, so one overlap is reported
                // twice. A group box may overlap a control only by holding all of it.
                if (&other == &control || other.kind == ControlKind::TabControl ||
                    !Overlap(Footprint(control), Footprint(other))) {
                    continue;
                }
                SCOPED_TRACE(Describe(control) + " and " + Describe(other));
                if (other.kind != ControlKind::GroupBox) {
                    ADD_FAILURE() << "the two overlap";
                } else if (!Contains(other.rect, Footprint(control))) {
                    ADD_FAILURE() << "the first crosses the frame of the second";
                }
            }
        }
    }
}

} // namespace
} // namespace sortiecraft::resources
