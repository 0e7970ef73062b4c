// PngFile: writes 8-bit RGB or RGBA pixels to a PNG file with libpng, tuned for what the file is.
#pragma once

#include <cstddef>
#include <string>

namespace pellmark::sdl {

// What a PNG is written for, which decides how hard it is squeezed.
enum class PngUse {
    // Scripted runs may take a shot every frame: written fast, at light compression.
    Screenshot,
    // A picture the game ships: written once at build time and decoded on every start, so it is
    // filtered for a quick decode (see PngFile.cpp) and compressed at zlib's default level.
    ShippedPicture,
};

// `pixels` holds `height` rows `pitch` bytes apart, each `width` pixels of 3 bytes (RGB) or 4
// (RGBA when `alpha`). False when the file cannot be created or written.
bool WritePng(const std::string& file, int width, int height, bool alpha,
              const unsigned char* pixels, std::size_t pitch, PngUse use);

}  // namespace pellmark::sdl
