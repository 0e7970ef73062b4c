// The carousel of level pictures: its layout, the drag that flicks it on or sends it back, the
// wrap-around at both ends, and the tap that starts a level.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "audio/SoundManager_SceneObject.h"
#include "game/GamePage.h"
#include "menu/MenuFixture.h"

namespace pellmark::test {
namespace {

// Opens the level window and runs one frame, because the clickable areas the tests ask for are
// known only after a frame. Tests then move the pointer, let the strip come to rest with Settle,
// and compare three views that must agree: the centred level in the reported state, the enlarged
// level button, and the places of the pictures.
class Carousel : public MenuFixture {
protected:
    void SetUp() override {
        StartMenu(EWindowName::Levels);
        Frame();
    }
    CLevelsPanels& Strip() { return Levels().GetLevelsPanel(); }
    // The x of the picture of level `id`.
    float X(int id) {
        // Searched by level id and not by index, because the wrap-around moves pictures within the
        // list.
        for (const auto& panel : Strip().Panels()) {
            if (panel->GetLevelId() == id) {
                return panel->GetPos().x;
            }
        }
        // Only records the failure; the test runs on with the 0 returned below.
        ADD_FAILURE() << "no picture of level " << id;
        return 0;
    }
    int Centred() { return State()["levels"]["carousel"]; }
    int EnlargedButton() { return Levels().GetLevelsBtns().CurrentActiveId(); }
    // 300 frames are enough for the strip to finish its slide. Places compared before that would
    // be somewhere on the way.
    void Settle() { Frames(300); }
    // A leftward drag in the upper part of the screen, released while the strip still trails.
    void DragLeft(float pixels) { Drag({400, 300}, -pixels / 5, 5); }
};

TEST_F(Carousel, PicturesStandOneScreenWidthApartAboveTheButtons) {
    // The picture is centred between the screen's sides and between its top and the buttons at y =
    // 600: (480 - 300) / 2 = 90 and (600 - 400) / 2 = 100.
    EXPECT_EQ(Strip().Panels()[0]->GetRect(), (Rect{90, 100, 300, 400}));
    EXPECT_EQ(Strip().Panels()[1]->GetRect(), (Rect{570, 100, 300, 400}));
    EXPECT_EQ(Strip().Panels()[19]->GetPos(), (Vector2{90 + 19 * 480, 100}));
    EXPECT_EQ(Strip().DistanceBetweenTwo(), 480);
    EXPECT_EQ(Clickable("picture"), (Rect{90, 100, 300, 400}));
}

struct FrameCase {
    const char* appId;
    Rect frame;
};

// Builds on MenuFixture and not on Carousel, whose SetUp would start the menu before the test has
// set the app id.
class CarouselFrame : public MenuFixture, public ::testing::WithParamInterface<FrameCase> {};

TEST_P(CarouselFrame, FrameSitsAroundThePictureAsTheVariantWants) {
    fake.app.appId = GetParam().appId;
    StartMenu(EWindowName::Levels);
    EXPECT_EQ(Levels().GetLevelsPanel().Panels()[0]->FrameRect(), GetParam().frame);
    Frame();
    const auto drawn = fake.DrawnTextures();
    // Textures are recorded in drawing order, so the entry just before the frame is what was
    // painted right beneath it.
    const auto frame = std::find_if(drawn.begin(), drawn.end(), [](const TextureDraw& d) {
        return d.texture->Path() == "Menu/LevelsPage/LevelsPictures/picture_shadow";
    });
    ASSERT_NE(frame, drawn.end());
    EXPECT_EQ(frame->rect, GetParam().frame);
    EXPECT_EQ(std::prev(frame)->texture->Path(), "Menu/LevelsPage/LevelsPictures/lvl1_stucked")
        << "the frame lies on its picture";
}

// The frames are not centred on the picture at {90, 100, 300, 400}: the first reaches 40 pixels
// past it on the left and at the bottom but 25 at the top and on the right, the other two 22 left,
// 3 top, 8 right and 27 bottom.
INSTANTIATE_TEST_SUITE_P(Variants, CarouselFrame,
                         ::testing::Values(FrameCase{"zelmo.moravel2", {50, 75, 365, 465}},
                                           FrameCase{"zelmo.kestrin", {68, 97, 330, 430}},
                                           FrameCase{"zelmo.ormund", {68, 97, 330, 430}}));

TEST_F(Carousel, ADragOfMoreThan200PixelsFlicksOnByExactlyOnePicture) {
    DragLeft(250);
    // Checked before the strip has settled: the release itself picks the next picture and enlarges
    // its button, and the slide only follows.
    EXPECT_EQ(Centred(), 1);
    EXPECT_EQ(EnlargedButton(), 1);
    EXPECT_FALSE(HasClickable("picture")) << "not while it slides";
    Settle();
    EXPECT_NEAR(X(1), 90, 0.01);
    EXPECT_NEAR(X(0), 90 - 480, 0.01);
    EXPECT_TRUE(fake.log.Contains("zero update"));
}

TEST_F(Carousel, AShorterDragSlidesBack) {
    DragLeft(150);
    Settle();
    EXPECT_EQ(Centred(), 0);
    EXPECT_EQ(EnlargedButton(), 0);
    EXPECT_NEAR(X(0), 90, 0.01);
}

TEST_F(Carousel, MovementAgainstTheDragsDirectionDoesNotCountTowardsAFlick) {
    Drag({400, 300}, -60.0f, 3, false);  // 180 to the left
    Drag(m_pointer, 30.0f, 1, false);    // back 30: not counted, the strip follows it
    // The finger ends just 180 pixels left of where it started, short of the 200 a flick needs.
    // Only the leftward movement counted by itself, 180 + 30 = 210, makes this a flick. Starting
    // from m_pointer carries on the same hold without a jump.
    Drag(m_pointer, -30.0f, 1);          // 210 to the left in all
    Settle();
    EXPECT_EQ(Centred(), 1);
    EXPECT_NEAR(X(1), 90, 0.01);
}

TEST_F(Carousel, FlickingOnFromTheLastPictureBringsTheFirstRoundFromTheRight) {
    Tap(Centre(Clickable("level-19")));
    Settle();
    DragLeft(250);
    // Already true at the release, before the slide: picture 0 has to stand to the right of
    // picture 19 for the strip to go on in the same direction.
    EXPECT_EQ(Strip().Panels().back()->GetLevelId(), 0) << "moved to the end of the strip";
    EXPECT_EQ(EnlargedButton(), 0);
    Settle();
    EXPECT_EQ(Centred(), 0);
    EXPECT_NEAR(X(0), 90, 0.01);
    EXPECT_NEAR(X(19), 90 - 480, 0.01);
}

TEST_F(Carousel, ADragThatEndsOnAPlayablePictureDoesNotStartItsLevel) {
    Drag({300, 300}, -20.0f, 4);  // 80 pixels: past the 60 at which pictures stop listening
    // Gives a level start one more frame to show itself before the scene is checked.
    Frame();
    EXPECT_EQ(Scene(), "MenuScene");
    Settle();
    EXPECT_NEAR(X(0), 90, 0.01);
}

TEST_F(Carousel, TappingAPlayablePictureStartsItsLevel) {
    // The second letter is the state of level 1, open in the first round and resolved in the
    // second; both can be played.
    for (const char* state : {"ROLLLLLLLLLLLLLLLLLL", "RRLLLLLLLLLLLLLLLLLL"}) {
        SetStates(state);
        // Starts the menu afresh with the new states, and in the second round also leaves the game
        // scene that the first one ended in.
        StartMenu(EWindowName::Levels);
        Tap(Centre(Clickable("level-1")));
        Settle();
        // Two more seconds of music, so that the position is well away from the start and a song
        // begun anew could not pass the check at the end.
        Frames(20, 0.1f);
        const float song = State()["song"]["position"];
        // Throws away the sounds of the button tap, so that the next call returns those of the
        // picture alone.
        Sounds();
        Tap(Centre(Clickable("picture")));
        EXPECT_EQ(Sounds(), (std::vector<std::string>{"WORLD_CLICK", "BUTTON_CLICK"})) << state;
        const auto drawn = fake.DrawnTextures();
        EXPECT_TRUE(std::any_of(drawn.begin(), drawn.end(), [](const TextureDraw& d) {
            return d.texture->Path() == "Menu/LevelsPage/LevelsPictures/mask_loading" &&
                   RectNear(d.rect, {90, 100, 300, 400});
        })) << "the loading mask over the picture";
        EXPECT_EQ(Scene(), "GameScene") << state;
        EXPECT_EQ(State()["level"], 1);
        // These statics outlive the menu: the first names the level to play, the second the
        // picture the level window opens on next time, and the song position lets the music go on
        // where it was.
        EXPECT_EQ(GamePage::selectedLevelId, 1);
        EXPECT_EQ(CLevelsWindow::m_prevLevelIdOnScreen, 1);
        EXPECT_NEAR(SoundManager_SceneObject::GetCurrentSongProgress(), song, 0.05);
    }
}

using HeldBackCarousel = MenuFixture;

TEST_F(HeldBackCarousel, LockedAndHeldBackPicturesCannotBeTapped) {
    // Locked; open but kept locked by the catalogue; locked with information and kept locked.
    SetLevels("osss");
    SetStates("OLOI");
    for (int id : {1, 2, 3}) {
        // The menu starts here and not in a SetUp, because the levels and their states have to be
        // set first.
        StartMenu(EWindowName::Levels);
        // The button of a locked level still brings its picture to the middle; only the picture
        // refuses the tap.
        Tap(Centre(Clickable("level-" + std::to_string(id))));
        Frames(300);
        EXPECT_FALSE(HasClickable("picture")) << id;
        Sounds();
        // There is no clickable area to aim at, so the tap goes to where the middle of the picture
        // is: 90 + 150 and 100 + 200.
        Tap({240, 300});
        Frame();
        EXPECT_EQ(Scene(), "MenuScene") << id;
        EXPECT_TRUE(Sounds().empty()) << id;
    }
    // Looks at the last round's frame, with level 3 in the middle: the cover for levels that
    // cannot be played lies exactly over its picture.
    const auto drawn = fake.DrawnTextures();
    EXPECT_TRUE(std::any_of(drawn.begin(), drawn.end(), [](const TextureDraw& d) {
        return d.texture->Path() == "Menu/LevelsPage/LevelsPictures/level_unactive" &&
               RectNear(d.rect, {90, 100, 300, 400});
    }));
}

// On release the strip always comes to rest with a picture in the middle, whatever the hold did
// to it before.
TEST_F(Carousel, AHoldBelowTheFlickAreaMovesTheStripAndTheReleaseSendsItBack) {
    // At y = 650 the finger is below the flick limit of 600. The 250 pixels would be enough for a
    // flick higher up, so the height alone makes the difference.
    Drag({400, 650}, -50.0f, 5, false);
    Frames(200);
    EXPECT_LT(X(0), 90 - 200) << "the strip follows every movement";
    Lift();
    Settle();
    EXPECT_EQ(Centred(), 0);
    EXPECT_NEAR(X(0), 90, 0.01);
}

TEST_F(Carousel, AFlickReleasedAfterTheStripCaughtUpStillGoesOnToTheNextPicture) {
    Drag({400, 300}, -50.0f, 5, false);
    Frames(300);  // the finger rests until the strip has caught up and stopped
    // Makes sure the strip really stands still; otherwise the release would be the ordinary one in
    // mid-slide, which other tests cover.
    ASSERT_FALSE(State()["levels"]["moving"]);
    Lift();
    Settle();
    EXPECT_EQ(Centred(), 1);
    EXPECT_EQ(EnlargedButton(), 1);
    EXPECT_NEAR(X(1), 90, 0.01);
}

TEST_F(Carousel, AfterTheJumpToTheLevelPlayedLastAShortDragReturnsToIt) {
    // Stands for a return from level 5. The menu is started again, since SetUp has already opened
    // the window on another picture.
    CLevelsWindow::m_prevLevelIdOnScreen = 5;
    StartMenu(EWindowName::Levels);
    Frames(3);
    DragLeft(100);
    Settle();
    // The strip must return to the picture it jumped to, not to the first one.
    EXPECT_EQ(Centred(), 5);
    EXPECT_NEAR(X(5), 90, 0.01);
}

struct FitScreen {
    int width, height;
    const char* appId;
    bool wide;  // wider than 3 : 5: the background runs past the bottom
};

// gtest finds this by the parameter's type, so it must stay in the same namespace. Without it a
// failing case would be printed as the raw bytes of the struct.
void PrintTo(const FitScreen& s, std::ostream* os) {
    *os << s.width << "x" << s.height << " " << s.appId;
}

class CarouselFit : public MenuFixture, public ::testing::WithParamInterface<FitScreen> {
protected:
    // gtest sets the parameter before it constructs the test, so it can be read here already.
    CarouselFit() : MenuFixture(GetParam().width, GetParam().height) {}
};

// The framed picture stands between the background's title (90 pixels of its 800) and the level
// buttons on every screen; screens of 3 : 5 and taller keep the design's places.
TEST_P(CarouselFit, FramedPictureStandsBetweenTheTitleAndTheButtons) {
    const FitScreen& c = GetParam();
    fake.app.appId = c.appId;
    StartMenu(EWindowName::Levels);
    Frame();
    const CLevelsPanels& strip = Levels().GetLevelsPanel();
    const float s = static_cast<float>(c.width) / 480.0f;
    const Rect& bgd = Levels().BackgroundRect();
    // Measured on the background's own height, not the screen's, because on wide screens the
    // background is taller than the screen and its title grows with it.
    const float titleBottom = bgd.y + 90 * bgd.height / 800;
    // On 768 × 1024 the scale is 1.6 and the buttons begin at 1024 - 320 = 704. A frame of 465
    // design pixels would be 744 high, so the picture has to shrink there.
    const float buttonsTop = static_cast<float>(c.height) - 200 * s;
    const Rect picture = strip.Panels()[0]->GetRect();
    const Rect frame = strip.Panels()[0]->FrameRect();

    EXPECT_GE(frame.y, titleBottom - 1e-3f) << "the frame covers the title";
    EXPECT_LE(frame.y + frame.height, buttonsTop + 1e-3f) << "the frame covers the buttons";
    EXPECT_NEAR(picture.x + picture.width / 2, static_cast<float>(c.width) / 2.0f, 1e-3f);
    EXPECT_NEAR(picture.width / picture.height, 300.0f / 400.0f, 1e-4f) << "kept its shape";
    EXPECT_NEAR(strip.Panels()[1]->GetPos().x - picture.x, static_cast<float>(c.width), 1e-3f);
    // On 720 × 1280 the scale is 1.5 and the buttons begin at 980, which puts the picture at {135,
    // 190} with 450 × 600.
    if (!c.wide) {
        EXPECT_TRUE(RectNear(picture, {(static_cast<float>(c.width) - 300 * s) / 2,
                                       (buttonsTop - 400 * s) / 2, 300 * s, 400 * s}));
    }
    // Drawn, and tapped, where it stands.
    EXPECT_TRUE(RectNear(Clickable("picture"), picture));
    const auto drawn = fake.DrawnTextures();
    EXPECT_TRUE(std::any_of(drawn.begin(), drawn.end(), [&](const TextureDraw& d) {
        return d.texture->Path() == "Menu/LevelsPage/LevelsPictures/picture_shadow" &&
               RectNear(d.rect, frame);
    }));
    Tap(Centre(picture));
    EXPECT_EQ(Scene(), "GameScene");
}

INSTANTIATE_TEST_SUITE_P(Screens, CarouselFit,
                         ::testing::Values(FitScreen{720, 1280, "zelmo.moravel2", false},
                                           FitScreen{1080, 1920, "zelmo.kestrin", false},
                                           FitScreen{768, 1024, "zelmo.moravel2", true},
                                           FitScreen{768, 1024, "zelmo.kestrin", true},
                                           FitScreen{600, 800, "zelmo.moravel2", true},
                                           FitScreen{480, 640, "zelmo.ormund", true}),
                         [](const auto& instance) {
                             // Test names must be unique and may hold only letters, digits and
                             // underscores. The app id tells the two 768 × 1024 cases apart, and
                             // cutting its first six characters removes the dot.
                             return std::to_string(instance.param.width) + "x" +
                                    std::to_string(instance.param.height) + "_" +
                                    std::string(instance.param.appId).substr(6);
                         });

// The carousel on screens of every size: the flick area and the tap guard must hold over the whole
// picture however tall the screen makes it.
class CarouselOnScreen : public MenuFixture, public ::testing::WithParamInterface<ScreenCase> {
protected:
    CarouselOnScreen() : MenuFixture(GetParam().width, GetParam().height) {}
    void SetUp() override {
        StartMenu(EWindowName::Levels);
        Frame();
        // Measured at rest. The centred picture comes back to this place after a slide, so the
        // tests can go on aiming at it.
        m_picture = Clickable("picture");
    }
    int Centred() { return State()["levels"]["carousel"]; }
    void Settle() { Frames(300); }
    float S() const { return static_cast<float>(GetParam().width) / 480.0f; }
    Rect m_picture;
};

TEST_P(CarouselOnScreen, ASwipeAtAnyHeightOfThePictureBrowsesAndNeverStartsTheLevel) {
    int centred = 0;
    for (float height : {0.02f, 0.25f, 0.5f, 0.75f, 0.98f}) {
        for (float length : {250.0f, 400.0f}) {
            SCOPED_TRACE(testing::Message() << length << " pixels at " << height);
            const Vector2 from{m_picture.x + m_picture.width * 0.95f,
                               m_picture.y + m_picture.height * height};
            Drag(from, -length / 10, 10);
            Settle();
            ASSERT_EQ(Scene(), "MenuScene");
            // Counts up over all ten swipes, so each must move the strip by one picture, the 400
            // pixels no further than the 250. Ten stays short of the wrap-around.
            EXPECT_EQ(Centred(), ++centred);
        }
    }
}

TEST_P(CarouselOnScreen, AtThePicturesFootATapStartsTheLevelButAShortDragDoesNot) {
    const Vector2 foot{m_picture.x + m_picture.width * 0.5f,
                       m_picture.y + m_picture.height * 0.97f};
    // 80 pixels: past the guard of 60, which stays unscaled on every screen.
    Drag(foot, -20.0f, 4);
    Settle();
    EXPECT_EQ(Scene(), "MenuScene");
    // The drag was too short for a flick as well, so the same picture is back in place for the tap
    // that follows.
    EXPECT_EQ(Centred(), 0);
    Tap(foot);
    EXPECT_EQ(Scene(), "GameScene");
}

TEST_P(CarouselOnScreen, OnlyMovementAboveTheScaledLimitFlicks) {
    const float x = m_picture.x + m_picture.width;
    // Two pixels below the limit here and two above it further down: both drags cover 300 pixels,
    // more than a flick needs, and differ only in height. On 720 × 1280 they run at 902 and 898.
    const float below = 600 * S() + 2;
    const float buttonsTop = static_cast<float>(GetParam().height) - 200 * S();
    const float buttonsBottom = static_cast<float>(GetParam().height) - 150 * S() + kLevelBtn * S();
    // At 480 × 800 the limit is the level buttons' top edge, where a slide presses buttons.
    if (below < buttonsTop - 10 || below > buttonsBottom + 10) {
        Drag({x, below}, -50.0f, 6);
        Settle();
        EXPECT_EQ(Centred(), 0) << "a drag just below the limit";
    }
    Drag({x, 600 * S() - 2}, -50.0f, 6);
    Settle();
    // The first drag left picture 0 in the middle, so a 1 here comes from this drag alone.
    EXPECT_EQ(Centred(), 1) << "the same drag just above it";
}

INSTANTIATE_TEST_SUITE_P(Screens, CarouselOnScreen, ::testing::ValuesIn(kScreens), ScreenName);

}  // namespace
}  // namespace pellmark::test
