// SoundManager with its scene component over the recording audio: the song sequence across
// launches and scene switches, the music and sound switches in both orders of the menu's start,
// song ends, missing songs, effects per scene and the `state` output.
#include "audio/SoundManager.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <functional>

#include <nlohmann/json.hpp>

#include "audio/SoundManager_SceneObject.h"
#include "data/LevelsLockManager.h"
#include "data/SaveDataFile.h"
#include "data/XML_Manager.h"
#include "foundation/AppIdentifier.h"
#include "foundation/Textures.h"
#include "game/GameSceneReport.h"
#include "menu/MenuSceneReport.h"
#include "platform/RecordingAudio.h"
#include "support/DataFixture.h"

namespace pellmark {
namespace {

constexpr const char* kMenu = "MenuScene";
constexpr const char* kGame = "GameScene";
constexpr float kSongSeconds = 100.0f;

// Applies the progress record's switches to the sound manager at scene start, as the main menu
// does, and notes which songs source the manager held just before.
class SwitchesFromRecord : public SceneComponent {
public:
    SwitchesFromRecord(Platform& platform, const IAudioSource** heldBefore)
        : SceneComponent(platform), m_heldBefore(heldBefore) {}
    void Start() override {
        *m_heldBefore = SoundManager::Instance().SongsPlayer();
        const SaveData& record = XML_Manager::Instance().LoadSavedData();
        SoundManager::Instance().SetDisableSound(!record.isSoundEnabled);
        SoundManager::Instance().SetDisableMusic(!record.isMusicEnabled);
    }

private:
    const IAudioSource** m_heldBefore;
};

enum class MenuStart { SwitchesFirst, SoundFirst };

class SoundManagerTest : public test::DataFixture {
protected:
    // Every song of every variant has a clip, except those `missing` picks.
    explicit SoundManagerTest(std::function<bool(const std::string&)> missing = nullptr) {
        SetCatalogue({"ooo"});
        for (const char* effect : {Sounds::PickUpBlock, Sounds::PutBlock, Sounds::LevelResolved,
                                   Sounds::WorldClick, Sounds::ButtonClick}) {
            fake.resources.AddClip(effect, 0.5f);
        }
        for (const char* app : {"zelmo.moravel2", "zelmo.kestrin", "zelmo.ormund"}) {
            fake.app.appId = app;
            for (const std::string& song : Songs()) {
                if (!missing || !missing(song)) {
                    fake.resources.AddClip(song, kSongSeconds);
                }
            }
        }
        fake.app.appId = "zelmo.moravel2";
        RegisterScenes(MenuStart::SwitchesFirst);
    }

    // Both scenes as their builders make them, without their hosts: the menu has one that
    // applies the switches before or after the sound component starts.
    void RegisterScenes(MenuStart order) {
        for (bool gamePage : {false, true}) {
            fake.engine.RegisterScene(gamePage ? kGame : kMenu, [=, this](Scene& s, Platform& p) {
                SceneObject& game = s.AddObject("Game", p.audio.CreateSource());
                if (gamePage) {
                    game.AddComponent<GameSceneReport>(p);
                } else {
                    game.AddComponent<MenuSceneReport>(p);
                }
                const bool switches = !gamePage;
                if (switches && order == MenuStart::SwitchesFirst) {
                    game.AddComponent<SwitchesFromRecord>(p, &songsSourceHeldBeforeSwitches);
                }
                game.AddComponent<SoundManager_SceneObject>(p, gamePage);
                if (switches && order == MenuStart::SoundFirst) {
                    game.AddComponent<SwitchesFromRecord>(p, &songsSourceHeldBeforeSwitches);
                }
                s.AddObject("SongsPlayer", p.audio.CreateSource());
            });
        }
    }

    static std::vector<std::string> Songs() { return AppIdentifier::SongsList(); }

    // As if the process ended and started again with the same data directory.
    void Relaunch() {
        ProcessState::Reset();
        ProcessState::Bind(fake.platform());
    }

    // The progress file as a launch finds it: written, then the process ended.
    void StoreProgress(int lastSongIndex, bool musicEnabled = true) {
        SaveData& record = XML_Manager::Instance().LoadSavedData();
        record.lastSongIndex = lastSongIndex;
        record.isMusicEnabled = musicEnabled;
        XML_Manager::Instance().SaveData(record);
        Relaunch();
    }

