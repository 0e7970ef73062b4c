// SoundManager: effect registration per scene, the song sequence and the music switch.
#include "audio/SoundManager.h"

#include "audio/SoundManager_SceneObject.h"
#include "data/XML_Manager.h"
#include "foundation/AppIdentifier.h"
#include "foundation/Textures.h"

namespace pellmark {

void SoundManager::Bind(IResources& resources, ILog& log) {
    s_resources = &resources;
    s_log = &log;
}

SoundManager& SoundManager::Instance(IAudioSource* soundsPlayer, IAudioSource* songsPlayer) {
    if (!instance) {
        instance.reset(new SoundManager(soundsPlayer, songsPlayer));
    }
    return *instance;
}

void SoundManager::Reset() {
    instance.reset();
    s_resources = nullptr;
    s_log = nullptr;
}

SoundManager::SoundManager(IAudioSource* soundsPlayer, IAudioSource* songsPlayer)
    : m_soundsPlayer(soundsPlayer), m_songsPlayer(songsPlayer) {
    // Registers the menu's effects and the songs without sources; starts nothing.
    InitSounds(false, nullptr, nullptr);
}

void SoundManager::InitSounds(bool gamePage, IAudioSource* soundsPlayer,
                              IAudioSource* songsPlayer) {
    m_soundsPlayer = soundsPlayer;
    m_songsPlayer = songsPlayer;
    soundList.clear();
    songList.clear();
    m_songsFailedInRow = 0;
    if (gamePage) {
        AddSound(SOUND_NAME::PICK_UP_BLOCK, Sounds::PickUpBlock);
        AddSound(SOUND_NAME::LEVEL_RESOLVED, Sounds::LevelResolved);
        AddSound(SOUND_NAME::PUT_BLOCK, Sounds::PutBlock);
    } else {
        AddSound(SOUND_NAME::WORLD_CLICK, Sounds::WorldClick);
    }
    AddSound(SOUND_NAME::BUTTON_CLICK, Sounds::ButtonClick);
    for (const std::string& path : AppIdentifier::SongsList()) {
        AddSong(path);
    }
    if (m_songsPlayer == nullptr) {
        return;
    }
    const SaveData& record = XML_Manager::Instance().LoadSavedData();
    const float carried = SoundManager_SceneObject::GetCurrentSongProgress();
    playingSongIndex = record.lastSongIndex;
    // A stored index outside the song list (an edited file) cannot be continued; the sequence
    // then starts over as at a fresh launch.
    if (carried != 0.0f && (CurrentSong() != nullptr || songList.empty())) {
        SetCurrentSongProgress(carried);
        return;
    }
    PlayNextSong();
}

void SoundManager::ForgetSources() {
    m_soundsPlayer = nullptr;
    m_songsPlayer = nullptr;
    for (auto& sound : soundList) {
        sound->ForgetSource();
    }
    for (auto& song : songList) {
        song->ForgetSource();
    }
}

void SoundManager::AddSound(SOUND_NAME name, const std::string& path) {
    const AudioClip* clip = s_resources ? s_resources->LoadAudioClip(path) : nullptr;
    soundList.push_back(std::make_unique<Sound>(m_soundsPlayer, clip, name));
}

void SoundManager::AddSong(const std::string& path) {
    const AudioClip* clip = s_resources ? s_resources->LoadAudioClip(path) : nullptr;
    songList.push_back(std::make_unique<Song_my>(m_songsPlayer, clip));
}

void SoundManager::Play(SOUND_NAME name) {
    if (disableSound) {
        return;
    }
    for (auto& sound : soundList) {
        if (sound->Name() == name) {
            if (sound->Play()) {
                m_playedSounds.push_back(name);
            }
            return;
        }
    }
}

std::vector<SOUND_NAME> SoundManager::TakePlayedSounds() {
    std::vector<SOUND_NAME> taken;
    taken.swap(m_playedSounds);
    return taken;
}

Song_my* SoundManager::CurrentSong() const {
    if (playingSongIndex < 0 || playingSongIndex >= static_cast<int>(songList.size())) {
        return nullptr;
    }
    return songList[static_cast<size_t>(playingSongIndex)].get();
}

float SoundManager::GetCurrentSongProgress() const {
    const Song_my* song = CurrentSong();
    return song ? song->GetProgress() : 0.0f;
}

void SoundManager::SetCurrentSongProgress(float progress) {
    if (disableMusic) {
        return;
    }
    if (Song_my* song = CurrentSong()) {
        song->SetProgress(progress);
    }
}

void SoundManager::PlaySong(int index) {
    if (s_log != nullptr) {
        s_log->Write("song index: " + std::to_string(index));
    }
    if (songList.empty() || disableMusic) {
        return;
    }
    XML_Manager& data = XML_Manager::Instance();
    pellmark::SaveData& record = data.LoadSavedData();
    if (index < 0 || index >= static_cast<int>(songList.size())) {
        index = 0;
    }
    // Started before it is stored: a song that cannot play (no file, or one the device cannot
    // decode) is not worth a write, and a list of such songs would otherwise rewrite the file
    // every frame.
    songList[static_cast<size_t>(index)]->Play();
    playingSongIndex = index;
    if (!songList[static_cast<size_t>(index)]->IsPlaying()) {
        ++m_songsFailedInRow;
        return;
    }
    m_songsFailedInRow = 0;
    record.lastSongIndex = index;
    // Every level start plays a song, and its frame does not wait for the storage. The song
    // plays even when the progress file cannot be written; that is logged once per song.
    data.SaveDataSoon(
        "The song now playing could not be saved yet, the game keeps it and saves "
        "it later");
}

void SoundManager::PlayNextSong() {
    const int next = playingSongIndex + 1;
    PlaySong(next < static_cast<int>(songList.size()) ? next : 0);
}

void SoundManager::Update() {
    const bool roundFailed = m_songsFailedInRow >= static_cast<int>(songList.size());
    if (!disableMusic && !roundFailed) {
        const Song_my* song = CurrentSong();
        if (song != nullptr && song->IsSongsEnd()) {
            PlayNextSong();
        }
    }
    for (auto& song : songList) {
        song->Update();
    }
}

void SoundManager::SetDisableMusic(bool value) {
    if (Song_my* song = CurrentSong()) {
        if (value) {
            song->Pause();
        } else if (disableMusic) {
            song->Resume();
        }
    }
    disableMusic = value;
}

}  // namespace pellmark
