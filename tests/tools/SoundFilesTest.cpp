// The effects are short PCM sounds and the songs are Ogg Vorbis pieces of one to two minutes.
#include <gtest/gtest.h>

#include <cstdint>

#include "foundation/Textures.h"
#include "support/TempDir.h"
#include "tools/AssetFiles.h"
#include "tools/GameResources.h"

namespace pellmark::test {
namespace {

// Checks sound assets by reading just enough of their raw bytes to work out format and playing
// time. Both tests load a whole file into a string, and U32 assembles its little-endian fields.
// The bytes pass through uint8_t first, because a negative char would otherwise spread sign bits
// over the other bytes. U32 does no range check, so the effects test first asserts that the 44
// header bytes exist.
std::uint32_t U32(const std::string& b, size_t at) {
    return static_cast<std::uint32_t>(static_cast<std::uint8_t>(b[at]) |
                                      static_cast<std::uint8_t>(b[at + 1]) << 8 |
                                      static_cast<std::uint8_t>(b[at + 2]) << 16) |
           static_cast<std::uint32_t>(static_cast<std::uint8_t>(b[at + 3])) << 24;
}

// Length in seconds of an Ogg Vorbis stream: the last page's sample position over the rate in the
// identification header.
double OggSeconds(const std::string& bytes) {
    const size_t ident = bytes.find("\x01vorbis");
    const size_t last = bytes.rfind("OggS");
    // The -1 falls below the 60-second minimum, so a file without these marks fails the song test.
    if (ident == std::string::npos || last == std::string::npos) {
        return -1;
    }
    // The type byte and "vorbis" take 7 bytes, the version 4 and the channel count 1, which puts
    // the rate at 12.
    const double rate = U32(bytes, ident + 12);
    // The position follows "OggS", a version byte and a flags byte, as 64 bits with the low half
    // first.
    const std::uint64_t granule =
        U32(bytes, last + 6) | static_cast<std::uint64_t>(U32(bytes, last + 10)) << 32;
    return static_cast<double>(granule) / rate;
}

TEST(SoundFiles, EffectsAreShortPcm) {
    for (const char* key : {Sounds::PickUpBlock, Sounds::PutBlock, Sounds::LevelResolved,
                            Sounds::WorldClick, Sounds::ButtonClick}) {
        const std::string bytes = ReadWholeFile(AssetsDir() / (std::string(key) + ".wav"));
        ASSERT_GE(bytes.size(), 44u) << key;
        EXPECT_EQ(bytes.substr(0, 4), "RIFF") << key;
        EXPECT_EQ(bytes.substr(8, 8), "WAVEfmt ") << key;
        EXPECT_EQ(U32(bytes, 20) & 0xFFFF, 1u) << key << " is not PCM";
        // Data size over bytes per second: 8820 bytes at 88200 per second last 0.1 s.
        const double seconds = static_cast<double>(U32(bytes, 40)) / U32(bytes, 28);
        EXPECT_GT(seconds, 0.03) << key;
        EXPECT_LT(seconds, 3.0) << key;
    }
}

TEST(SoundFiles, SongsLastOneToTwoMinutes) {
    const auto songs = AllVariantSongs();
    EXPECT_EQ(songs.size(), 9u) << "five, two and four songs, two of them shared";
    for (const auto& song : songs) {
        const double seconds = OggSeconds(ReadWholeFile(AssetsDir() / (song + ".ogg")));
        EXPECT_GE(seconds, 60.0) << song;
        EXPECT_LE(seconds, 120.0) << song;
    }
}

}  // namespace
}  // namespace pellmark::test
