// Song_my: start, pause, resume, position and end of one song.
#include "audio/Song_my.h"

namespace pellmark {

// Drives one song on a source it does not own and may lose. Resume and SetProgress both go through
// Play, which rewinds and sets the clip, and seek only afterwards. The end is found by polling in
// Update. Without a source, the calls leave the song's state unchanged.
Song_my::Song_my(IAudioSource* songPlayer, const AudioClip* clip)
    : m_songPlayer(songPlayer), song(clip) {
    if (m_songPlayer != nullptr && song != nullptr) {
        m_songPlayer->PreloadClip(song);
    }
}

void Song_my::Play() {
    if (m_songPlayer == nullptr) {
        return;
    }
    m_songPlayer->SetTime(0.0f);
    m_songsEnd = false;
    m_songPlayer->SetClip(song);
    m_songPlayer->Play();
}

void Song_my::Pause() {
    if (m_songPlayer == nullptr) {
        return;
    }
    m_songPlayer->Pause();
    m_pausedTime = m_songPlayer->Time();
}

void Song_my::Resume() {
    Play();
    if (m_songPlayer != nullptr) {
        m_songPlayer->SetTime(m_pausedTime);
    }
}

float Song_my::GetProgress() const {
    // Another song may have taken the source, and its time would then be that song's. SetProgress
    // ignores the -1.
    if (m_songPlayer == nullptr || m_songPlayer->Clip() != song) {
        return -1.0f;
    }
    return m_songPlayer->Time();
}

void Song_my::SetProgress(float progress) {
    if (progress < 0.0f) {
        return;
    }
    Play();
    if (m_songPlayer != nullptr) {
        m_songPlayer->SetTime(progress);
    }
}

bool Song_my::IsPlaying() const {
    // Without the null test, a song without a clip would match a source that has none either.
    return m_songPlayer != nullptr && song != nullptr && m_songPlayer->Clip() == song &&
           m_songPlayer->IsPlaying();
}

void Song_my::Update() {
    if (m_songPlayer == nullptr) {
        return;
    }
    if (!m_songPlayer->IsPlaying() && !m_songsEnd) {
        m_songsEnd = true;
    }
}

}  // namespace pellmark