    // Leaves the running scene as the game does: the song position is carried, then the switch
    // happens after a frame that takes no time.
    void SwitchTo(const char* scene) {
        SoundManager_SceneObject::SetCurrentSongProgress(
            SoundManager::Instance().GetCurrentSongProgress());
        fake.engine.LoadScene(scene);
        fake.engine.RunFrame(0.0f);
    }

    void Frame(float seconds = 0.5f) { fake.engine.RunFrame(seconds); }

    RecordingAudioSource& SourceOf(const char* object) const {
        return dynamic_cast<RecordingAudioSource&>(*fake.engine.FindObject(object)->Audio());
    }
    RecordingAudioSource& SongsSource() const { return SourceOf("SongsPlayer"); }
    RecordingAudioSource& EffectsSource() const { return SourceOf("Game"); }

    // The song on the songs source while it plays, else "".
    std::string PlayingSong() const {
        const RecordingAudioSource& songs = SongsSource();
        return songs.IsPlaying() ? songs.Clip()->Path() : "";
    }
    std::string PlayingSong(int index) const { return Songs()[static_cast<size_t>(index)]; }

    int StoredSongIndex() const {
        SaveData read;
        SaveDataFile::Read(FileText("PellmarkSaveData.xml"), "progress file", read);
        return read.lastSongIndex;
    }
    int SongLogLines() const {
        int n = 0;
        for (const std::string& line : fake.log.lines) {
            n += line.starts_with("song index: ") ? 1 : 0;
        }
        return n;
    }
    nlohmann::json Song() { return fake.engine.State()["song"]; }

