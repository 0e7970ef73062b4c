// StandInAds and StandInAnalytics: offline ads that answer on the frame loop after a short load,
// the house ad that covers the game scene until it is closed, and analytics events in the log.
#include "platform/sdl/StandInAds.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "app/GameScenes.h"
#include "game/GamePage.h"
#include "platform/RecordingAudio.h"
#include "platform/sdl/GameSession.h"
#include "platform/sdl/SdlTestSupport.h"
#include "platform/sdl/StandInAnalytics.h"
#include "support/TempDir.h"

namespace pellmark::sdl::test {
namespace {

// The stand-ins in one mode beside an engine whose only scene is empty.
struct AdsRig {
    explicit AdsRig(AdsMode mode) : ads{clock, resources, app, log, mode} {
        ads.AttachTo(engine);
        analytics.AttachTo(engine);
        engine.RegisterScene("Empty", [](Scene&, Platform&) {});
        engine.Start("Empty");
    }

    void Frame(float seconds = 0.25f) { engine.RunFrame(seconds); }

    // A listener that writes down what it hears.
    AdListener Recorder() {
        // All recorders of a rig write to the same two lists, so notifications of several ads
        // stand mixed in the order they arrive. The listener keeps a pointer to the rig, which
        // must stay in place while an ad can still call it.
        return [this](AdNotification n, const std::string& message) {
            heard.push_back(n);
            messages.push_back(message);
        };
    }

