#include "lists/choice_lists.hpp"
#include "lists/iff_names.hpp"
#include "lists/target_rows.hpp"
#include "model/mission_document.hpp"
#include "model/text_field.hpp"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace sortiecraft {
namespace {

// IFF 2 to 5 take the names the mission's settings give them, as the game draws them; the
// others, and those left unnamed, keep the list's.
TEST(IffNames, TheMissionsNamesStandForIffsTwoToFive) {
    const auto document = std::make_unique<MissionDocument>();
    auto& names = document->sections.header.iffNames;
    StoreText(names[0], "Smugglers");
    StoreText(names[1], "");
    StoreText(names[2], "1Traders"); // the game skips a leading "1"
    StoreText(names[3], "1");
    const std::vector<std::string> expected = {
        "Rebel", "Imperial", "Smugglers", "Neutral 1", "Traders", "Neutral 3", "Neutral 4",
        "Neutral 5",
    };
    ASSERT_EQ(expected.size(), IffList.size());
    EXPECT_EQ(IffNameRows(*document), expected);
    // Wherever the editor lists IFFs as targets, too.
    EXPECT_EQ(TargetRows(*document, DEPEND_TYPE_IFF, true), expected);
    EXPECT_EQ(TargetRowText(*document, DEPEND_TYPE_IFF, false, 2), "Any Smugglers");
}

} // namespace
} // namespace sortiecraft
