// RecordingAudio: simulated playback positions over the frame clock.
#include "platform/RecordingAudio.h"

#include <algorithm>

namespace pellmark {

void RecordingAudioSource::PlayOneShot(const AudioClip* clip) {
    if (clip == nullptr) {
        return;
    }
    m_newOneShots.push_back(clip->Path());
    m_allOneShots.push_back(clip->Path());
}

void RecordingAudioSource::SetClip(const AudioClip* clip) {
    m_clip = clip;
    m_playing = false;
    m_position = 0.0;
}

void RecordingAudioSource::Play() {
    if (m_clip == nullptr) {
        return;
    }
    if (IsPlaying()) {
        return;
    }
    // Playing a clip that has run to its end starts it again.
    SettleEnd();
    if (m_position >= Duration()) {
        m_position = 0.0;
    }
    m_playing = true;
    m_startedAt = m_clock.TimeSinceStart();
}

void RecordingAudioSource::Pause() {
    if (!m_playing) {
        return;
    }
    m_position = std::min(RawTime(), Duration());
    m_playing = false;
}

void RecordingAudioSource::Stop() {
    m_playing = false;
    m_position = 0.0;
}

bool RecordingAudioSource::IsPlaying() const {
    return m_playing && m_clip != nullptr && RawTime() < Duration();
}

float RecordingAudioSource::Time() const {
    if (m_clip == nullptr) {
        return 0.0f;
    }
    const double t = m_playing ? RawTime() : m_position;
    // A clip that has played to its end reports position 0, as a stopped source does.
    return t >= Duration() ? 0.0f : static_cast<float>(t);
}

void RecordingAudioSource::SetTime(float seconds) {
    // A clip that has run to its end stays stopped: a new position does not start it again.
    SettleEnd();
    m_position = std::clamp(static_cast<double>(seconds), 0.0, Duration());
    m_startedAt = m_clock.TimeSinceStart();
}

void RecordingAudioSource::SettleEnd() {
    if (m_playing && RawTime() >= Duration()) {
        m_playing = false;
        m_position = Duration();
    }
}

double RecordingAudioSource::RawTime() const {
    return m_position + (m_clock.TimeSinceStart() - m_startedAt);
}

double RecordingAudioSource::Duration() const {
    return m_clip != nullptr ? m_clip->Duration() : 0.0;
}

std::vector<std::string> RecordingAudioSource::TakeOneShots() {
    std::vector<std::string> taken;
    taken.swap(m_newOneShots);
    return taken;
}

}  // namespace pellmark
