/*
 * Parses the text form of shortcuts into accelerator entries. AcceleratorsOf splits the text at
 * semicolons, AcceleratorOf strips the modifiers from one alternative, and VirtualKeyOf translates
 * the key that remains. Thus "Ctrl+Y; Ctrl+Shift+Z" gives two entries with the same command id.
 */
#include "platform/win32/key_sequence.hpp"

#include <array>
#include <stdexcept>
#include <string>
#include <utility>

namespace sortiecraft::win32 {
namespace {

// Names are compared exactly, case included; "Del" and "Delete" are two spellings of one key.
constexpr std::array<std::pair<std::string_view, WORD>, 15> NAMED_KEYS = {{
    {"Up", VK_UP},
    {"Down", VK_DOWN},
    {"Left", VK_LEFT},
    {"Right", VK_RIGHT},
    {"Del", VK_DELETE},
    {"Delete", VK_DELETE},
    {"Ins", VK_INSERT},
    {"Home", VK_HOME},
    {"End", VK_END},
    {"PgUp", VK_PRIOR},
    {"PgDown", VK_NEXT},
    {"Return", VK_RETURN},
    {"Esc", VK_ESCAPE},
    {"Tab", VK_TAB},
    {"Space", VK_SPACE},
}};

std::string_view Trimmed(std::string_view text) {
    while (!text.empty() && text.front() == ' ') {
        text.remove_prefix(1);
    }
    while (!text.empty() && text.back() == ' ') {
        text.remove_suffix(1);
    }
    return text;
}

WORD VirtualKeyOf(std::string_view key) {
    // Windows gives capital letters and digits virtual-key codes equal to their ASCII codes. A
    // small letter matches nothing here and ends in the exception.
    if (key.size() == 1 && ((key[0] >= 'A' && key[0] <= 'Z') || (key[0] >= '0' && key[0] <= '9'))) {
        return static_cast<WORD>(key[0]);
    }
    // A lone "F" is the letter and was handled above. For "F12" the number is 12 and the code
    // VK_F1 + 11; "F25" is out of range and falls through to the exception.
    if (key.size() >= 2 && key.size() <= 3 && key[0] == 'F') {
        const int number = std::stoi(std::string(key.substr(1)));
        if (number >= 1 && number <= 24) {
            return static_cast<WORD>(VK_F1 + number - 1);
        }
    }
    for (const auto& [name, code] : NAMED_KEYS) {
        if (name == key) {
            return code;
        }
    }
    throw std::invalid_argument("Unknown key in a shortcut: " + std::string(key));
}

ACCEL AcceleratorOf(std::string_view sequence, int commandId) {
    ACCEL accelerator{};
    accelerator.fVirt = FVIRTKEY;
    accelerator.cmd = static_cast<WORD>(commandId);
    // Each round takes one modifier off the front: "Ctrl+Shift+Z" leaves "Shift+Z", then "Z". A
    // plus sign at the very start ends the loop and is refused as an unknown key.
    for (std::size_t plus = sequence.find('+'); plus != std::string_view::npos && plus > 0;
         plus = sequence.find('+')) {
        const std::string_view modifier = sequence.substr(0, plus);
        if (modifier == "Ctrl") {
            accelerator.fVirt |= FCONTROL;
        } else if (modifier == "Shift") {
            accelerator.fVirt |= FSHIFT;
        } else if (modifier == "Alt") {
            accelerator.fVirt |= FALT;
        } else {
            throw std::invalid_argument("Unknown modifier in a shortcut: " + std::string(modifier));
        }
        sequence.remove_prefix(plus + 1);
    }
    accelerator.key = VirtualKeyOf(sequence);
    return accelerator;
}

} // namespace

std::vector<ACCEL> AcceleratorsOf(std::string_view shortcut, int commandId) {
    std::vector<ACCEL> accelerators;
    // Testing the trimmed rest lets a text end in "; " without adding an entry. An empty
    // alternative before another one, as in "F7;;F8", reaches VirtualKeyOf as an empty key and
    // throws.
    while (!Trimmed(shortcut).empty()) {
        const std::size_t end = shortcut.find(';');
        accelerators.push_back(AcceleratorOf(Trimmed(shortcut.substr(0, end)), commandId));
        shortcut = end == std::string_view::npos ? std::string_view() : shortcut.substr(end + 1);
    }
    return accelerators;
}

// Without a semicolon, find gives npos and the whole text is kept. The result is a view into the
// caller's text and lasts no longer than that.
std::string_view ShownShortcut(std::string_view shortcut) {
    return Trimmed(shortcut.substr(0, shortcut.find(';')));
}

} // namespace sortiecraft::win32
