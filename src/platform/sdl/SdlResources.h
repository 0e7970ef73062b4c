// SdlResources: pictures, fonts, sounds and texts of the assets folder, found by path without an
// extension and kept for the whole run (a picture's pixels only while a renderer needs them); with
// the texture and font objects it hands out.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "platform/AppServices.h"
#include "platform/Resources.h"
#include "platform/sdl/PictureSet.h"
#include "platform/sdl/SdlAudioClip.h"
#include "platform/sdl/SdlPtr.h"

namespace pellmark::sdl {

// A picture whose size is known from the start and whose pixels, in RGBA32, are decoded from its
// file only when a renderer asks for them. A renderer that has made its own texture of them lets
// them go; they are decoded again should another renderer, or the same one later, need them.
// Its size is the one the picture has at 1× (a denser set's file holds more pixels), so that
// every layout sees the same numbers whichever set the pixels come from.
class SdlTexture : public Texture {
public:
    // A picture file, decoded when first needed; a decoding error then gets one line in the log.
    // A `fallback` file (the 1× picture behind a denser set's) is decoded instead when `file`
    // cannot be, and from then on.
    SdlTexture(std::string path, std::string file, int width, int height, ILog& log,
               std::string fallback = "")
        : m_path(std::move(path)),
          m_file(std::move(file)),
          m_fallback(std::move(fallback)),
          m_width(width),
          m_height(height),
          m_log(&log) {}
    // A picture already decoded, held for as long as the texture lives.
    SdlTexture(std::string path, SdlPtr<SDL_Surface> surface)
        : m_path(std::move(path)),
          m_width(surface->w),
          m_height(surface->h),
          m_surface(std::move(surface)) {}

    const std::string& Path() const override { return m_path; }
    int Width() const override { return m_width; }
    int Height() const override { return m_height; }
    // The picture file; empty for a picture held from the start.
    const std::string& File() const { return m_file; }
    // The pixels, decoded now if they are not held; null when the file cannot be decoded.
    SDL_Surface* Surface() const;
    // Lets the pixels go when they can be decoded again from the file.
    void ReleaseSurface() const;
    bool HoldsSurface() const { return m_surface != nullptr; }

    // The decoded RGBA32 pixels of a picture file, or null with one line in the log.
    static SdlPtr<SDL_Surface> Decode(const std::string& file, ILog& log);

private:
    std::string m_path;
    // Changed only once, when the picture turns out to be readable from its fallback alone.
    mutable std::string m_file;
    mutable std::string m_fallback;
    int m_width;
    int m_height;
    ILog* m_log = nullptr;
    mutable SdlPtr<SDL_Surface> m_surface;
};

// A font file; the rasterizer opens it at each size it needs.
class SdlFont : public Font {
public:
    SdlFont(std::string path, std::string filePath)
        : m_path(std::move(path)), m_filePath(std::move(filePath)) {}

    const std::string& Path() const override { return m_path; }
    const std::string& FilePath() const { return m_filePath; }

private:
    std::string m_path;
    std::string m_filePath;
};

class SdlResources : public IResources {
public:
    // Resources live under root; a path with no file behind it, or a file that cannot be
    // decoded, gets one log line.
    // Pictures come from the set that suits a screen of the given scale (its width / 480).
    SdlResources(std::string root, ILog& log, float screenScale = 1.0f)
        : m_root(std::move(root)),
          m_log(log),
          m_pictures(PictureSet::Choose(m_root, screenScale, log)) {}

    const Texture* LoadTexture(const std::string& path) override;
    const Font* LoadFont(const std::string& path) override;
    const AudioClip* LoadAudioClip(const std::string& path) override;
    std::optional<std::string> LoadText(const std::string& path) override;

    const std::string& Root() const { return m_root; }
    const PictureSet& Pictures() const { return m_pictures; }

private:
    // The first existing file root/path + extension, trying the extensions in order.
    std::optional<std::string> FindFile(const std::string& path,
                                        std::initializer_list<const char*> extensions) const;
    std::unique_ptr<SdlTexture> DecodeTexture(const std::string& path);
    // One log line naming a resource that has no file: what it is, its path, where it was looked
    // for.
    void LogMissing(const char* kind, const std::string& path, const char* extensions) const;

    std::string m_root;
    ILog& m_log;
    PictureSet m_pictures;
    // A null entry remembers that the path has nothing behind it.
    std::map<std::string, std::unique_ptr<SdlTexture>> m_textures;
    std::map<std::string, std::unique_ptr<SdlFont>> m_fonts;
    std::map<std::string, std::unique_ptr<SdlAudioClip>> m_clips;
    std::map<std::string, std::optional<std::string>> m_texts;
};

}  // namespace pellmark::sdl
