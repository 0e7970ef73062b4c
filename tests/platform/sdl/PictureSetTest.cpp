// PictureSetTest: which picture set a screen gets, and pictures from a denser set reported at
// their 1× size, on small sets made by the test.
#include "platform/sdl/PictureSet.h"

#include <gtest/gtest.h>

#include "platform/sdl/SdlResources.h"
#include "platform/sdl/SdlTestSupport.h"
#include "support/TempDir.h"

namespace pellmark::sdl::test {
namespace {

using pellmark::test::TempDir;
using pellmark::test::WriteWholeFile;

// An assets root with a 1× picture "p" of 10 × 7 and the given denser sets, each holding "p" at
// its density with a manifest that gives the 1× size.
class SetsRoot {
public:
    // The 1× picture is red and the denser ones are green, so a single pixel tells which tree a
    // loaded picture came from.
    explicit SetsRoot(const std::vector<float>& densities) {
        SavePng(*SolidSurface(10, 7, {200, 0, 0, 255}), root.Path() / "p.png");
        for (float d : densities) {
            char name[16];
            // The %g format drops trailing zeros, so 2.25 gives "@2.25x" and 3 gives "@3x", the
            // spelling the tests expect back from Folder.
            std::snprintf(name, sizeof name, "@%gx", static_cast<double>(d));
            std::filesystem::create_directories(root.Path() / name);
            // Adding a half before the cast rounds to the nearest pixel. At 2.25 the 10 × 7
            // picture becomes 23 × 16, from 22.5 and 15.75.
            SavePng(*SolidSurface(static_cast<int>(10 * d + 0.5f), static_cast<int>(7 * d + 0.5f),
                                  {0, 200, 0, 255}),
                    root.Path() / name / "p.png");
            // The manifest's own density is 0, yet the tests get the real densities back, so the
            // folder name is what decides it.
            WriteWholeFile(root.Path() / name / "sizes.json",
                           R"({"density": 0, "pictures": {"p": [10, 7]}})");
        }
    }
    // Replaces the good manifest written by the constructor; the folder must be one of the given
    // densities.
    void Manifest(const std::string& folder, const std::string& text) {
        WriteWholeFile(root.Path() / folder / "sizes.json", text);
    }
    std::string Str() const { return root.Str(); }

