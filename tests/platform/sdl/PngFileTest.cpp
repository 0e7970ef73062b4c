// PngFileTest: pictures written for each use read back pixel for pixel, and shipped pictures
// use only the row filters that decode quickly.
#include "platform/sdl/PngFile.h"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <zlib.h>

#include <cstdint>
#include <string>
#include <vector>

#include "support/TempDir.h"

namespace pellmark::sdl {
namespace {

// One way of writing a picture. The name only labels failures, and alpha decides between three and
// four bytes a pixel.
struct Case {
    const char* name;
    PngUse use;
    bool alpha;
};

// A picture with a different value in every byte, so that a filter or stride mistake shows.
std::vector<unsigned char> Pattern(int width, int height, int channels, size_t pitch) {
    // Bytes that belong to no pixel stay 0xEE, so a writer that packed the padding at a row's end
    // into the picture would shift the values read back.
    std::vector<unsigned char> bytes(pitch * static_cast<size_t>(height), 0xEE);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width * channels; ++x) {
            // The x * y term makes the step between neighbouring bytes differ from row to row, so
            // a row mixed up with the one above does not match by a constant offset. At x = 2, y =
            // 3 the byte is 14 + 39 + 6 = 59.
            bytes[static_cast<size_t>(y) * pitch + static_cast<size_t>(x)] =
                static_cast<unsigned char>((x * 7 + y * 13 + x * y) & 0xFF);
        }
    }
    return bytes;
}

// Each char goes through uint8_t first, because a signed char of 0x80 or more would otherwise
// spread its sign over the higher bytes. The bytes 0, 0, 1, 2 give 258.
std::uint32_t BigEndian(const std::string& s, size_t at) {
    return (std::uint32_t(std::uint8_t(s[at])) << 24) |
           (std::uint32_t(std::uint8_t(s[at + 1])) << 16) |
           (std::uint32_t(std::uint8_t(s[at + 2])) << 8) | std::uint32_t(std::uint8_t(s[at + 3]));
}

// The filter type byte at the start of every row of the file's image data.
std::vector<int> RowFilters(const std::string& file, int height, size_t rowBytes) {
    std::string idat;
    // The chunks begin after the 8-byte PNG signature. The image data may be split over several
    // IDAT chunks that form one zlib stream, so they are joined before anything is decompressed.
    for (size_t at = 8; at + 8 <= file.size();) {
        const std::uint32_t length = BigEndian(file, at);
        if (file.compare(at + 4, 4, "IDAT") == 0) {
            idat += file.substr(at + 8, length);
        }
        // A chunk is its data plus 12 bytes: length, type and checksum, four each.
        at += 12 + length;
    }
    // Every row is stored with one filter byte before its pixels: 23 rows of 37 RGB pixels take 23
    // * (111 + 1) = 2576 bytes.
    std::vector<unsigned char> raw(static_cast<size_t>(height) * (rowBytes + 1));
    uLongf size = raw.size();
    EXPECT_EQ(
        uncompress(raw.data(), &size, reinterpret_cast<const Bytef*>(idat.data()), idat.size()),
        Z_OK);
    std::vector<int> filters;
    for (int y = 0; y < height; ++y) {
        filters.push_back(raw[static_cast<size_t>(y) * (rowBytes + 1)]);
    }
    return filters;
}

TEST(PngFileTest, EveryUseReadsBackPixelForPixel) {
    const Case cases[] = {
        {"screenshot RGB", PngUse::Screenshot, false},
        {"shipped RGB", PngUse::ShippedPicture, false},
        {"shipped RGBA", PngUse::ShippedPicture, true},
    };
    const int width = 37;
    const int height = 23;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const int channels = c.alpha ? 4 : 3;
        const size_t pitch =
            static_cast<size_t>(width * channels + 5);  // rows with padding between them
        const std::vector<unsigned char> pixels = Pattern(width, height, channels, pitch);
        test::TempDir dir;
        const std::string path = (dir / "p.png").string();
        ASSERT_TRUE(WritePng(path, width, height, c.alpha, pixels.data(), pitch, c.use));

        SDL_Surface* loaded = IMG_Load(path.c_str());
        ASSERT_NE(loaded, nullptr) << IMG_GetError();
        // One byte order for all cases: R, G, B, A in memory on any machine, with alpha 255 where
        // the file has none.
        SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
        SDL_FreeSurface(loaded);
        ASSERT_NE(rgba, nullptr);
        ASSERT_EQ(rgba->w, width);
        ASSERT_EQ(rgba->h, height);
        int wrong = 0;
        for (int y = 0; y < height; ++y) {
            const auto* row = static_cast<const unsigned char*>(rgba->pixels) + y * rgba->pitch;
            for (int x = 0; x < width; ++x) {
                for (int k = 0; k < 4; ++k) {
                    const int expected = k < channels
                                             ? pixels[static_cast<size_t>(y) * pitch +
                                                      static_cast<size_t>(x * channels + k)]
                                             : 255;
                    // Mismatches are counted, not expected one by one, so a broken filter gives
                    // one failure instead of thousands.
                    wrong += row[x * 4 + k] != expected;
                }
            }
        }
        SDL_FreeSurface(rgba);
        EXPECT_EQ(wrong, 0);

        if (c.use == PngUse::ShippedPicture) {
            // Paeth (4) and Average (3) cost a decoder several times what the others cost.
            for (int filter : RowFilters(test::ReadWholeFile(path), height,
                                         static_cast<size_t>(width * channels))) {
                // What remains is None (0), Sub (1) and Up (2).
                EXPECT_LE(filter, 2);
            }
        }
    }
}

// The folder "missing" is never made, so opening the file fails, and that has to come back as
// false.
TEST(PngFileTest, AFileThatCannotBeCreatedIsReportedNotThrown) {
    test::TempDir dir;
    const unsigned char pixel[3] = {1, 2, 3};
    EXPECT_FALSE(WritePng((dir / "missing" / "p.png").string(), 1, 1, false, pixel, 3,
                          PngUse::ShippedPicture));
}

}  // namespace
}  // namespace pellmark::sdl
