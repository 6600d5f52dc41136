#pragma once

#include "model/mission_document.hpp"
#include "platform/headless/headless_desktop.hpp"
#include "resources/ids.hpp"
#include "shell/application.hpp"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace sortiecraft::shell {

// A fresh program on a headless desktop for each test, with shortcuts to its windows and to the
// user actions the tests repeat. The main window has been drawn once, as it is by the time a
// person can act on it, so every window exists.
class ShellTest : public testing::Test {
  protected:
    ShellTest() { desktop.drawWindows(); }

    headless::HeadlessDesktop desktop;
    Application app{desktop};

    MissionDocument& document() { return app.document(); }
    headless::HeadlessWindow& mainWindow() { return desktop.mainWindow(); }
    headless::HeadlessWindow& mainDialog() { return desktop.window(resources::MAIN_DIALOG); }
    headless::HeadlessWindow& flightGroupsPage() {
        return desktop.window(resources::FLIGHT_GROUPS_PAGE);
    }
    headless::HeadlessWindow& radioMessagesPage() {
        return desktop.window(resources::RADIO_MESSAGES_PAGE);
    }
    headless::HeadlessWindow& descriptionPage() {
        return desktop.window(resources::DESCRIPTION_PAGE);
    }
    headless::HeadlessWindow& flightGroupEditor() {
        return desktop.window(resources::FLIGHT_GROUP_EDITOR);
    }
    headless::HeadlessWindow& messageEditor() {
        return desktop.window(resources::RADIO_MESSAGE_EDITOR);
    }

    std::vector<std::string> flightGroupRows();
    std::vector<std::string> radioMessageRows();
    std::string flightGroupCountText();
    std::string radioMessageCountText();

    void addFlightGroups(int count);
    void addRadioMessages(int count);
    void editFlightGroup(int row);
    void editRadioMessage(int row);
    void deleteFlightGroup(int row);
    void deleteRadioMessage(int row);
    void chooseMenu(int commandId) { mainWindow().userChooseMenu(commandId); }

    RadioMessage& message(int slot);
};

std::vector<std::string> Rows(const platform::RowControl& control);

} // namespace sortiecraft::shell