    const IAudioSource* songsSourceHeldBeforeSwitches = nullptr;
};

TEST_F(SoundManagerTest, FirstLaunchPlaysTheSecondSongAndStoresIt) {
    fake.engine.Start(kMenu);

    EXPECT_EQ(PlayingSong(), PlayingSong(1));
    EXPECT_EQ(StoredSongIndex(), 1);
    EXPECT_TRUE(fake.log.Contains("song index: 1"));
    EXPECT_EQ(Song(), (nlohmann::json{{"index", 1}, {"playing", true}, {"position", 0.0}}));
}

TEST_F(SoundManagerTest, EachLaunchStartsTheSongAfterTheStoredOneAndWraps) {
    struct Case {
        const char* app;
        int stored;
        int started;
    };
    const Case cases[] = {
        {"zelmo.moravel2", 0, 1},
        {"zelmo.moravel2", 3, 4},
        {"zelmo.moravel2", 4, 0},
        {"zelmo.kestrin", 1, 0},
        {"zelmo.ormund", 2, 3},
        // An index the program never writes (an edited file) starts the list over.
        {"zelmo.moravel2", 9, 0},
        {"zelmo.moravel2", -7, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.app) + " stored " + std::to_string(c.stored));
        fake.app.appId = c.app;
        StoreProgress(c.stored);
        fake.engine.Start(kMenu);
        EXPECT_EQ(PlayingSong(), PlayingSong(c.started));
        EXPECT_EQ(StoredSongIndex(), c.started);
    }
}

TEST_F(SoundManagerTest, SceneSwitchContinuesTheSongWhereItWas) {
    StoreProgress(1);
    fake.engine.Start(kMenu);
    Frame(42.5f);
    ASSERT_EQ(PlayingSong(), PlayingSong(2));
    const nlohmann::json before = Song();
    EXPECT_FLOAT_EQ(before["position"].get<float>(), 42.5f);
    const int logLines = SongLogLines();

    SwitchTo(kGame);
    EXPECT_EQ(PlayingSong(), PlayingSong(2));
    EXPECT_EQ(Song(), before);
    EXPECT_EQ(StoredSongIndex(), 2);
    EXPECT_EQ(SongLogLines(), logLines);

    // And back: the position keeps following the clock.
    Frame(1.0f);
    SwitchTo(kMenu);
    EXPECT_EQ(PlayingSong(), PlayingSong(2));
    EXPECT_FLOAT_EQ(SongsSource().Time(), 43.5f);
    EXPECT_EQ(StoredSongIndex(), 2);
}

TEST_F(SoundManagerTest, CarriedZeroStartsTheNextSongAndMinusOneStartsItOneFrameLater) {
    fake.engine.Start(kMenu);  // song 1
    SoundManager_SceneObject::SetCurrentSongProgress(0.0f);
    fake.engine.LoadScene(kGame);
    Frame(0.0f);
    EXPECT_EQ(PlayingSong(), PlayingSong(2));
    EXPECT_EQ(StoredSongIndex(), 2);

    SoundManager_SceneObject::SetCurrentSongProgress(-1.0f);
    fake.engine.LoadScene(kMenu);
    Frame(0.0f);
    EXPECT_EQ(PlayingSong(), "");
    EXPECT_EQ(Song()["index"], 2);
    Frame();
    EXPECT_EQ(PlayingSong(), PlayingSong(3));
    EXPECT_EQ(StoredSongIndex(), 3);
}

TEST_F(SoundManagerTest, SongEndIsNoticedInOneFrameAndActedOnInTheNext) {
    fake.resources.AddClip(Songs()[1], 1.0f);
    fake.engine.Start(kMenu);
    Frame(0.6f);
    EXPECT_EQ(PlayingSong(), PlayingSong(1));

    Frame(0.6f);  // 1.2 s: the source has stopped
    EXPECT_EQ(PlayingSong(), "");
    EXPECT_EQ(Song()["index"], 1);
    EXPECT_EQ(StoredSongIndex(), 1);

    Frame(0.6f);
    EXPECT_EQ(PlayingSong(), PlayingSong(2));
    EXPECT_EQ(SongsSource().Time(), 0.0f);
    EXPECT_EQ(StoredSongIndex(), 2);
    EXPECT_TRUE(fake.log.Contains("song index: 2"));
}

class MissingSongTest : public SoundManagerTest {
protected:
    MissingSongTest()
        : SoundManagerTest([](const std::string& song) { return song == "songs/quiet_brush"; }) {}
};

class NoPlayableSongTest : public SoundManagerTest {
protected:
    NoPlayableSongTest() : SoundManagerTest([](const std::string&) { return true; }) {}
};

// Without a song that plays, one round through the list is tried at each scene start; then the
// sequence stands still and nothing is written for it.
TEST_F(NoPlayableSongTest, OneRoundOfFailuresStopsTheSequenceWithoutWrites) {
    StoreProgress(1);
    const int songs = static_cast<int>(Songs().size());
    ASSERT_GT(songs, 1);
    fake.engine.Start(kMenu);
    const int writesAtStart = fake.app.writes;
    for (int i = 0; i < 300; ++i) {
        Frame(0.016f);
    }
    EXPECT_EQ(fake.app.writes, writesAtStart);
    EXPECT_EQ(SongLogLines(), songs);
    EXPECT_EQ(StoredSongIndex(), 1);
    EXPECT_EQ(PlayingSong(), "");

    SwitchTo(kGame);
    for (int i = 0; i < 100; ++i) {
        Frame(0.016f);
    }
    EXPECT_EQ(fake.app.writes, writesAtStart);
    EXPECT_EQ(SongLogLines(), 2 * songs) << "a new round at the scene start, and no more";
}

TEST_F(MissingSongTest, SongThatCannotBeLoadedCountsAsEndedAndTheSequenceGoesOn) {
    ASSERT_EQ(Songs()[2], "songs/quiet_brush");
    StoreProgress(1);
    fake.engine.Start(kMenu);
    EXPECT_EQ(PlayingSong(), "");
    EXPECT_EQ(StoredSongIndex(), 1) << "a song that cannot play is not stored";
    Frame();  // noticed
    EXPECT_EQ(PlayingSong(), "");
    Frame();  // acted on
    EXPECT_EQ(PlayingSong(), PlayingSong(3));
    EXPECT_EQ(StoredSongIndex(), 3);
}

TEST_F(SoundManagerTest, SongStartsEvenWhenTheProgressFileCannotBeWritten) {
    fake.resources.AddClip(Songs()[1], 1.0f);
    fake.engine.Start(kMenu);
    // A directory where the new file would be made makes every write fail.
    std::filesystem::create_directory(
        PathOf("PellmarkSaveData.xml.tmp-" + std::to_string(::getpid())));
    Frame(1.5f);  // song 1 ends
    Frame();      // song 2 starts, its index cannot be stored
    Frame();
    Frame();

    EXPECT_EQ(PlayingSong(), PlayingSong(2));
    EXPECT_EQ(Song()["index"], 2);
    EXPECT_EQ(StoredSongIndex(), 1);
    EXPECT_EQ(XML_Manager::Instance().LoadSavedData().lastSongIndex, 2);
    EXPECT_EQ(
        std::count_if(fake.log.lines.begin(), fake.log.lines.end(),
                      [](const std::string& line) {
                          return line.starts_with("The song now playing could not be saved yet");
                      }),
        1);
}

TEST_F(SoundManagerTest, VariantWithoutSongsPlaysNoMusic) {
    fake.app.appId = "zelmo.larvok";
    StoreProgress(3);
    fake.engine.Start(kMenu);
    Frame();
    SwitchTo(kGame);
    Frame();

    EXPECT_EQ(PlayingSong(), "");
    EXPECT_EQ(StoredSongIndex(), 3);
    EXPECT_TRUE(fake.log.Contains("song index: 0"));
    EXPECT_EQ(Song(), (nlohmann::json{{"index", 3}, {"playing", false}, {"position", 0.0}}));
}

TEST_F(SoundManagerTest, MusicDisabledAtLaunchThenEnabledInEitherOrderOfTheMenuStart) {
    struct Case {
        MenuStart order;
        // With the switches first no song starts; with the sound component first the next song
        // starts and is paused at once, before any frame.
        int enabledSong;
        int stored;
    };
    for (const Case& c :
         {Case{MenuStart::SwitchesFirst, 0, 0}, Case{MenuStart::SoundFirst, 1, 1}}) {
        SCOPED_TRACE(c.order == MenuStart::SwitchesFirst ? "switches first" : "sound first");
        RegisterScenes(c.order);
        StoreProgress(0, /*musicEnabled=*/false);
        fake.engine.Start(kMenu);
        Frame();
        Frame();
        EXPECT_EQ(PlayingSong(), "");
        EXPECT_EQ(StoredSongIndex(), c.stored);

        SoundManager::Instance().SetDisableMusic(false);
        EXPECT_EQ(PlayingSong(), PlayingSong(c.enabledSong));
        EXPECT_EQ(SongsSource().Time(), 0.0f);
        Frame();
        EXPECT_EQ(PlayingSong(), PlayingSong(c.enabledSong));
        EXPECT_EQ(StoredSongIndex(), c.stored);
    }
}

TEST_F(SoundManagerTest, DisablingAndEnablingMusicInOneSceneContinuesWherePaused) {
    fake.engine.Start(kMenu);
    Frame(5.0f);
    SoundManager::Instance().SetDisableMusic(true);
    EXPECT_EQ(PlayingSong(), "");
    Frame(3.0f);
    Frame(3.0f);  // the paused song counts as ended, but music is off
    EXPECT_EQ(Song()["index"], 1);

    SoundManager::Instance().SetDisableMusic(false);
    EXPECT_EQ(PlayingSong(), PlayingSong(1));
    EXPECT_FLOAT_EQ(SongsSource().Time(), 5.0f);
    Frame(1.0f);
    EXPECT_EQ(PlayingSong(), PlayingSong(1));
    EXPECT_FLOAT_EQ(SongsSource().Time(), 6.0f);
    EXPECT_EQ(StoredSongIndex(), 1);

    // Enabling while already enabled touches nothing.
    SoundManager::Instance().SetDisableMusic(false);
    EXPECT_FLOAT_EQ(SongsSource().Time(), 6.0f);
}

TEST_F(SoundManagerTest, MusicSwitchedOffInTheMenuStaysOffThroughTheGameAndBack) {
    // The menu's switches run before its sound component: the returning menu pauses the song
    // of a scene that has already gone.
    fake.engine.Start(kMenu);
    Frame(5.0f);
    XML_Manager::Instance().LoadSavedData().isMusicEnabled = false;
    SoundManager::Instance().SetDisableMusic(true);
    SwitchTo(kGame);
    Frame();
    EXPECT_EQ(PlayingSong(), "");
    SwitchTo(kMenu);
    // The game scene's sources went with it.
    EXPECT_EQ(songsSourceHeldBeforeSwitches, nullptr);
    Frame();
    EXPECT_EQ(PlayingSong(), "");
    for (const std::string& line : fake.log.lines) {
        EXPECT_FALSE(line.starts_with("error")) << line;
    }

    SoundManager::Instance().SetDisableMusic(false);
    EXPECT_EQ(PlayingSong(), PlayingSong(1));
}

TEST_F(SoundManagerTest, EffectsPlayOnlyInTheSceneThatRegistersThem) {
    struct Case {
        const char* scene;
        SOUND_NAME name;
        const char* heard;  // "" for nothing
    };
    const Case cases[] = {
        {kMenu, SOUND_NAME::WORLD_CLICK, Sounds::WorldClick},
        {kMenu, SOUND_NAME::BUTTON_CLICK, Sounds::ButtonClick},
        {kMenu, SOUND_NAME::PICK_UP_BLOCK, ""},
        {kMenu, SOUND_NAME::LEVEL_RESOLVED, ""},
        {kGame, SOUND_NAME::PICK_UP_BLOCK, Sounds::PickUpBlock},
        {kGame, SOUND_NAME::PUT_BLOCK, Sounds::PutBlock},
        {kGame, SOUND_NAME::LEVEL_RESOLVED, Sounds::LevelResolved},
        {kGame, SOUND_NAME::BUTTON_CLICK, Sounds::ButtonClick},
        {kGame, SOUND_NAME::WORLD_CLICK, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.scene) + " " + ToString(c.name));
        fake.engine.Start(c.scene);
        fake.engine.State();  // forgets what was played before
        SoundManager::Instance().Play(c.name);
        const std::vector<std::string> heard = EffectsSource().TakeOneShots();
        const nlohmann::json reported = fake.engine.State()["sounds"];
        if (*c.heard == '\0') {
            EXPECT_TRUE(heard.empty());
            EXPECT_EQ(reported, nlohmann::json::array());
        } else {
            EXPECT_EQ(heard, std::vector<std::string>{c.heard});
            EXPECT_EQ(reported, nlohmann::json::array({ToString(c.name)}));
        }
        EXPECT_TRUE(SongsSource().TakeOneShots().empty());
    }
}

