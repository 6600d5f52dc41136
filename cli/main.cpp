#include "cli/run_cli.hpp"

#include <iostream>
#include <string>
#include <vector>

int main(int argc, char** argv) {
    // The program name is not an argument of any command.
    const std::vector<std::string> args(argc > 0 ? argv + 1 : argv, argv + argc);
    return sortiecraft::RunCli(args, std::cout, std::cerr);
}
