// JpegFile: writes 8-bit RGB pixels to a baseline JPEG file with libjpeg, for the opaque pictures.
#pragma once

#include <cstddef>
#include <string>

namespace assetgen {

// What every shipped JPEG is written with: quality 90 of libjpeg's scale, every colour channel
// at full resolution (no chroma subsampling, so that the thin lines and the text on a picture
// keep their colour) and Huffman tables made for the picture. At that setting a painting comes
// out at about a fifth of its PNG, 40 dB from the painted pixels.
inline constexpr int kJpegQuality = 90;

// `pixels` holds `height` rows `pitch` bytes apart, each `width` pixels of 3 bytes (RGB). False
// when the file cannot be created or written. The same pixels give the same bytes on every run.
bool WriteJpeg(const std::string& file, int width, int height, const unsigned char* pixels,
               std::size_t pitch);

}  // namespace assetgen
