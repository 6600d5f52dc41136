#include "cli_fixture.hpp"
#include "common/utf8_path.hpp"
#include "model/mission_file.hpp"
#include "model/text_field.hpp"
#include "support/program_run.hpp"

#include <filesystem>
#include <map>
#include <memory>

namespace sortiecraft {
namespace {

// What the program writes to a text stream: on Windows each line ends as Windows text does, so
// that Notepad, `type` and `more` show it as lines; the bytes are UTF-8 on every system.
std::string AsWritten(const std::string& text) {
#ifdef _WIN32
    std::string written;
    for (const char letter : text) {
        if (letter == '\n') {
            written += '\r';
        }
        written += letter;
    }
    return written;
#else
    return text;
#endif
}

// The files of a folder and their bytes.
std::map<std::string, fixture::Bytes> FilesIn(const std::string& folder) {
    std::map<std::string, fixture::Bytes> files;
    for (const auto& entry : std::filesystem::directory_iterator(PathFromUtf8(folder))) {
        const std::string path = Utf8FromPath(entry.path());
        files[path] = entry.is_regular_file() ? fixture::ReadFileBytes(path) : fixture::Bytes{};
    }
    return files;
}

using ProgramTest = CliTest;

// The built program, started as a shell starts it, takes its arguments and writes its output
// exactly as the command line does in-process: paths with spaces and letters outside ASCII reach
// the files, quotes and backslashes in arguments arrive as they were given, texts come out as
// UTF-8, and the exit codes are the same. The in-process run after the program's writes the
// same files again, so the folder is unchanged by it only if the program wrote them.
TEST_F(ProgramTest, RunsAsTheCommandLineDoesInProcess) {
    const std::string folder = PathOf("Missionen für Ärger/Δ");
    std::filesystem::create_directories(PathFromUtf8(folder));
    const std::string mission = folder + "/zwei Flüge.tie";
    auto document = std::make_unique<MissionDocument>();
    ASSERT_TRUE(AddFlightGroup(*document).ok && AddRadioMessage(*document).ok);
    StoreText(document->flightGroups[0].designation, "Gr\xFCn"); // Latin-1, as the game keeps it
    StoreText(document->radioMessages[0].text, "\xC4rger im Anflug");
    ASSERT_TRUE(SaveMission(*document, mission).ok);

    const std::vector<std::vector<std::string>> calls{
        {"info", mission},
        {"dump", mission},
        {"check", "--json", mission},
        {"resave", mission, folder + "/Kopie für Δ (2).tie"},
        {"new", folder + "/neu ö.tie", "--flight-groups", "3"},
        {"new", folder + "/neu ö.tie", "--messages", "\"2\\\" x\\"},
        {"info", folder + "/fehlt ö.tie"},
        {"build", folder + "/fehlt ö.json", folder + "/gebaut.tie"},
        {"new", folder},
        {"new"},
        {},
    };
    for (const auto& call : calls) {
        SCOPED_TRACE(::testing::PrintToString(call));
        const fixture::ProgramRun program = fixture::RunProgramBeside("sortiecraft-cli", call);
        const auto written = FilesIn(folder);
        const CliRun inProcess = Run(call);
        EXPECT_EQ(program.code, inProcess.code);
        EXPECT_EQ(program.out, AsWritten(inProcess.out));
        EXPECT_EQ(program.err, AsWritten(inProcess.err));
        EXPECT_TRUE(FilesIn(folder) == written);
    }
}

// The program's own dump, with Windows line ends on Windows, builds the very file again.
TEST_F(ProgramTest, BuildsTheMissionFromItsOwnDump) {
    auto document = std::make_unique<MissionDocument>();
    ASSERT_TRUE(AddFlightGroup(*document).ok && AddRadioMessage(*document).ok);
    StoreText(document->flightGroups[0].designation, "Gr\xFCn");
    StoreText(document->radioMessages[0].text, "\xC4rger im Anflug");
    const std::string mission = PathOf("Grün.tie");
    ASSERT_TRUE(SaveMission(*document, mission).ok);

    const fixture::ProgramRun dump =
        fixture::RunProgramBeside("sortiecraft-cli", {"dump", mission});
    ASSERT_EQ(dump.code, 0) << dump.err;
    WriteFile("Grün.json", fixture::Bytes(dump.out.begin(), dump.out.end()));
    const fixture::ProgramRun build = fixture::RunProgramBeside(
        "sortiecraft-cli", {"build", PathOf("Grün.json"), PathOf("wieder Grün.tie")});
    ASSERT_EQ(build.code, 0) << build.err;
    EXPECT_EQ(build.err, "");
    EXPECT_EQ(ReadFile("wieder Grün.tie"), ReadFile("Grün.tie"));
}

} // namespace
} // namespace sortiecraft
