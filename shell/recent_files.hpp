#pragma once

#include "platform/desktop.hpp"
#include "platform/window.hpp"

#include <optional>
#include <string>
#include <vector>

namespace sortiecraft::shell {

// The missions last opened or saved, most recent first, at most RECENT_FILE_COUNT, kept in the
// desktop's settings between runs and shown as the File menu's recent items.
class RecentFiles {
  public:
    // Reads the list and shows it in the main window's menu.
    RecentFiles(platform::Desktop& desktop, platform::Window& mainWindow);

    // Puts the path first, once.
    void add(const std::string& path);
    void remove(const std::string& path);
    // The path a recent item of the menu stands for, if the command is one.
    std::optional<std::string> pathOf(int commandId) const;

  private:
    // Writes the list to the settings and shows it.
    void keep();
    void show();

    platform::Desktop& desktop_;
    platform::Window& mainWindow_;
    std::vector<std::string> paths_;
};

} // namespace sortiecraft::shell