TEST_F(SoundManagerTest, SoundsAreReportedOnceInOrderAcrossASceneSwitch) {
    fake.engine.Start(kMenu);
    SoundManager::Instance().Play(SOUND_NAME::WORLD_CLICK);
    SoundManager::Instance().Play(SOUND_NAME::BUTTON_CLICK);
    SwitchTo(kGame);
    SoundManager::Instance().Play(SOUND_NAME::PICK_UP_BLOCK);

    EXPECT_EQ(fake.engine.State()["sounds"],
              nlohmann::json::array({"WORLD_CLICK", "BUTTON_CLICK", "PICK_UP_BLOCK"}));
    EXPECT_EQ(fake.engine.State()["sounds"], nlohmann::json::array());
}

TEST_F(SoundManagerTest, SoundDisabledSilencesEffectsButNotSongs) {
    fake.engine.Start(kMenu);
    SoundManager::Instance().SetDisableSound(true);
    SoundManager::Instance().Play(SOUND_NAME::BUTTON_CLICK);
    Frame(2.0f);

    EXPECT_TRUE(EffectsSource().AllOneShots().empty());
    EXPECT_EQ(fake.engine.State()["sounds"], nlohmann::json::array());
    EXPECT_EQ(PlayingSong(), PlayingSong(1));
    EXPECT_FLOAT_EQ(SongsSource().Time(), 2.0f);

    SoundManager::Instance().SetDisableSound(false);
    SoundManager::Instance().Play(SOUND_NAME::BUTTON_CLICK);
    EXPECT_EQ(EffectsSource().AllOneShots(), std::vector<std::string>{Sounds::ButtonClick});
}

TEST_F(SoundManagerTest, SceneWithoutItsAudioObjectsFailsToStart) {
    fake.engine.RegisterScene("Bare", [](Scene& s, Platform& p) {
        s.AddObject("Game", p.audio.CreateSource())
            .AddComponent<SoundManager_SceneObject>(p, false);
        s.AddObject("SongsPlayer");
    });
    fake.engine.Start("Bare");
    EXPECT_TRUE(fake.log.Contains(
        "error in Start: the scene \"Bare\" has no object \"SongsPlayer\" with an audio source "
        "for the sound manager"));
    EXPECT_EQ(SongLogLines(), 0);
}

}  // namespace
}  // namespace pellmark
