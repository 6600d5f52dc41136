#include "file_test_support.hpp"
#include "model/mission_file.hpp"
#include "support/realistic_mission.hpp"
#include "support/temporary_folder.hpp"

#include <filesystem>
#include <gtest/gtest.h>

#ifdef _WIN32
#include "common/windows_error.hpp"

#include <windows.h>
#else
#include <cerrno>
#include <csignal>
#include <cstring>
#include <sys/resource.h>
#include <sys/stat.h>
#endif

namespace sortiecraft::fixture {
namespace {

namespace fs = std::filesystem;

#ifndef _WIN32
// Makes writes past a few kilobytes fail with EFBIG, as a full disk would fail them, for as long
// as it lives. The signal that the limit raises is ignored so the write returns the error.
class FileSizeLimit {
  public:
    explicit FileSizeLimit(rlim_t bytes) {
        ::getrlimit(RLIMIT_FSIZE, &saved_);
        struct sigaction ignore {};
        ignore.sa_handler = SIG_IGN;
        ::sigaction(SIGXFSZ, &ignore, &savedAction_);
        rlimit limited = saved_;
        limited.rlim_cur = bytes;
        ::setrlimit(RLIMIT_FSIZE, &limited);
    }
    ~FileSizeLimit() {
        ::setrlimit(RLIMIT_FSIZE, &saved_);
        ::sigaction(SIGXFSZ, &savedAction_, nullptr);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

  private:
    rlimit saved_{};
    struct sigaction savedAction_ {};
};
#endif

const Bytes PREVIOUS_FILE = {12, 0, 0, 0, 0, 0, 'o', 'l', 'd'};

// A save that fails says which file and why, leaves the file that was there byte for byte, leaves
// no temporary file behind, and keeps the document's description as it was.
TEST(SafeSave, FailedSaveLeavesEverythingAsItWas) {
    const struct {
        const char* name;
        const char* target;  // inside the test's folder
        bool targetIsFolder; // a folder of the target's name is there before the save
        bool limitFileSize;
        std::string reason; // the message must carry this
    } cases[] = {
        {"target is a folder", "mission.tie", true, false, "folder"},
#ifdef _WIN32
        {"target folder missing", "missing/mission.tie", false, false,
         WindowsErrorText(ERROR_PATH_NOT_FOUND)},
#else
        {"target folder missing", "missing/mission.tie", false, false, std::strerror(ENOENT)},
        {"writing fails part way", "mission.tie", false, true, std::strerror(EFBIG)},
#endif
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TemporaryFolder folder;
        const std::string target = folder.File(c.target);
        const std::string previous = folder.File("mission.tie");
        if (c.targetIsFolder) {
            fs::create_directory(previous);
        } else {
            WriteFileBytes(previous, PREVIOUS_FILE);
        }
        const std::vector<std::string> entries = folder.Entries();
        const auto document = NewDocument();
        ASSERT_EQ(LoadMissionBytes(*document, RealisticMissionBytes()).status, LoadStatus::Loaded);

        Outcome outcome;
        {
#ifndef _WIN32
            const FileSizeLimit limit(c.limitFileSize ? 4096 : RLIM_INFINITY);
#endif
            outcome = SaveMission(*document, target);
        }
        EXPECT_FALSE(outcome.ok);
        EXPECT_NE(outcome.message.find(target), std::string::npos) << outcome.message;
        EXPECT_NE(outcome.message.find(c.reason), std::string::npos) << outcome.message;
        EXPECT_EQ(folder.Entries(), entries);
        if (c.targetIsFolder) {
            EXPECT_TRUE(fs::is_empty(previous));
        } else {
            EXPECT_EQ(ReadFileBytes(previous), PREVIOUS_FILE);
        }
        EXPECT_EQ(DescriptionText(*document), REALISTIC_DESCRIPTION);
    }
}

// Links and permission bits as POSIX has them; on Windows a save takes the folder's permissions.
#ifndef _WIN32
TEST(SafeSave, SaveThroughALinkReplacesTheFileItPointsTo) {
    TemporaryFolder folder;
    WriteFileBytes(folder.File("real.tie"), PREVIOUS_FILE);
    fs::create_symlink("real.tie", folder.File("link.tie"));
    const auto document = NewDocument();
    ASSERT_EQ(LoadMissionBytes(*document, RealisticMissionBytes()).status, LoadStatus::Loaded);

    ASSERT_TRUE(SaveMission(*document, folder.File("link.tie")).ok);
    EXPECT_TRUE(fs::is_symlink(folder.File("link.tie")));
    EXPECT_EQ(ReadFileBytes(folder.File("real.tie")), BuildMissionBytes(*document));
    EXPECT_EQ(folder.Entries(), (std::vector<std::string>{"link.tie", "real.tie"}));
}

TEST(SafeSave, ReplacedFileKeepsItsPermissions) {
    TemporaryFolder folder;
    const std::string path = folder.File("mission.tie");
    WriteFileBytes(path, PREVIOUS_FILE);
    // Neither what a new file gets under the usual umask nor what the process would ask for.
    ASSERT_EQ(::chmod(path.c_str(), 0604), 0);
    const auto document = NewDocument();

    ASSERT_TRUE(SaveMission(*document, path).ok);
    struct stat saved {};
    ASSERT_EQ(::stat(path.c_str(), &saved), 0);
    EXPECT_EQ(saved.st_mode & 07777, 0604u);
    EXPECT_EQ(ReadFileBytes(path), BuildMissionBytes(*document));
    EXPECT_EQ(folder.Entries(), std::vector<std::string>{"mission.tie"});
}
#endif

// The current path has no length limit of its own: nested folders make one longer than the
// 260 bytes that paths were once held to, and a file name may be as long as the system allows.
TEST(SafeSave, PathsOfAnyLengthSaveAndLoad) {
    TemporaryFolder folder;
    fs::path nested = folder.path();
    for (int depth = 0; depth < 6; ++depth) {
        nested /= std::string(50, static_cast<char>('a' + depth));
    }
    fs::create_directories(nested);
    const struct {
        const char* name;
        std::string path;
    } cases[] = {
        {"path of more than 300 bytes", (nested / "long-path-mission.tie").string()},
        {"file name of 255 bytes", folder.File(std::string(251, 'n') + ".tie")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto document = NewDocument();
        document->currentPath = c.path;
        ASSERT_EQ(LoadMissionBytes(*document, RealisticMissionBytes()).status, LoadStatus::Loaded);

        const Outcome outcome = SaveMission(*document, document->currentPath);
        ASSERT_TRUE(outcome.ok) << outcome.message;
        const auto reopened = NewDocument();
        reopened->currentPath = document->currentPath;
        ASSERT_EQ(LoadMission(*reopened, reopened->currentPath).status, LoadStatus::Loaded);
        EXPECT_EQ(reopened->flightGroupCount, 5);
        EXPECT_EQ(DescriptionText(*reopened), std::string(REALISTIC_DESCRIPTION) + SAVE_SIGNATURE);
    }
}

} // namespace
} // namespace sortiecraft::fixture
