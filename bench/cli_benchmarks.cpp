// The command line on the largest mission, and its check on a folder of small missions, in process
// through RunCli so that the figures are the commands' own work and not the start of a process.
#include "cli/run_cli.hpp"
#include "largest_mission_file.hpp"
#include "support/realistic_mission.hpp"
#include "support/temporary_folder.hpp"

#include <benchmark/benchmark.h>
#include <filesystem>
#include <fstream>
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

// The largest mission's dump, written once beside it for the build benchmarks.
const std::string& LargestMissionJson() {
    static const std::string path = [] {
        const LargestMissionFile& file = TheLargestMissionFile();
        std::ostringstream json;
        RunOrThrow({"dump", file.path}, json);
        const std::string jsonPath = file.folder.File("largest.json");
        const std::string text = json.str();
        fixture::WriteFileBytes(jsonPath, fixture::Bytes(text.begin(), text.end()));
        return jsonPath;
    }();
    return path;
}

void BM_CliBuild(benchmark::State& state) {
    const std::vector<std::string> args{"build", LargestMissionJson(),
                                        TheLargestMissionFile().folder.File("built.tie")};
    NullBuffer sink;
    std::ostream out(&sink);
    for (auto _ : state) {
        RunOrThrow(args, out);
    }
}
BENCHMARK(BM_CliBuild)->Unit(benchmark::kMillisecond)->UseRealTime();

// A mission through text and back, as `dump A.tie > A.json` and `build A.json B.tie` do it;
// compare with BM_LoadThenSave, the same mission through the editor's open and save.
void BM_CliDumpThenBuild(benchmark::State& state) {
    const LargestMissionFile& file = TheLargestMissionFile();
    const std::string jsonPath = file.folder.File("round.json");
    const std::vector<std::string> dump{"dump", file.path};
    const std::vector<std::string> build{"build", jsonPath, file.folder.File("round.tie")};
    NullBuffer sink;
    std::ostream out(&sink);
    for (auto _ : state) {
        {
            std::ofstream json(jsonPath, std::ios::binary);
            RunOrThrow(dump, json);
        }
        RunOrThrow(build, out);
    }
}
BENCHMARK(BM_CliDumpThenBuild)->Unit(benchmark::kMillisecond)->UseRealTime();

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

constexpr int CHECK_FOLDER_MISSIONS = 10000;

// "check" and the paths of a folder of CHECK_FOLDER_MISSIONS small missions as a designer builds
// them, written once for the whole run.
const std::vector<std::string>& CheckFolderArguments() {
    static const fixture::TemporaryFolder folder;
    static const std::vector<std::string> args = [] {
        const fixture::Bytes bytes = fixture::RealisticMissionBytes();
        std::vector<std::string> result{"check"};
        for (int i = 0; i < CHECK_FOLDER_MISSIONS; ++i) {
            result.push_back(folder.File("mission" + std::to_string(i) + ".tie"));
            fixture::WriteFileBytes(result.back(), bytes);
        }
        return result;
    }();
    return args;
}

// Each iteration checks the whole folder in one call, as a campaign would be checked.
void BM_CliCheckFolder(benchmark::State& state) {
    const std::vector<std::string>& args = CheckFolderArguments();
    NullBuffer sink;
    std::ostream out(&sink);
    for (auto _ : state) {
        // The check finds errors in the realistic mission and says so in its exit code; only a
        // file it could not read is a failure of the run.
        std::ostringstream err;
        benchmark::DoNotOptimize(RunCli(args, out, err));
        if (!err.str().empty()) {
            throw std::runtime_error("check failed: " + err.str());
        }
    }
    state.counters["missions"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * CHECK_FOLDER_MISSIONS,
                           benchmark::Counter::kIsRate);
}
BENCHMARK(BM_CliCheckFolder)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
} // namespace sortiecraft::bench

BENCHMARK_MAIN();
