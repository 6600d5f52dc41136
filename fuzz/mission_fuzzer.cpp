// Feeds arbitrary bytes to the mission reader, and checks that whatever it accepts saves as a
// file that reads back and saves again to the very same bytes.

#include "model/mission_file.hpp"

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace {

// The document is large; the editor keeps one for its whole run, and so does the fuzzer, which
// also makes every load start from whatever the previous input left behind.
sortiecraft::MissionDocument document;

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace sortiecraft;
    const LoadResult first = LoadMissionBytes(document, std::span(data, size));
    const std::vector<std::uint8_t> saved = BuildMissionBytes(document);
    if (first.status == LoadStatus::Rejected) {
        if (document.flightGroupCount != 0 || document.radioMessageCount != 0) {
            __builtin_trap();
        }
        return 0;
    }
    // The first save may differ from the input: the header's counts are rewritten, missing
    // sections are completed, the description gets its terminator and the signature. The saved
    // file already has all of that, so reading it must find it complete, and saving it again
    // must change nothing.
    const LoadResult second = LoadMissionBytes(document, saved);
    if (second.status != LoadStatus::Loaded || BuildMissionBytes(document) != saved) {
        __builtin_trap();
    }
    return 0;
}
