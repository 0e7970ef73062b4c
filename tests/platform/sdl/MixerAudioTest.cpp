// MixerAudio on SDL's dummy audio driver, which plays in real time: songs on the music stream
// play, pause, resume and seek, start mid-song, carry their position to the next scene's source,
// play once and then stop; effects overlap on free channels; undecodable files play nothing; a
// song whose file comes later (the web page's) counts as playing and starts when it has come.
#include "platform/sdl/MixerAudio.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "platform/sdl/SdlAudioClip.h"
#include "platform/sdl/SdlTestSupport.h"
#include "support/TempDir.h"

namespace pellmark::sdl::test {
namespace {

constexpr int kRate = 22050;
// Seeks land on a sample of the decoded stream, a little before the second asked for.
constexpr float kSeekSlack = 0.01f;

// Polls until `done` holds; false if it still does not after a generous while.
bool WaitFor(const std::function<bool()>& done) {
    for (int waited = 0; waited < 10000; waited += 5) {
        if (done()) {
            return true;
        }
        SDL_Delay(5);
    }
    return done();
}

class MixerAudioTest : public ::testing::Test {
protected:
    // ctest sets it; a run of the binary by hand gets it here, before the device opens.
    static bool UseDummyDriver() { return setenv("SDL_AUDIODRIVER", "dummy", 0) == 0; }

    SdlAudioClip Ogg(const std::string& name, float seconds) {
        const std::string file = (dir / (name + ".ogg")).string();
        WriteOgg(file, kRate, static_cast<int>(seconds * kRate));
        return SdlAudioClip("songs/" + name, file, seconds);
    }

