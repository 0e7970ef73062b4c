// SdlResources: each kind of resource tries its own extensions, in the order
// .png .jpg (pictures), .ogg .wav (sounds), .ttf (fonts), .xml (texts).
#include "platform/sdl/SdlResources.h"

#include <SDL_image.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <utility>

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

// Width and height from the header of a PNG file; none when the file does not start as one.
std::optional<std::pair<int, int>> PngSize(const std::string& file) {
    static constexpr unsigned char kSignature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    unsigned char header[24];
    std::ifstream in(file, std::ios::binary);
    if (!in.read(reinterpret_cast<char*>(header), sizeof header) ||
        !std::equal(std::begin(kSignature), std::end(kSignature), header) ||
        std::memcmp(header + 12, "IHDR", 4) != 0) {
        return std::nullopt;
    }
    const auto bigEndian = [&header](int at) {
        return static_cast<std::uint32_t>(header[at]) << 24 |
               static_cast<std::uint32_t>(header[at + 1] << 16 | header[at + 2] << 8 |
                                          header[at + 3]);
    };
    const std::uint32_t width = bigEndian(16);
    const std::uint32_t height = bigEndian(20);
    // The format allows up to 2^31 - 1; a picture of no pixels is not one.
    if (width == 0 || height == 0 || width > 0x7fffffffu || height > 0x7fffffffu) {
        return std::nullopt;
    }
    return std::make_pair(static_cast<int>(width), static_cast<int>(height));
}

}  // namespace

SdlPtr<SDL_Surface> SdlTexture::Decode(const std::string& file, ILog& log) {
    SdlPtr<SDL_Surface> loaded(IMG_Load(file.c_str()));
    if (!loaded) {
        log.Write("cannot load the picture \"" + file + "\": " + IMG_GetError());
        return nullptr;
    }
    SdlPtr<SDL_Surface> rgba(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0));
    if (!rgba) {
        log.Write("cannot convert the picture \"" + file + "\": " + SDL_GetError());
    }
    return rgba;
}

SDL_Surface* SdlTexture::Surface() const {
    if (!m_surface && m_log != nullptr) {
        m_surface = Decode(m_file, *m_log);
        if (!m_surface && !m_fallback.empty()) {
            m_file = std::exchange(m_fallback, {});
            m_surface = Decode(m_file, *m_log);
        }
    }
    return m_surface.get();
}

void SdlTexture::ReleaseSurface() const {
    if (!m_file.empty()) {
        m_surface.reset();
    }
}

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

std::unique_ptr<SdlTexture> SdlResources::DecodeTexture(const std::string& path) {
    // The chosen set's picture, reported at its 1× size; a picture the set lacks, or one that
    // cannot be read there, comes from the 1× tree.
    const auto file = FindFile(path, {".png", ".jpg"});
    if (const auto size = m_pictures.SizeAt1x(path)) {
        if (const auto dense = FindFile(m_pictures.Folder() + "/" + path, {".png", ".jpg"})) {
            return std::make_unique<SdlTexture>(path, *dense, size->first, size->second, m_log,
                                                file.value_or(""));
        }
    }
    if (!file) {
        return nullptr;
    }
    // A PNG tells its size in its first bytes, so its pixels can wait until they are drawn.
    if (const auto size = PngSize(*file)) {
        return std::make_unique<SdlTexture>(path, *file, size->first, size->second, m_log);
    }
    // Other formats are decoded once for their size, and again when drawn.
    SdlPtr<SDL_Surface> decoded = SdlTexture::Decode(*file, m_log);
    if (!decoded) {
        return nullptr;
    }
    return std::make_unique<SdlTexture>(path, *file, decoded->w, decoded->h, m_log);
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
