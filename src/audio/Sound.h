// Sound: one registered sound effect, its clip loaded when it is registered and played as a
// one-shot on the scene's effects source.
#pragma once

#include "audio/SOUND_NAME.h"
#include "platform/Audio.h"

namespace pellmark {

class Sound {
public:
    // `effect` may be null (no file behind the path): the sound then plays nothing.
    Sound(IAudioSource* soundSource, const AudioClip* effect, SOUND_NAME name);

    // Plays the clip once, over whatever the source already plays. False when there was
    // nothing to play or nothing to play it on.
    bool Play();
    SOUND_NAME Name() const { return name; }
    // The scene that owns the source is ending.
    void ForgetSource() { m_soundSource = nullptr; }

private:
    IAudioSource* m_soundSource;
    const AudioClip* effect;
    SOUND_NAME name;
};

}  // namespace pellmark
