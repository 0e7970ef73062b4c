// GamePage's ads on the recording fake: which levels get a full-screen ad, what every request
// carries in each app variant, what each notification leaves in the log and the analytics, and
// the banner making way for a full-screen ad.
#include <gtest/gtest.h>

#include "game/Game.h"
#include "game/GamePage.h"
#include "game/GameScene.h"
#include "menu/MenuScene.h"
#include "support/DataFixture.h"

namespace pellmark {
namespace {

using test::FakeAdRecord;
using test::LoggedEvent;

// The two sign-up events differ only in their numbers, 2 for the banner and 1 for the full-screen
// ad, so an opening reported under the wrong kind fails the comparison. The values are spelled as
// std::int64_t because a parameter can also hold a string, as the campaign events below do.
const LoggedEvent kSignUpBanner{"sign_up", {{"method", std::int64_t{2}}, {"abc", std::int64_t{2}}}};
const LoggedEvent kSignUpFullScreen{"sign_up",
                                    {{"method", std::int64_t{1}}, {"abc", std::int64_t{1}}}};

// Starts the real game scene on the fake platform and lets a test play the ad service: the page
// asks for ads, the test fires their notifications, and the fake's records show what the page did.
// The catalogue string has eight characters, and the tests start levels 0 to 7.
class GamePageAdsTest : public test::DataFixture {
protected:
    GamePageAdsTest() {
        SetCatalogue({"oooooooo"});
        fake.engine.RegisterScene(kGameSceneName, BuildGameScene);
        fake.engine.RegisterScene(kMenuSceneName, BuildMenuScene);
    }

    // Starts the game scene at a level, as the menu would, in one app variant.
    GamePage& Start(int levelId, const std::string& appId = "zelmo.moravel2") {
        // The variant and the level go in before the engine starts, because building the scene
        // already requests the ads for them. selectedLevelId is static and outlives a scene, so it
        // is set at every start. The returned page belongs to the scene just started; take a new
        // reference after each call.
        fake.app.appId = appId;
        GamePage::selectedLevelId = levelId;
        fake.engine.Start(kGameSceneName);
        return *fake.engine.FindObject("Game")->GetComponent<GamePage>();
    }

    // The events and log lines from here on.
    void Forget() {
        // Ad records stay, so a test that counts ads compares with a count taken beforehand.
        fake.analytics.events.clear();
        fake.log.lines.clear();
    }

