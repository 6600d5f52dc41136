#pragma once

#include "platform/window.hpp"

#include <string>
#include <vector>

namespace sortiecraft::contract {

// Writes down what a main window tells its listener, for each backend's tests of its main window.
class MainWindowRecorder : public platform::WindowListener {
  public:
    void onMenuCommand(int commandId) override { commands.push_back(commandId); }
    void onCloseRequested() override { ++closeRequests; }
    void onFileDropped(const std::string& path) override { dropped.push_back(path); }

    std::vector<int> commands;
    int closeRequests = 0;
    std::vector<std::string> dropped;
};

} // namespace sortiecraft::contract
