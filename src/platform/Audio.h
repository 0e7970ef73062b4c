// Audio: the audio sources of a scene object, and the device that makes them.
#pragma once

#include <memory>

#include "platform/Resources.h"

namespace pellmark {

// One audio source: overlapping one-shots, plus one clip that plays, pauses and seeks.
class IAudioSource {
public:
    virtual ~IAudioSource() = default;

    virtual void PlayOneShot(const AudioClip* clip) = 0;
    // Get a clip ready ahead of its first PlayOneShot, or of SetClip and Play, so that playing
    // it later never waits for its file. Sources with nothing to prepare ignore them.
    virtual void PreloadOneShot(const AudioClip* /*clip*/) {}
    virtual void PreloadClip(const AudioClip* /*clip*/) {}

    virtual void SetClip(const AudioClip* clip) = 0;
    virtual const AudioClip* Clip() const = 0;
    virtual void Play() = 0;
    virtual void Pause() = 0;
    virtual void Stop() = 0;
    // A paused or stopped source is not playing.
    virtual bool IsPlaying() const = 0;
    // Playback position of the clip in seconds.
    virtual float Time() const = 0;
    virtual void SetTime(float seconds) = 0;
};

class IAudio {
public:
    virtual ~IAudio() = default;
    virtual std::unique_ptr<IAudioSource> CreateSource() = 0;
};

}  // namespace pellmark
