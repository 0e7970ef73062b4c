// The main menu: where its buttons sit, how a press becomes a click, and the sound and music
// switches kept in the progress record.
#include <gtest/gtest.h>

#include <filesystem>
#include <nlohmann/json.hpp>

#include "audio/SoundManager.h"
#include "audio/SoundManager_SceneObject.h"
#include "menu/MenuFixture.h"
#include "menu/MenuSceneReport.h"

namespace pellmark::test {
namespace {

// Runs the menu scene frame by frame on a fake platform, presses the main menu's buttons where the
// scene reports them, and checks the window, effects, song and saved file that follow. SetUp
// starts the scene and runs one frame, so tests on this fixture begin with the menu already
// showing. A switch is followed through its picture, the sound manager, the record in memory and
// the file on disk, which have to agree. Tests that need another screen or another build order
// start the scene themselves.
class MainMenu : public MenuFixture {
protected:
    void SetUp() override {
        StartMenu();
        Frame();
    }
    Vector2 Play() { return Centre(Clickable("play")); }
    std::string SavedFile() const { return ReadWholeFile(fake.dataDir / "PellmarkSaveData.xml"); }
};

// On the 480 wide screen a button 260 wide starts at (480 - 260) / 2 = 110. The switches fill the
// corner from the right: sound at 480 - 56 = 424, music one width further in at 368.
TEST_F(MainMenu, ButtonsAreCentredBelowTheMiddleAndTheSwitchesSitInTheTopRightCorner) {
    EXPECT_EQ(Clickable("play"), (Rect{110, 520, 260, 66}));
    EXPECT_EQ(Clickable("other-games"), (Rect{110, 600, 260, 66}));
    EXPECT_EQ(Clickable("sound"), (Rect{424, 0, 56, 56}));
    EXPECT_EQ(Clickable("music"), (Rect{368, 0, 56, 56}));
}

class WideMainMenu : public MenuFixture {
protected:
    WideMainMenu() : MenuFixture(720, 1280) {}
};

// Width and height grow by different factors here, 720 / 480 = 1.5 and 1280 / 800 = 1.6. Sizes
// follow the width, 260 becoming 390 and 66 becoming 99, while play's top follows the height, 520
// * 1.6 = 832. The second button keeps its scaled distance from play, 80 * 1.5 = 120, which gives
// 952 and not 600 * 1.6 = 960.
TEST_F(WideMainMenu, LayoutScalesWithTheScreen) {
    StartMenu();
    EXPECT_EQ(Clickable("play"), (Rect{165, 832, 390, 99}));
    EXPECT_EQ(Clickable("other-games"), (Rect{165, 952, 390, 99}));
    EXPECT_EQ(Clickable("sound"), (Rect{636, 0, 84, 84}));
    EXPECT_EQ(Clickable("music"), (Rect{552, 0, 84, 84}));
}

TEST_F(MainMenu, ButtonsOpenTheirWindows) {
    Tap(Play());
    EXPECT_EQ(Window(), "Levels");
    EXPECT_EQ(Sounds(), std::vector<std::string>{"BUTTON_CLICK"});
    Manager().ShowWindow(EWindowName::MainMenu);
    Tap(Centre(Clickable("other-games")));
    EXPECT_EQ(Window(), "OtherGames");
    // Only the other-games window is counted; opening the levels sent nothing.
    EXPECT_EQ(fake.analytics.events, (std::vector<LoggedEvent>{{"Open Other Puzzles", {}}}));
}

TEST_F(MainMenu, AClickNeedsThePressAndTheLiftOnTheButton) {
    // Pressed, slid off and lifted elsewhere: no click.
    Drag(Play(), 200.0f, 1);
    EXPECT_EQ(Window(), "MainMenu");
    // Pressed, slid off and back on before lifting: a click.
    Drag(Play(), 200.0f, 1, false);
    // The first drag left m_pointer at x 440, beyond play's right edge at 370. Going on from there
    // by -200 ends at 240, play's centre.
    Drag(m_pointer, -200.0f, 1);
    EXPECT_EQ(Window(), "Levels");
}

TEST_F(MainMenu, APressThatSlidesOntoPlayAndLiftsThereOpensTheLevels) {
    // The press lands 40 pixels above play's top edge at 520 and so misses it; the place of the
    // lift decides.
    Drag({240, 480}, 0.0f, 0, false);
    fake.PointerMove(Play());
    Frame();
    Lift();
    EXPECT_EQ(Window(), "Levels");
}

TEST_F(MainMenu, SoundSwitchClicksBeforeItSilencesAndIsSaved) {
    ASSERT_TRUE(Main().SoundSwitch().IsTextureEnabled());
    Tap(Centre(Clickable("sound")));
    EXPECT_EQ(Sounds(), std::vector<std::string>{"BUTTON_CLICK"}) << "the click of turning off";
    // DisableSound() has the opposite sense to the switch and the record: true means silence.
    EXPECT_TRUE(SoundManager::Instance().DisableSound());
    EXPECT_FALSE(Main().SoundSwitch().IsTextureEnabled());
    EXPECT_NE(SavedFile().find("<EnabledSound>False</EnabledSound>"), std::string::npos);
    EXPECT_NE(SavedFile().find("<EnabledMusic>True</EnabledMusic>"), std::string::npos);

    Tap(Centre(Clickable("sound")));
    // The earlier Sounds() call emptied the list, so an old click cannot turn up here.
    EXPECT_TRUE(Sounds().empty()) << "turning on is silent";
    EXPECT_FALSE(SoundManager::Instance().DisableSound());
    EXPECT_TRUE(Main().SoundSwitch().IsTextureEnabled());
    EXPECT_NE(SavedFile().find("<EnabledSound>True</EnabledSound>"), std::string::npos);
}

TEST_F(MainMenu, MusicSwitchPausesTheSongAndContinuesItWhereItWas) {
    // Two seconds of play move the song off its start, so that a restart from zero would show
    // below.
    Frames(20, 0.1f);
    // Copied, not bound to a reference, because State() returns a temporary.
    const auto before = State()["song"];
    ASSERT_TRUE(before["playing"]);
    Tap(Centre(Clickable("music")));
    EXPECT_FALSE(State()["song"]["playing"]);
    EXPECT_NE(SavedFile().find("<EnabledMusic>False</EnabledMusic>"), std::string::npos);
    // Three seconds pass while paused; had the song run on, it would miss the 0.05 s tolerance,
    // which leaves room for the short frames of the taps.
    Frames(30, 0.1f);
    Tap(Centre(Clickable("music")));
    const auto after = State()["song"];
    EXPECT_TRUE(after["playing"]);
    EXPECT_EQ(after["index"], before["index"]);
    EXPECT_NEAR(after["position"].get<double>(), before["position"].get<double>(), 0.05);
    EXPECT_NE(SavedFile().find("<EnabledMusic>True</EnabledMusic>"), std::string::npos);
}

TEST_F(MainMenu, SwitchesShowWhatTheFileSaysAtEveryStart) {
    // The first two pairs differ in sound and music, so a mix-up of the two switches would fail.
    for (const auto& [sound, music] : {std::pair{false, true}, {true, false}, {false, false}}) {
        Record().isSoundEnabled = sound;
        Record().isMusicEnabled = music;
        StartMenu();
        Frame();
        EXPECT_EQ(Main().SoundSwitch().IsTextureEnabled(), sound);
        EXPECT_EQ(Main().MusicSwitch().IsTextureEnabled(), music);
        EXPECT_EQ(SoundManager::Instance().DisableSound(), !sound);
        EXPECT_EQ(SoundManager::Instance().DisableMusic(), !music);
        EXPECT_EQ(State()["song"]["playing"], music);
    }
}

// The scene may start the sound component before or after the window manager.
using MenuStartOrder = MenuFixture;

TEST_F(MenuStartOrder, TheSavedMusicSwitchHoldsWhicheverStartsFirst) {
    for (bool soundFirst : {false, true}) {
        // The builder runs later, inside StartMenu(), so it captures soundFirst by value.
        fake.engine.RegisterScene(
            "MenuScene", [soundFirst](pellmark::Scene& scene, Platform& platform) {
                SceneObject& game = scene.AddObject("Game", platform.audio.CreateSource());
                game.AddComponent<MenuSceneReport>(platform);
                if (soundFirst) {
                    game.AddComponent<SoundManager_SceneObject>(platform, false);
                }
                game.AddComponent<CWindowsManager>(platform);
                if (!soundFirst) {
                    game.AddComponent<SoundManager_SceneObject>(platform, false);
                }
                scene.AddObject("SongsPlayer", platform.audio.CreateSource());
            });
        for (bool music : {false, true}) {
            Record().isMusicEnabled = music;
            StartMenu();
            Frame();
            EXPECT_EQ(State()["song"]["playing"], music) << soundFirst;
            EXPECT_EQ(Main().MusicSwitch().IsTextureEnabled(), music) << soundFirst;
        }
    }
}

TEST_F(MainMenu, ASwitchThatCannotBeSavedStillSwitchesForThisRun) {
    // With the folder gone the save has to fail, yet the fixture's destructor still demands that
    // no error reached the engine.
    std::filesystem::remove_all(fake.dataDir.Path());
    Tap(Centre(Clickable("music")));
    EXPECT_FALSE(Main().MusicSwitch().IsTextureEnabled());
    EXPECT_FALSE(Record().isMusicEnabled);
    EXPECT_TRUE(SoundManager::Instance().DisableMusic());
    // Stops the test here on an empty log, since back() needs at least one line.
    ASSERT_FALSE(fake.log.lines.empty());
    EXPECT_NE(fake.log.lines.back().find("the music switch holds until the game ends, but could "
                                         "not be saved: "),
              std::string::npos)
        << fake.log.lines.back();
}

TEST_F(MainMenu, BackKeyEndsTheApp) {
    fake.SetBackKeyHeld(true);
    // The key acts on its release, so the held state needs a frame of its own before it is let go.
    Frame();
    EXPECT_FALSE(fake.app.quitRequested);
    fake.SetBackKeyHeld(false);
    Frame();
    EXPECT_TRUE(fake.app.quitRequested);
}

}  // namespace
}  // namespace pellmark::test
