#include "shell/recent_files.hpp"

#include "common/utf8_path.hpp"
#include "platform/literal_caption.hpp"
#include "resources/ids.hpp"

#include <algorithm>
#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>
#include <utility>

namespace sortiecraft::shell {

using namespace resources;

namespace {

constexpr std::string_view SETTING = "recentFiles";

// The list is read from any folder the program starts in, so a mission opened by a relative name
// is kept by its absolute one, and "./a.tie" and "a.tie" are one file.
std::string AbsolutePath(const std::string& path) {
    std::error_code error;
    const std::filesystem::path absolute = std::filesystem::absolute(PathFromUtf8(path), error);
    return error ? path : Utf8FromPath(absolute.lexically_normal());
}

} // namespace

RecentFiles::RecentFiles(platform::Desktop& desktop, platform::Window& mainWindow)
    : desktop_(desktop), mainWindow_(mainWindow), paths_(desktop.readSetting(SETTING)) {
    if (paths_.size() > static_cast<std::size_t>(RECENT_FILE_COUNT)) {
        paths_.resize(RECENT_FILE_COUNT);
    }
    show();
}

void RecentFiles::add(const std::string& path) {
    std::string absolute = AbsolutePath(path);
    std::erase(paths_, absolute);
    paths_.insert(paths_.begin(), std::move(absolute));
    if (paths_.size() > static_cast<std::size_t>(RECENT_FILE_COUNT)) {
        paths_.pop_back();
    }
    keep();
}

void RecentFiles::remove(const std::string& path) {
    std::erase(paths_, path);
    keep();
}

std::optional<std::string> RecentFiles::pathOf(int commandId) const {
    const int index = commandId - ID_RECENT_FILE_FIRST;
    if (index < 0 || static_cast<std::size_t>(index) >= paths_.size()) {
        return std::nullopt;
    }
    return paths_[static_cast<std::size_t>(index)];
}

void RecentFiles::keep() {
    desktop_.writeSetting(SETTING, paths_);
    show();
}

// The menu shows each path with its number, which is its mnemonic; the items without a path are
// hidden.
void RecentFiles::show() {
    for (int index = 0; index < RECENT_FILE_COUNT; ++index) {
        const auto at = static_cast<std::size_t>(index);
        const bool shown = at < paths_.size();
        std::string text;
        if (shown) {
            text = '&';
            text += std::to_string(index + 1);
            text += ' ';
            text += platform::LiteralCaption(paths_[at]);
        }
        mainWindow_.setMenuItem(ID_RECENT_FILE_FIRST + index, text, shown, shown);
    }
}

} // namespace sortiecraft::shell
