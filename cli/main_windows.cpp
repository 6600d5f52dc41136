#include "cli/run_cli.hpp"
#include "common/wide_text.hpp"

#include <windows.h>

#include <iostream>
#include <string>
#include <vector>

namespace {

// The program writes UTF-8. A console shows it as such only while its output code page is UTF-8,
// so the console is switched for the run and given back as it was; output to a file or a pipe
// is UTF-8 either way. Line ends are Windows' own: the streams are text streams.
class Utf8Console {
  public:
    Utf8Console() : previous_(::GetConsoleOutputCP()) {
        if (previous_ != 0) {
            ::SetConsoleOutputCP(CP_UTF8);
        }
    }
    ~Utf8Console() {
        if (previous_ != 0) {
            ::SetConsoleOutputCP(previous_);
        }
    }
    Utf8Console(const Utf8Console&) = delete;
    Utf8Console& operator=(const Utf8Console&) = delete;

  private:
    UINT previous_;
};

} // namespace

// The arguments come in UTF-16, so that a path outside the ANSI code page arrives whole.
int wmain(int argc, wchar_t** argv) {
    std::vector<std::string> args;
    for (int at = 1; at < argc; ++at) {
        args.push_back(sortiecraft::Utf8FromWide(argv[at]));
    }
    const Utf8Console console;
    const int code = sortiecraft::RunCli(args, std::cout, std::cerr);
    std::cout.flush(); // while the console still reads UTF-8
    return code;
}