    // Members are built in this order and torn down in reverse. The ads are handed the clock,
    // resources, app and log, and the engine is handed all the services, so each must stand after
    // what it uses.
    LinesLog log;
    SdlAppServices app{"zelmo.moravel2", "/tmp", false, log};
    FrameClock clock;
    RecordingAudio audio{clock};
    SdlResources resources{"/nonexistent", log};
    RandomSource random = RandomSource::FromSeed(1);
    StandInAds ads;
    StandInAnalytics analytics{log, true};
    Engine engine{EngineServices{clock, resources, audio, app, log, random, ads, analytics}, 480,
                  800};
    std::vector<AdNotification> heard;
    std::vector<std::string> messages;
};

class StandInAdsTest : public ::testing::Test, protected AdsRig {
protected:
    StandInAdsTest() : AdsRig(AdsMode::Ok) {}
};

TEST_F(StandInAdsTest, AnAdLoadsHalfASecondOfGameTimeLaterAtTheStartOfAFrame) {
    auto banner = ads.CreateBanner("unit", AdSize{480}, AdPosition::Bottom);
    banner->SetListener(Recorder());
    banner->LoadAd({});
    // Asked for before anything is loaded. The banner remembers the wish and appears on its own
    // with the load, without a second Show.
    banner->Show();
    EXPECT_TRUE(heard.empty()) << "nothing is heard from inside the game's own call";
    EXPECT_EQ(engine.State()["ads"]["banner"],
              nlohmann::json({{"shown", false}, {"loaded", false}}))
        << "an empty banner is not shown";

    // Each frame is a quarter of a second: the first leaves the load waiting at 0.25 s, the second
    // reaches 0.5 s and brings the answer.
    Frame();
    EXPECT_TRUE(heard.empty());
    Frame();
    EXPECT_EQ(heard, std::vector<AdNotification>{AdNotification::Loaded});
    EXPECT_EQ(engine.State()["ads"],
              nlohmann::json(
                  {{"banner", {{"shown", true}, {"loaded", true}}}, {"interstitial", nullptr}}));
    EXPECT_EQ(banner->GetHeightInPixels(), 75.0f);
}

TEST_F(StandInAdsTest, ADestroyedAdSendsNothingMoreEvenFromItsOwnListener) {
    auto dropped = ads.CreateInterstitial("unit");
    dropped->SetListener(Recorder());
    dropped->LoadAd({});
    // Destroyed with its load still under way, so the answer has nobody left to go to.
    dropped.reset();

    // A listener that destroys the ad it hears from, as the game does when one closes.
    std::unique_ptr<IInterstitialAd> selfDestroying = ads.CreateInterstitial("unit");
    selfDestroying->SetListener([&](AdNotification n, const std::string&) {
        // Written down before the reset, which destroys the ad while its own notification is still
        // being delivered.
        heard.push_back(n);
        selfDestroying.reset();
    });
    selfDestroying->LoadAd({});
    Frame(1.0f);

    // Both loads were due within that one second, yet a single Loaded is heard, from the second
    // ad. A second entry would mean the dropped ad had answered.
    EXPECT_EQ(heard, std::vector<AdNotification>{AdNotification::Loaded});
    EXPECT_EQ(selfDestroying, nullptr);
    EXPECT_EQ(engine.State()["ads"]["interstitial"], nullptr);
}

TEST_F(StandInAdsTest, AFullScreenAdShowsOnlyOnceLoadedAndOnlyOnce) {
    auto ad = ads.CreateInterstitial("unit");
    ad->SetListener(Recorder());
    // Unlike a banner, a full-screen ad does not remember a Show that comes too early: after the
    // load it is still not shown, and the game has to ask again.
    ad->Show();
    ad->LoadAd({});
    Frame(1.0f);
    EXPECT_TRUE(ad->IsLoaded());
    EXPECT_EQ(engine.State()["ads"]["interstitial"]["shown"], false);

    ad->Show();
    Frame();
    EXPECT_EQ(heard,
              (std::vector<AdNotification>{AdNotification::Loaded, AdNotification::Opening}));
    EXPECT_EQ(engine.State()["ads"]["interstitial"]["shown"], true);
}

// Each mode, by what a banner and a full-screen ad hear after one second and after six, and
// what the state says of them: shown only once loaded, and nothing at all with no service.
TEST(StandInAdsModes, EachModeAnswersLoadsAsARealServiceCanAndShowsOnlyWhatLoaded) {
    using N = AdNotification;
    // Off still hands out ads whose methods can be called, but the state reports null for both.
    const nlohmann::json none = {{"banner", nullptr}, {"interstitial", nullptr}};
    // An ad that waits for its answer and one whose load has failed look the same in the state.
    const nlohmann::json waiting = {{"banner", {{"shown", false}, {"loaded", false}}},
                                    {"interstitial", {{"shown", false}, {"loaded", false}}}};
    // The banner is up because Show was called before its load ended. The full-screen ad has
    // loaded but has not been asked to show yet.
    const nlohmann::json loaded = {{"banner", {{"shown", true}, {"loaded", true}}},
                                   {"interstitial", {{"shown", false}, {"loaded", true}}}};
    struct Case {
        AdsMode mode;
        // The lists are cumulative, as heard is not cleared in between. In the Ok mode both hold
        // the same two entries, which proves that a load is answered once and not repeated in the
        // later five seconds.
        std::vector<N> afterOneSecond, afterSixSeconds;
        nlohmann::json stateAfterOne, stateAfterSix;
    };
    const Case cases[] = {
        {AdsMode::Ok, {N::Loaded, N::Loaded}, {N::Loaded, N::Loaded}, loaded, loaded},
        {AdsMode::Slow, {}, {N::Loaded, N::Loaded}, waiting, loaded},
        {AdsMode::Fail,
         {N::FailedToLoad, N::FailedToLoad},
         {N::FailedToLoad, N::FailedToLoad},
         waiting,
         waiting},
        {AdsMode::Off, {}, {}, none, none},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.mode));
        // A fresh rig for each mode, so no clock time or notification carries over.
        AdsRig rig(c.mode);
        auto banner = rig.ads.CreateBanner("unit", AdSize{480}, AdPosition::Bottom);
        auto interstitial = rig.ads.CreateInterstitial("unit");
        banner->SetListener(rig.Recorder());
        interstitial->SetListener(rig.Recorder());
        banner->LoadAd({});
        banner->Show();
        interstitial->LoadAd({});

        // Four frames of 0.25 s make the first second; the twenty that follow bring the total to
        // six. A slow load has to fall between the two checks.
        for (int i = 0; i < 4; ++i) {
            rig.Frame();
        }
        EXPECT_EQ(rig.heard, c.afterOneSecond);
        EXPECT_EQ(rig.engine.State()["ads"], c.stateAfterOne);
        for (int i = 0; i < 20; ++i) {
            rig.Frame();
        }
        EXPECT_EQ(rig.heard, c.afterSixSeconds);
        EXPECT_EQ(rig.engine.State()["ads"], c.stateAfterSix);

        // Only a full-screen ad that has loaded comes up when the game asks for it.
        interstitial->Show();
        rig.Frame();
        const nlohmann::json up = {{"shown", true}, {"loaded", true}};
        // Ok and Slow end as loaded, so the ad comes up. Fail stays neither shown nor loaded, and
        // Off stays null.
        EXPECT_EQ(rig.engine.State()["ads"]["interstitial"],
                  c.stateAfterSix == loaded ? up : c.stateAfterSix["interstitial"]);
        // Only a failure carries a text; the messages of Loaded and Opening must be empty. In the
        // Off mode there are none to check.
        for (const std::string& message : rig.messages) {
            EXPECT_EQ(message.empty(), c.mode != AdsMode::Fail) << message;
        }
    }
}

