#include "resources/ids.hpp"
#include "resources/templates.hpp"

#include <cstddef>
#include <gtest/gtest.h>
#include <string_view>
#include <vector>

namespace sortiecraft::resources {
namespace {

struct ExpectedItem {
    int id;
    std::string_view text;
    bool enabled;
    std::string_view shortcut;
};

constexpr ExpectedItem SEPARATOR = {NO_ID, "", true, ""};

TEST(MainWindow, HasItsTitleSizeAndIcon) {
    const MainWindowSpec& spec = MainWindow();
    EXPECT_EQ(spec.title, "Sortiecraft");
    EXPECT_EQ(spec.width, 626);
    EXPECT_EQ(spec.height, 418);
    EXPECT_EQ(spec.icon.data(), ApplicationIcon().data());
    EXPECT_EQ(spec.icon.size(), ApplicationIcon().size());
}

// The shell dispatches on these ids and the backends grey out the disabled items, so an id, a
// state or a separator out of place changes what the user can do.
TEST(MainWindow, MenuHasEveryItemInOrderWithItsIdAndState) {
    const struct {
        std::string_view title;
        std::vector<ExpectedItem> items;
    } expected[] = {
        {"File",
         {{ID_NEW_MISSION, "New Mission", true, ""},
          {ID_OPEN_MISSION, "Open Mission", true, ""},
          {ID_SAVE_MISSION, "Save Mission", true, ""},
          {ID_SAVE_MISSION_AS, "Save Mission As...", true, ""},
          SEPARATOR,
          {ID_RECENT_FILE_FIRST, "", false, ""},
          {ID_RECENT_FILE_FIRST + 1, "", false, ""},
          {ID_RECENT_FILE_FIRST + 2, "", false, ""},
          {ID_RECENT_FILE_FIRST + 3, "", false, ""},
          {ID_RECENT_FILE_FIRST + 4, "", false, ""},
          {ID_RECENT_FILE_FIRST + 5, "", false, ""},
          {ID_RECENT_FILE_FIRST + 6, "", false, ""},
          {ID_RECENT_FILE_FIRST + 7, "", false, ""},
          SEPARATOR,
          {ID_QUIT, "Quit", true, ""}}},
        {"Edit",
         {{ID_UNDO, "Undo", false, "Ctrl+Z"},
          {ID_REDO, "Redo", false, "Ctrl+Y; Ctrl+Shift+Z"},
          SEPARATOR,
          {ID_CUT, "Cut", false, ""},
          {ID_COPY, "Copy", false, ""},
          {ID_PASTE, "Paste", false, ""},
          SEPARATOR,
          {ID_MOVE_UP, "Move Up", true, "Ctrl+Up"},
          {ID_MOVE_DOWN, "Move Down", true, "Ctrl+Down"},
          SEPARATOR,
          {ID_CHECK_MISSION, "Check Mission", true, "F7"},
          SEPARATOR,
          {ID_OPTIONS, "Options...", false, ""}}},
        {"Help",
         {{ID_HELP_TOPICS, "Topics", false, ""},
          {ID_HELP_CONTENTS, "Contents", false, ""},
          SEPARATOR,
          {ID_ABOUT, "About", true, ""}}},
    };
    const auto menus = MainWindow().menus;
    ASSERT_EQ(menus.size(), std::size(expected));
    for (std::size_t m = 0; m < menus.size(); ++m) {
        SCOPED_TRACE(expected[m].title);
        EXPECT_EQ(menus[m].title, expected[m].title);
        ASSERT_EQ(menus[m].items.size(), expected[m].items.size());
        for (std::size_t i = 0; i < menus[m].items.size(); ++i) {
            SCOPED_TRACE(i);
            const MenuItem& item = menus[m].items[i];
            const ExpectedItem& want = expected[m].items[i];
            EXPECT_EQ(item.id, want.id);
            EXPECT_EQ(item.text, want.text);
            EXPECT_EQ(item.shortcut, want.shortcut);
            // A separator cannot be chosen, so its state means nothing.
            if (want.id != NO_ID) {
                EXPECT_EQ(item.enabled, want.enabled);
            }
        }
    }
}

} // namespace
} // namespace sortiecraft::resources
