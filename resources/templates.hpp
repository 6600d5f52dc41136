#pragma once

#include "resources/window_template.hpp"

#include <cstdint>
#include <span>
#include <string_view>

namespace sortiecraft::resources {

// The template of a dialog or page; throws std::out_of_range for an id that has none.
const WindowTemplate& WindowTemplateById(int id);

const MainWindowSpec& MainWindow();

// The text of an item of the main window's menus, mnemonic included; throws std::out_of_range
// for an id they lack.
std::string_view MenuItemText(int commandId);

// The About sound: a RIFF WAVE file.
std::span<const std::uint8_t> AboutSound();

// The application icon: an .ico file with a 256-colour and a 16-colour 32 x 32 image.
std::span<const std::uint8_t> ApplicationIcon();

} // namespace sortiecraft::resources
