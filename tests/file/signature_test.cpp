#include "file_test_support.hpp"
#include "model/mission_file.hpp"
#include "support/realistic_mission.hpp"
#include "support/temporary_folder.hpp"

#include <gtest/gtest.h>
#include <string>

namespace sortiecraft::fixture {
namespace {

const std::string SIGNATURE = "$Created with QORV v1.0a";

Bytes DescriptionOf(const Bytes& file) {
    return Bytes(file.end() - 1024, file.end());
}

// The signature goes in once, and text, signature and terminator stay inside the 1024 bytes;
// a text with no room for it is written whole and unsigned.
TEST(SaveSignature, IsAppendedOnceWhenItFits) {
    const struct {
        const char* name;
        std::string text;
        std::string saved;
    } cases[] = {
        {"plain text", "Escort the convoy", "Escort the convoy" + SIGNATURE},
        {"empty", "", SIGNATURE},
        {"signed already", "Escort the convoy" + SIGNATURE, "Escort the convoy" + SIGNATURE},
        {"999 characters, just room", std::string(999, 'a'), std::string(999, 'a') + SIGNATURE},
        {"1000 characters, no room", std::string(1000, 'a'), std::string(1000, 'a')},
        {"1023 characters", std::string(1023, 'a'), std::string(1023, 'a')},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TemporaryFolder folder;
        const std::string path = folder.File("mission.tie");
        const auto document = NewDocument();
        SetDescriptionText(*document, c.text);
        ASSERT_TRUE(SaveMission(*document, path).ok);
        EXPECT_EQ(DescriptionOf(ReadFileBytes(path)), DescriptionField(c.saved));
        EXPECT_EQ(DescriptionText(*document), c.text) << "the signature is the file's alone";

        // A second save signs the same text the same way.
        ASSERT_TRUE(SaveMission(*document, path).ok);
        EXPECT_EQ(DescriptionOf(ReadFileBytes(path)), DescriptionField(c.saved));
    }
}

// 1024 characters and no terminator: the text is its first 1023 characters, which leave no room
// for the signature.
TEST(SaveSignature, UnterminatedDescriptionIsTakenAsItsFirst1023Characters) {
    MissionContent content = RealisticMission();
    content.description = DescriptionField(std::string(1024, 'x'));
    const auto document = NewDocument();
    ASSERT_EQ(LoadMissionBytes(*document, Assemble(content).bytes).status, LoadStatus::Loaded);
    EXPECT_EQ(DescriptionText(*document), std::string(1023, 'x'));
    EXPECT_EQ(DescriptionOf(BuildMissionBytes(*document)),
              DescriptionField(std::string(1023, 'x')));
}

} // namespace
} // namespace sortiecraft::fixture
