/*
 * Checks the window templates as data, without building a window from them. Each test fetches a
 * template with WindowTemplateById and reads its fields, or finds a control in it with
 * FindControl. Some tests compare against tables of expected values written out here; the others
 * walk ALL_TEMPLATES and hold every template to a rule, so a template added to that list is
 * checked without a change to them. The tests share no state and may run in any order. The last
 * one asks the headless backend what a screen reader would say.
 */
#include "all_templates.hpp"
#include "platform/headless/announcements.hpp"
#include "resources/templates.hpp"
#include "template_geometry.hpp"

#include <algorithm>
#include <cctype>
#include <gtest/gtest.h>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>

namespace sortiecraft::resources {
namespace {

// The id stored in the template is compared with the id asked for, so two swapped entries or a
// copied entry with its old id fail here. An id with no template must throw; a caller gets no
// empty template to mistake for a real one.
TEST(WindowTemplates, EachIdGivesItsOwnTemplateAndOthersAreRefused) {
    for (const int id : ALL_TEMPLATES) {
        EXPECT_EQ(WindowTemplateById(id).id, id);
    }
    // 109 and 126 are the sound and the icon; 108 and 119 lie between templates but name none.
    for (const int id : {0, NO_ID, 108, ABOUT_SOUND, 119, APPLICATION_ICON}) {
        SCOPED_TRACE(id);
        EXPECT_THROW(WindowTemplateById(id), std::out_of_range);
    }
}

TEST(WindowTemplates, WindowsHaveTheirCaptionPlaceFontAndStartState) {
    // Rows are filled by position, so the order of the fields matters: the four numbers are x, y,
    // width and height, and the two flags at the end are visible and then minimizeBox. The row of
    // MAP_WINDOW ends in false, true: hidden at first, with a minimize box. A window without a row
    // here has none of these values checked by this test.
    const struct {
        int id;
        std::string_view caption;
        int x, y, width, height;
        std::string_view face;
        int points;
        WindowKind kind;
        bool visible;
        bool minimizeBox;
    } cases[] = {
        {MAIN_DIALOG, "", 0, 0, 310, 175, "Arial", 9, WindowKind::Child, true, false},
        {FLIGHT_GROUPS_PAGE, "Flightgroups", 10, 20, 258, 162, "MS Sans Serif", 8,
         WindowKind::Child, true, false},
        {RADIO_MESSAGES_PAGE, "Radio Messages", 10, 20, 258, 162, "MS Sans Serif", 8,
         WindowKind::Child, false, false},
        {DESCRIPTION_PAGE, "Description", 10, 20, 227, 157, "MS Sans Serif", 8, WindowKind::Child,
         false, false},
        {FLIGHT_GROUP_EDITOR, "Flight Group Editor", 0, 0, 380, 315, "MS Sans Serif", 8,
         WindowKind::TopLevel, false, false},
        {GENERAL_PAGE, "General", 10, 20, 299, 200, "MS Sans Serif", 8, WindowKind::Child, false,
         false},
        {ARRIVAL_CONDITIONS_PAGE, "Arrival Conditions", 10, 20, 295, 202, "MS Sans Serif", 8,
         WindowKind::Child, false, false},
        {ARRIVAL_DEPARTURE_PAGE, "Arrival/Departure", 10, 20, 294, 199, "MS Sans Serif", 8,
         WindowKind::Child, false, false},
        {WAYPOINTS_PAGE, "Waypoints", 10, 20, 299, 199, "MS Sans Serif", 8, WindowKind::Child,
         false, false},
        {GOALS_PAGE, "Goals", 10, 20, 299, 260, "MS Sans Serif", 8, WindowKind::Child, false,
         false},
        {ORDERS_PAGE, "Orders", 10, 20, 299, 199, "MS Sans Serif", 8, WindowKind::Child, false,
         false},
        {SELECTIONS_PAGE, "Selections", 10, 20, 299, 199, "MS Sans Serif", 8, WindowKind::Child,
         false, false},
        {CRAFT_PAGE, "Craft", 10, 20, 299, 199, "MS Sans Serif", 8, WindowKind::Child, false,
         false},
        {OPTIONS_PAGE, "Options", 10, 20, 299, 199, "MS Sans Serif", 8, WindowKind::Child, false,
         false},
        {RADIO_MESSAGE_EDITOR, "Radio Message Editor", 0, 0, 380, 266, "MS Sans Serif", 8,
         WindowKind::TopLevel, false, true},
        {ABOUT_BOX, "About Sortiecraft", 0, 0, 187, 97, "MS Sans Serif", 10, WindowKind::TopLevel,
         false, false},
        {CHECK_MISSION_WINDOW, "Check Mission", 0, 0, 380, 177, "MS Sans Serif", 8,
         WindowKind::TopLevel, false, false},
        {TEAMS_WINDOW, "Teams", 0, 0, 290, 231, "MS Sans Serif", 8, WindowKind::TopLevel, false,
         true},
        {GLOBAL_GOALS_WINDOW, "Global Goals", 0, 0, 395, 270, "MS Sans Serif", 8,
         WindowKind::TopLevel, false, true},
        {MAP_WINDOW, "Map", 0, 0, 420, 300, "MS Sans Serif", 8, WindowKind::TopLevel, false, true},
        {BRIEFING_WINDOW, "Briefing", 0, 0, 540, 350, "MS Sans Serif", 8, WindowKind::TopLevel,
         false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        const WindowTemplate& window = WindowTemplateById(c.id);
        EXPECT_EQ(window.caption, c.caption);
        EXPECT_EQ(window.rect.x, c.x);
        EXPECT_EQ(window.rect.y, c.y);
        EXPECT_EQ(window.rect.width, c.width);
        EXPECT_EQ(window.rect.height, c.height);
        EXPECT_EQ(window.font.face, c.face);
        EXPECT_EQ(window.font.pointSize, c.points);
        EXPECT_EQ(window.kind, c.kind);
        EXPECT_EQ(window.visible, c.visible);
        EXPECT_EQ(window.minimizeBox, c.minimizeBox);
    }
}

// The window logic finds these controls by id and asks for a kind; a swapped id or a wrong kind
// would send a click to the wrong command or fail when the window is built.
TEST(WindowTemplates, ControlsTheWindowLogicUsesHaveTheirKindTextAndStyle) {
    // The style is compared as a whole number, so a flag too many fails as well as one too few.
    // The three names gather combinations that several rows share.
    constexpr unsigned LIST =
        STYLE_SORTED | STYLE_NO_INTEGRAL_HEIGHT | STYLE_VSCROLL | STYLE_BORDER | STYLE_TAB_STOP;
    constexpr unsigned TEXT_BOX = STYLE_BORDER | STYLE_AUTO_HSCROLL | STYLE_TAB_STOP;
    constexpr unsigned SELECTOR = STYLE_VSCROLL | STYLE_TAB_STOP;
    const struct {
        int window;
        int id;
        ControlKind kind;
        std::string_view text;
        unsigned style;
    } cases[] = {
        {MAIN_DIALOG, IDC_MAIN_TABS, ControlKind::TabControl, "", STYLE_TAB_STOP},
        {FLIGHT_GROUPS_PAGE, IDC_FLIGHT_GROUP_LIST, ControlKind::ListBox, "", LIST},
        {FLIGHT_GROUPS_PAGE, IDC_ADD_FLIGHT_GROUP, ControlKind::PushButton, "Add", STYLE_TAB_STOP},
        {FLIGHT_GROUPS_PAGE, IDC_EDIT_FLIGHT_GROUP, ControlKind::PushButton, "Edit",
         STYLE_TAB_STOP},
        {FLIGHT_GROUPS_PAGE, IDC_DELETE_FLIGHT_GROUP, ControlKind::PushButton, "Delete",
         STYLE_TAB_STOP},
        {FLIGHT_GROUPS_PAGE, IDC_COUNT_TEXT, ControlKind::Label, "Static", STYLE_NONE},
        {RADIO_MESSAGES_PAGE, IDC_RADIO_MESSAGE_LIST, ControlKind::ListBox, "", LIST},
        {RADIO_MESSAGES_PAGE, IDC_ADD_RADIO_MESSAGE, ControlKind::PushButton, "Add",
         STYLE_TAB_STOP},
        {RADIO_MESSAGES_PAGE, IDC_EDIT_RADIO_MESSAGE, ControlKind::PushButton, "Edit",
         STYLE_TAB_STOP},
        {RADIO_MESSAGES_PAGE, IDC_DELETE_RADIO_MESSAGE, ControlKind::PushButton, "Delete",
         STYLE_TAB_STOP},
        {RADIO_MESSAGES_PAGE, IDC_COUNT_TEXT, ControlKind::Label, "Static", STYLE_NONE},
        {DESCRIPTION_PAGE, IDC_DESCRIPTION_TEXT, ControlKind::MultiLineEdit, "",
         STYLE_VSCROLL | STYLE_AUTO_VSCROLL | STYLE_BORDER | STYLE_TAB_STOP},
        {DESCRIPTION_PAGE, IDC_SHORT_DESCRIPTION, ControlKind::Edit, "",
         STYLE_AUTO_HSCROLL | STYLE_BORDER | STYLE_TAB_STOP},
        {DESCRIPTION_PAGE, IDC_UPDATE_DESCRIPTION, ControlKind::PushButton, "Update",
         STYLE_TAB_STOP},
        {DESCRIPTION_PAGE, IDC_CLEAR_DESCRIPTION, ControlKind::PushButton, "Clear", STYLE_TAB_STOP},
        {FLIGHT_GROUP_EDITOR, IDC_EDITOR_TABS, ControlKind::TabControl, "", STYLE_TAB_STOP},
        {FLIGHT_GROUP_EDITOR, IDC_EDITOR_DONE, ControlKind::PushButton, "Done", STYLE_TAB_STOP},
        {RADIO_MESSAGE_EDITOR, IDC_MESSAGE_SHORT_DESCRIPTION, ControlKind::Edit, "", TEXT_BOX},
        {RADIO_MESSAGE_EDITOR, IDC_MESSAGE_TEXT, ControlKind::Edit, "", TEXT_BOX},
        {RADIO_MESSAGE_EDITOR, IDC_MESSAGE_DELAY, ControlKind::Edit, "", TEXT_BOX},
        {RADIO_MESSAGE_EDITOR, IDC_MESSAGE_TRIGGER, ControlKind::DropDownList, "", SELECTOR},
        {RADIO_MESSAGE_EDITOR, IDC_MESSAGE_DEPEND_TYPE, ControlKind::DropDownList, "", SELECTOR},
        {RADIO_MESSAGE_EDITOR, IDC_MESSAGE_TARGET, ControlKind::DropDownList, "", SELECTOR},
        {RADIO_MESSAGE_EDITOR, IDC_MESSAGE_DONE, ControlKind::PushButton, "Done", STYLE_TAB_STOP},
        {ABOUT_BOX, IDC_ABOUT_OK, ControlKind::DefaultPushButton, "OK", STYLE_TAB_STOP},
    };
    for (const auto& c : cases) {
        // Both ids are needed to find a failing row: IDC_COUNT_TEXT, for one, stands in two
        // windows.
        SCOPED_TRACE("template " + std::to_string(c.window) + ", control " + std::to_string(c.id));
        const ControlTemplate* control = FindControl(WindowTemplateById(c.window), c.id);
        // The lines below read through the pointer, so a missing control has to end the test here;
        // the rows after it are then not looked at.
        ASSERT_NE(control, nullptr);
        EXPECT_EQ(control->kind, c.kind);
        EXPECT_EQ(control->text, c.text);
        EXPECT_EQ(control->style, c.style);
    }
}

// FindControl gives the first control with an id, so a second one with the same id could never be
// reached through it.
TEST(WindowTemplates, IdsAreUniqueWithinAWindow) {
    for (const int id : ALL_TEMPLATES) {
        SCOPED_TRACE("template " + std::to_string(id));
        // A fresh set for each window, because different windows may use the same id, as two pages
        // do with IDC_COUNT_TEXT.
        std::set<int> seen;
        for (const ControlTemplate& control : WindowTemplateById(id).controls) {
            if (control.id == NO_ID) {
                // Only texts that nobody looks up go without an id.
                EXPECT_TRUE(control.kind == ControlKind::Label ||
                            control.kind == ControlKind::GroupBox)
                    << control.text;
                // NO_ID may occur many times in a window, so it must not reach the set, where its
                // second use would count as a duplicate.
                continue;
            }
            EXPECT_TRUE(seen.insert(control.id).second) << control.id;
        }
    }
}

// A static text that reads as the caption of a control, words ending in a colon, names that
// control; one that names nothing, such as a heading or a word of a sentence, reads otherwise.
// Assistive technology then finds every caption tied to what it names.
TEST(WindowTemplates, EachCaptionNamesAControl) {
    for (const int id : ALL_TEMPLATES) {
        const WindowTemplate& window = WindowTemplateById(id);
        SCOPED_TRACE("template " + std::to_string(id));
        for (const ControlTemplate& control : window.controls) {
            // A colon alone does not make a caption: a text of just ":" has no letter and is left
            // out, while one such as "Time:" counts.
            const bool caption = control.text.ends_with(':') &&
                                 std::ranges::any_of(control.text, [](char character) {
                                     // isalpha is undefined for a negative value other than EOF,
                                     // and a plain char above 127 can be negative, hence the cast.
                                     return std::isalpha(static_cast<unsigned char>(character));
                                 });
            if (control.kind == ControlKind::Label && caption) {
                // Only that an id is given is checked here; whether it belongs to a fitting
                // control of the window is checked by the next test.
                EXPECT_NE(control.labelFor, NO_ID) << control.text;
            }
        }
    }
}

// Starts from each labelFor that is set, whatever the text looks like, so a label without a colon
// is held to the rule too: the id must lead to a real control.
TEST(WindowTemplates, EachLabelNamesAControlOfItsOwnWindow) {
    for (const int id : ALL_TEMPLATES) {
        const WindowTemplate& window = WindowTemplateById(id);
        SCOPED_TRACE("template " + std::to_string(id));
        for (const ControlTemplate& control : window.controls) {
            if (control.labelFor == NO_ID) {
                continue;
            }
            SCOPED_TRACE(control.text);
            EXPECT_EQ(control.kind, ControlKind::Label);
            const ControlTemplate* named = FindControl(window, control.labelFor);
            ASSERT_NE(named, nullptr);
            // A label or a frame sets nothing, so a caption tied to one would still leave the real
            // control without its name.
            EXPECT_NE(named->kind, ControlKind::Label);
            EXPECT_NE(named->kind, ControlKind::GroupBox);
        }
    }
}

// A screen reader announces each control by the rule of platform/announcement.hpp, which the
// headless backend's model works out from the templates alone. What it hears must say what the
// control sets: a word that only joins a sentence on the screen, such as the "of" between an
// amount and its target, says nothing on its own. Frames speak their own text.
TEST(WindowTemplates, EveryControlIsAnnouncedByANameThatSaysWhatItSets) {
    // These are compared with the whole announced name, so "of" fails but a longer name with that
    // word in it passes.
    constexpr std::string_view JOINING_WORDS[] = {"of", "is"};
    for (const int id : ALL_TEMPLATES) {
        const WindowTemplate& window = WindowTemplateById(id);
        SCOPED_TRACE("template " + std::to_string(id));
        for (const ControlTemplate& control : window.controls) {
            if (control.kind == ControlKind::GroupBox) {
                EXPECT_FALSE(control.text.empty());
                continue;
            }
            if (control.kind == ControlKind::Label) {
                continue; // a plain text is read as it is
            }
            // The control is looked up by its id, which works because the kinds that may go
            // without an id, labels and group boxes, have been passed over above.
            const std::string heard = headless::AnnouncedControl(window, control.id).name;
            SCOPED_TRACE(testing::Message() << "control " << control.id << " \"" << heard << '"');
            // An empty name matches none of the joining words, so it needs a check of its own.
            EXPECT_FALSE(heard.empty());
            EXPECT_EQ(std::ranges::count(JOINING_WORDS, heard), 0);
        }
    }
}

} // namespace
} // namespace sortiecraft::resources
