// Resources: pictures, sounds, fonts and text looked up by path (a key without an extension).
#pragma once

#include <optional>
#include <string>

namespace pellmark {

// A picture that can be drawn. Owned by the resources it came from, alive for the whole run.
class Texture {
public:
    virtual ~Texture() = default;
    virtual const std::string& Path() const = 0;
    virtual int Width() const = 0;
    virtual int Height() const = 0;
};

// A font file; a label style names one, or none for the platform's default.
class Font {
public:
    virtual ~Font() = default;
    virtual const std::string& Path() const = 0;
};

// A sound effect or a song.
class AudioClip {
public:
    virtual ~AudioClip() = default;
    virtual const std::string& Path() const = 0;
    // Length in seconds; 0 when unknown.
    virtual float Duration() const = 0;
};

// Lookup by resource path. A path with no file behind it is not an error: the result is null.
// Results are cached and stay valid for the lifetime of the resources object.
class IResources {
public:
    virtual ~IResources() = default;
    virtual const Texture* LoadTexture(const std::string& path) = 0;
    virtual const Font* LoadFont(const std::string& path) = 0;
    virtual const AudioClip* LoadAudioClip(const std::string& path) = 0;
    virtual std::optional<std::string> LoadText(const std::string& path) = 0;
};

}  // namespace pellmark
