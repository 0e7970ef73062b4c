// SdlResources: pictures, fonts, sounds and texts of the assets folder, found by path without an
// extension and kept for the whole run; with the texture and font objects it hands out.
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

// A decoded picture in RGBA32, kept as a surface so that any renderer can make its own texture.
// Its size is the one it has at 1× (the surface's own unless it comes from a denser set), so
// that every layout sees the same numbers whichever set the pixels come from.
class SdlTexture : public Texture {
public:
    SdlTexture(std::string path, SdlPtr<SDL_Surface> surface)
        : m_path(std::move(path)),
          m_surface(std::move(surface)),
          m_width(m_surface->w),
          m_height(m_surface->h) {}
    SdlTexture(std::string path, SdlPtr<SDL_Surface> surface, int width, int height)
        : m_path(std::move(path)),
          m_surface(std::move(surface)),
          m_width(width),
          m_height(height) {}

    const std::string& Path() const override { return m_path; }
    int Width() const override { return m_width; }
    int Height() const override { return m_height; }
    SDL_Surface* Surface() const { return m_surface.get(); }

private:
    std::string m_path;
    SdlPtr<SDL_Surface> m_surface;
    int m_width;
    int m_height;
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
    // Resources live under root; a file that exists but cannot be decoded gets one log line.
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
    SdlPtr<SDL_Surface> DecodeSurface(const std::string& file);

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
