#include "resources/ids.hpp"
#include "resources/templates.hpp"

#include <cctype>
#include <cstddef>
#include <gtest/gtest.h>
#include <set>
#include <stdexcept>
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
        {"&File",
         {{ID_NEW_MISSION, "&New Mission", true, "Ctrl+N"},
          {ID_OPEN_MISSION, "&Open Mission", true, "Ctrl+O"},
          {ID_SAVE_MISSION, "&Save Mission", true, "Ctrl+S"},
          {ID_SAVE_MISSION_AS, "Save Mission &As...", true, "Ctrl+Shift+S"},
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
          {ID_QUIT, "&Quit", true, "Ctrl+Q"}}},
        {"&Edit",
         {{ID_UNDO, "&Undo", false, "Ctrl+Z"},
          {ID_REDO, "&Redo", false, "Ctrl+Y; Ctrl+Shift+Z"},
          SEPARATOR,
          {ID_CUT, "Cu&t", false, ""},
          {ID_COPY, "&Copy", false, ""},
          {ID_PASTE, "&Paste", false, ""},
          SEPARATOR,
          {ID_MOVE_UP, "&Move Up", true, "Ctrl+Up"},
          {ID_MOVE_DOWN, "Move &Down", true, "Ctrl+Down"},
          SEPARATOR,
          {ID_CHECK_MISSION, "C&heck Mission", true, "F7"},
          {ID_MISSION_SETTINGS, "Mission &Settings...", true, ""},
          {ID_TEAMS, "T&eams...", true, ""},
          {ID_GLOBAL_GOALS, "&Global Goals...", true, ""},
          {ID_MAP, "M&ap...", true, "Ctrl+M"},
          {ID_BRIEFING, "&Briefing...", true, "Ctrl+B"},
          SEPARATOR,
          {ID_OPTIONS, "&Options...", false, ""}}},
        {"&Help",
         {{ID_HELP_TOPICS, "&Topics", false, ""},
          {ID_HELP_CONTENTS, "&Contents", false, ""},
          SEPARATOR,
          {ID_ABOUT, "&About", true, ""}}},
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

// The character a single ampersand marks, in lower case, or 0 where the text marks none.
char MnemonicOf(std::string_view text) {
    for (std::size_t at = 0; at + 1 < text.size(); ++at) {
        if (text[at] == '&') {
            if (text[at + 1] != '&') {
                return static_cast<char>(std::tolower(static_cast<unsigned char>(text[at + 1])));
            }
            ++at;
        }
    }
    return 0;
}

// Alt and a letter open a menu, and in an open menu the letter alone chooses an item: two of one
// letter would make the second unreachable that way. The recent missions are numbered by the
// window logic, and a separator has nothing to choose.
TEST(MainWindow, EveryMenuAndItemHasAMnemonicOfItsOwnWithinItsMenu) {
    std::set<char> titles;
    for (const Menu& menu : MainWindow().menus) {
        SCOPED_TRACE(menu.title);
        const char title = MnemonicOf(menu.title);
        EXPECT_NE(title, 0);
        EXPECT_TRUE(titles.insert(title).second) << "taken by another menu";
        std::set<char> items;
        for (const MenuItem& item : menu.items) {
            if (item.text.empty()) {
                continue;
            }
            SCOPED_TRACE(item.text);
            const char mnemonic = MnemonicOf(item.text);
            EXPECT_NE(mnemonic, 0);
            EXPECT_TRUE(items.insert(mnemonic).second) << "taken by another item";
        }
    }
}

TEST(MainWindow, AMenuItemsTextIsFoundByItsCommand) {
    EXPECT_EQ(MenuItemText(ID_UNDO), "&Undo");
    EXPECT_EQ(MenuItemText(ID_ABOUT), "&About");
    EXPECT_THROW(MenuItemText(NO_ID), std::out_of_range);
    EXPECT_THROW(MenuItemText(ID_NEW_MISSION - 1), std::out_of_range);
}

} // namespace
} // namespace sortiecraft::resources
