#include "cli/mission_schema.hpp"
#include "cli_fixture.hpp"
#include "common/utf8_path.hpp"

#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <string>

namespace sortiecraft {
namespace {

// The line of text at which two texts first differ, counted from 1.
int FirstDifferentLine(const std::string& left, const std::string& right) {
    int line = 1;
    for (std::size_t at = 0; at < left.size() && at < right.size() && left[at] == right[at]; ++at) {
        line += left[at] == '\n' ? 1 : 0;
    }
    return line;
}

// The schema in the source tree is what editors of mission JSON are pointed to, so it must be the
// one the command prints. Read as text, so a checkout with Windows line ends compares the same.
TEST(MissionSchemaFileTest, CheckedInSchemaIsTheOneTheCommandPrints) {
    std::ifstream file(PathFromUtf8(SORTIECRAFT_MISSION_SCHEMA_FILE));
    ASSERT_TRUE(file) << "cannot read " << SORTIECRAFT_MISSION_SCHEMA_FILE;
    std::ostringstream checkedIn;
    checkedIn << file.rdbuf();
    const std::string generated = MissionSchema().dump(2) + '\n';
    EXPECT_TRUE(checkedIn.str() == generated)
        << SORTIECRAFT_MISSION_SCHEMA_FILE << " differs from the schema the code makes, from line "
        << FirstDifferentLine(checkedIn.str(), generated)
        << ". Regenerate it: build/bin/sortiecraft-cli schema > docs/mission.schema.json";
}

using SchemaCommandTest = CliTest;

TEST_F(SchemaCommandTest, PrintsTheSchemaAndWritesNothing) {
    const CliRun run = Run({"schema"});
    EXPECT_EQ(run.code, 0);
    EXPECT_EQ(run.out, MissionSchema().dump(2) + '\n');
    EXPECT_EQ(run.err, "");
    EXPECT_TRUE(FolderContents().empty());
}

} // namespace
} // namespace sortiecraft
