// LaunchOptions: the command line, its defaults and its errors.
#include "platform/LaunchOptions.h"

#include <gtest/gtest.h>

namespace pellmark {
namespace {

// The scenes come from the game; the command line knows none of its own.
const std::vector<std::string> kScenes = {"Start", "Play", "Credits"};

// An empty command line gives the defaults, then one long line sets every option except the
// advertising mode, whose four words are tried one by one at the end.
TEST(LaunchOptionsTest, DefaultsAndEveryOption) {
    const auto d = LaunchOptions::Parse({}, kScenes);
    EXPECT_FALSE(d.headless);
    EXPECT_EQ(d.screenWidth, 480);
    EXPECT_EQ(d.screenHeight, 800);
    EXPECT_EQ(d.appId, "zelmo.moravel2");
    EXPECT_EQ(d.scene, "Start");
    EXPECT_EQ(d.ads, AdsMode::Ok);

    // Headless mode and a script are given together here; the bad inputs in the next test include
    // each of them alone.
    const auto o =
        LaunchOptions::Parse({"--headless", "--screen", "1080x1920", "--app-id", "zelmo.kestrin",
                              "--data-dir", "/tmp/d", "--assets", "/tmp/a", "--seed", "42", "--log",
                              "/tmp/l", "--scene", "Play", "--level", "3", "--script", "-"},
                             kScenes);
    EXPECT_TRUE(o.headless);
    EXPECT_EQ(o.screenWidth, 1080);
    EXPECT_EQ(o.screenHeight, 1920);
    EXPECT_EQ(o.appId, "zelmo.kestrin");
    EXPECT_EQ(o.dataDir, "/tmp/d");
    EXPECT_EQ(o.assetsDir, "/tmp/a");
    EXPECT_EQ(o.seed, 42u);
    EXPECT_EQ(o.logFile, "/tmp/l");
    EXPECT_EQ(o.scene, "Play");
    EXPECT_EQ(o.level, 3);
    EXPECT_EQ(o.script, "-");

    // Only the first entry spells out the pair type; the other braces take their type from it.
    for (const auto& [word, mode] : {std::pair{"ok", AdsMode::Ok},
                                     {"slow", AdsMode::Slow},
                                     {"fail", AdsMode::Fail},
                                     {"off", AdsMode::Off}}) {
        EXPECT_EQ(LaunchOptions::Parse({"--ads", word}, kScenes).ads, mode) << word;
    }
}

// Each entry must be refused with a UsageError whose text contains the entry's first word, so no
// entry may be empty.
TEST(LaunchOptionsTest, BadInputIsAUsageErrorNamingIt) {
    // The cases cover an unknown option, missing values, malformed or zero sizes, negative or
    // non-numeric numbers and an unknown scene. "OK" is refused although "ok" is accepted, so the
    // case of the letters matters.
    const std::vector<std::vector<std::string>> bad = {
        {"--fly"},           {"--screen", "480"}, {"--screen", "0x800"},
        {"--screen", "ax1"}, {"--seed", "-1"},    {"--level", "x"},
        {"--scene", "Menu"}, {"--headless"},      {"--log"},
        {"--level", "-2"},   {"--script", "-"},   {"--screen", "480x800x2"},
        {"--ads", "OK"},     {"--ads", ""},       {"--ads"}};
    for (const auto& args : bad) {
        try {
            LaunchOptions::Parse(args, kScenes);
            // This records a failure without leaving the loop, so the remaining entries are still
            // tried.
            ADD_FAILURE() << "accepted " << args[0];
        } catch (const UsageError& e) {
            EXPECT_NE(std::string(e.what()).find(args[0]), std::string::npos) << e.what();
        }
    }
}

// The same list is worded in two ways: the error joins the names with commas and a final "or", the
// usage text with bars. Both are built from the scenes passed in.
TEST(LaunchOptionsTest, TheSceneChoiceNamesTheGamesScenes) {
    try {
        LaunchOptions::Parse({"--scene", "Menu"}, kScenes);
        ADD_FAILURE() << "accepted an unknown scene";
    } catch (const UsageError& e) {
        EXPECT_STREQ(e.what(), "--scene: \"Menu\" is not Start, Play or Credits");
    }
    EXPECT_NE(LaunchOptions::Usage(kScenes).find("[--scene Start|Play|Credits]"),
              std::string::npos);
}

}  // namespace
}  // namespace pellmark
