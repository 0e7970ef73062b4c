// Sound: a one-shot on the effects source.
#include "audio/Sound.h"

namespace pellmark {

// Has the source preload the clip at construction, then fires it on each Play. True from Play
// means the request reached the source, not that playback succeeded.
Sound::Sound(IAudioSource* soundSource, const AudioClip* clip, SOUND_NAME soundName)
    : m_soundSource(soundSource), effect(clip), name(soundName) {
    if (m_soundSource != nullptr && effect != nullptr) {
        m_soundSource->PreloadOneShot(effect);
    }
}

bool Sound::Play() {
    if (m_soundSource == nullptr || effect == nullptr) {
        return false;
    }
    m_soundSource->PlayOneShot(effect);
    return true;
}

}  // namespace pellmark
