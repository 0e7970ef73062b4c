// SdlResourcesTest: lookup of resource paths under an assets folder made by the test.
#include "platform/sdl/SdlResources.h"

#include <SDL_image.h>
#include <gtest/gtest.h>
#include <vorbis/vorbisfile.h>

#include <array>
#include <vector>

#include "platform/Files.h"

#include "platform/sdl/SdlTestSupport.h"
#include "support/TempDir.h"

namespace pellmark::sdl::test {
namespace {

// The fixture writes small files into a temporary assets folder, asks SdlResources for them by
// path without an extension, and checks both the result and the lines logged. The resources object
// remembers its answers, failures included, so a file must be on disk before its path is first
// asked for. The plain TEST cases further down skip the lookup and give file names to
// SdlAudioClip::ReadDuration, checking the length against frames divided by rate, the Vorbis
// library's count, or 0 for files it cannot read.
class SdlResourcesTest : public ::testing::Test {
protected:
    // The extension picks the encoder, and missing folders are made first because neither encoder
    // creates them. The colour matters for PNG, which stores it exactly: a test reads back 10, 20,
    // 30. A failed ASSERT here ends this helper, not the test that called it.
    void Picture(const std::string& file, int w, int h) {
        std::filesystem::create_directories((assets / file).parent_path());
        auto surface = SolidSurface(w, h, {10, 20, 30, 255});
        if (file.ends_with(".jpg")) {
            ASSERT_EQ(IMG_SaveJPG(surface.get(), (assets / file).c_str(), 90), 0);
        } else {
            SavePng(*surface, assets / file);
        }
    }

