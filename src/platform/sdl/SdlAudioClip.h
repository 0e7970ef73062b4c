// SdlAudioClip: a sound effect or song file found under the assets root, with its length.
#pragma once

#include <string>

#include "platform/Resources.h"

namespace pellmark::sdl {

class SdlAudioClip : public AudioClip {
public:
    SdlAudioClip(std::string path, std::string filePath, float duration)
        : m_path(std::move(path)), m_filePath(std::move(filePath)), m_duration(duration) {}

    const std::string& Path() const override { return m_path; }
    float Duration() const override { return m_duration; }
    // The file that a player opens to play the clip.
    const std::string& FilePath() const { return m_filePath; }

    // Length in seconds of an .ogg (Ogg Vorbis) or .wav (PCM) file; 0 when it cannot be read.
    static float ReadDuration(const std::string& filePath);

private:
    std::string m_path;
    std::string m_filePath;
    float m_duration;
};

}  // namespace pellmark::sdl
