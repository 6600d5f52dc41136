// Random missions through every editing window: looking at everything a window shows and closing
// it changes no byte, and any sequence of edits taken back by Undo gives back the very file.
//
// A run tries SORTIECRAFT_RANDOM_MISSIONS missions (12 unless set) from the series
// SORTIECRAFT_RANDOM_SEED (1 unless set); a failure names the mission's seed, which alone
// repeats it.

#include "model/field_table.hpp"
#include "model/mission_file.hpp"
#include "model/mission_header.hpp"
#include "resources/menu_windows.hpp"
#include "shell_fixture.hpp"
#include "support/byte_differences.hpp"
#include "support/random_mission.hpp"
#include "support/temporary_folder.hpp"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <random>
#include <span>
#include <string>
#include <vector>

namespace sortiecraft::shell {
namespace {

using namespace resources;
using fixture::Below;
using fixture::Bytes;
using headless::HeadlessWindow;

// Selectors that pick which part of a record or mission a window shows, rather than a value:
// picking their rows is looking, not editing.
struct ViewSelector {
    int window;
    int control;
};
constexpr ViewSelector VIEW_SELECTORS[] = {
    {GOALS_PAGE, IDC_GOAL_SLOT},
    {ORDERS_PAGE, IDC_ORDER_SLOT},
    {TEAMS_WINDOW, IDC_TEAMS_TEAM},
    {GLOBAL_GOALS_WINDOW, IDC_GLOBAL_GOAL_TEAM},
    {GLOBAL_GOALS_WINDOW, IDC_GLOBAL_GOAL_GOAL},
};

constexpr int EDITS_PER_MISSION = 12;

class RandomMissionsTest : public ShellTest {
  protected:
    fixture::TemporaryFolder folder;

    void open(const Bytes& bytes) {
        const std::string path = folder.File("random.tie");
        fixture::WriteFileBytes(path, bytes);
        desktop.answerNextFileDialog(path);
        chooseMenu(ID_OPEN_MISSION);
    }

    Bytes missionBytes() { return BuildMissionBytes(document()); }

    // The window of its own on screen besides the main window.
    HeadlessWindow& shownWindow() {
        for (HeadlessWindow* window : desktop.windows()) {
            if (window != &mainWindow() && window->parent() == nullptr && window->isVisible()) {
                return *window;
            }
        }
        throw std::logic_error("no window of its own is shown");
    }

    // The window and the pages shown in it, which hold the controls a person can reach.
    std::vector<HeadlessWindow*> surfaces(HeadlessWindow& window) {
        std::vector<HeadlessWindow*> shown{&window};
        for (HeadlessWindow* page : desktop.windows()) {
            if (page->parent() == &window && page->isOnScreen()) {
                shown.push_back(page);
            }
        }
        return shown;
    }

    static int tabsOf(const HeadlessWindow& window) {
        for (const ControlTemplate& control : window.layout()->controls) {
            if (control.kind == ControlKind::TabControl) {
                return control.id;
            }
        }
        return NO_ID;
    }

    // Done, or Close in a window whose changes are made as they happen. A window that refuses a
    // typed value stays open with a message, and the user puts a plain number in every field.
    void done(HeadlessWindow& window) {
        for (const ControlTemplate& control : window.layout()->controls) {
            if (control.text == "Done" || control.text == "Close") {
                const std::size_t messages = desktop.shownMessages().size();
                window.userClick(control.id);
                if (window.isVisible() && desktop.shownMessages().size() > messages) {
                    mendTypedFields(window);
                    window.userClick(control.id);
                }
                ASSERT_FALSE(window.isVisible()) << window.layout()->caption << " stayed open";
                return;
            }
        }
        FAIL() << window.layout()->caption << " has no Done or Close button";
    }

    static void mendTypedFields(HeadlessWindow& window) {
        for (const ControlTemplate& control : window.layout()->controls) {
            if (control.kind == ControlKind::Edit && window.isEnabled(control.id)) {
                window.userReplaceText(control.id, "1");
            }
        }
    }

    // Every row of every view selector on the shown pages.
    void lookThrough(HeadlessWindow& window) {
        for (HeadlessWindow* surface : surfaces(window)) {
            for (const auto [shownIn, selector] : VIEW_SELECTORS) {
                if (surface->layout()->id != shownIn || !surface->isEnabled(selector)) {
                    continue;
                }
                const int rows = surface->comboBox(selector).rowCount();
                for (int row = 0; row < rows; ++row) {
                    surface->userPickRow(selector, row);
                }
            }
        }
    }

    void lookAtEveryPage(HeadlessWindow& window) {
        const int tabs = tabsOf(window);
        const int count = tabs == NO_ID ? 1 : window.tabControl(tabs).tabCount();
        for (int tab = 0; tab < count; ++tab) {
            if (tabs != NO_ID) {
                window.userSwitchTab(tabs, tab);
            }
            lookThrough(window);
        }
        done(window);
    }

