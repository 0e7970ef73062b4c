// AppIdentifier: the variant from the application identifier and its settings.
#include "foundation/AppIdentifier.h"

#include <gtest/gtest.h>

#include "support/FakePlatform.h"

namespace pellmark {
namespace {

class AppIdentifierTest : public ::testing::Test {
protected:
    // Takes effect at the next AppIdentifier call. The tests switch identifiers within one test,
    // so they also need the identifier to be looked up each time and not remembered from the first
    // call.
    void Use(const std::string& id) { fake.app.appId = id; }
    test::FakePlatform fake;
};

TEST_F(AppIdentifierTest, IdentifiersMapToVariantsExactly) {
    const std::pair<const char*, AppIdentifier::AppId> known[] = {
        {"zelmo.moravel2", AppIdentifier::AppId::Moravel},
        {"zelmo.kestrin", AppIdentifier::AppId::Kestrin},
        {"zelmo.larvok", AppIdentifier::AppId::Larvok},
        {"zelmo.ormund", AppIdentifier::AppId::Ormund}};
    for (const auto& [id, app] : known) {
        Use(id);
        EXPECT_EQ(AppIdentifier::currentApp(), app) << id;
    }
    // Near misses of known identifiers: a capital letter, a missing final digit and a trailing
    // space. Nothing is trimmed or folded, and the empty identifier has no default variant.
    for (const char* unknown : {"zelmo.Kestrin", "zelmo.moravel", "", "zelmo.kestrin "}) {
        Use(unknown);
        EXPECT_THROW(AppIdentifier::currentApp(), UnknownAppError) << unknown;
        // An unknown identifier must not look like a variant without songs, which gets an empty
        // list and no error.
        EXPECT_THROW(AppIdentifier::SongsList(), UnknownAppError) << unknown;
    }
}

TEST_F(AppIdentifierTest, SongListsShareSongsBetweenVariants) {
    Use("zelmo.moravel2");
    const auto moravel = AppIdentifier::SongsList();
    Use("zelmo.kestrin");
    const auto kestrin = AppIdentifier::SongsList();
    Use("zelmo.larvok");
    const auto larvok = AppIdentifier::SongsList();
    Use("zelmo.ormund");
    const auto ormund = AppIdentifier::SongsList();
    // The sizes are asserted before the lists are indexed below, so a shortened list stops the
    // test and does not read past its end.
    ASSERT_EQ(moravel.size(), 5u);
    ASSERT_EQ(kestrin.size(), 2u);
    EXPECT_TRUE(larvok.empty());
    ASSERT_EQ(ormund.size(), 4u);
    // A shared song may have a different place in each list, here index 1 and index 2, so a song
    // index has a meaning only within its own variant.
    EXPECT_EQ(kestrin[1], moravel[2]);
    EXPECT_EQ(ormund[1], kestrin[0]);
    for (const auto& song : moravel) {
        EXPECT_TRUE(song.starts_with("songs/")) << song;
    }
}

TEST_F(AppIdentifierTest, RatePromptAndFullScreenAdsPerVariant) {
    struct Row {
        const char* id;
        bool ratePrompt;
        bool interstitial;
        const char* rating;
    };
    // The columns vary independently: zelmo.larvok has full-screen ads but no rate prompt, so one
    // cannot be derived from the other.
    for (const Row& row :
         {Row{"zelmo.moravel2", true, true, "T"}, Row{"zelmo.kestrin", false, false, "MA"},
          Row{"zelmo.larvok", false, true, "T"}, Row{"zelmo.ormund", true, true, "T"}}) {
        Use(row.id);
        EXPECT_EQ(AppIdentifier::ShowRateAppPanel(), row.ratePrompt) << row.id;
        // An empty identifier is how a variant says that it has no full-screen ads, so the test
        // compares emptiness and not the identifier itself.
        EXPECT_EQ(!AppIdentifier::AdService::InterstitialId().empty(), row.interstitial) << row.id;
        EXPECT_EQ(AppIdentifier::AdService::ContentRating(), row.rating) << row.id;
        // Required even for the variants that do not show the prompt.
        EXPECT_FALSE(AppIdentifier::RateAppPanelUrl().empty());
    }
}

}  // namespace
}  // namespace pellmark
