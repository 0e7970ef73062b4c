// SdlResources: pictures, fonts, sounds and texts of the assets folder, found by path without an
// extension and kept for the whole run; with the texture and font objects it hands out.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "platform/AppServices.h"
#include "platform/Resources.h"
#include "platform/sdl/SdlAudioClip.h"
#include "platform/sdl/SdlPtr.h"

namespace pellmark::sdl {

// A decoded picture in RGBA32, kept as a surface so that any renderer can make its own texture.
class SdlTexture : public Texture {
public:
    SdlTexture(std::string path, SdlPtr<SDL_Surface> surface)
        : m_path(std::move(path)), m_surface(std::move(surface)) {}

    const std::string& Path() const override { return m_path; }
    int Width() const override { return m_surface->w; }
    int Height() const override { return m_surface->h; }
    SDL_Surface* Surface() const { return m_surface.get(); }

private:
    std::string m_path;
    SdlPtr<SDL_Surface> m_surface;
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
    SdlResources(std::string root, ILog& log) : m_root(std::move(root)), m_log(log) {}

    const Texture* LoadTexture(const std::string& path) override;
    const Font* LoadFont(const std::string& path) override;
    const AudioClip* LoadAudioClip(const std::string& path) override;
    std::optional<std::string> LoadText(const std::string& path) override;

    const std::string& Root() const { return m_root; }

private:
    // The first existing file root/path + extension, trying the extensions in order.
    std::optional<std::string> FindFile(const std::string& path,
                                        std::initializer_list<const char*> extensions) const;
    std::unique_ptr<SdlTexture> DecodeTexture(const std::string& path);

    std::string m_root;
    ILog& m_log;
    // A null entry remembers that the path has nothing behind it.
    std::map<std::string, std::unique_ptr<SdlTexture>> m_textures;
    std::map<std::string, std::unique_ptr<SdlFont>> m_fonts;
    std::map<std::string, std::unique_ptr<SdlAudioClip>> m_clips;
    std::map<std::string, std::optional<std::string>> m_texts;
};

}  // namespace pellmark::sdl
