// SdlResources: each kind of resource tries its own extensions, in the order
// .png .jpg (pictures), .ogg .wav (sounds), .ttf (fonts), .xml (texts).
#include "platform/sdl/SdlResources.h"

#include <SDL_image.h>

#include "platform/Files.h"

namespace pellmark::sdl {
namespace {

// Looks the path up once and keeps the result, a null one included.
template <class Map, class Make>
auto* Cached(Map& map, const std::string& path, Make&& make) {
    auto it = map.find(path);
    if (it == map.end()) {
        it = map.emplace(path, make()).first;
    }
    return it->second.get();
}

}  // namespace

std::optional<std::string> SdlResources::FindFile(
    const std::string& path, std::initializer_list<const char*> extensions) const {
    for (const char* extension : extensions) {
        std::string file = m_root + "/" + path + extension;
        if (files::Exists(file)) {
            return file;
        }
    }
    return std::nullopt;
}

SdlPtr<SDL_Surface> SdlResources::DecodeSurface(const std::string& file) {
    SdlPtr<SDL_Surface> loaded(IMG_Load(file.c_str()));
    if (!loaded) {
        m_log.Write("cannot load the picture \"" + file + "\": " + IMG_GetError());
        return nullptr;
    }
    SdlPtr<SDL_Surface> rgba(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0));
    if (!rgba) {
        m_log.Write("cannot convert the picture \"" + file + "\": " + SDL_GetError());
    }
    return rgba;
}

std::unique_ptr<SdlTexture> SdlResources::DecodeTexture(const std::string& path) {
    // The chosen set's picture, reported at its 1× size; a picture the set lacks, or one that
    // cannot be read there, comes from the 1× tree.
    if (const auto size = m_pictures.SizeAt1x(path)) {
        const auto file = FindFile(m_pictures.Folder() + "/" + path, {".png", ".jpg"});
        if (auto dense = file ? DecodeSurface(*file) : nullptr) {
            return std::make_unique<SdlTexture>(path, std::move(dense), size->first, size->second);
        }
    }
    const auto file = FindFile(path, {".png", ".jpg"});
    if (!file) {
        return nullptr;
    }
    auto rgba = DecodeSurface(*file);
    return rgba ? std::make_unique<SdlTexture>(path, std::move(rgba)) : nullptr;
}

const Texture* SdlResources::LoadTexture(const std::string& path) {
    return Cached(m_textures, path, [&] { return DecodeTexture(path); });
}

const Font* SdlResources::LoadFont(const std::string& path) {
    return Cached(m_fonts, path, [&]() -> std::unique_ptr<SdlFont> {
        const auto file = FindFile(path, {".ttf"});
        return file ? std::make_unique<SdlFont>(path, *file) : nullptr;
    });
}

const AudioClip* SdlResources::LoadAudioClip(const std::string& path) {
    return Cached(m_clips, path, [&]() -> std::unique_ptr<SdlAudioClip> {
        const auto file = FindFile(path, {".ogg", ".wav"});
        if (!file) {
            return nullptr;
        }
        return std::make_unique<SdlAudioClip>(path, *file, SdlAudioClip::ReadDuration(*file));
    });
}

std::optional<std::string> SdlResources::LoadText(const std::string& path) {
    auto it = m_texts.find(path);
    if (it == m_texts.end()) {
        const auto file = FindFile(path, {".xml"});
        it = m_texts.emplace(path, file ? files::Read(*file) : std::nullopt).first;
    }
    return it->second;
}

}  // namespace pellmark::sdl