TEST(StandInAdsModes, AFailedLoadCanBeAskedForAgainAndFailsAgain) {
    AdsRig rig(AdsMode::Fail);
    auto interstitial = rig.ads.CreateInterstitial("unit");
    interstitial->SetListener(rig.Recorder());
    for (int attempt = 0; attempt < 2; ++attempt) {
        // The same ad object is used for both attempts, so a failure must not leave it stuck as
        // loading. Each one-second frame is long enough for its answer, which gives two entries.
        interstitial->LoadAd({});
        rig.Frame(1.0f);
    }
    EXPECT_EQ(rig.heard, (std::vector<AdNotification>{AdNotification::FailedToLoad,
                                                      AdNotification::FailedToLoad}));
    EXPECT_FALSE(interstitial->IsLoaded());
}

TEST(StandInAnalyticsTest, EventsGoToTheLogOnlyWhenTheRunAsksForIt) {
    // Names and text values stand in quotes, with inner quotes escaped by a backslash, while whole
    // numbers stand bare.
    const std::vector<std::string> lines = {
        "analytics event \"AdMob - Ad loaded\"",
        "analytics event \"level_up\" level=3 campaign=\"a \\\"b\\\"\""};
    for (const bool logEvents : {true, false}) {
        LinesLog log;
        StandInAnalytics analytics(log, logEvents);
        analytics.LogEvent("AdMob - Ad loaded");
        analytics.LogEvent("level_up",
                           {{"level", std::int64_t{3}}, {"campaign", std::string("a \"b\"")}});

        EXPECT_EQ(log.lines, logEvents ? lines : std::vector<std::string>{});
    }
}

TEST(StandInAnalyticsTest, TheDependencyCheckAnswersAvailableAtTheNextFrame) {
    LinesLog log;
    StandInAnalytics analytics(log, false);
    std::vector<DependencyStatus> answers;
    analytics.CheckAndFixDependencies([&](DependencyStatus s) { answers.push_back(s); });
    EXPECT_TRUE(answers.empty());

    // No engine runs here, so the frames are begun by hand. The second one shows that the callback
    // is dropped once it has been answered.
    analytics.BeginFrame();
    analytics.BeginFrame();
    EXPECT_EQ(answers, std::vector<DependencyStatus>{DependencyStatus::Available});
}

// The shipped game scene at level 2, whose full-screen ad the test asks for as the level
// controller would.
class HouseAdTest : public ::testing::Test {
protected:
    HouseAdTest() {
        session.Start();
        // The page belongs to the started scene, so it can be looked up only after Start, and the
        // pointer is good only while that scene lives.
        page = engine.FindObject("Game")->GetComponent<GamePage>();
    }

    void Frames(int n) {
        for (int i = 0; i < n; ++i) {
            engine.RunFrame(0.1f);
        }
    }
    // Presses and lets go at the middle of a clickable of the state.
    void Click(const std::string& name) {
        // The state is read before the tap. Reading it also empties the list of opened addresses,
        // so one opened by this tap is still there for the test's next read.
        const auto state = engine.State();
        for (const auto& c : state["clickables"]) {
            if (c["name"] == name) {
                Tap({c["x"].get<float>() + c["w"].get<float>() / 2,
                     c["y"].get<float>() + c["h"].get<float>() / 2});
                return;
            }
        }
        // Ends only this helper; the test that called it goes on.
        FAIL() << "no clickable \"" << name << "\" in " << state.dump();
    }
    // Press and release each get a frame, so the game sees both.
    void Tap(Vector2 p) {
        engine.Input().MovePointer(p);
        engine.Input().Press();
        engine.RunFrame(0.016f);
        engine.Input().Release();
        engine.RunFrame(0.016f);
    }
    std::vector<std::string> ClickableNames() const {
        std::vector<std::string> names;
        const auto state = engine.State();
        for (const auto& c : state["clickables"]) {
            names.push_back(c["name"]);
        }
        return names;
    }
    bool Logged(const std::string& line) const {
        return std::find(log.lines.begin(), log.lines.end(), line) != log.lines.end();
    }
    // The level is solved, the player moves on: the full-screen ad comes up.
    void OpenTheAd() {
        page->RequestFullScreenAdIfNeeded();
        // Six frames make 0.6 s, past the half second a load takes. After four, at 0.4 s, there
        // would be no loaded ad to show.
        Frames(6);
        page->HideBannerAd();
        page->ShowInterstitialAdIfLoaded();
        engine.RunFrame(0.016f);
    }

