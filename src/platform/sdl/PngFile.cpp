// PngFile: libpng's writer with the compression level and row filters chosen per use.
#include "platform/sdl/PngFile.h"

#include <png.h>

#include <cstdio>
#include <memory>
#include <vector>

namespace pellmark::sdl {
namespace {

struct FileCloser {
    void operator()(std::FILE* f) const { std::fclose(f); }
};

struct Encoding {
    int zlibLevel;
    int filters;
};

// Undoing the Paeth and Average filters costs a decoder several times what Sub and Up cost, and
// libpng's adaptive choice picks Paeth for most rows of a painting. Without those two the
// shipped pictures come out about 1 % larger and decode about a fifth faster; the 2.25x splash,
// the one picture a large screen waits for before its first frame, twice as fast.
Encoding EncodingFor(PngUse use) {
    switch (use) {
        case PngUse::Screenshot:
            return {1, PNG_FILTER_SUB};
        case PngUse::ShippedPicture:
            return {6, PNG_FILTER_NONE | PNG_FILTER_SUB | PNG_FILTER_UP};
    }
    return {6, PNG_ALL_FILTERS};
}

// Everything libpng touches between setjmp and a longjmp is plain data, so no destructor is
// skipped when it reports an error.
bool WriteRows(std::FILE* out, int width, int height, bool alpha, png_bytep* rows,
               Encoding encoding) {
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
    png_set_compression_level(png, encoding.zlibLevel);
    png_set_filter(png, PNG_FILTER_TYPE_BASE, encoding.filters);
    png_set_IHDR(png, info, static_cast<png_uint_32>(width), static_cast<png_uint_32>(height), 8,
                 alpha ? PNG_COLOR_TYPE_RGB_ALPHA : PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_BASE, PNG_FILTER_TYPE_BASE);
    png_write_info(png, info);
    png_write_image(png, rows);
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return true;
}

}  // namespace

bool WritePng(const std::string& file, int width, int height, bool alpha,
              const unsigned char* pixels, std::size_t pitch, PngUse use) {
    std::vector<png_bytep> rows(static_cast<std::size_t>(height));
    for (int y = 0; y < height; ++y) {
        // libpng only reads the rows it is given to write.
        rows[static_cast<std::size_t>(y)] =
            const_cast<png_bytep>(pixels + static_cast<std::size_t>(y) * pitch);
    }
    std::unique_ptr<std::FILE, FileCloser> out(std::fopen(file.c_str(), "wb"));
    return out && WriteRows(out.get(), width, height, alpha, rows.data(), EncodingFor(use)) &&
           std::fflush(out.get()) == 0;
}

}  // namespace pellmark::sdl
