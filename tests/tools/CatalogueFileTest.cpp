// The shipped catalogue follows the catalogue format and the game's content rules, and the game's
// own reader takes it.
#include <gtest/gtest.h>
#include <pugixml.hpp>

#include <cstdlib>

#include "support/TempDir.h"
#include "tools/AssetFiles.h"

namespace pellmark::test {
namespace {

// Checks the shipped catalogue twice. The first test reads the raw XML, where a missing attribute
// or a badly written value can still be seen; the second takes the levels from the game's own
// reader and checks how they progress from first to last. Counts are asserted before anything is
// indexed, while single levels use EXPECT so that one run lists all their faults.
const char* const kAttributes[] = {"id",     "boardSize", "withRotation", "withTimer",
                                   "prompt", "author",    "paintingName", "stayLocked"};

bool IsBoolean(const std::string& v) {
    return v == "true" || v == "false";
}

// The end pointer rejects trailing text such as "12a", and the range rejects 40000. An empty
// string needs its own test, because strtol returns 0 for it with the end pointer at the
// terminator.
bool IsShortInteger(const std::string& v) {
    char* end = nullptr;
    const long n = std::strtol(v.c_str(), &end, 10);
    return !v.empty() && *end == '\0' && n >= -32768 && n <= 32767;
}

TEST(CatalogueFile, FollowsTheFormat) {
    pugi::xml_document doc;
    const auto parsed = doc.load_file((AssetsDir() / "xml/levels.xml").c_str());
    ASSERT_TRUE(parsed) << parsed.description();
    const auto worlds = doc.select_nodes("//difficultLevel");
    ASSERT_EQ(worlds.size(), 1u);
    const pugi::xml_node world = worlds.first().node();
    EXPECT_STREQ(world.attribute("id").value(), "0");
    ASSERT_TRUE(world.child("levels"));
    // Goes up by one per level found, so ids must run 0, 1, 2 in file order without gaps or
    // repeats; after the loop it is the number of levels.
    int expectedId = 0;
    for (const auto& found : world.child("levels").select_nodes(".//level")) {
        const pugi::xml_node level = found.node();
        for (const char* name : kAttributes) {
            EXPECT_TRUE(level.attribute(name)) << "level " << expectedId << " lacks " << name;
        }
        // The default of -1 keeps a missing or empty id from passing as 0 on the first level.
        EXPECT_EQ(level.attribute("id").as_int(-1), expectedId);
        EXPECT_TRUE(IsShortInteger(level.attribute("id").value()));
        EXPECT_TRUE(IsShortInteger(level.attribute("boardSize").value()));
        for (const char* flag : {"withRotation", "withTimer", "stayLocked"}) {
            EXPECT_TRUE(IsBoolean(level.attribute(flag).value())) << flag << " of " << expectedId;
        }
        ++expectedId;
    }
    EXPECT_EQ(expectedId, 20);
}

TEST(CatalogueFile, LevelsGrowAndTeachAsTheyGo) {
    const auto& levels = ShippedLevels();
    // Stops the test here on an empty list, on which front() and back() below would be undefined.
    ASSERT_EQ(levels.size(), 20u);
    EXPECT_EQ(levels.front().boardSize, 3);
    EXPECT_EQ(levels.back().boardSize, 8);
    int firstTurning = -1, turning = 0;
    for (size_t i = 0; i < levels.size(); ++i) {
        EXPECT_GE(levels[i].boardSize, 3);
        EXPECT_LE(levels[i].boardSize, 8);
        if (i > 0) {
            EXPECT_GE(levels[i].boardSize, levels[i - 1].boardSize) << "level " << i + 1;
        }
        if (levels[i].withRotation) {
            ++turning;
            if (firstTurning < 0) {
                firstTurning = static_cast<int>(i);
            }
        }
        EXPECT_FALSE(levels[i].author.empty());
        EXPECT_FALSE(levels[i].paintingName.empty());
        // With 20 levels, exactly the indexes 18 and 19 must stay locked.
        EXPECT_EQ(levels[i].stayLocked, i >= levels.size() - 2) << "level " << i + 1;
    }
    EXPECT_EQ(firstTurning, 7) << "pieces first turn in the eighth level";
    EXPECT_GE(turning, 5);
    EXPECT_LE(turning, 8);
    // Hints where something new is met: how to play, and how to turn pieces.
    EXPECT_FALSE(levels[0].prompt.empty());
    EXPECT_FALSE(levels[static_cast<size_t>(firstTurning)].prompt.empty());
}

}  // namespace
}  // namespace pellmark::test