    TempDir root;
};

TEST(PictureSetTest, TheScreenGetsTheLeastDenseSetThatIsEnoughElseTheDensest) {
    const struct {
        float scale;
        float density;
        const char* folder;
    } cases[] = {
        {0.75f, 1.0f, ""},         // narrower than the layout
        {1.0f, 1.0f, ""},          // 480 wide
        {1.2f, 1.5f, "@1.5x"},     // 576 wide: a little denser than 1× is already too soft
        {1.5f, 1.5f, "@1.5x"},     // 720
        {2.25f, 2.25f, "@2.25x"},  // 1080
        {2.5f, 3.0f, "@3x"},       // 1200
        {3.0f, 3.0f, "@3x"},       // 1440
        {4.5f, 3.0f, "@3x"},       // 2160: nothing is enough, the densest is the best there is
    };
    SetsRoot sets{{1.5f, 2.25f, 3.0f}};
    for (const auto& c : cases) {
        LinesLog log;
        const auto set = PictureSet::Choose(sets.Str(), c.scale, log);
        EXPECT_EQ(set.Density(), c.density) << "scale " << c.scale;
        EXPECT_EQ(set.Folder(), c.folder) << "scale " << c.scale;
        // Falling short is not worth a log line either: at scale 4.5 the 3× set is handed out
        // silently.
        EXPECT_TRUE(log.lines.empty());
    }
}

TEST(PictureSetTest, OnlyTheOneXTreeServesEveryScreen) {
    SetsRoot sets{std::vector<float>{}};
    LinesLog log;
    EXPECT_EQ(PictureSet::Choose(sets.Str(), 3.0f, log).Density(), 1.0f);
    TempDir empty;
    // A root that does not exist is treated like one without denser sets: density 1 and no
    // complaint.
    EXPECT_EQ(PictureSet::Choose(empty.Str() + "/missing", 2.25f, log).Density(), 1.0f);
    EXPECT_TRUE(log.lines.empty());
}

TEST(PictureSetTest, ASetWithABadManifestIsPassedOverWithALogLine) {
    // Besides text that is not JSON, these are well-formed manifests of the wrong shape: a list
    // for the pictures, one number for a size, a width of zero, a width given as text, and no
    // "pictures" at all.
    const struct {
        const char* text;
    } manifests[] = {{""},
                     {"{"},
                     {R"({"pictures": []})"},
                     {R"({"pictures": {"p": [10]}})"},
                     {R"({"pictures": {"p": [0, 7]}})"},
                     {R"({"pictures": {"p": ["10", 7]}})"},
                     {R"({"sizes": {}})"}};
    for (const auto& m : manifests) {
        SetsRoot sets{{1.5f, 2.25f, 3.0f}};
        sets.Manifest("@2.25x", m.text);
        LinesLog log;
        const auto set = PictureSet::Choose(sets.Str(), 2.25f, log);
        // The 2.25× set would fit this screen exactly. With it out, the choice moves up to 3× and
        // not down to 1.5×, which would be too soft.
        EXPECT_EQ(set.Folder(), "@3x") << m.text;
        ASSERT_EQ(log.lines.size(), 1u) << m.text;
        EXPECT_NE(log.lines[0].find("\"@2.25x\""), std::string::npos) << log.lines[0];
    }
    // With its only denser set unusable, the root falls back to the 1× tree, again with one log
    // line.
    SetsRoot noManifest{{2.25f}};
    std::filesystem::remove(noManifest.root.Path() / "@2.25x/sizes.json");
    LinesLog log;
    EXPECT_EQ(PictureSet::Choose(noManifest.Str(), 2.25f, log).Density(), 1.0f);
    EXPECT_EQ(log.lines.size(), 1u);
}

TEST(PictureSetTest, OnlyFoldersNamedAfterADensityAreSets) {
    // A general number parser would accept a minus sign, an exponent or a leading space, so
    // "@-2x", "@1e1x" and "@ 2x" are here to be refused along with the plainly wrong names.
    const struct {
        const char* name;
        std::optional<float> density;
    } names[] = {{"@2.25x", 2.25f},         {"@3x", 3.0f},          {"@1.5x", 1.5f},
                 {"@x", std::nullopt},      {"2x", std::nullopt},   {"@2", std::nullopt},
                 {"@2.25xx", std::nullopt}, {"@-2x", std::nullopt}, {"@0x", std::nullopt},
                 {"@1e1x", std::nullopt},   {"@ 2x", std::nullopt}};
    for (const auto& n : names) {
        EXPECT_EQ(PictureSet::DensityOfFolder(n.name), n.density) << n.name;
    }
}

TEST(PictureSetTest, ResourcesHandTheDenserPixelsOutAtTheirOneXSize) {
    SetsRoot sets{{2.25f}};
    SavePng(*SolidSurface(4, 4, {0, 0, 200, 255}), sets.root.Path() / "only1x.png");
    LinesLog log;
    SdlResources resources{sets.Str(), log, 2.25f};
    const auto* dense = dynamic_cast<const SdlTexture*>(resources.LoadTexture("p"));
    ASSERT_NE(dense, nullptr);
    // Layout works with the manifest's 10 × 7, while the surface below keeps its full 23 × 16
    // pixels for drawing.
    EXPECT_EQ(dense->Width(), 10);
    EXPECT_EQ(dense->Height(), 7);
    EXPECT_EQ(dense->Surface()->w, 23);
    EXPECT_EQ(dense->Surface()->h, 16);
    EXPECT_EQ(PixelAt(*dense->Surface(), 0, 0).g, 200);
    // A picture the set does not have comes from the 1× tree, at its own size.
    const auto* plain = dynamic_cast<const SdlTexture*>(resources.LoadTexture("only1x"));
    ASSERT_NE(plain, nullptr);
    EXPECT_EQ(plain->Width(), 4);
    EXPECT_EQ(plain->Surface()->w, 4);
    // A picture missing from the set is an ordinary case and is not logged, unlike one that is
    // there but unreadable.
    EXPECT_TRUE(log.lines.empty());
    // On a 480-wide screen the same root draws the 1× picture.
    SdlResources narrow{sets.Str(), log, 1.0f};
    const auto* oneX = dynamic_cast<const SdlTexture*>(narrow.LoadTexture("p"));
    ASSERT_NE(oneX, nullptr);
    EXPECT_EQ(oneX->Surface()->w, 10);
    EXPECT_EQ(PixelAt(*oneX->Surface(), 0, 0).r, 200);
}

TEST(PictureSetTest, ASetPictureThatCannotBeReadComesFromTheOneXTree) {
    SetsRoot sets{{2.25f}};
    // The manifest is still good, so the set is chosen as usual and the trouble shows only when
    // the picture is loaded.
    WriteWholeFile(sets.root.Path() / "@2.25x/p.png", "not a picture");
    LinesLog log;
    SdlResources resources{sets.Str(), log, 2.25f};
    const auto* texture = dynamic_cast<const SdlTexture*>(resources.LoadTexture("p"));
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(texture->Width(), 10);
    EXPECT_EQ(texture->Surface()->w, 10);
    // The fallback works but is not silent: the one line names the file that could not be read.
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_NE(log.lines[0].find("@2.25x/p.png"), std::string::npos) << log.lines[0];
}

}  // namespace
}  // namespace pellmark::sdl::test
