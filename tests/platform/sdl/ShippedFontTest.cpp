// The shipped font is DejaVu Sans cut down to what the game draws with it: every text the game
// draws at run time (the catalogue's hints, authors and painting names, the level numbers, the
// labels over an ad) has all its glyphs there and comes out pixel for pixel as from the full font,
// and the cut font is a small part of the full one.
#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "data/CatalogueReader.h"
#include "platform/Files.h"
#include "platform/sdl/SdlPtr.h"
#include "platform/sdl/StandInAds.h"

namespace pellmark::sdl::test {
namespace {

namespace fs = std::filesystem;

const fs::path kAssets = PELLMARK_ASSETS_DIR;

std::vector<Level> ShippedLevels() {
    const auto file = (kAssets / "xml/levels.xml").string();
    const auto worlds = CatalogueReader::Read(files::Read(file).value_or(""), file);
    return worlds.empty() ? std::vector<Level>{} : worlds.front().levels;
}

// Every text the game hands to its label drawing, as it draws it.
std::vector<std::string> DrawnTexts() {
    std::vector<std::string> texts{StandInAds::kCloseLabel, StandInAds::kAdLabel};
    for (const Level& level : ShippedLevels()) {
        std::string prompt = level.prompt;
        for (auto at = prompt.find("\\n"); at != std::string::npos; at = prompt.find("\\n", at)) {
            prompt.replace(at, 2, "\n");
        }
        texts.insert(texts.end(), {prompt, level.author, level.paintingName});
        texts.push_back(std::to_string(level.id + 1));  // its button in the levels window
    }
    return texts;
}

// The code points of a UTF-8 text without its line breaks (the catalogue's texts are valid UTF-8:
// CatalogueFileTest checks that).
std::vector<char32_t> CodePoints(const std::string& text) {
    std::vector<char32_t> out;
    for (size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        const size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
        char32_t c = length == 1 ? lead : lead & (0x3F >> (length - 1));
        for (size_t k = 1; k < length && i + k < text.size(); ++k) {
            c = c << 6 | (static_cast<unsigned char>(text[i + k]) & 0x3F);
        }
        if (c != '\n') {
            out.push_back(c);
        }
        i += length;
    }
    return out;
}

class ShippedFont : public ::testing::Test {
protected:
    static void SetUpTestSuite() { ASSERT_EQ(TTF_Init(), 0) << TTF_GetError(); }
    static void TearDownTestSuite() { TTF_Quit(); }

    static SdlPtr<TTF_Font> Open(const fs::path& file, int size) {
        SdlPtr<TTF_Font> font(TTF_OpenFont(file.c_str(), size));
        EXPECT_NE(font, nullptr) << file << ": " << TTF_GetError();
        return font;
    }

    const fs::path shipped = kAssets / "SegoeWP.ttf";
};

TEST_F(ShippedFont, HasAGlyphForEveryCharacterOfEveryDrawnText) {
    ASSERT_EQ(ShippedLevels().size(), 20u) << "the shipped catalogue could not be read";
    const SdlPtr<TTF_Font> font = Open(shipped, 24);
    ASSERT_NE(font, nullptr);
    for (const std::string& text : DrawnTexts()) {
        for (const char32_t c : CodePoints(text)) {
            EXPECT_TRUE(TTF_GlyphIsProvided32(font.get(), c))
                << "U+" << std::hex << static_cast<unsigned>(c) << " of \"" << text << "\"";
        }
    }
}

// Hinting, advances and kerning must have survived the cut, at the sizes the game draws texts.
TEST_F(ShippedFont, DrawsEveryTextAsTheFullFontDoes) {
    for (const int size : {16, 22, 24, 34, 54}) {
        const SdlPtr<TTF_Font> cut = Open(shipped, size);
        const SdlPtr<TTF_Font> full = Open(DEJAVU_FONT, size);
        ASSERT_TRUE(cut && full);
        for (const std::string& text : DrawnTexts()) {
            if (text.empty()) {
                continue;
            }
            SCOPED_TRACE("\"" + text + "\" at " + std::to_string(size));
            const SDL_Color white{255, 255, 255, 255};
            const SdlPtr<SDL_Surface> a(
                TTF_RenderUTF8_Blended_Wrapped(cut.get(), text.c_str(), white, 0));
            const SdlPtr<SDL_Surface> b(
                TTF_RenderUTF8_Blended_Wrapped(full.get(), text.c_str(), white, 0));
            ASSERT_TRUE(a && b) << TTF_GetError();
            ASSERT_EQ(a->w, b->w);
            ASSERT_EQ(a->h, b->h);
            ASSERT_EQ(a->format->format, b->format->format);
            int differing = 0;
            for (int y = 0; y < a->h; ++y) {
                const auto* rowA = static_cast<const Uint8*>(a->pixels) + y * a->pitch;
                const auto* rowB = static_cast<const Uint8*>(b->pixels) + y * b->pitch;
                differing += std::memcmp(rowA, rowB, static_cast<size_t>(a->w) * 4) != 0;
            }
            EXPECT_EQ(differing, 0) << "rows that differ";
        }
    }
}

TEST_F(ShippedFont, IsASmallPartOfTheFullFont) {
    EXPECT_LT(fs::file_size(shipped), fs::file_size(DEJAVU_FONT) / 5);
}

}  // namespace
}  // namespace pellmark::sdl::test
