#include "file_test_support.hpp"
#include "model/mission_file.hpp"
#include "support/realistic_mission.hpp"
#include "support/temporary_folder.hpp"

#include <filesystem>
#include <gtest/gtest.h>

namespace sortiecraft::fixture {
namespace {

// Open on a name that does not exist yet starts a new mission quietly; a name that exists but
// cannot be read is reported with its name. Either way no part of the earlier mission stays.
TEST(OpenFailure, MissingAndUnreadableFilesLeaveAnEmptyDocument) {
    TemporaryFolder folder;
    const std::string missing = folder.File("not-yet.tie");
    const std::string directory = folder.File("a-folder.tie");
    std::filesystem::create_directory(directory);

    const struct {
        const char* name;
        std::string path;
        LoadStatus status;
        bool reported;
    } cases[] = {
        {"no such file", missing, LoadStatus::NotFound, false},
        {"a folder", directory, LoadStatus::Unreadable, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto document = NewDocument();
        ASSERT_EQ(LoadMissionBytes(*document, RealisticMissionBytes()).status, LoadStatus::Loaded);
        const LoadResult result = LoadMission(*document, c.path);
        EXPECT_EQ(result.status, c.status);
        if (c.reported) {
            EXPECT_NE(result.message.find(c.path), std::string::npos) << result.message;
        } else {
            EXPECT_EQ(result.message, "");
        }
        EXPECT_EQ(document->flightGroupCount, 0);
        EXPECT_EQ(document->radioMessageCount, 0);
        EXPECT_EQ(DescriptionText(*document), "");
    }
}

} // namespace
} // namespace sortiecraft::fixture
