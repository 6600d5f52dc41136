#include "built_programs.hpp"
#include "common/wide_text.hpp"
#include "support/program_run.hpp"

#include <windows.h>

#include <gtest/gtest.h>
#include <string>

namespace sortiecraft {
namespace {

// One string of a program's version resource, from the US English Unicode block that
// sortiecraft_windows_resources() writes; empty when it is not there.
std::wstring VersionString(const std::wstring& program, const wchar_t* key) {
    const DWORD size = ::GetFileVersionInfoSizeW(program.c_str(), nullptr);
    std::string block(size, '\0');
    if (size == 0 || ::GetFileVersionInfoW(program.c_str(), 0, size, block.data()) == 0) {
        return {};
    }
    void* value = nullptr;
    UINT length = 0;
    const std::wstring path = std::wstring(L"\\StringFileInfo\\040904B0\\") + key;
    if (::VerQueryValueW(block.data(), path.c_str(), &value, &length) == 0 || length == 0) {
        return {};
    }
    return std::wstring(static_cast<const wchar_t*>(value), length - 1); // without the NUL
}

// A program's resources, read as Windows reads them from the file without running it.
class ProgramResources {
  public:
    explicit ProgramResources(const std::wstring& program)
        : module_(::LoadLibraryExW(program.c_str(), nullptr,
                                   LOAD_LIBRARY_AS_DATAFILE | LOAD_LIBRARY_AS_IMAGE_RESOURCE)) {}
    ~ProgramResources() { ::FreeLibrary(module_); }
    ProgramResources(const ProgramResources&) = delete;
    ProgramResources& operator=(const ProgramResources&) = delete;

    bool loaded() const { return module_ != nullptr; }
    // Resources named by number; the A call takes the numbered types as they are defined.
    bool has(int id, const char* type) const {
        return ::FindResourceA(module_, MAKEINTRESOURCEA(id), type) != nullptr;
    }
    // The application manifest, which Windows reads when it starts the program.
    std::string manifest() const {
        const HRSRC found = ::FindResourceA(module_, MAKEINTRESOURCEA(1), RT_MANIFEST);
        if (found == nullptr) {
            return {};
        }
        const void* bytes = ::LockResource(::LoadResource(module_, found));
        return std::string(static_cast<const char*>(bytes), ::SizeofResource(module_, found));
    }

  private:
    HMODULE module_;
};

TEST(ProgramResources, EachProgramCarriesItsVersionManifestAndIcon) {
    ASSERT_GT(std::size(BUILT_PROGRAMS), 0u);
    for (const BuiltProgram& built : BUILT_PROGRAMS) {
        SCOPED_TRACE(built.name);
        const std::wstring program = WideFromUtf8(fixture::ProgramBeside(built.name));
        EXPECT_EQ(VersionString(program, L"ProductName"), L"Sortiecraft");
        EXPECT_EQ(VersionString(program, L"FileVersion"), WideFromUtf8(SORTIECRAFT_VERSION));
        EXPECT_EQ(VersionString(program, L"ProductVersion"), WideFromUtf8(SORTIECRAFT_VERSION));
        EXPECT_EQ(VersionString(program, L"OriginalFilename"),
                  WideFromUtf8(std::string(built.name) + ".exe"));
        EXPECT_NE(VersionString(program, L"FileDescription"), L"");

        const ProgramResources resources(program);
        ASSERT_TRUE(resources.loaded());
        const std::string manifest = resources.manifest();
        for (const char* setting :
             {"name=\"Microsoft.Windows.Common-Controls\" version=\"6.0.0.0\"",
              ">PerMonitorV2, PerMonitor</dpiAwareness>", ">true/pm</dpiAware>",
              "level=\"asInvoker\""}) {
            EXPECT_NE(manifest.find(setting), std::string::npos) << setting << " in " << manifest;
        }
        // The programs convert their texts themselves; a UTF-8 code page would change what the
        // ANSI calls of the libraries they use do.
        EXPECT_EQ(manifest.find("activeCodePage"), std::string::npos);
        if (built.iconId != 0) {
            EXPECT_TRUE(resources.has(built.iconId, RT_GROUP_ICON));
        }
    }
}

} // namespace
} // namespace sortiecraft
