// SoundManager: the process-wide player of sound effects and of the song sequence; rebound to
// each scene's two audio sources at scene start, and carrying the sequence across scenes through
// the progress record's last song and the scene component's carried position.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "audio/SOUND_NAME.h"
#include "audio/Song_my.h"
#include "audio/Sound.h"
#include "platform/AppServices.h"
#include "platform/Audio.h"
#include "platform/Resources.h"

namespace pellmark {

class SoundManager {
public:
    // Where clips are loaded from and the song log line goes; bound by ProcessState before
    // anything asks for the instance.
    static void Bind(IResources& resources, ILog& log);
    // The singleton, created on the first call with the sources given; later calls ignore
    // their arguments.
    static SoundManager& Instance(IAudioSource* soundsPlayer = nullptr,
                                  IAudioSource* songsPlayer = nullptr);
    // The singleton if a request has created it, else null; creates nothing.
    static SoundManager* InstanceIfCreated() { return instance.get(); }
    // Drops the instance and forgets the bound services, so that a test starts fresh.
    static void Reset();

    SoundManager(const SoundManager&) = delete;
    SoundManager& operator=(const SoundManager&) = delete;

    // Rebinds to a scene: registers that scene's effects and all songs of the app variant
    // anew, then continues the carried song or starts the one after the last song started.
    void InitSounds(bool gamePage, IAudioSource* soundsPlayer, IAudioSource* songsPlayer);
    // The scene that owns the two sources is ending: nothing plays on them any more.
    void ForgetSources();

    // Plays the effect once, unless effects are off or the scene did not register it.
    void Play(SOUND_NAME name);
    // Position of the current song in seconds; -1 when the songs source is not on its clip;
    // 0 when there is no current song.
    float GetCurrentSongProgress() const;
    // Starts the current song at `progress` seconds, unless music is off.
    void SetCurrentSongProgress(float progress);
    // Once a frame: starts the next song after one that has ended, then looks for ends. After a
    // whole round of songs that could not start, the sequence stands still until the next scene
    // start.
    void Update();
    // Starts song `index` (the first for an index outside the list) and, once it plays, stores
    // it as the last song started in the progress file; a song that cannot start is not stored.
    // Nothing starts while music is off or without songs.
    void PlaySong(int index);
    void PlayNextSong();

    bool DisableSound() const { return disableSound; }
    void SetDisableSound(bool value) { disableSound = value; }
    bool DisableMusic() const { return disableMusic; }
    // Pauses the current song when music goes off and resumes it when music comes back on.
    void SetDisableMusic(bool value);

    void AddSound(SOUND_NAME name, const std::string& path);
    void AddSong(const std::string& path);

    int PlayingSongIndex() const { return playingSongIndex; }
    IAudioSource* SongsPlayer() const { return m_songsPlayer; }
    // The effects played since the last call, in order.
    std::vector<SOUND_NAME> TakePlayedSounds();

private:
    SoundManager(IAudioSource* soundsPlayer, IAudioSource* songsPlayer);
    // The song at playingSongIndex, or null when the index is outside the list.
    Song_my* CurrentSong() const;

    static inline std::unique_ptr<SoundManager> instance;
    static inline IResources* s_resources = nullptr;
    static inline ILog* s_log = nullptr;

    IAudioSource* m_soundsPlayer = nullptr;
    IAudioSource* m_songsPlayer = nullptr;
    std::vector<std::unique_ptr<Sound>> soundList;
    bool disableSound = false;
    bool disableMusic = false;
    std::vector<std::unique_ptr<Song_my>> songList;
    int playingSongIndex = -1;
    // Songs in a row that could not start since one last played; a whole round of them stops
    // the sequence.
    int m_songsFailedInRow = 0;
    std::vector<SOUND_NAME> m_playedSounds;
};

}  // namespace pellmark
