// The menu scene's host: the backgrounds' rectangle, the splash, which window shows first, the
// pointer's hold as touch events and the back key.
#include <gtest/gtest.h>

#include <algorithm>
#include <nlohmann/json.hpp>
#include <optional>
#include <utility>
#include <vector>

#include "menu/MenuFixture.h"

namespace pellmark::test {
namespace {

// Exercises the host that shows one menu window at a time and passes pointer and back key on to
// it. The background's size is checked as plain arithmetic, the rest by running the scene with
// chosen frame lengths. Where the host's own work cannot be seen, the levels carousel serves as
// the witness, since it follows the touches that the host delivers. The back key acts when let go,
// so tests run a frame with it held and another after its release.
struct BackgroundCase {
    int w, h;
    Rect expected;
};

// The design's shape is 480 : 800, or 0.6. At 720 x 1280 the height rules: 1280 * 0.6 = 768 wide,
// starting at (720 - 768) / 2 = -24. At 800 x 1280 the width rules: 800 / 0.6 is about 1333, and
// 1332 makes the overhang 52 instead of 53.
TEST(WindowBackground, CoversTheScreenKeepingTheDesignsShape) {
    const BackgroundCase cases[] = {
        {480, 800, {0, 0, 480, 800}},
        // Narrower than 3 : 5: full height, cut equally at both sides.
        {720, 1280, {-24, 0, 768, 1280}},
        {1080, 1920, {-36, 0, 1152, 1920}},
        // Wider: full width, running past the bottom by an even number of pixels.
        {800, 1280, {0, 0, 800, 1332}},
        {600, 800, {0, 0, 600, 1000}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(CWindow_base::BackgroundRectFor(c.w, c.h), c.expected) << c.w << "x" << c.h;
    }
}

class TallScreenMenu : public MenuFixture {
protected:
    // A screen narrower than the design's shape, so the background's rectangle differs from the
    // screen's and a mix-up would show.
    TallScreenMenu() : MenuFixture(720, 1280) {}
};

TEST_F(TallScreenMenu, EveryWindowDrawsItsOwnBackgroundFirstAndNothingOfTheOthers) {
    const std::pair<EWindowName, const char*> windows[] = {
        {EWindowName::SplashScreen, "SplashScreenImage"},
        {EWindowName::MainMenu, "Menu/MainWindow/menu"},
        {EWindowName::Levels, "Menu/LevelsPage/bgd"},
        {EWindowName::OtherGames, "board/tlo"},
    };
    StartMenu(EWindowName::SplashScreen);
    for (const auto& [window, background] : windows) {
        Manager().ShowWindow(window);
        // A frame of zero length draws without letting the splash's time run on.
        fake.engine.RunFrame(0.0f);
        const auto drawn = fake.DrawnTextures();
        ASSERT_FALSE(drawn.empty());
        EXPECT_EQ(drawn[0].texture->Path(), background);
        EXPECT_EQ(drawn[0].rect, (Rect{-24, 0, 768, 1280}));
        // Starts after the background itself; the inner loop includes the window's own one, so
        // drawing that twice fails as well.
        for (size_t i = 1; i < drawn.size(); ++i) {
            for (const auto& [other, otherBackground] : windows) {
                EXPECT_NE(drawn[i].texture->Path(), otherBackground) << background;
            }
        }
    }
}

using WindowsManager = MenuFixture;

TEST_F(WindowsManager, FirstStartShowsTheSplashForOneAndAHalfSecondsThenTheMainMenu) {
    StartMenu(EWindowName::SplashScreen);
    EXPECT_EQ(Window(), "SplashScreen");
    // Three halves add up to exactly 1.5 in binary floating point, so this really tests the
    // border; the next millisecond crosses it.
    Frames(3, 0.5f);
    EXPECT_EQ(Window(), "SplashScreen") << "1.5 s is not yet more than 1.5 s";
    Frame(0.001f);
    EXPECT_EQ(Window(), "MainMenu");
    EXPECT_EQ(State()["window"], "MainMenu");
}

TEST_F(WindowsManager, EveryStartOfTheSceneAsksForTheAnalyticsSetUpOnce) {
    StartMenu(EWindowName::SplashScreen);
    ASSERT_EQ(fake.analytics.pendingChecks.size(), 1u);
    fake.analytics.AnswerDependencyCheck(DependencyStatus::Available);
    EXPECT_NE(std::find(fake.log.lines.begin(), fake.log.lines.end(), "Firebase configured"),
              fake.log.lines.end());
}

TEST_F(WindowsManager, SplashIgnoresTouchesAndTheBackKey) {
    StartMenu(EWindowName::SplashScreen);
    // Tap and key take four frames of 0.016 s, far less than the splash's 1.5 s, so a change of
    // window could not come from the timer.
    Tap({240, 553});  // where the play button will be
    fake.SetBackKeyHeld(true);
    Frame();
    fake.SetBackKeyHeld(false);
    Frame();
    EXPECT_EQ(Window(), "SplashScreen");
    EXPECT_FALSE(fake.app.quitRequested);
    EXPECT_TRUE(State()["clickables"].empty());
}

TEST_F(WindowsManager, WayBackFromALevelOpensTheLevelsWindowAtOnce) {
    StartMenu(EWindowName::Levels);
    Frame();
    EXPECT_EQ(Window(), "Levels");
    EXPECT_FALSE(Manager().GetWindow(EWindowName::SplashScreen)->IsVisible());
    EXPECT_FALSE(Manager().GetWindow(EWindowName::MainMenu)->IsVisible());
}

TEST_F(WindowsManager, ShownAgainAWindowKeepsItsState) {
    StartMenu(EWindowName::Levels);
    Tap(Centre(Clickable("level-4")));
    // 3.2 seconds, for the carousel to reach the tapped level before the window is left.
    Frames(200);
    Manager().ShowWindow(EWindowName::MainMenu);
    Frame();
    Manager().ShowWindow(EWindowName::Levels);
    Frame();
    EXPECT_EQ(State()["levels"]["carousel"], 4);
    EXPECT_TRUE(Levels().GetLevelsBtns().Buttons()[4]->IsNowSelected());
}

// The carousel shows how the host delivers a hold: it follows every horizontal movement.
TEST_F(WindowsManager, EveryMoveOfAHeldPointerArrivesWithItsHorizontalMovement) {
    StartMenu(EWindowName::Levels);
    Frame();
    const float x0 = Levels().GetLevelsPanel().Panels()[0]->GetPos().x;
    Drag({300, 300}, -10.0f, 4, false);
    fake.PointerMove({260, 350});  // straight down: nothing to follow
    Frame();
    Frames(3);  // resting: nothing more arrives
    // The carousel trails the pointer, so the distance already covered and the distance still to
    // go are added. Together they are the four moves of -10, however far the slide has come.
    EXPECT_NEAR(Levels().GetLevelsPanel().RemainingTrans() +
                    Levels().GetLevelsPanel().Panels()[0]->GetPos().x - x0,
                -40.0f, 1e-3);
}

TEST_F(WindowsManager, DraggingOffTheScreenEndsTheHoldAtOnce) {
    StartMenu(EWindowName::Levels);
    Frame();
    Drag({440, 300}, -100.0f, 3, false);  // 300 pixels to the left, still on the screen
    // The drag stopped at 440 - 300 = 140; this move crosses the left edge with the pointer still
    // down.
    fake.PointerMove({-5, 300});
    Frame();
    EXPECT_EQ(State()["levels"]["carousel"], 1) << "released: flicked on to the next picture";
    Lift();  // the real release arrives as a second RELEASED and changes nothing
    Frames(300);
    EXPECT_EQ(State()["levels"]["carousel"], 1);
    EXPECT_TRUE(Levels().GetLevelsBtns().Buttons()[1]->IsNowSelected());
}

// A hold on the carousel or the other-games strip at y 300, in the flick area and over the
// centred picture from x 90 to 390: pressed at `from`, moved to each x of `moves`, one frame
// each, then let go, at `release` when the release carries the finger's own position (a
// script's `up X Y`, a touch lifted where it has just moved).
struct ReleaseCase {
    const char* name;
    EWindowName window;
    float from;
    std::vector<float> moves;
    std::optional<float> release;
    bool tapped;  // the release pressed the picture under it
    int centred;  // else, the picture centred once the strip has settled
};

void PrintTo(const ReleaseCase& c, std::ostream* os) {
    *os << c.name;
}

class ReleaseMotion : public MenuFixture, public ::testing::WithParamInterface<ReleaseCase> {
protected:
    bool Tapped() {
        return GetParam().window == EWindowName::Levels
                   ? Scene() == "GameScene"
                   : !std::exchange(fake.app.openedUrls, {}).empty();
    }
    int Centred() {
        return GetParam().window == EWindowName::Levels ? State()["levels"]["carousel"]
                                                        : State()["otherGames"]["centre"];
    }
};

// Every motion of a hold counts, the first after the press and the release's own: towards the
// 200 pixels that flick the strip on, and towards the 60 after which the release taps nothing.
TEST_P(ReleaseMotion, CountsTowardsTheFlickAndTheTap) {
    const ReleaseCase& c = GetParam();
    StartMenu(c.window);
    Frame();
    fake.PointerDown({c.from, 300});
    Frame();
    for (const float x : c.moves) {
        fake.PointerMove({x, 300});
        Frame();
    }
    if (c.release) {
        fake.PointerMove({*c.release, 300});
    }
    Lift();
    ASSERT_EQ(Tapped(), c.tapped);
    if (!c.tapped) {
        Frames(300);
        EXPECT_EQ(Centred(), c.centred);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Holds, ReleaseMotion,
    ::testing::Values(
        // 100 pixels moved, the last 150 only with the release: on by one picture.
        ReleaseCase{
            "CarouselFlickEndedByTheRelease", EWindowName::Levels, 400, {350, 300}, 150, false, 1},
        ReleaseCase{
            "StripFlickEndedByTheRelease", EWindowName::OtherGames, 400, {350, 300}, 150, false, 1},
        // The release's motion is the hold's only one.
        ReleaseCase{"CarouselFlickOfTheReleaseAlone", EWindowName::Levels, 400, {}, 150, false, 1},
        // The first motion after the press is the hold's only one.
        ReleaseCase{
            "CarouselFlickOfTheFirstMoveAlone", EWindowName::Levels, 400, {150}, {}, false, 1},
        // Let go where the last move was: the release adds nothing, 150 pixels slide back.
        ReleaseCase{"CarouselReleasedInPlace", EWindowName::Levels, 400, {350, 250}, 250, false, 0},
        // 20 pixels held, 50 more with the release: past 60, no tap.
        ReleaseCase{
            "CarouselHoldPast60OnlyAtTheRelease", EWindowName::Levels, 240, {220}, 170, false, 0},
        ReleaseCase{
            "StripHoldPast60OnlyAtTheRelease", EWindowName::OtherGames, 240, {220}, 170, false, 0},
        // 40 pixels in all stay a tap.
        ReleaseCase{
            "CarouselHoldUnder60TapsThePicture", EWindowName::Levels, 240, {220}, 200, true, 0},
        ReleaseCase{
            "StripHoldUnder60TapsThePicture", EWindowName::OtherGames, 240, {220}, 200, true, 0}),
    [](const ::testing::TestParamInfo<ReleaseCase>& c) { return std::string(c.param.name); });

TEST_F(WindowsManager, BackKeyHeldForSecondsActsOnceWhenLetGo) {
    StartMenu(EWindowName::Levels);
    fake.SetBackKeyHeld(true);
    // Three seconds with the key down: neither the length of the hold nor the number of frames may
    // trigger it.
    Frames(30, 0.1f);
    EXPECT_EQ(Window(), "Levels");
    fake.SetBackKeyHeld(false);
    Frame();
    EXPECT_EQ(Window(), "MainMenu") << "once: a second back would have quit from the main menu";
    EXPECT_FALSE(fake.app.quitRequested);
    Frames(3);
    EXPECT_FALSE(fake.app.quitRequested);
}

TEST_F(WindowsManager, BackKeyLeadsFromEveryWindowToTheMainMenuAndFromThereOutOfTheApp) {
    auto back = [this] {
        fake.SetBackKeyHeld(true);
        Frame();
        fake.SetBackKeyHeld(false);
        Frame();
    };
    for (EWindowName start : {EWindowName::Levels, EWindowName::OtherGames}) {
        StartMenu(start);
        back();
        EXPECT_EQ(Window(), "MainMenu") << ToString(start);
        EXPECT_FALSE(fake.app.quitRequested) << ToString(start);
    }
    // The last pass of the loop ended in the main menu, so this press starts from there without a
    // new start of the scene.
    back();
    EXPECT_TRUE(fake.app.quitRequested);
}

TEST(WindowsManagerScene, FindingTheManagerWithoutItIsAClearError) {
    FakePlatform fake;
    // The scene does have a "Game" object but no manager on it, so finding the object alone must
    // not be enough.
    fake.engine.RegisterScene("Empty", [](Scene& s, Platform&) { s.AddObject("Game"); });
    fake.engine.Start("Empty");
    try {
        CWindowsManager::Find(fake.platform());
        FAIL() << "no error";
    } catch (const std::runtime_error& e) {
        // STREQ compares the characters; EXPECT_EQ on two char pointers would compare addresses.
        EXPECT_STREQ(e.what(),
                     "the scene \"Empty\" has no object \"Game\" with the window manager");
    }
}

}  // namespace
}  // namespace pellmark::test
