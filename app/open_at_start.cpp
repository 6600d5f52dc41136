/*
 * Answers the first request for a file to open with a preset path and forwards the other dialog
 * calls to the Qt widget dialogs. The start-up step sends the ordinary Open command first and only
 * then checks the flight group number, because the count comes from the document that command
 * fills.
 */
#include "app/open_at_start.hpp"

#include "editors/flight_group_editor.hpp"
#include "platform/qt/widget_dialogs.hpp"
#include "resources/ids.hpp"
#include "shell/application.hpp"

#include <iostream>
#include <utility>

namespace sortiecraft::app {

PresetOpenDialogs::PresetOpenDialogs(QString firstOpenPath)
    : firstOpenPath_(firstOpenPath.toStdString()), dialogs_(std::make_unique<qt::WidgetDialogs>()) {
}

void PresetOpenDialogs::showMessage(std::string_view text, std::string_view caption,
                                    platform::MessageKind kind) {
    dialogs_->showMessage(text, caption, kind);
}

std::size_t PresetOpenDialogs::ask(std::string_view text, std::string_view caption,
                                   std::span<const std::string_view> choices) {
    return dialogs_->ask(text, caption, choices);
}

std::optional<std::string> PresetOpenDialogs::chooseOpenPath(const std::string& proposed) {
    if (firstOpenPath_) {
        // The exchange empties the preset as it hands it over, so the next Open shows the real
        // dialog.
        return std::exchange(firstOpenPath_, std::nullopt);
    }
    return dialogs_->chooseOpenPath(proposed);
}

std::optional<std::string> PresetOpenDialogs::chooseSavePath(const std::string& proposed) {
    return dialogs_->chooseSavePath(proposed);
}

void OpenAtStart(shell::Application& editor, const QString& flightGroup) {
    editor.onMenuCommand(resources::ID_OPEN_MISSION);
    if (flightGroup.isEmpty()) {
        return;
    }
    bool isNumber = false;
    // toInt gives 0 for text it cannot parse, and 0 is a valid index, so only isNumber tells "abc"
    // from "0".
    const int index = flightGroup.toInt(&isNumber);
    if (!isNumber || index < 0 || index >= editor.document().flightGroupCount) {
        std::cerr << "sortiecraft: the mission has no flight group " << flightGroup.toStdString()
                  << '\n';
        return;
    }
    editor.flightGroupEditor().open(index);
}

} // namespace sortiecraft::app