    void lookAtEverything() {
        for (int k = 0; k < document().flightGroupCount; ++k) {
            editFlightGroup(k);
            lookAtEveryPage(flightGroupEditor());
        }
        for (int k = 0; k < document().radioMessageCount; ++k) {
            editRadioMessage(k);
            lookAtEveryPage(messageEditor());
        }
        for (const MenuWindow& menuWindow : MENU_WINDOWS) {
            chooseMenu(menuWindow.command);
            lookAtEveryPage(shownWindow());
        }
    }

    // Opens a random window on a random record and page, changes one to three of the controls
    // shown there as a person would, and presses Done (or Close).
    void editSomething(std::mt19937& random) {
        const int menuWindows = static_cast<int>(std::size(MENU_WINDOWS));
        const int choice = Below(random, 2 + menuWindows);
        HeadlessWindow* window = nullptr;
        if (choice == 0) {
            editFlightGroup(Below(random, document().flightGroupCount));
            window = &flightGroupEditor();
        } else if (choice == 1 && document().radioMessageCount > 0) {
            editRadioMessage(Below(random, document().radioMessageCount));
            window = &messageEditor();
        } else {
            chooseMenu(MENU_WINDOWS[Below(random, menuWindows)].command);
            window = &shownWindow();
        }
        if (const int tabs = tabsOf(*window); tabs != NO_ID) {
            window->userSwitchTab(tabs, Below(random, window->tabControl(tabs).tabCount()));
        }
        for (int changes = 1 + Below(random, 3); changes > 0; --changes) {
            changeOneControl(*window, random);
        }
        done(*window);
    }

    void changeOneControl(HeadlessWindow& window, std::mt19937& random) {
        struct Reachable {
            HeadlessWindow* surface;
            const ControlTemplate* control;
        };
        std::vector<Reachable> reachable;
        for (HeadlessWindow* surface : surfaces(window)) {
            for (const ControlTemplate& control : surface->layout()->controls) {
                const bool changes = control.kind == ControlKind::Edit ||
                                     control.kind == ControlKind::DropDownList ||
                                     control.kind == ControlKind::DropDownCombo ||
                                     control.kind == ControlKind::CheckBox ||
                                     control.kind == ControlKind::RadioButton;
                if (changes && surface->isEnabled(control.id)) {
                    reachable.push_back({surface, &control});
                }
            }
        }
        if (reachable.empty()) {
            return;
        }
        const Reachable picked =
            reachable[static_cast<std::size_t>(Below(random, static_cast<int>(reachable.size())))];
        HeadlessWindow& surface = *picked.surface;
        const int id = picked.control->id;
        switch (picked.control->kind) {
        case ControlKind::Edit:
            surface.userReplaceText(id, randomText(random));
            break;
        case ControlKind::DropDownList:
        case ControlKind::DropDownCombo:
            if (const int rows = surface.comboBox(id).rowCount(); rows > 0) {
                surface.userPickRow(id, Below(random, rows));
            }
            break;
        default:
            surface.userClick(id);
            break;
        }
    }

    static std::string randomText(std::mt19937& random) {
        static constexpr std::string_view CHARACTERS = "0123456789 -abcXYZ\xe9";
        std::string text;
        for (int length = Below(random, 7); length > 0; --length) {
            text += CHARACTERS[static_cast<std::size_t>(
                Below(random, static_cast<int>(CHARACTERS.size())))];
        }
        return text;
    }

    void undoEverything() {
        while (mainWindow().isMenuItemEnabled(ID_UNDO)) {
            chooseMenu(ID_UNDO);
        }
    }
};

TEST_F(RandomMissionsTest, LookingChangesNoByteAndUndoTakesEveryEditBack) {
    const int missions = fixture::RandomMissionCount(12);
    int changedByEdits = 0;
    for (int k = 0; k < missions; ++k) {
        const std::uint32_t seed = fixture::RandomMissionSeed(k);
        SCOPED_TRACE("mission seed " + std::to_string(seed));
        std::mt19937 random(seed);
        // Edits may be refused with a message (a time that is no number); opening never is.
        const std::size_t messagesBefore = desktop.shownMessages().size();
        open(fixture::RandomMission(random));
        ASSERT_EQ(desktop.shownMessages().size(), messagesBefore)
            << desktop.shownMessages().back().text;
        const Bytes opened = missionBytes();

        lookAtEverything();
        ASSERT_EQ(fixture::Differences(opened, missionBytes()), "") << "after looking";
        ASSERT_FALSE(mainWindow().isMenuItemEnabled(ID_UNDO)) << "looking made a step";

        for (int edit = 0; edit < EDITS_PER_MISSION; ++edit) {
            editSomething(random);
        }
        changedByEdits += missionBytes() != opened ? 1 : 0;
        undoEverything();
        ASSERT_EQ(fixture::Differences(opened, missionBytes()), "") << "after undoing the edits";
    }
    // The edits must have reached the mission, or undoing them proves nothing.
    EXPECT_GT(changedByEdits, missions / 2);
}

} // namespace
} // namespace sortiecraft::shell