    // Static because it runs while the session member is being built, before the fixture is
    // complete.
    static LaunchOptions Options(const std::string& dataDir) {
        LaunchOptions options;
        options.headless = true;
        options.dataDir = dataDir;
        options.scene = "GameScene";
        options.level = 2;
        return options;
    }

    // The session is built from the directory, log and scenes above it, and engine refers into the
    // session, so this order must stay.
    pellmark::test::TempDir data;
    LinesLog log;
    const app::GameScenes scenes;
    GameSession session{Options(data.Str()), PELLMARK_ASSETS_DIR, log, scenes};
    Engine& engine = session.GetEngine();
    GamePage* page = nullptr;
};

TEST_F(HouseAdTest, CoversTheGameUntilThePlayerClosesItAndTheBannerComesBack) {
    OpenTheAd();
    const auto state = engine.State();
    EXPECT_EQ(state["ads"],
              nlohmann::json({{"banner", {{"shown", false}, {"loaded", true}}},
                              {"interstitial", {{"shown", true}, {"loaded", true}}}}));
    // The whole list is compared, so none of the game's own clickables may be offered under the
    // ad.
    EXPECT_EQ(ClickableNames(), (std::vector<std::string>{"close-ad", "ad-get-now"}));
    bool cardDrawn = false;
    for (const auto& c : engine.LastFrame().commands) {
        if (const auto* t = std::get_if<TextureDraw>(&c)) {
            cardDrawn = cardDrawn || t->texture->Path() == "OtherGames/1";
        }
    }
    EXPECT_TRUE(cardDrawn);

    // A tap beside the card reaches neither the ad's buttons nor the game under it.
    log.lines.clear();
    Tap({5, 790});
    EXPECT_FALSE(Logged("onmouseClick"));
    EXPECT_EQ(engine.State()["ads"]["interstitial"]["shown"], true);

    Click("close-ad");
    // Closing brings the hidden banner back without a new load, and the full-screen ad is gone,
    // not merely hidden.
    EXPECT_EQ(engine.State()["ads"],
              nlohmann::json(
                  {{"banner", {{"shown", true}, {"loaded", true}}}, {"interstitial", nullptr}}));
    EXPECT_TRUE(Logged("HandleAdClosed event received"));
    EXPECT_NE(ClickableNames(), (std::vector<std::string>{"close-ad", "ad-get-now"}));
}

TEST_F(HouseAdTest, TheBackKeyClosesTheAdAndNothingElse) {
    Tap({240, 200});  // closes the level's hint, which the back key would otherwise close
    // Stops the test if the hint is still open, since the back presses below would then prove
    // nothing about the ad.
    ASSERT_EQ(engine.State()["hint"]["shown"], false);
    OpenTheAd();
    const auto back = [this] {
        engine.Input().SetBackKeyHeld(true);
        engine.RunFrame(0.016f);
        engine.Input().SetBackKeyHeld(false);
        engine.RunFrame(0.016f);
        engine.RunFrame(0.016f);
    };
    back();
    EXPECT_EQ(engine.CurrentSceneName(), "GameScene");
    EXPECT_EQ(engine.State()["ads"]["interstitial"], nullptr);
    EXPECT_TRUE(Logged("HandleAdClosed event received"));

    // The same key again: the first press was used up by the ad, so only this one leaves the
    // level.
    back();
    EXPECT_EQ(engine.CurrentSceneName(), "MenuScene") << "with the ad gone, back leaves";
}

TEST_F(HouseAdTest, GetItNowOpensTheMakersPageAndTheAdStaysUp) {
    OpenTheAd();
    engine.State();  // forget the addresses opened so far
    Click("ad-get-now");

    // One snapshot serves both checks, since a second read would find the addresses already
    // forgotten.
    const auto state = engine.State();
    EXPECT_EQ(state["urls"].size(), 1u);
    EXPECT_EQ(state["ads"]["interstitial"]["shown"], true);
    EXPECT_TRUE(Logged("HandleAdLeavingApplication event received"));
}

}  // namespace
}  // namespace pellmark::sdl::test
