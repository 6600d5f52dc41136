// LoadMission and SaveMission on the largest mission, each beside plain buffered I/O of the same
// bytes in the same run, so scripts/bench can report their ratio on this machine; the mission
// check beside the load it follows; and the delete of a flight group in a full mission.
#include "check/mission_check.hpp"
#include "largest_mission_file.hpp"
#include "model/mission_document.hpp"
#include "model/mission_file.hpp"

#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdio>
#include <memory>
#include <stdexcept>
#include <string>
#include <unistd.h>
#include <vector>

namespace sortiecraft::bench {
namespace {

std::vector<std::uint8_t> PlainRead(const std::string& path) {
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (file == nullptr) {
        throw std::runtime_error("cannot open " + path);
    }
    std::vector<std::uint8_t> bytes;
    std::uint8_t chunk[65536];
    std::size_t count = 0;
    while ((count = std::fread(chunk, 1, sizeof chunk, file)) > 0) {
        bytes.insert(bytes.end(), chunk, chunk + count);
    }
    std::fclose(file);
    return bytes;
}

// The baseline does what a save must do to be safe, as SaveMission does: a new file beside the
// old one, flushed to the disk with fsync, then renamed over it. Without fsync and rename the
// baseline would measure the page cache, not a save.
void PlainWrite(const std::string& path, const std::vector<std::uint8_t>& bytes) {
    const std::string temporary = path + ".new";
    std::FILE* file = std::fopen(temporary.c_str(), "wb");
    if (file == nullptr) {
        throw std::runtime_error("cannot create " + temporary);
    }
    const bool written = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size() &&
                         std::fflush(file) == 0 && ::fsync(::fileno(file)) == 0;
    if (std::fclose(file) != 0 || !written || std::rename(temporary.c_str(), path.c_str()) != 0) {
        throw std::runtime_error("cannot write " + path);
    }
}

void Load(MissionDocument& document, const std::string& path) {
    if (LoadMission(document, path).status != LoadStatus::Loaded) {
        throw std::runtime_error("cannot load " + path);
    }
}

void Save(MissionDocument& document, const std::string& path) {
    if (!SaveMission(document, path).ok) {
        throw std::runtime_error("cannot save " + path);
    }
}

void CountBytes(benchmark::State& state) {
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) *
                            static_cast<std::int64_t>(TheLargestMissionFile().bytes.size()));
}

void BM_LoadMission(benchmark::State& state) {
    const std::string& path = TheLargestMissionFile().path;
    for (auto _ : state) {
        MissionDocument document;
        Load(document, path);
        benchmark::DoNotOptimize(document);
    }
    CountBytes(state);
}
BENCHMARK(BM_LoadMission);

void BM_PlainBufferedRead(benchmark::State& state) {
    const std::string& path = TheLargestMissionFile().path;
    for (auto _ : state) {
        benchmark::DoNotOptimize(PlainRead(path));
    }
    CountBytes(state);
}
BENCHMARK(BM_PlainBufferedRead);

void BM_SaveMission(benchmark::State& state) {
    const LargestMissionFile& file = TheLargestMissionFile();
    MissionDocument document;
    Load(document, file.path);
    const std::string output = file.folder.File("saved.tie");
    for (auto _ : state) {
        Save(document, output);
    }
    CountBytes(state);
}
BENCHMARK(BM_SaveMission)->UseRealTime();

void BM_PlainBufferedWrite(benchmark::State& state) {
    const LargestMissionFile& file = TheLargestMissionFile();
    const std::string output = file.folder.File("plain.tie");
    for (auto _ : state) {
        PlainWrite(output, file.bytes);
    }
    CountBytes(state);
}
BENCHMARK(BM_PlainBufferedWrite)->UseRealTime();

void BM_LoadThenSave(benchmark::State& state) {
    const LargestMissionFile& file = TheLargestMissionFile();
    const std::string output = file.folder.File("resaved.tie");
    for (auto _ : state) {
        MissionDocument document;
        Load(document, file.path);
        Save(document, output);
    }
    CountBytes(state);
}
BENCHMARK(BM_LoadThenSave)->UseRealTime();

void BM_PlainReadThenWrite(benchmark::State& state) {
    const LargestMissionFile& file = TheLargestMissionFile();
    const std::string output = file.folder.File("copied.tie");
    for (auto _ : state) {
        PlainWrite(output, PlainRead(file.path));
    }
    CountBytes(state);
}
BENCHMARK(BM_PlainReadThenWrite)->UseRealTime();

void BM_CheckMission(benchmark::State& state) {
    const auto document = std::make_unique<MissionDocument>();
    Load(*document, TheLargestMissionFile().path);
    for (auto _ : state) {
        benchmark::DoNotOptimize(CheckMission(*document));
    }
}
BENCHMARK(BM_CheckMission);

// What the command line's check does for each file, against BM_LoadMission.
void BM_LoadThenCheck(benchmark::State& state) {
    const std::string& path = TheLargestMissionFile().path;
    for (auto _ : state) {
        MissionDocument document;
        Load(document, path);
        benchmark::DoNotOptimize(CheckMission(document));
    }
    CountBytes(state);
}
BENCHMARK(BM_LoadThenCheck);

// Deleting flight group 0 of 128 moves every later record and renumbers every reference of the
// mission, the most work a delete can do. Each iteration deletes from a fresh copy of the loaded
// mission, and only the delete is timed.
void BM_DeleteFirstFlightGroup(benchmark::State& state) {
    const auto loaded = std::make_unique<MissionDocument>();
    Load(*loaded, TheLargestMissionFile().path);
    if (loaded->flightGroupCount != MAX_FLIGHT_GROUPS) {
        throw std::runtime_error("the largest mission does not hold 128 flight groups");
    }
    const auto document = std::make_unique<MissionDocument>();
    for (auto _ : state) {
        *document = *loaded;
        const auto start = std::chrono::steady_clock::now();
        DeleteFlightGroup(*document, 0);
        benchmark::DoNotOptimize(document->flightGroupCount);
        benchmark::ClobberMemory();
        const auto stop = std::chrono::steady_clock::now();
        state.SetIterationTime(std::chrono::duration<double>(stop - start).count());
    }
}
BENCHMARK(BM_DeleteFirstFlightGroup)->UseManualTime();

} // namespace
} // namespace sortiecraft::bench

BENCHMARK_MAIN();
