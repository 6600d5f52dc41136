/*
 * Prints the mission schema as indented JSON, ending with a newline.
 */
#include "cli/cli_commands.hpp"
#include "cli/mission_schema.hpp"

namespace sortiecraft {

int SchemaCommand(std::ostream& out) {
    out << MissionSchema().dump(2) << '\n';
    return CLI_OK;
}

} // namespace sortiecraft
