// RecordingAudio: the silent audio device of headless runs, unit tests and machines without a
// sound card. It records what would have been heard, and plays clips in simulated time: a
// clip's position follows the frame clock and the clip ends when its duration has passed.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/Audio.h"
#include "platform/Input.h"

namespace pellmark {

class RecordingAudioSource : public IAudioSource {
public:
    explicit RecordingAudioSource(const IClock& clock) : m_clock(clock) {}

    void PlayOneShot(const AudioClip* clip) override;
    void SetClip(const AudioClip* clip) override;
    const AudioClip* Clip() const override { return m_clip; }
    void Play() override;
    void Pause() override;
    void Stop() override;
    bool IsPlaying() const override;
    float Time() const override;
    void SetTime(float seconds) override;

    // Paths of the one-shots played since the last call.
    std::vector<std::string> TakeOneShots();
    const std::vector<std::string>& AllOneShots() const { return m_allOneShots; }

private:
    // Position the clip would have reached by now, unclamped.
    double RawTime() const;
    // Turns a clip that has played to its end into a stopped one at its end.
    void SettleEnd();
    double Duration() const;

    const IClock& m_clock;
    const AudioClip* m_clip = nullptr;
    bool m_playing = false;
    double m_position = 0.0;   // while paused, or at the moment playing started
    double m_startedAt = 0.0;  // clock time when playing started
    std::vector<std::string> m_newOneShots;
    std::vector<std::string> m_allOneShots;
};

class RecordingAudio : public IAudio {
public:
    explicit RecordingAudio(const IClock& clock) : m_clock(clock) {}
    std::unique_ptr<IAudioSource> CreateSource() override {
        return std::make_unique<RecordingAudioSource>(m_clock);
    }

private:
    const IClock& m_clock;
};

}  // namespace pellmark
