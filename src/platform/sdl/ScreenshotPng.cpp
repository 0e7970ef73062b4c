// ScreenshotPng: libpng at compression level 1 with the Sub filter, RGB rows from RGBA pixels.
#include "platform/sdl/ScreenshotPng.h"

#include <png.h>

#include <cstdio>
#include <memory>
#include <stdexcept>
#include <vector>

namespace pellmark::sdl {
namespace {

struct FileCloser {
    void operator()(std::FILE* f) const { std::fclose(f); }
};

// Everything libpng touches between setjmp and a longjmp is plain data, so no destructor is
// skipped when it reports an error.
bool WriteRows(std::FILE* out, int width, int height, png_bytep* rows) {
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    if (png == nullptr) {
        return false;
    }
    png_infop info = png_create_info_struct(png);
    if (info == nullptr || setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        return false;
    }
    png_init_io(png, out);
    png_set_compression_level(png, 1);
    png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_SUB);
    png_set_IHDR(png, info, static_cast<png_uint_32>(width), static_cast<png_uint_32>(height), 8,
                 PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_BASE,
                 PNG_FILTER_TYPE_BASE);
    png_write_info(png, info);
    png_write_image(png, rows);
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return true;
}

}  // namespace

void WriteScreenshotPng(const SDL_Surface& surface, const std::string& file) {
    const int w = surface.w;
    const int h = surface.h;
    std::vector<png_byte> rgb(static_cast<size_t>(w) * static_cast<size_t>(h) * 3);
    std::vector<png_bytep> rows(static_cast<size_t>(h));
    const auto* pixels = static_cast<const unsigned char*>(surface.pixels);
    for (int y = 0; y < h; ++y) {
        const unsigned char* src = pixels + static_cast<size_t>(y) * surface.pitch;
        png_bytep dst = rgb.data() + static_cast<size_t>(y) * w * 3;
        for (int x = 0; x < w; ++x) {
            dst[3 * x] = src[4 * x];
            dst[3 * x + 1] = src[4 * x + 1];
            dst[3 * x + 2] = src[4 * x + 2];
        }
        rows[static_cast<size_t>(y)] = dst;
    }
    std::unique_ptr<std::FILE, FileCloser> out(std::fopen(file.c_str(), "wb"));
    if (!out || !WriteRows(out.get(), w, h, rows.data()) || std::fflush(out.get()) != 0) {
        throw std::runtime_error("cannot write the screenshot \"" + file + "\"");
    }
}

}  // namespace pellmark::sdl
