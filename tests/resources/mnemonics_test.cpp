#include "all_templates.hpp"
#include "platform/mnemonics.hpp"
#include "resources/templates.hpp"
#include "template_geometry.hpp"

#include <algorithm>
#include <cctype>
#include <gtest/gtest.h>
#include <map>
#include <string>
#include <vector>

// Alt with a label's mnemonic letter moves the keyboard focus to the control the label names.
namespace sortiecraft::resources {
namespace {

// The pages shown inside another window answer to Alt+letter together with that window's own
// controls.
struct HostedPages {
    int host;
    std::vector<int> pages;
};

const HostedPages HOSTS[] = {
    {MAIN_DIALOG, {FLIGHT_GROUPS_PAGE, RADIO_MESSAGES_PAGE, DESCRIPTION_PAGE}},
    {FLIGHT_GROUP_EDITOR,
     {GENERAL_PAGE, ARRIVAL_CONDITIONS_PAGE, ARRIVAL_DEPARTURE_PAGE, WAYPOINTS_PAGE, GOALS_PAGE,
      ORDERS_PAGE, SELECTIONS_PAGE, CRAFT_PAGE, OPTIONS_PAGE}},
};

// The templates whose controls are shown together with those of the template with the id.
std::vector<int> ShownWith(int id) {
    for (const HostedPages& hosted : HOSTS) {
        if (std::ranges::find(hosted.pages, id) != hosted.pages.end()) {
            return {id, hosted.host};
        }
    }
    return {id};
}

bool TakesInput(const ControlTemplate& control) {
    return (control.style & STYLE_DISABLED) == 0;
}

// A label names a control; a plain text, a heading or a word of a sentence, names none and has
// no mnemonic, and neither has a label of a control that never takes input, whose letter would
// move the focus past it.
TEST(Mnemonics, EachLabelOfAControlThatTakesInputHasOneAndNoOtherTextHasAny) {
    for (const int id : ALL_TEMPLATES) {
        const WindowTemplate& window = WindowTemplateById(id);
        SCOPED_TRACE("template " + std::to_string(id));
        for (const ControlTemplate& control : window.controls) {
            if (control.kind != ControlKind::Label) {
                continue;
            }
            SCOPED_TRACE(control.text);
            const ControlTemplate* named =
                control.labelFor == NO_ID ? nullptr : FindControl(window, control.labelFor);
            const std::size_t expected = named != nullptr && TakesInput(*named) ? 1 : 0;
            EXPECT_EQ(platform::MnemonicsOf(control.text).size(), expected);
        }
    }
}

// Two controls shown at once with the same letter would leave Alt+letter to reach only one of
// them; letters differ in case only count as the same.
TEST(Mnemonics, AreUniqueAmongTheControlsShownTogether) {
    for (const int id : ALL_TEMPLATES) {
        SCOPED_TRACE("template " + std::to_string(id));
        std::map<char, std::string> owners;
        for (const int shown : ShownWith(id)) {
            for (const ControlTemplate& control : WindowTemplateById(shown).controls) {
                for (const char letter : platform::MnemonicsOf(control.text)) {
                    const char key =
                        static_cast<char>(std::toupper(static_cast<unsigned char>(letter)));
                    const auto [owner, added] = owners.emplace(key, control.text);
                    EXPECT_TRUE(added) << '"' << control.text << "\" and \"" << owner->second
                                       << "\" share " << key;
                }
            }
        }
    }
}

// On Windows a static text's mnemonic moves the focus to the next control after it in the
// window's order that takes the focus with Tab; there that must be the control it names. (Qt ties
// each label to its control directly.)
TEST(Mnemonics, ReachTheNamedControlByTheNativeRule) {
    for (const int id : ALL_TEMPLATES) {
        const WindowTemplate& window = WindowTemplateById(id);
        SCOPED_TRACE("template " + std::to_string(id));
        for (auto label = window.controls.begin(); label != window.controls.end(); ++label) {
            if (platform::MnemonicsOf(label->text).empty() || label->kind != ControlKind::Label) {
                continue;
            }
            SCOPED_TRACE(label->text);
            const auto next = std::find_if(label + 1, window.controls.end(), [](const auto& c) {
                return (c.style & STYLE_TAB_STOP) != 0 && TakesInput(c);
            });
            ASSERT_NE(next, window.controls.end());
            EXPECT_EQ(next->id, label->labelFor);
        }
    }
}

} // namespace
} // namespace sortiecraft::resources
