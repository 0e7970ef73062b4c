// ImageFile: picture reading through SDL_image, which reads PNG and JPEG alike.
#include "ImageFile.h"

#include <SDL.h>
#include <SDL_image.h>

#include <stdexcept>

namespace assetgen {

Canvas LoadPicture(const std::filesystem::path& path) {
    SDL_Surface* loaded = IMG_Load(path.c_str());
    if (loaded == nullptr) {
        throw std::runtime_error("cannot read " + path.string() + ": " + IMG_GetError());
    }
    // Whatever the file's own format, this yields four bytes per pixel in memory order R, G, B, A
    // on any byte order. The result is a separate surface, so the loaded one can go at once.
    SDL_Surface* s = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    if (s == nullptr) {
        throw std::runtime_error("cannot convert " + path.string() + ": " + SDL_GetError());
    }
    Canvas c(s->w, s->h);
    const auto* bytes = static_cast<const Uint8*>(s->pixels);
    for (int y = 0; y < s->h; ++y) {
        for (int x = 0; x < s->w; ++x) {
            // Rows are stepped by pitch, since a surface may pad them beyond w * 4 bytes.
            const Uint8* p = bytes + y * s->pitch + x * 4;
            c.Set(x, y, {p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, p[3] / 255.0f});
        }
    }
    SDL_FreeSurface(s);
    return c;
}

// PNG wins when both exist. With neither, the PNG path goes back unchecked, and LoadPicture then
// throws with that name.
std::filesystem::path PictureFile(const std::filesystem::path& root, const std::string& key) {
    const auto png = root / (key + ".png");
    if (std::filesystem::exists(png)) {
        return png;
    }
    const auto jpeg = root / (key + ".jpg");
    return std::filesystem::exists(jpeg) ? jpeg : png;
}

}  // namespace assetgen
