// The command line on the largest mission, in process through RunCli so that the figures are the
// commands' own work and not the start of a process.
#include "cli/run_cli.hpp"
#include "largest_mission_file.hpp"

#include <benchmark/benchmark.h>
#include <filesystem>
#include <ostream>
#include <sstream>
#include <stdexcept>
#include <streambuf>
#include <string>
#include <vector>

namespace sortiecraft::bench {
namespace {

// Swallows the output, so the benchmark measures making the text and not keeping it.
class NullBuffer : public std::streambuf {
  protected:
    int_type overflow(int_type character) override { return character; }
    std::streamsize xsputn(const char_type*, std::streamsize count) override { return count; }
};

void RunOrThrow(const std::vector<std::string>& args, std::ostream& out) {
    std::ostringstream err;
    if (RunCli(args, out, err) != 0) {
        throw std::runtime_error(args.front() + " failed: " + err.str());
    }
}

void BM_CliDump(benchmark::State& state) {
    const std::vector<std::string> args{"dump", TheLargestMissionFile().path};
    NullBuffer sink;
    std::ostream out(&sink);
    for (auto _ : state) {
        RunOrThrow(args, out);
    }
}
BENCHMARK(BM_CliDump)->Unit(benchmark::kMillisecond);

constexpr int FOLDER_FILES = 1000;

// Each iteration resaves every file of a folder of 1000 copies of the largest mission into a
// second folder, as a batch conversion would.
void BM_CliResaveFolder(benchmark::State& state) {
    const LargestMissionFile& file = TheLargestMissionFile();
    const std::filesystem::path input = file.folder.path() / "folder-in";
    const std::filesystem::path output = file.folder.path() / "folder-out";
    std::filesystem::create_directories(input);
    std::filesystem::create_directories(output);
    std::vector<std::vector<std::string>> commands;
    for (int i = 0; i < FOLDER_FILES; ++i) {
        const std::string name = "mission" + std::to_string(i) + ".tie";
        std::filesystem::copy_file(file.path, input / name,
                                   std::filesystem::copy_options::overwrite_existing);
        commands.push_back({"resave", (input / name).string(), (output / name).string()});
    }
    NullBuffer sink;
    std::ostream out(&sink);
    for (auto _ : state) {
        for (const auto& command : commands) {
            RunOrThrow(command, out);
        }
    }
    state.counters["files"] = benchmark::Counter(
        static_cast<double>(state.iterations()) * FOLDER_FILES, benchmark::Counter::kIsRate);
}
BENCHMARK(BM_CliResaveFolder)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
} // namespace sortiecraft::bench

BENCHMARK_MAIN();
