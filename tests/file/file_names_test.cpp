#include "common/utf8_path.hpp"
#include "file_test_support.hpp"
#include "model/mission_file.hpp"
#include "support/realistic_mission.hpp"
#include "support/temporary_folder.hpp"

#include <filesystem>
#include <gtest/gtest.h>

namespace sortiecraft::fixture {
namespace {

// Paths are UTF-8 throughout; on Windows they must reach the system as the same names in UTF-16,
// never through the ANSI code page, in which "Δ" does not exist and "für" is other bytes.
TEST(FileNames, SpacesAndLettersOutsideAsciiSaveLoadAndSaveAgain) {
    const struct {
        const char* folder; // made inside the test's folder
        const char* file;
    } cases[] = {
        {"with spaces", "mission one.tie"},
        {"Missionen für Ärger/Δ", "Kessel.tie"},
        {"Δ", "Flüge über Ærø ☄.tie"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        TemporaryFolder top;
        const std::string folder = top.File(c.folder);
        std::filesystem::create_directories(PathFromUtf8(folder));
        const std::string path = folder + "/" + c.file;

        const auto document = NewDocument();
        ASSERT_EQ(LoadMissionBytes(*document, RealisticMissionBytes()).status, LoadStatus::Loaded);
        const Outcome created = SaveMission(*document, path);
        ASSERT_TRUE(created.ok) << created.message;
        // The second save replaces the file the first one made.
        const Outcome replaced = SaveMission(*document, path);
        ASSERT_TRUE(replaced.ok) << replaced.message;

        const auto reopened = NewDocument();
        ASSERT_EQ(LoadMission(*reopened, path).status, LoadStatus::Loaded);
        EXPECT_EQ(reopened->flightGroupCount, 5);
        EXPECT_EQ(DescriptionText(*reopened), std::string(REALISTIC_DESCRIPTION) + SAVE_SIGNATURE);
        EXPECT_EQ(ReadFileBytes(path), BuildMissionBytes(*document));
        std::vector<std::string> entries;
        for (const auto& entry : std::filesystem::directory_iterator(PathFromUtf8(folder))) {
            entries.push_back(Utf8FromPath(entry.path().filename()));
        }
        EXPECT_EQ(entries, std::vector<std::string>{c.file}) << "no temporary file is left";
    }
}

// A failure names the file as the user gave it, letters and all.
TEST(FileNames, MessagesNameTheFileInUtf8) {
    TemporaryFolder folder;
    const std::string named = folder.File("Ärger Δ.tie");
    std::filesystem::create_directory(PathFromUtf8(named));
    const auto document = NewDocument();

    const LoadResult loaded = LoadMission(*document, named);
    EXPECT_EQ(loaded.status, LoadStatus::Unreadable);
    EXPECT_NE(loaded.message.find("\"" + named + "\""), std::string::npos) << loaded.message;
    const Outcome saved = SaveMission(*document, named);
    EXPECT_FALSE(saved.ok);
    EXPECT_NE(saved.message.find("\"" + named + "\""), std::string::npos) << saved.message;
    EXPECT_EQ(LoadMission(*document, folder.File("fehlt ö.tie")).status, LoadStatus::NotFound);
}

} // namespace
} // namespace sortiecraft::fixture
