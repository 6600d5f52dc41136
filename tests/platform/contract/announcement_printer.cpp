/*
 * Prints an announcement as a role word followed by the quoted name. The role's numeric value
 * indexes the table, so the order of the words matters.
 */
#include "contract/announcement_printer.hpp"

#include <array>

namespace sortiecraft::platform {

void PrintTo(const Announcement& announcement, std::ostream* out) {
    constexpr std::array ROLES{"Pane",        "Dialog",   "PushButton",   "CheckBox",
                               "RadioButton", "ComboBox", "EditableText", "List",
                               "StaticText",  "Other"};
    *out << ROLES[static_cast<std::size_t>(announcement.role)] << " \"" << announcement.name << '"';
}

} // namespace sortiecraft::platform
