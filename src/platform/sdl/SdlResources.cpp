// SdlResources: each kind of resource tries its own extensions, in the order
// .png .jpg (pictures), .ogg .wav (sounds), .ttf (fonts), .xml (texts).
#include "platform/sdl/SdlResources.h"

#include <SDL_image.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <memory>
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
    const files::FileHandle in = files::OpenForReading(file);
    if (!in || std::fread(header, 1, sizeof header, in.get()) != sizeof header ||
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

// Width and height from the frame header of a JPEG file, which follows the tables after its
// start marker; none when the file does not start as a JPEG or ends before that header.
std::optional<std::pair<int, int>> JpegSize(const std::string& file) {
    const files::FileHandle in = files::OpenForReading(file);
    if (!in) {
        return std::nullopt;
    }
    const auto byte = [&in]() { return std::fgetc(in.get()); };
    if (byte() != 0xFF || byte() != 0xD8) {
        return std::nullopt;
    }
    for (;;) {
        int marker = byte();
        if (marker != 0xFF) {
            return std::nullopt;
        }
        while (marker == 0xFF) {  // a marker may be preceded by fill bytes
            marker = byte();
        }
        if (marker == EOF || marker == 0xD9 || marker == 0xDA) {
            return std::nullopt;  // the end, or the pixels, before any frame header
        }
        if (marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7)) {
            continue;  // markers without a segment
        }
        const int high = byte();
        const int low = byte();
        if (low == EOF) {
            return std::nullopt;
        }
        const int length = high << 8 | low;
        if (length < 2) {
            return std::nullopt;
        }
        // Every start-of-frame marker but the three codes that share its range.
        if (marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 &&
            marker != 0xCC) {
            unsigned char frame[5];  // precision, height, width
            if (length < 2 + 5 || std::fread(frame, 1, sizeof frame, in.get()) != sizeof frame) {
                return std::nullopt;
            }
            const int height = frame[1] << 8 | frame[2];
            const int width = frame[3] << 8 | frame[4];
            if (width == 0 || height == 0) {
                return std::nullopt;  // a height of 0 would come later in the file
            }
            return std::make_pair(width, height);
        }
        if (std::fseek(in.get(), length - 2, SEEK_CUR) != 0) {
            return std::nullopt;
        }
    }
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

void SdlResources::LogMissing(const char* kind, const std::string& path,
                              const char* extensions) const {
    // Not an error: the game goes on without it. Each lookup is cached, so this is said once.
    m_log.Write(std::string("missing ") + kind + " \"" + path + "\": no file " + m_root + "/" +
                path + " with " + extensions);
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
        LogMissing("picture", path, ".png or .jpg");
        return nullptr;
    }
    // A PNG or a JPEG tells its size in its first bytes, so its pixels can wait until they are
    // drawn.
    if (const auto size = PngSize(*file) ? PngSize(*file) : JpegSize(*file)) {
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
        if (!file) {
            LogMissing("font", path, ".ttf");
            return nullptr;
        }
        return std::make_unique<SdlFont>(path, *file);
    });
}

const AudioClip* SdlResources::LoadAudioClip(const std::string& path) {
    return Cached(m_clips, path, [&]() -> std::unique_ptr<SdlAudioClip> {
        const auto file = FindFile(path, {".ogg", ".wav"});
        if (!file) {
            LogMissing("sound", path, ".ogg or .wav");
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