    // Both give the newest record. Once an ad has been replaced, the earlier one is reached only
    // by its index in the fake's list.
    FakeAdRecord& Banner() { return fake.ads.LastBanner(); }
    FakeAdRecord& Interstitial() { return fake.ads.LastInterstitial(); }
};

TEST_F(GamePageAdsTest, SceneStartSetsUpTheServiceAndShowsTheBanner) {
    Start(0);

    EXPECT_EQ(fake.ads.initializedWith, std::vector<std::string>{"placeholder-ad-app-moravel"});
    ASSERT_EQ(fake.ads.banners.size(), 1u);
    EXPECT_EQ(Banner().adUnitId, "placeholder-banner-moravel");
    EXPECT_EQ(Banner().size.width, 480);
    EXPECT_EQ(Banner().position, AdPosition::Bottom);
    EXPECT_EQ(Banner().requests.size(), 1u);
    EXPECT_TRUE(Banner().shown);
    EXPECT_EQ(GamePage::adsBannerHeight, fake.ads.bannerHeight);
    EXPECT_TRUE(fake.log.Contains("Init banner height"));
    // The whole list is compared, in order: an extra, missing or moved event fails here.
    EXPECT_EQ(
        fake.analytics.events,
        (std::vector<LoggedEvent>{
            {"AdMob - create AdMob view", {}},
            {"campaign_details", {{"campaign", std::string("create banner")}}},
            {"select_content", {{"item_name", std::string("name")}, {"param", std::int64_t{11}}}},
            {"campaign_details", {{"campaign", std::string("create game screen")}}}}));
    EXPECT_TRUE(fake.ads.interstitials.empty()) << "level 0 has no full-screen ad";
}

// Levels are counted from 0 here, so the third level is index 2.
TEST_F(GamePageAdsTest, OnlyEvenLevelsFromTheThirdOnGetAFullScreenAd) {
    const struct {
        int levelId;
        bool qualifies;
    } cases[] = {{0, false}, {1, false}, {2, true}, {3, false},
                 {4, true},  {5, false}, {6, true}, {7, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE("level " + std::to_string(c.levelId));
        GamePage& page = Start(c.levelId);
        // Counted after the start, since the build of a qualifying level has already asked for an
        // ad. At level 2 the count is 1 here and the explicit request below makes it 2.
        const size_t before = fake.ads.interstitials.size();
        EXPECT_EQ(page.ShowInterstitialAdInCurrentLevel(), c.qualifies);

        page.RequestFullScreenAdIfNeeded();
        ASSERT_EQ(fake.ads.interstitials.size(), before + (c.qualifies ? 1 : 0));
        if (c.qualifies) {
            // The fake ad counts as loaded only once the test says so; without this the page would
            // skip it.
            Interstitial().Fire(AdNotification::Loaded);
            page.ShowInterstitialAdIfLoaded();
            EXPECT_TRUE(Interstitial().shown);
        }
    }
}

TEST_F(GamePageAdsTest, RequestsCarryTheVariantsRatingAndKestrinHasNoFullScreenAds) {
    const struct {
        const char* appId;
        const char* rating;
        const char* interstitialId;  // null: no full-screen ad
    } cases[] = {
        {"zelmo.moravel2", "T", "placeholder-interstitial-moravel"},
        {"zelmo.kestrin", "MA", nullptr},
        {"zelmo.larvok", "T", "placeholder-interstitial-larvok"},
        {"zelmo.ormund", "T", "placeholder-interstitial-ormund"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.appId);
        GamePage& page = Start(2, c.appId);
        const size_t before = fake.ads.interstitials.size();
        // Drops what the scene's start reported, so the lists below hold only what the explicit
        // request leaves.
        Forget();
        page.RequestFullScreenAdIfNeeded();

        const AdRequest expected{{{"max_ad_content_rating", c.rating}}};
        EXPECT_EQ(page.GetAddRequest(), expected);
        // This request was made while the scene was built, so it also shows that the variant was
        // in place by then.
        EXPECT_EQ(Banner().requests, std::vector<AdRequest>{expected});
        // The log line comes at every qualifying level, with or without an ad to load.
        EXPECT_TRUE(fake.log.Contains("Załaduj pełnoekranową reklamę"));
        // Level 2 qualifies in every variant, so a null id means that the variant alone rules the
        // ad out. The loop must go on before Interstitial() is read: it would return the ad of an
        // earlier variant.
        if (c.interstitialId == nullptr) {
            EXPECT_EQ(fake.ads.interstitials.size(), before);
            EXPECT_TRUE(fake.analytics.events.empty());
            continue;
        }
        ASSERT_EQ(fake.ads.interstitials.size(), before + 1);
        EXPECT_EQ(Interstitial().adUnitId, c.interstitialId);
        EXPECT_EQ(Interstitial().requests, std::vector<AdRequest>{expected});
        EXPECT_EQ(fake.analytics.EventNames(),
                  std::vector<std::string>{"AdMob - Interstitial create ad"});
    }
}

TEST_F(GamePageAdsTest, EachQualifyingBuildReplacesThePendingFullScreenAd) {
    GamePage& page = Start(2);
    ASSERT_EQ(fake.ads.interstitials.size(), 1u) << "the level's build asks for one";
    // The second request comes while the first ad is still pending. Ad 0 is from the build and ad
    // 1 from this call; only ad 1 may stay alive, with a single request of its own.
    page.RequestFullScreenAdIfNeeded();

    ASSERT_EQ(fake.ads.interstitials.size(), 2u);
    EXPECT_TRUE(fake.ads.interstitials[0].destroyed);
    EXPECT_FALSE(fake.ads.interstitials[1].destroyed);
    EXPECT_EQ(fake.ads.interstitials[1].requests.size(), 1u);
}

TEST_F(GamePageAdsTest, AFullScreenAdStillLoadingIsSkipped) {
    GamePage& page = Start(2);
    page.RequestFullScreenAdIfNeeded();
    Forget();

    // No Loaded has been fired yet, so the call must neither show the ad nor report that it did.
    page.ShowInterstitialAdIfLoaded();
    EXPECT_EQ(Interstitial().showCalls, 0);
    EXPECT_TRUE(fake.analytics.events.empty());

    Interstitial().Fire(AdNotification::Loaded);
    // Clears the event of the loading itself, leaving only the one for showing.
    Forget();
    page.ShowInterstitialAdIfLoaded();
    EXPECT_TRUE(Interstitial().shown);
    EXPECT_EQ(fake.analytics.EventNames(), std::vector<std::string>{"AdMob - Interstitial showd"});
}

TEST_F(GamePageAdsTest, RequestingTheBannerAgainShowsTheOneThereIs) {
    GamePage& page = Start(0);
    page.HideBannerAd();
    EXPECT_FALSE(Banner().shown);

    // The hidden banner is reused: the list still holds one record, and that one is visible again.
    page.RequestBanner();
    EXPECT_EQ(fake.ads.banners.size(), 1u);
    EXPECT_TRUE(Banner().shown);
}

// What each notification of the banner and of the full-screen ad leaves: one log line, the same
// for both kinds, and the kind's analytics event; an opening also counts as a sign-up.
struct NotificationCase {
    AdNotification notification;
    // Only FailedToLoad sets a message, and its log line ends with that text. The table names its
    // members, which C++ requires in the order they are declared here.
    std::string message = "";
    std::string logLine;
    std::string bannerEvent;
    std::string fullScreenEvent;
};

// Both notification tests run through this table. The strings are compared character for character
// with what the page logs and reports.
const NotificationCase kNotificationCases[] = {
    {.notification = AdNotification::Loaded,
     .logLine = "HandleAdLoaded event received",
     .bannerEvent = "AdMob - Ad loaded",
     .fullScreenEvent = "AdMob - Interstitial Ad loaded"},
    {.notification = AdNotification::FailedToLoad,
     .message = "No fill",
     .logLine = "HandleFailedToReceiveAd event received with message: No fill",
     .bannerEvent = "AdMob - Failed to receided add",
     .fullScreenEvent = "AdMob - Interstitial Failed to receided add"},
    {.notification = AdNotification::Opening,
     .logLine = "HandleAdOpened event received",
     .bannerEvent = "AdMob - Ad opended",
     .fullScreenEvent = "AdMob - Interstitial Ad opended"},
    {.notification = AdNotification::Closed,
     .logLine = "HandleAdClosed event received",
     .bannerEvent = "AdMob - Ad Closed",
     .fullScreenEvent = "AdMob - Interstitial Ad Closed"},
    {.notification = AdNotification::LeavingApplication,
     .logLine = "HandleAdLeavingApplication event received",
     .bannerEvent = "AdMob - Ad leaving app",
     .fullScreenEvent = "AdMob - Interstitial Ad leaving app"},
};

// The kind's own event comes first and the sign-up second. For Opening on a full-screen ad that
// gives "AdMob - Interstitial Ad opended", then kSignUpFullScreen; the other notifications give a
// single event.
std::vector<LoggedEvent> EventsOf(const NotificationCase& c, bool fullScreen) {
    std::vector<LoggedEvent> events{{fullScreen ? c.fullScreenEvent : c.bannerEvent, {}}};
    if (c.notification == AdNotification::Opening) {
        events.push_back(fullScreen ? kSignUpFullScreen : kSignUpBanner);
    }
    return events;
}

TEST_F(GamePageAdsTest, EachBannerNotificationIsLoggedAndReported) {
    // One start serves all the notifications, since none of them ends the banner.
    Start(0);
    for (const auto& c : kNotificationCases) {
        SCOPED_TRACE(AdNotificationName(c.notification));
        Forget();
        Banner().Fire(c.notification, c.message);
        EXPECT_EQ(fake.log.lines, std::vector<std::string>{c.logLine});
        EXPECT_EQ(fake.analytics.events, EventsOf(c, false));
        EXPECT_TRUE(Banner().shown) << "a banner's notifications leave it as it is";
    }
}

TEST_F(GamePageAdsTest, EachFullScreenNotificationIsLoggedAndReported) {
    for (const auto& c : kNotificationCases) {
        SCOPED_TRACE(AdNotificationName(c.notification));
        // Each notification gets a fresh scene and ad, because Closed destroys the ad it is fired
        // on.
        GamePage& page = Start(2);
        page.RequestFullScreenAdIfNeeded();
        Forget();
        Interstitial().Fire(c.notification, c.message);
        EXPECT_EQ(fake.log.lines, std::vector<std::string>{c.logLine});
        EXPECT_EQ(fake.analytics.events, EventsOf(c, true));
        // Only closing ends the ad; the game forgets it before the next build asks for one.
        EXPECT_EQ(Interstitial().destroyed, c.notification == AdNotification::Closed);
    }
}

TEST_F(GamePageAdsTest, TheBannerMakesWayForAFullScreenAdAndComesBackAfterIt) {
    GamePage& page = Start(2);
    page.RequestFullScreenAdIfNeeded();
    Interstitial().Fire(AdNotification::Loaded);

    // The level is solved, the player moves on and the next level is built.
    page.HideBannerAd();
    page.ShowInterstitialAdIfLoaded();
    // Opening has not arrived yet, so the banner must be held back from the moment the ad is
    // shown, not from its notification.
    page.ShowBannerAd();
    EXPECT_FALSE(Banner().shown) << "the banner must not show over the full-screen ad";

    Interstitial().Fire(AdNotification::Opening);
    EXPECT_FALSE(Banner().shown);
    page.ShowBannerAd();
    EXPECT_FALSE(Banner().shown);

    // No ShowBannerAd follows: the closing itself must bring the banner back.
    Interstitial().Fire(AdNotification::Closed);
    EXPECT_TRUE(Banner().shown);
    EXPECT_TRUE(Interstitial().destroyed);
}

TEST_F(GamePageAdsTest, TheLevelsEndHidesTheBannerAndTheNextBuildShowsTheLoadedAd) {
    GamePage& page = Start(2);
    // This is the ad that the build of level index 2 asked for; no explicit request is made in
    // this test.
    Interstitial().Fire(AdNotification::Loaded);
    Forget();

    page.GetGame()->SetLevelResolved(true);
    EXPECT_FALSE(Banner().shown);
    // The event counts levels from 1, so index 2 is reported as 3.
    const LoggedEvent levelUp{"level_up",
                              {{"level", std::int64_t{3}},
                               {"level_id", std::int64_t{3}},
                               {"resolved_at", std::int64_t{0}}}};
    EXPECT_EQ(fake.analytics.events, std::vector<LoggedEvent>{levelUp});

    // Building index 3 shows the ad left over from index 2. As 3 is odd it requests none, so the
    // list stays at one.
    page.GetGame()->NextLevel();
    EXPECT_EQ(Interstitial().showCalls, 1) << "the ad loaded for level index 2 shows before 3";
    EXPECT_EQ(fake.ads.interstitials.size(), 1u) << "level index 3 asks for no ad of its own";
}

TEST_F(GamePageAdsTest, ReplacingAFullScreenAdOnTheScreenGivesTheBannerBack) {
    GamePage& page = Start(2);
    page.RequestFullScreenAdIfNeeded();
    Interstitial().Fire(AdNotification::Loaded);
    page.ShowInterstitialAdIfLoaded();
    Interstitial().Fire(AdNotification::Opening);

    // A qualifying level built while the ad is up destroys it; no closing notification follows.
    page.RequestFullScreenAdIfNeeded();
    // The new ad is only requested, not shown, so nothing covers the screen. If only a Closed
    // notification ended the hold on the banner, it would stay hidden here.
    page.ShowBannerAd();
    EXPECT_TRUE(fake.ads.interstitials[0].destroyed);
    EXPECT_TRUE(Banner().shown);
}

TEST_F(GamePageAdsTest, LeavingTheSceneDestroysBothAds) {
    GamePage& page = Start(2);
    page.RequestFullScreenAdIfNeeded();

    fake.engine.LoadScene(kMenuSceneName);
    // The checks come after a frame has run, so that the change of scene is done. From here on
    // page must not be used; the ads are read from the fake's records, which outlast the scene.
    fake.engine.RunFrame(0.016f);

    ASSERT_EQ(fake.engine.CurrentSceneName(), kMenuSceneName);
    EXPECT_TRUE(Banner().destroyed);
    EXPECT_TRUE(Interstitial().destroyed);
}

}  // namespace
}  // namespace pellmark