    // The order of these three members counts: resources is built from the folder's path and the
    // log, so both must exist before it and outlive it.
    pellmark::test::TempDir assets;
    LinesLog log;
    SdlResources resources{assets.Str(), log};
};

// The two files named both differ in size, so a width of 4 rather than 8 shows that the PNG won.
// Asking again must give the same pointer, not a second texture.
TEST_F(SdlResourcesTest, PicturesArePngBeforeJpgAndKeepTheirPixelSize) {
    Picture("both.png", 4, 2);
    Picture("both.jpg", 8, 8);
    Picture("menu/only.jpg", 6, 3);

    const Texture* both = resources.LoadTexture("both");
    ASSERT_NE(both, nullptr);
    EXPECT_EQ(both->Width(), 4);
    EXPECT_EQ(both->Height(), 2);
    EXPECT_EQ(both->Path(), "both");
    const Texture* only = resources.LoadTexture("menu/only");
    ASSERT_NE(only, nullptr);
    EXPECT_EQ(only->Width(), 6);
    EXPECT_EQ(resources.LoadTexture("both"), both);
}

TEST_F(SdlResourcesTest, MissingPathsAreNullNamedOnceEachInTheLogAndStaySo) {
    for (int round = 0; round < 2; ++round) {
        EXPECT_EQ(resources.LoadTexture("Images/nothing"), nullptr);
        EXPECT_EQ(resources.LoadFont("nothing"), nullptr);
        EXPECT_EQ(resources.LoadAudioClip("sounds/nothing"), nullptr);
        EXPECT_EQ(resources.LoadText("nothing"), std::nullopt);
    }
    // Kept for the run: a file that appears later is not picked up, and not named again.
    Picture("Images/nothing.png", 2, 2);
    EXPECT_EQ(resources.LoadTexture("Images/nothing"), nullptr);
    const std::string root = assets.Str();
    // Nine failed lookups leave three lines, in the order of the first round: the second round and
    // the late picture add none, and a missing text logs nothing.
    EXPECT_EQ(log.lines, (std::vector<std::string>{
                             "missing picture \"Images/nothing\": no file " + root +
                                 "/Images/nothing with .png or .jpg",
                             "missing font \"nothing\": no file " + root + "/nothing with .ttf",
                             "missing sound \"sounds/nothing\": no file " + root +
                                 "/sounds/nothing with .ogg or .wav",
                         }));
}

TEST_F(SdlResourcesTest, EachKindLooksOnlyAtItsOwnExtensions) {
    pellmark::test::WriteWholeFile(assets / "x.xml", "<levels/>");
    Picture("x.png", 2, 2);
    WriteWav(assets / "x.wav", 8000, 1, 8, 800);

    EXPECT_EQ(resources.LoadText("x"), "<levels/>");
    EXPECT_NE(resources.LoadTexture("x"), nullptr);
    EXPECT_NE(resources.LoadAudioClip("x"), nullptr);
    EXPECT_EQ(resources.LoadFont("x"), nullptr);
}

TEST_F(SdlResourcesTest, UndecodablePictureIsNullWithOneLogLine) {
    pellmark::test::WriteWholeFile(assets / "broken.png", "not a picture");
    EXPECT_EQ(resources.LoadTexture("broken"), nullptr);
    // The second lookup must return the remembered failure; decoding the file again would log a
    // second line.
    EXPECT_EQ(resources.LoadTexture("broken"), nullptr);
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_NE(log.lines[0].find("broken.png"), std::string::npos);
}

TEST_F(SdlResourcesTest, PngPixelsAreDecodedOnlyWhenAskedForAndAgainAfterTheyAreLetGo) {
    Picture("menu/bgd.png", 4, 2);
    const auto* texture = dynamic_cast<const SdlTexture*>(resources.LoadTexture("menu/bgd"));
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(texture->Width(), 4);
    EXPECT_EQ(texture->Height(), 2);
    EXPECT_FALSE(texture->HoldsSurface());

    // The second pass shows that Surface() decodes the file anew after ReleaseSurface(). The
    // pointer is read only before the release, since the texture owns the pixels.
    for (int decode = 0; decode < 2; ++decode) {
        SDL_Surface* pixels = texture->Surface();
        ASSERT_NE(pixels, nullptr);
        EXPECT_EQ(pixels->w, 4);
        EXPECT_EQ(pixels->format->format, SDL_PIXELFORMAT_RGBA32);
        const SDL_Color at = PixelAt(*pixels, 3, 1);
        EXPECT_EQ((std::array{at.r, at.g, at.b}), (std::array<Uint8, 3>{10, 20, 30}));
        texture->ReleaseSurface();
        EXPECT_FALSE(texture->HoldsSurface());
    }
    EXPECT_TRUE(log.lines.empty());
}

TEST_F(SdlResourcesTest, PngWhoseBodyIsDamagedHasItsSizeButNoPixelsWithOneLogLinePerTry) {
    // A real header (8x6) followed by bytes that are no picture data.
    Picture("cut.png", 8, 6);
    const auto whole = files::Read((assets / "cut.png").string());
    ASSERT_TRUE(whole.has_value());
    // A PNG begins with 8 signature bytes and a 25-byte IHDR chunk (length 4, type 4, data 13,
    // checksum 4), so 33 bytes keep the size intact and drop all pixel data.
    pellmark::test::WriteWholeFile(assets / "cut.png", whole->substr(0, 33) + "broken");

    const auto* texture = dynamic_cast<const SdlTexture*>(resources.LoadTexture("cut"));
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(texture->Width(), 8);
    EXPECT_EQ(texture->Height(), 6);
    EXPECT_TRUE(log.lines.empty());
    EXPECT_EQ(texture->Surface(), nullptr);
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_NE(log.lines[0].find("cut.png"), std::string::npos);
}

// The web version keeps only the head of a picture that waits in a package, up to the frame header
// for a JPEG: that head alone must give the size, and the pixels fail only when drawn.
TEST_F(SdlResourcesTest, JpegSizeComesFromItsHeadAloneAndThePixelsWaitUntilDrawn) {
    Picture("cut.jpg", 8, 6);
    const auto whole = files::Read((assets / "cut.jpg").string());
    ASSERT_TRUE(whole.has_value());
    const auto frame = whole->find("\xFF\xC0");
    ASSERT_NE(frame, std::string::npos);
    // From the frame marker on, its two bytes and a 17-byte segment are kept: length 2, precision
    // 1, height 2, width 2, component count 1, and 3 bytes for each of 3 components.
    pellmark::test::WriteWholeFile(assets / "cut.jpg", whole->substr(0, frame + 2 + 17));

    const auto* texture = dynamic_cast<const SdlTexture*>(resources.LoadTexture("cut"));
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(texture->Width(), 8);
    EXPECT_EQ(texture->Height(), 6);
    EXPECT_FALSE(texture->HoldsSurface());
    EXPECT_TRUE(log.lines.empty());
    EXPECT_EQ(texture->Surface(), nullptr);
    EXPECT_EQ(log.lines.size(), 1u);
}

TEST_F(SdlResourcesTest, JpegWithoutAFrameHeaderIsNullWithOneLogLine) {
    using namespace std::string_literals;
    const std::string start = "\xFF\xD8"s;
    // The s suffix keeps the zero bytes, where a plain literal would end at the first. The length
    // 00 04 counts its own two bytes, which leaves two of content.
    const std::string tables = "\xFF\xDB\x00\x04\x00\x00"s;  // a 2-byte segment
    for (const std::string& bytes : {
             start,                                            // ends after the start marker
             start + tables,                                   // ends after a table
             start + tables + "\xFF\xDA\x00\x02"s,             // the pixels before any frame
             start + "\xFF\xC0\x00\x11\x08\x00"s,              // a frame header cut short
             start + "\xFF\xC0\x00\x11\x08\x00\x00\x00\x08"s,  // a height of 0
             start + "\x00\xFF\xC0"s,                          // no marker where one must be
             start + "\xFF\xDB\x00\x01"s,                      // a segment shorter than its length
         }) {
        SCOPED_TRACE(::testing::PrintToString(bytes));
        // All cases use the same name, and the fixture's object would answer the second from its
        // remembered failure without logging. A new object for each case reads the new bytes.
        SdlResources fresh{assets.Str(), log};
        log.lines.clear();
        pellmark::test::WriteWholeFile(assets / "bad.jpg", bytes);
        EXPECT_EQ(fresh.LoadTexture("bad"), nullptr);
        EXPECT_EQ(log.lines.size(), 1u);
    }
}

TEST_F(SdlResourcesTest, FontsAndTextsKeepTheirFiles) {
    pellmark::test::WriteWholeFile(assets / "SegoeWP.ttf", "font bytes");
    std::filesystem::create_directories(assets / "xml");
    pellmark::test::WriteWholeFile(assets / "xml/levels.xml", "<catalogue>\n</catalogue>\n");

    // The file holds no real font, so getting an object shows that LoadFont finds the file without
    // parsing it.
    const auto* font = dynamic_cast<const SdlFont*>(resources.LoadFont("SegoeWP"));
    ASSERT_NE(font, nullptr);
    EXPECT_EQ(font->Path(), "SegoeWP");
    EXPECT_EQ(font->FilePath(), assets.Str() + "/SegoeWP.ttf");
    EXPECT_EQ(resources.LoadText("xml/levels"), "<catalogue>\n</catalogue>\n");
}

TEST_F(SdlResourcesTest, AudioClipsAreOggBeforeWavWithTheirLength) {
    std::filesystem::create_directories(assets / "songs");
    // 66150 / 44100 is 1.5 seconds, while the WAV of the same name lasts about 0.02, so the length
    // too tells which file was used.
    WriteOgg(assets / "songs/song.ogg", 44100, 66150);
    WriteWav(assets / "songs/song.wav", 44100, 1, 16, 1000);
    WriteWav(assets / "click.wav", 22050, 2, 16, 11025);

    const auto* song = dynamic_cast<const SdlAudioClip*>(resources.LoadAudioClip("songs/song"));
    ASSERT_NE(song, nullptr);
    EXPECT_EQ(song->FilePath(), assets.Str() + "/songs/song.ogg");
    EXPECT_NEAR(song->Duration(), 1.5f, 1e-3f);
    const AudioClip* click = resources.LoadAudioClip("click");
    ASSERT_NE(click, nullptr);
    EXPECT_EQ(click->Path(), "click");
    EXPECT_NEAR(click->Duration(), 0.5f, 1e-4f);
}

// One WAV to write and its expected length. frames counts samples per channel, so seconds is
// frames / rate whatever the channels and bits.
struct WavCase {
    const char* name;
    int rate, channels, bits, frames;
    bool extraChunk;
    float seconds;
};

TEST(SdlAudioClipTest, WavLengthComesFromTheFormatAndDataChunks) {
    const WavCase cases[] = {
        {"mono 16-bit", 44100, 1, 16, 22050, false, 0.5f},
        {"stereo 8-bit", 8000, 2, 8, 12000, false, 1.5f},
        {"chunk before the samples", 48000, 2, 16, 4800, true, 0.1f},
        {"no samples", 44100, 1, 16, 0, false, 0.0f},
    };
    pellmark::test::TempDir dir;
    for (const auto& c : cases) {
        // Each case overwrites the same file. For the stereo 8-bit one, 12000 frames of 2 bytes
        // are 24000 bytes at 16000 a second, so 1.5 seconds.
        const auto file = dir / "clip.wav";
        WriteWav(file, c.rate, c.channels, c.bits, c.frames, c.extraChunk);
        EXPECT_NEAR(SdlAudioClip::ReadDuration(file.string()), c.seconds, 1e-4f) << c.name;
    }
}

// The length comes from the pages, without decoding: the same as the Vorbis library's own count,
// for every shipped song and a short clip; a file cut short ends with its last whole page.
TEST(SdlAudioClipTest, OggLengthIsTheVorbisLibrarysLength) {
    pellmark::test::TempDir dir;
    WriteOgg(dir / "short.ogg", 44100, 66150);
    std::vector<std::filesystem::path> files{dir / "short.ogg"};
    for (const auto& entry : std::filesystem::directory_iterator(
             std::filesystem::path(PELLMARK_ASSETS_DIR) / "songs")) {
        files.push_back(entry.path());
    }
    // The short clip is one entry, so this demands at least five songs and keeps an empty folder
    // from passing unnoticed.
    ASSERT_GT(files.size(), 5u);
    for (const auto& file : files) {
        OggVorbis_File vf;
        ASSERT_EQ(ov_fopen(file.c_str(), &vf), 0) << file;
        const double seconds = ov_time_total(&vf, -1);
        ov_clear(&vf);
        EXPECT_NEAR(SdlAudioClip::ReadDuration(file.string()), seconds, 1e-4) << file;
    }
    // Directory order is unspecified, so this may be any shipped song; half of its bytes must
    // still give a length, and a smaller one.
    const std::string whole = pellmark::test::ReadWholeFile(files.back());
    pellmark::test::WriteWholeFile(dir / "cut.ogg", whole.substr(0, whole.size() / 2));
    const float cut = SdlAudioClip::ReadDuration((dir / "cut.ogg").string());
    EXPECT_GT(cut, 0.0f);
    EXPECT_LT(cut, SdlAudioClip::ReadDuration(files.back().string()));
}

TEST(SdlAudioClipTest, UnreadableFilesHaveNoLength) {
    pellmark::test::TempDir dir;
    WriteWav(dir / "whole.wav", 8000, 1, 8, 8000);
    const std::string whole = pellmark::test::ReadWholeFile(dir / "whole.wav");
    pellmark::test::WriteWholeFile(dir / "cut.wav", whole.substr(0, 30));  // inside "fmt "
    pellmark::test::WriteWholeFile(dir / "text.ogg", "not a sound");
    // An Ogg page that holds no Vorbis stream, and a Vorbis one whose rate is cut off.
    WriteOgg(dir / "clip.ogg", 8000, 8000);
    const std::string clip = pellmark::test::ReadWholeFile(dir / "clip.ogg");
    std::string other = clip;
    // The first match is in the identification header. The new name is also six characters long,
    // so no offset or page size changes.
    other.replace(other.find("vorbis"), 6, "speex!");
    pellmark::test::WriteWholeFile(dir / "other.ogg", other);
    // The 28-byte page header, the packet type (1), the name (6), the version (4) and the channel
    // count (1) end at byte 40, just where the sample rate would begin.
    pellmark::test::WriteWholeFile(dir / "head.ogg", clip.substr(0, 40));

    EXPECT_EQ(SdlAudioClip::ReadDuration((dir / "cut.wav").string()), 0.0f);
    EXPECT_EQ(SdlAudioClip::ReadDuration((dir / "text.ogg").string()), 0.0f);
    EXPECT_EQ(SdlAudioClip::ReadDuration((dir / "other.ogg").string()), 0.0f);
    EXPECT_EQ(SdlAudioClip::ReadDuration((dir / "head.ogg").string()), 0.0f);
    EXPECT_EQ(SdlAudioClip::ReadDuration((dir / "missing.wav").string()), 0.0f);
}

}  // namespace
}  // namespace pellmark::sdl::test