    bool dummyDriver = UseDummyDriver();
    pellmark::test::TempDir dir;
    LinesLog log;
    MixerAudio mixer{log};
    SdlAudioClip song = Ogg("song", 4.0f);
};

TEST_F(MixerAudioTest, SongPlaysPausesResumesAndSeeks) {
    auto source = mixer.CreateSource();
    source->SetClip(&song);
    source->Play();
    EXPECT_TRUE(source->IsPlaying());
    ASSERT_TRUE(WaitFor([&] { return source->Time() > 0.2f; }));

    // SDL_mixer still calls paused music playing; the source does not.
    source->Pause();
    EXPECT_FALSE(source->IsPlaying());
    const float pausedAt = source->Time();
    SDL_Delay(150);
    EXPECT_EQ(source->Time(), pausedAt);

    source->SetTime(2.0f);
    EXPECT_EQ(source->Time(), 2.0f);
    source->Play();
    EXPECT_TRUE(source->IsPlaying());
    EXPECT_GE(source->Time(), 2.0f - kSeekSlack);
    EXPECT_TRUE(WaitFor([&] { return source->Time() > 2.1f; }));

    source->SetTime(0.5f);
    const float sought = source->Time();
    EXPECT_GE(sought, 0.5f - kSeekSlack);
    EXPECT_LT(sought, 1.0f);
    EXPECT_TRUE(source->IsPlaying());
}

TEST_F(MixerAudioTest, SongStartsMidWayAndContinuesOnTheNextScenesSource) {
    auto leaving = mixer.CreateSource();
    leaving->SetClip(&song);
    leaving->SetTime(1.5f);  // nothing plays yet
    leaving->Play();
    EXPECT_GE(leaving->Time(), 1.5f - kSeekSlack);
    ASSERT_TRUE(WaitFor([&] { return leaving->Time() > 1.7f; }));
    const float carried = leaving->Time();
    leaving.reset();  // the scene ends and its source with it

    // The next scene starts the song and sets the carried position, in that order.
    auto next = mixer.CreateSource();
    next->SetTime(0.0f);
    next->SetClip(&song);
    next->Play();
    next->SetTime(carried);
    EXPECT_TRUE(next->IsPlaying());
    EXPECT_GE(next->Time(), carried - kSeekSlack);
    EXPECT_LT(next->Time(), carried + 0.5f);
}

TEST_F(MixerAudioTest, SongPlaysOnceThenStandsStoppedAtZero) {
    const SdlAudioClip shortSong = Ogg("short", 0.3f);
    auto source = mixer.CreateSource();
    source->SetClip(&shortSong);
    source->Play();
    ASSERT_TRUE(WaitFor([&] { return !source->IsPlaying(); }));
    EXPECT_EQ(source->Time(), 0.0f);
    SDL_Delay(400);
    EXPECT_FALSE(source->IsPlaying());
    EXPECT_EQ(Mix_PlayingMusic(), 0);

    // A new position does not start it again; playing does, from its beginning.
    source->SetTime(0.1f);
    EXPECT_FALSE(source->IsPlaying());
    source->Play();
    EXPECT_TRUE(source->IsPlaying());
}

TEST_F(MixerAudioTest, EffectsOverlapOnFreeChannelsBesideTheSong) {
    const SdlAudioClip click = Ogg("click", 1.0f);
    auto effects = mixer.CreateSource();
    auto songs = mixer.CreateSource();
    effects->PreloadOneShot(&click);
    songs->SetClip(&song);
    songs->Play();

    effects->PlayOneShot(&click);
    effects->PlayOneShot(&click);
    EXPECT_EQ(Mix_Playing(-1), 2);
    EXPECT_TRUE(songs->IsPlaying());
    EXPECT_FALSE(effects->IsPlaying());
}

TEST_F(MixerAudioTest, FileThatCannotBeDecodedPlaysNothingAndIsLoggedOnce) {
    pellmark::test::WriteWholeFile(dir / "broken.ogg", "not a sound");
    const SdlAudioClip broken("songs/broken", (dir / "broken.ogg").string(), 1.0f);
    auto source = mixer.CreateSource();
    source->PreloadClip(&broken);
    source->SetClip(&broken);
    source->Play();
    source->PlayOneShot(&broken);
    source->PlayOneShot(&broken);

    EXPECT_FALSE(source->IsPlaying());
    EXPECT_EQ(source->Time(), 0.0f);
    EXPECT_EQ(Mix_Playing(-1), 0);
    ASSERT_EQ(log.lines.size(), 2u);  // once as a song, once as an effect
    EXPECT_EQ(log.lines[0].rfind("cannot decode the sound \"" + broken.FilePath() + "\"", 0), 0u);
}

// A gate over the files: those in `there` have come; every question is noted.
struct LateFiles {
    std::set<std::string> there;
    std::vector<std::pair<std::string, MixerAudio::Want>> asked;
    MixerAudio::FileGate Gate() {
        return [this](const std::string& file, MixerAudio::Want want) {
            asked.emplace_back(file, want);
            return there.contains(file);
        };
    }
    int Count(const std::string& file, MixerAudio::Want want) const {
        return static_cast<int>(std::count(asked.begin(), asked.end(), std::pair(file, want)));
    }
};

TEST_F(MixerAudioTest, SongWhoseFileComesLaterStartsWhereItWasAskedToWhenItHasCome) {
    SdlAudioClip next = Ogg("next", 2.0f);
    LateFiles files;
    mixer.SetFileGate(files.Gate());
    auto source = mixer.CreateSource();
    // Preloading asks for nothing: only the song that plays is fetched.
    source->PreloadClip(&song);
    source->PreloadClip(&next);
    EXPECT_EQ(files.Count(song.FilePath(), MixerAudio::Want::Now), 0);
    EXPECT_EQ(files.Count(next.FilePath(), MixerAudio::Want::Now), 0);

    source->SetClip(&song);
    source->Play();
    source->SetTime(1.5f);
    // Waiting counts as playing, so that the song sequence does not move on to the next song.
    EXPECT_TRUE(source->IsPlaying());
    EXPECT_EQ(source->Time(), 1.5f);
    EXPECT_EQ(files.Count(song.FilePath(), MixerAudio::Want::Now), 1);
    mixer.StartArrivedMusic();
    EXPECT_FALSE(Mix_PlayingMusic());

    files.there.insert(song.FilePath());
    mixer.StartArrivedMusic();
    EXPECT_TRUE(Mix_PlayingMusic());
    EXPECT_TRUE(source->IsPlaying());
    EXPECT_GE(source->Time(), 1.5f - kSeekSlack);
    EXPECT_LT(source->Time(), 2.0f);
    // The song preloaded after it is asked for, to come after what is needed now.
    EXPECT_EQ(files.Count(next.FilePath(), MixerAudio::Want::Soon), 1);
}

TEST_F(MixerAudioTest, SongStoppedOrPausedWhileItsFileComesDoesNotStartOnItsOwn) {
    LateFiles files;
    mixer.SetFileGate(files.Gate());
    auto source = mixer.CreateSource();
    source->SetClip(&song);
    source->Play();
    source->Stop();
    files.there.insert(song.FilePath());
    mixer.StartArrivedMusic();
    EXPECT_FALSE(source->IsPlaying());
    EXPECT_FALSE(Mix_PlayingMusic());

    files.there.clear();
    source->SetTime(1.0f);
    source->Play();
    source->Pause();
    EXPECT_FALSE(source->IsPlaying());
    files.there.insert(song.FilePath());
    mixer.StartArrivedMusic();
    EXPECT_FALSE(Mix_PlayingMusic());
    // Resumed, it plays from where it was paused.
    source->Play();
    EXPECT_TRUE(source->IsPlaying());
    EXPECT_GE(source->Time(), 1.0f - kSeekSlack);
}

}  // namespace
}  // namespace pellmark::sdl::test
