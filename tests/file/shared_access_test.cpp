#include "file_test_support.hpp"
#include "model/mission_file.hpp"
#include "support/realistic_mission.hpp"
#include "support/temporary_folder.hpp"

#include <gtest/gtest.h>

#ifdef _WIN32
#include "common/wide_text.hpp"
#include "common/windows_error.hpp"

#include <windows.h>
#else
#include <fcntl.h>
#include <unistd.h>
#endif

namespace sortiecraft::fixture {
namespace {

// Another program's hold on a file: a handle opened as that program would open it, read through
// after the save to see what that program then sees.
#ifdef _WIN32
struct Hold {
    DWORD access;
    DWORD share; // what the holder lets others do meanwhile
};

class HeldOpen {
  public:
    HeldOpen(const std::string& path, Hold hold)
        : handle_(::CreateFileW(WideFromUtf8(path).c_str(), hold.access, hold.share, nullptr,
                                OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr)) {}
    ~HeldOpen() { ::CloseHandle(handle_); }
    HeldOpen(const HeldOpen&) = delete;
    HeldOpen& operator=(const HeldOpen&) = delete;

    bool held() const { return handle_ != INVALID_HANDLE_VALUE; }
    Bytes ReadFromStart() const {
        ::SetFilePointer(handle_, 0, nullptr, FILE_BEGIN);
        Bytes bytes(1 << 20);
        DWORD count = 0;
        ::ReadFile(handle_, bytes.data(), static_cast<DWORD>(bytes.size()), &count, nullptr);
        bytes.resize(count);
        return bytes;
    }

  private:
    HANDLE handle_;
};
#else
struct Hold {};

class HeldOpen {
  public:
    HeldOpen(const std::string& path, Hold) : descriptor_(::open(path.c_str(), O_RDONLY)) {}
    ~HeldOpen() { ::close(descriptor_); }
    HeldOpen(const HeldOpen&) = delete;
    HeldOpen& operator=(const HeldOpen&) = delete;

    bool held() const { return descriptor_ >= 0; }
    Bytes ReadFromStart() const {
        Bytes bytes(1 << 20);
        const ssize_t count = ::pread(descriptor_, bytes.data(), bytes.size(), 0);
        bytes.resize(count > 0 ? static_cast<std::size_t>(count) : 0);
        return bytes;
    }

  private:
    int descriptor_;
};
#endif

// What saving over a held file may do: replace it whole, be refused with the old file whole, or,
// where the system decides, either of the two.
enum class Save { Replaces, Refused, ReplacesOrRefused };

// A mission another program has open is read as long as that program lets others read it, and a
// save over it either replaces it whole or fails and leaves it whole, with no temporary file
// behind. Either way the other program goes on reading the file it opened.
TEST(SharedAccess, HeldFilesAreReadAndSavedOverOrLeftWhole) {
    const struct {
        const char* name;
        Hold hold;
        bool readable;
        Save save;
    } cases[] = {
#ifdef _WIN32
        {"a viewer that lets others read", {GENERIC_READ, FILE_SHARE_READ}, true, Save::Refused},
        {"an editor writing it",
         {GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE},
         true,
         Save::Refused},
        {"a reader that lets others do anything",
         {GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE},
         true,
         Save::ReplacesOrRefused},
        {"a program that keeps it to itself", {GENERIC_READ, 0}, false, Save::Refused},
#else
        {"a reader", {}, true, Save::Replaces},
#endif
    };
    const Bytes previous = RealisticMissionBytes();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TemporaryFolder folder;
        const std::string path = folder.File("held.tie");
        WriteFileBytes(path, previous);
        const HeldOpen holder(path, c.hold);
        ASSERT_TRUE(holder.held());

        const auto document = NewDocument();
        const LoadResult loaded = LoadMission(*document, path);
        if (c.readable) {
            EXPECT_EQ(loaded.status, LoadStatus::Loaded) << loaded.message;
        } else {
            EXPECT_EQ(loaded.status, LoadStatus::Unreadable);
            EXPECT_NE(loaded.message.find(path), std::string::npos) << loaded.message;
#ifdef _WIN32
            EXPECT_NE(loaded.message.find(WindowsErrorText(ERROR_SHARING_VIOLATION)),
                      std::string::npos)
                << loaded.message;
#endif
        }

        ASSERT_EQ(LoadMissionBytes(*document, previous).status, LoadStatus::Loaded);
        SetDescriptionText(*document, "Saved over a held file");
        const Outcome saved = SaveMission(*document, path);
        // Only the holder can read a file it keeps to itself.
        const Bytes now = c.readable ? ReadFileBytes(path) : holder.ReadFromStart();
        if (saved.ok) {
            EXPECT_NE(c.save, Save::Refused);
            EXPECT_EQ(now, BuildMissionBytes(*document));
        } else {
            EXPECT_NE(c.save, Save::Replaces) << saved.message;
            EXPECT_NE(saved.message.find(path), std::string::npos) << saved.message;
            EXPECT_EQ(now, previous);
        }
        EXPECT_EQ(folder.Entries(), std::vector<std::string>{"held.tie"});
        EXPECT_EQ(holder.ReadFromStart(), previous);
    }
}

} // namespace
} // namespace sortiecraft::fixture
