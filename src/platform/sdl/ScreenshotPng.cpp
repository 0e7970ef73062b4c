// ScreenshotPng: RGB rows from RGBA pixels, written at light compression with the Sub filter.
#include "platform/sdl/ScreenshotPng.h"

#include <stdexcept>
#include <vector>

#include "platform/sdl/PngFile.h"

namespace pellmark::sdl {

// Repacks the surface row by row into a tight buffer of three bytes per pixel, leaving out the
// fourth byte, and passes it to WritePng; a false result becomes an exception.
void WriteScreenshotPng(const SDL_Surface& surface, const std::string& file) {
    const int w = surface.w;
    const int h = surface.h;
    std::vector<unsigned char> rgb(static_cast<size_t>(w) * static_cast<size_t>(h) * 3);
    const auto* pixels = static_cast<const unsigned char*>(surface.pixels);
    for (int y = 0; y < h; ++y) {
        // Source rows lie pitch bytes apart, which may be more than 4 * w, while packed rows take
        // exactly 3 * w: with w = 5, row 2 starts at byte 30 of rgb.
        const unsigned char* src =
            pixels + static_cast<size_t>(y) * static_cast<size_t>(surface.pitch);
        unsigned char* dst = rgb.data() + static_cast<size_t>(y) * static_cast<size_t>(w) * 3;
        for (int x = 0; x < w; ++x) {
            dst[3 * x] = src[4 * x];
            dst[3 * x + 1] = src[4 * x + 1];
            dst[3 * x + 2] = src[4 * x + 2];
        }
    }
    if (!WritePng(file, w, h, false, rgb.data(), static_cast<size_t>(w) * 3, PngUse::Screenshot)) {
        throw std::runtime_error("cannot write the screenshot \"" + file + "\"");
    }
}

}  // namespace pellmark::sdl
