#include "cli/cli_commands.hpp"
#include "cli/mission_files.hpp"
#include "cli/text_encoding.hpp"
#include "model/text_field.hpp"

#include <memory>

namespace sortiecraft {

namespace {

// The description is usually several lines; a summary needs only the first.
std::string FirstLine(const std::string& text) {
    return text.substr(0, text.find_first_of("\r\n"));
}

// What the message says in the game, then the editor's note on it when it has one.
std::string MessageLine(const RadioMessage& message) {
    const std::string text = ReadText(message.text);
    const std::string note = ReadText(message.shortDescription);
    std::string line = text.empty() ? "(no text)" : Latin1ToUtf8(text);
    if (!note.empty()) {
        line += " (note: " + Latin1ToUtf8(note) + ")";
    }
    return line;
}

} // namespace

int InfoCommand(const std::string& path, std::ostream& out, std::ostream& err) {
    // A document is several hundred kilobytes: too much for the stack of a small helper.
    const auto document = std::make_unique<MissionDocument>();
    if (!OpenMission(*document, path, err)) {
        return CLI_FAILED;
    }
    out << "Game: " << GameName(GameOf(*document)) << '\n';
    out << "Flight groups: " << document->flightGroupCount << '\n';
    for (int slot = 0; slot < document->flightGroupCount; ++slot) {
        const FlightGroup& group = document->flightGroups[static_cast<std::size_t>(slot)];
        out << "  " << slot + 1 << ". " << Latin1ToUtf8(ReadText(group.designation)) << '\n';
    }
    out << "Radio messages: " << document->radioMessageCount << '\n';
    for (int slot = 0; slot < document->radioMessageCount; ++slot) {
        const RadioMessage& message = document->radioMessages[static_cast<std::size_t>(slot)];
        out << "  " << slot + 1 << ". " << MessageLine(message) << '\n';
    }
    const std::string description = FirstLine(Latin1ToUtf8(DescriptionText(*document)));
    out << "Description:" << (description.empty() ? "" : " ") << description << '\n';
    return CLI_OK;
}

} // namespace sortiecraft
