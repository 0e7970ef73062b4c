// DrawListRasterizerTest: pixels of recorded GUI passes drawn by the software renderer.
#include "platform/sdl/DrawListRasterizer.h"

#include <SDL_image.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

#include "platform/Files.h"
#include "platform/sdl/OffscreenCanvas.h"
#include "platform/sdl/SdlLibraries.h"
#include "platform/sdl/SdlTestSupport.h"
#include "support/TempDir.h"

namespace pellmark::sdl::test {
namespace {

// The expectations below are written in these values. Red, green and blue each light a single
// channel, so a mixed or swapped channel shows as a plain mismatch.
constexpr SDL_Color kRed{255, 0, 0, 255};
constexpr SDL_Color kGreen{0, 255, 0, 255};
constexpr SDL_Color kBlue{0, 0, 255, 255};
constexpr SDL_Color kWhite{255, 255, 255, 255};
constexpr SDL_Color kBlack{0, 0, 0, 255};
// LabelTest skips its tests when this file is absent, since they measure real glyphs.
constexpr const char* kFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

// Equal up to rounding in the blend.
void ExpectColor(SDL_Color expected, SDL_Color actual, const std::string& where) {
    // A channel may be off by 2 out of 255. Half intensity is 127.5, so an expected 128 passes
    // whether the blend rounds up or down.
    auto near = [](int a, int b) { return std::abs(a - b) <= 2; };
    // Alpha is left out of the comparison; only the three colour channels count.
    EXPECT_TRUE(near(expected.r, actual.r) && near(expected.g, actual.g) &&
                near(expected.b, actual.b))
        << where << ": expected (" << int(expected.r) << "," << int(expected.g) << ","
        << int(expected.b) << ") got (" << int(actual.r) << "," << int(actual.g) << ","
        << int(actual.b) << ")";
}

// Tests record into gui, call Render and then read pixels with At. The surface is 120 wide and 100
// high, so probes must stay within 0..119 and 0..99.
class DrawListRasterizerTest : public ::testing::Test {
protected:
    SDL_Color At(int x, int y) const { return PixelAt(canvas.Surface(), x, y); }
    void Render() { canvas.Render(gui.Recorded()); }

    // Declaration order matters: the canvas is built after the libraries and the log it is given,
    // and is destroyed before both.
    SdlLibraries libraries;
    LinesLog log;
    OffscreenCanvas canvas{120, 100, kFont, log};
    RecordingGui gui;
};

struct TintCase {
    Color tint;
    SDL_Color expected;  // a white texture over the black background
};

TEST_F(DrawListRasterizerTest, TintMultipliesTheTextureAndItsAlphaBlendsOverWhatIsBelow) {
    const auto white = MakeTexture(SolidSurface(2, 2, kWhite));
    // The texture is white, so each expected value is tint times alpha times 255 over black. The
    // third case gives blue 1.0 * 0.5 * 255 = 127.5, written as 128. The last has no alpha, so the
    // black background must stay.
    const TintCase cases[] = {
        {Color::White(), kWhite},
        {{1.0f, 0.5f, 0.0f, 1.0f}, {255, 128, 0, 255}},
        {{0.0f, 0.0f, 1.0f, 0.5f}, {0, 0, 128, 255}},
        {{1.0f, 1.0f, 1.0f, 0.0f}, kBlack},
    };
    // Each turn of the loop draws over the same rectangle. The last case expects black where the
    // earlier ones left colour, so it passes only if a new pass and a new render carry nothing
    // over.
    for (const auto& c : cases) {
        gui.BeginPass();
        gui.SetColor(c.tint);
        gui.DrawTexture({10, 20, 40, 30}, white.get());
        Render();
        // The rectangle spans x 10..49 and y 20..49, which puts (30, 35) at its centre, away from
        // the edges.
        ExpectColor(c.expected, At(30, 35), "inside");
    }
}

TEST_F(DrawListRasterizerTest, ScreenshotFileHoldsTheRenderedPixels) {
    const auto red = MakeTexture(SolidSurface(2, 2, kRed));
    const auto blue = MakeTexture(SolidSurface(2, 2, kBlue));
    gui.BeginPass();
    // Red fills the left half. Blue fills only the lower part of the right half, so the top right
    // corner stays undrawn and a flipped or mirrored file would fail the probes.
    gui.DrawTexture({0, 0, 60, 100}, red.get());
    gui.DrawTexture({60, 50, 60, 50}, blue.get());
    Render();
    const pellmark::test::TempDir dir;
    const std::string file = (dir / "shot.png").string();
    canvas.SavePng(file);

    SdlPtr<SDL_Surface> loaded(IMG_Load(file.c_str()));
    ASSERT_NE(loaded, nullptr) << IMG_GetError();
    // The loader chooses the surface's pixel format from the file, so the picture is converted to
    // a known four-byte layout before single pixels are read.
    SdlPtr<SDL_Surface> rgba(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0));
    ASSERT_EQ(rgba->w, 120);
    ASSERT_EQ(rgba->h, 100);
    ExpectColor(kRed, PixelAt(*rgba, 10, 90), "left");
    ExpectColor(kBlack, PixelAt(*rgba, 100, 10), "top right");
    ExpectColor(kBlue, PixelAt(*rgba, 100, 90), "bottom right");
    // A folder that does not exist must be reported as an exception; a screenshot may not fail
    // silently.
    EXPECT_THROW(canvas.SavePng((dir / "no such dir" / "shot.png").string()), std::runtime_error);
}

TEST_F(DrawListRasterizerTest, TextureIsStretchedToFillExactlyItsRectangle) {
    // Four quadrants: red, green / blue, white.
    auto surface = SolidSurface(2, 2, kRed);
    Fill(*surface, {1, 0, 1, 1}, kGreen);
    Fill(*surface, {0, 1, 1, 1}, kBlue);
    Fill(*surface, {1, 1, 1, 1}, kWhite);
    const auto quadrants = MakeTexture(std::move(surface));
    gui.BeginPass();
    gui.DrawTexture({10, 20, 40, 30}, quadrants.get());
    Render();

    // The four inside probes lie one pixel in from the corners, far from the seams at x 30 and y
    // 35, so smoothing between the quadrants cannot affect them.
    ExpectColor(kRed, At(11, 21), "top left");
    ExpectColor(kGreen, At(48, 21), "top right");
    ExpectColor(kBlue, At(11, 48), "bottom left");
    ExpectColor(kWhite, At(48, 48), "bottom right");
    // The right and bottom edges are exclusive: 10 + 40 = 50 and 20 + 30 = 50. Columns 9 and 50
    // and rows 19 and 50 are therefore the first ones outside.
    ExpectColor(kBlack, At(9, 35), "left of the rectangle");
    ExpectColor(kBlack, At(50, 35), "right of the rectangle");
    ExpectColor(kBlack, At(30, 19), "above the rectangle");
    ExpectColor(kBlack, At(30, 50), "below the rectangle");
}

struct Probe {
    int x, y;
    SDL_Color color;
};
struct RotationCase {
    float degrees;
    // In screen coordinates, not relative to the picture's corner.
    Vector2 pivot;
    std::vector<Probe> probes;
};

TEST_F(DrawListRasterizerTest, RotatedTextureTurnsClockwiseAboutTheAbsolutePivot) {
    // 20x10 at (40, 40): red left half, green right half.
    auto surface = SolidSurface(20, 10, kRed);
    Fill(*surface, {10, 0, 10, 10}, kGreen);
    const auto halves = MakeTexture(std::move(surface));
    // With y pointing down, a clockwise quarter turn moves an offset (dx, dy) from the pivot to
    // (-dy, dx). In the first case the picture's x 40..60, y 40..50 becomes x 30..40, y 40..60,
    // with the red half on top, so (35, 45) is red and (35, 55) green.
    const RotationCase cases[] = {
        // A quarter turn about the top-left corner swings the picture down to the left of it.
        {90.0f, {40, 40}, {{35, 45, kRed}, {35, 55, kGreen}, {50, 45, kBlack}}},
        {-90.0f, {40, 40}, {{45, 35, kRed}, {45, 25, kGreen}, {50, 45, kBlack}}},
        // Half a turn about the centre swaps the halves in place.
        {180.0f, {50, 45}, {{45, 45, kGreen}, {55, 45, kRed}}},
        // A pivot away from the picture carries it along: a quarter turn about (80, 45).
        {90.0f, {80, 45}, {{80, 10, kRed}, {80, 20, kGreen}, {50, 45, kBlack}}},
    };
    for (const auto& c : cases) {
        gui.BeginPass();
        // The rotation stays in the gui's transform after the draw, so the saved one is put back
        // before the next case begins. Otherwise a case would start out already turned.
        const GuiTransform saved = gui.GetTransform();
        gui.RotateAroundPivot(c.degrees, c.pivot);
        gui.DrawTexture({40, 40, 20, 10}, halves.get());
        gui.SetTransform(saved);
        Render();
        for (const auto& p : c.probes) {
            ExpectColor(p.color, At(p.x, p.y),
                        std::to_string(c.degrees) + " degrees, at (" + std::to_string(p.x) + ", " +
                            std::to_string(p.y) + ")");
        }
    }
}

// A picture file as the resources hand it out, drawn by a rasterizer of the test's own.
class FilePictureTest : public ::testing::Test {
protected:
    // The file is written in the constructor's body, after the resources were built on the still
    // empty folder, and is loaded by its name without the extension. The cast gives null if no
    // SdlTexture comes back, which is why the tests assert on picture first.
    FilePictureTest() {
        SavePng(*SolidSurface(2, 2, kGreen), assets / "p.png");
        picture = dynamic_cast<const SdlTexture*>(resources.LoadTexture("p"));
        gui.BeginPass();
        gui.DrawTexture({0, 0, 10, 10}, picture);
    }
    // The renderer may queue its drawing, so it is flushed before the target's pixels are read.
    // The list is left unchanged, and a test can draw the same recording repeatedly.
    SDL_Color Draw(const DrawList& list) {
        rasterizer.Render(list);
        SDL_RenderFlush(renderer.get());
        return PixelAt(*target, 5, 5);
    }

    SdlLibraries libraries;
    LinesLog log;
    pellmark::test::TempDir assets;
    SdlResources resources{assets.Str(), log};
    const SdlTexture* picture = nullptr;
    // These three build on each other: the renderer draws into target and the rasterizer uses the
    // renderer. Destruction runs in reverse, so neither loses what it points to while still alive.
    SdlPtr<SDL_Surface> target = SolidSurface(20, 20, kBlack);
    SdlPtr<SDL_Renderer> renderer{SDL_CreateSoftwareRenderer(target.get())};
    DrawListRasterizer rasterizer{renderer.get(), kFont, log};
    RecordingGui gui;
};

TEST_F(FilePictureTest, DecodedPixelsAreLetGoOnceTheTextureIsMadeAndComeBackWhenNeeded) {
    ASSERT_NE(picture, nullptr);
    ExpectColor(kGreen, Draw(gui.Recorded()), "first draw");
    // Once the renderer has its texture, the decoded copy in memory is no longer needed.
    EXPECT_FALSE(picture->HoldsSurface());
    EXPECT_EQ(rasterizer.TextureCount(), 1u);

    // A lost renderer's textures are made again from the file.
    rasterizer.DropTextures();
    // Both the texture and the decoded pixels are gone by now, so green can only come from reading
    // p.png again. The file has to stay in place for as long as the picture may be drawn.
    ExpectColor(kGreen, Draw(gui.Recorded()), "after the textures were dropped");
    EXPECT_FALSE(picture->HoldsSurface());
    EXPECT_TRUE(log.lines.empty());
}

TEST_F(FilePictureTest, OnlyPicturesTheLastFrameDoesNotShowGiveTheirTexturesBack) {
    ASSERT_NE(picture, nullptr);
    Draw(gui.Recorded());
    // Still on screen: kept however long the screen stays still.
    rasterizer.ReleaseTexturesUnusedFor(0);
    // Even a limit of zero must not release a picture that the last rendered frame shows.
    EXPECT_EQ(rasterizer.TextureCount(), 1u);

    // Lets the clock move on, so that some time has surely passed since the picture was last shown
    // when the zero limit is applied below.
    SDL_Delay(2);
    // An empty list still makes a new frame: the green pixel from the draw before must be gone.
    // This is also the frame from which the picture counts as unshown.
    ExpectColor(kBlack, Draw(DrawList{}), "a frame without the picture");
    rasterizer.ReleaseTexturesUnusedFor(60000);
    EXPECT_EQ(rasterizer.TextureCount(), 1u) << "not yet unshown for long";
    rasterizer.ReleaseTexturesUnusedFor(0);
    EXPECT_EQ(rasterizer.TextureCount(), 0u);
    // Releasing a texture is not final, as the next draw that needs it makes it again.
    ExpectColor(kGreen, Draw(gui.Recorded()), "shown again");
}

// Two software renderers over screens of the same size, one of them holding still layers.
struct TwinScreens {
    struct Screen {
        // Only the rasterizer is listed here. The surface and the renderer are set by their own
        // initialisers and come first because they are declared first. Moving the rasterizer above
        // them would hand it a renderer that does not exist yet.
        explicit Screen(LinesLog& log) : rasterizer(renderer.get(), kFont, log) {}
        SdlPtr<SDL_Surface> pixels = SolidSurface(120, 100, kBlack);
        SdlPtr<SDL_Renderer> renderer{SDL_CreateSoftwareRenderer(pixels.get())};
        DrawListRasterizer rasterizer;
        void Render(const DrawList& list) {
            rasterizer.Render(list);
            SDL_RenderFlush(renderer.get());
        }
    };
    SdlLibraries libraries;
    LinesLog log;
    Screen direct{log};
    Screen holding{log};
};

// Exact comparison with no tolerance, alpha included. Both surfaces must have the same size and
// four bytes per pixel, because width and height are taken from the first alone.
bool SamePixels(const SDL_Surface& a, const SDL_Surface& b) {
    for (int y = 0; y < a.h; ++y) {
        // Rows are found through each surface's own pitch, and only w * 4 bytes are compared, so
        // padding at the end of a row cannot cause a difference.
        const auto* rowA = static_cast<const Uint8*>(a.pixels) + y * a.pitch;
        const auto* rowB = static_cast<const Uint8*>(b.pixels) + y * b.pitch;
        if (!std::equal(rowA, rowA + a.w * 4, rowB)) {
            return false;
        }
    }
    return true;
}

TEST(StillLayersPictureTest, HeldLayersGiveTheSamePicturePixelForPixel) {
    TwinScreens screens;
    // Only this screen holds layers. The other draws every command each time and serves as the
    // reference.
    screens.holding.rasterizer.HoldStillLayers(SDL_PIXELFORMAT_RGBA32);
    const auto board = MakeTexture(SolidSurface(4, 4, {40, 60, 80, 255}));
    const auto glass = MakeTexture(SolidSurface(2, 2, {200, 100, 50, 128}));
    auto piece = SolidSurface(4, 4, kRed);
    // One green quarter makes the piece lopsided, so a wrong turn would show in the pixels.
    Fill(*piece, {0, 0, 2, 2}, kGreen);
    const auto pieceTexture = MakeTexture(std::move(piece));

    // A board under translucent glass, a turned piece dragged across it, a label on top; then
    // the piece dropped, and the glass fading out.
    const auto frame = [&](float pieceX, float glassAlpha) {
        RecordingGui gui;
        gui.BeginPass();
        gui.DrawTexture({0, 0, 120, 100}, board.get());
        gui.SetColor({1, 1, 1, glassAlpha});
        gui.DrawTexture({10, 10, 60, 50}, glass.get());
        gui.SetColor(Color::White());
        gui.DrawTexture({80, 60, 30, 30}, pieceTexture.get());
        // The pivot is the centre of the 20 x 20 piece, whose top left corner is (pieceX, 30).
        gui.RotateAroundPivot(90.0f, {pieceX + 10, 40});
        gui.DrawTexture({pieceX, 30, 20, 20}, pieceTexture.get());
        // Clears the rotation, so that the label is drawn upright.
        gui.SetTransform({});
        gui.Label({0, 80, 120, 20}, "Level 3", {nullptr, 12, TextAnchor::MiddleCenter});
        return gui.Recorded();
    };
    std::size_t mostHeld = 0;
    int drawn = 0;
    const auto draw = [&](const DrawList& list) {
        screens.direct.Render(list);
        screens.holding.Render(list);
        // Keeps the peak over all frames, so the check at the end does not depend on which still
        // frame first had everything held.
        mostHeld = std::max(mostHeld, screens.holding.rasterizer.HeldCommandCount());
        EXPECT_TRUE(SamePixels(*screens.direct.pixels, *screens.holding.pixels))
            << "frame " << drawn;
        ++drawn;
    };
    // Nine positions, 0 to 56. The board, the glass and the resting piece stay the same from frame
    // to frame, while the fourth command, the dragged piece, differs each time.
    for (float x = 0; x < 60; x += 7) {
        draw(frame(x, 0.5f));
    }
    // The piece takes one last step to 63 and then rests, giving the holding screen identical
    // frames in a row.
    for (int still = 0; still < 4; ++still) {
        draw(frame(63, 0.5f));
    }
    // Runs for 0.5, 0.375, 0.25 and 0.125, all exact in binary. The first repeats the still frame;
    // after that the change is in the second command, beneath the pieces and the label, so a
    // picture held whole would be out of date.
    for (float alpha = 0.5f; alpha > 0.0f; alpha -= 0.125f) {
        draw(frame(63, alpha));
    }
    // A frame has five commands: board, glass, two pieces and label. Without this check the test
    // would also pass if nothing were ever held.
    EXPECT_EQ(mostHeld, 5u) << "the held picture was never used whole";
    EXPECT_TRUE(screens.log.lines.empty());
}

// A 120 × 100 display whose play area is the 60 × 100 column in its middle: the backdrop
// covers the sides, drawn at once or from held layers alike, while everything else stays inside
// the column, which starts black.
TEST(BackdropPictureTest, CoversTheDisplayAroundThePlayAreaAlike) {
    TwinScreens screens;
    screens.holding.rasterizer.HoldStillLayers(SDL_PIXELFORMAT_RGBA32);
    for (auto* screen : {&screens.direct, &screens.holding}) {
        // A 60 x 100 logical size on a 120 x 100 surface keeps the scale at 1 and centres the
        // area, leaving 30 pixels on each side. Logical x is therefore the pixel's x minus 30.
        SDL_RenderSetLogicalSize(screen->renderer.get(), 60, 100);
    }
    const auto backdrop = MakeTexture(SolidSurface(2, 2, kBlue));
    const auto board = MakeTexture(SolidSurface(2, 2, kRed));
    const auto piece = MakeTexture(SolidSurface(2, 2, kGreen));
    RecordingGui gui;
    gui.BeginPass();
    // Logical x -30 is pixel 0, so this rectangle covers the whole display.
    gui.DrawBackdrop({-30, 0, 120, 100}, backdrop.get());
    gui.DrawTexture({0, 0, 60, 50}, board.get());
    // Runs past the column's right edge, as a tray's row does.
    gui.DrawTexture({40, 60, 40, 20}, piece.get());
    // The same list is drawn four times and checked every time, so both the frames drawn afresh
    // and those that may come from held layers are covered.
    for (int frame = 0; frame < 4; ++frame) {
        for (auto* screen : {&screens.direct, &screens.holding}) {
            SCOPED_TRACE(std::string(screen == &screens.direct ? "direct" : "held") + " frame " +
                         std::to_string(frame));
            screen->Render(gui.Recorded());
            const SDL_Surface& pixels = *screen->pixels;
            ExpectColor(kBlue, PixelAt(pixels, 5, 50), "left of the column");
            ExpectColor(kBlue, PixelAt(pixels, 115, 20), "right of the column");
            // The backdrop's rectangle includes this pixel too, yet the column must hide it.
            ExpectColor(kBlack, PixelAt(pixels, 60, 90), "in the column where nothing is drawn");
            ExpectColor(kRed, PixelAt(pixels, 60, 20), "the column's own picture");
            // The piece spans logical x 40..80, which is pixels 70..110, and the column ends at
            // pixel 90. So 85 shows the piece, and 95 below shows the backdrop.
            ExpectColor(kGreen, PixelAt(pixels, 85, 70), "inside the column");
            ExpectColor(kBlue, PixelAt(pixels, 95, 70), "past the column's edge");
        }
    }
    EXPECT_GT(screens.holding.rasterizer.HeldCommandCount(), 0u);
    EXPECT_TRUE(screens.log.lines.empty());
}

class LabelTest : public DrawListRasterizerTest {
protected:
    // Skipping in SetUp keeps the test's body from running at all.
    void SetUp() override {
        if (!files::Exists(kFont)) {
            GTEST_SKIP() << kFont << " is not installed (package fonts-dejavu-core)";
        }
    }
    // Returns the bounds of everything lit on the canvas, so the label has to be the only thing
    // drawn. A width of zero means no text appeared.
    SDL_Rect DrawLabel(const Rect& rect, const std::string& text, LabelStyle style,
                       Color tint = Color::White()) {
        gui.BeginPass();
        gui.SetColor(tint);
        gui.Label(rect, text, style);
        Render();
        return LitBounds(canvas.Surface());
    }
};

TEST_F(LabelTest, AlignmentPlacesTheTextInTheMatchingThirdOfItsRectangle) {
    const Rect rect{6, 4, 108, 90};  // thirds of 36 x 30 pixels
    // Relies on TextAnchor counting row by row from the upper left. Anchor 5 is column 2, row 1,
    // so the text's centre must fall in x 78..114 and y 34..64.
    for (int anchor = 0; anchor < 9; ++anchor) {
        const auto alignment = static_cast<TextAnchor>(anchor);
        const SDL_Rect lit = DrawLabel(rect, "Hi", {nullptr, 16, alignment, Color::White()});
        const float cx = static_cast<float>(lit.x) + static_cast<float>(lit.w) / 2.0f;
        const float cy = static_cast<float>(lit.y) + static_cast<float>(lit.h) / 2.0f;
        const int column = anchor % 3;
        const int row = anchor / 3;
        SCOPED_TRACE(TextAnchorName(alignment));
        // Stops here when nothing was drawn, since the bounds checked below would mean nothing.
        ASSERT_GT(lit.w, 0);
        EXPECT_GE(lit.x, rect.x);
        EXPECT_LE(lit.x + lit.w, rect.x + rect.width);
        EXPECT_GE(lit.y, rect.y);
        EXPECT_LE(lit.y + lit.h, rect.y + rect.height);
        EXPECT_GE(cx, rect.x + static_cast<float>(column * 36));
        EXPECT_LT(cx, rect.x + static_cast<float>((column + 1) * 36));
        EXPECT_GE(cy, rect.y + static_cast<float>(row * 30));
        EXPECT_LT(cy, rect.y + static_cast<float>((row + 1) * 30));
    }
}

TEST_F(LabelTest, TextColourIsTheStyleColourTimesTheTint) {
    struct Case {
        Color textColor;
        Color tint;
        SDL_Color expected;
    };
    // The product is taken per channel: yellow text under a cyan tint keeps only the green they
    // share.
    const Case cases[] = {
        {{1, 0, 0, 1}, Color::White(), kRed},
        {Color::White(), {0, 1, 0, 1}, kGreen},
        {{1, 1, 0, 1}, {0, 1, 1, 1}, kGreen},
    };
    for (const auto& c : cases) {
        const SDL_Rect lit = DrawLabel(
            {0, 0, 120, 100}, "IIII", {nullptr, 40, TextAnchor::MiddleCenter, c.textColor}, c.tint);
        // The middle of a stem of an "I" is fully covered.
        ExpectColor(c.expected, At(lit.x + 2, lit.y + lit.h / 2), "stem");
    }
}

TEST_F(LabelTest, LinesBreakAtLineBreaksOnly) {
    const LabelStyle style{nullptr, 12, TextAnchor::UpperLeft, Color::White()};
    // "Ag" has both a tall letter and one that goes below the baseline, so its height stands for
    // nearly a full line.
    const int oneLine = DrawLabel({0, 0, 120, 100}, "Ag", style).h;
    const SDL_Rect twoLines = DrawLabel({0, 0, 120, 100}, "Ag\nAg", style);
    // A line far wider than its rectangle runs past it instead of wrapping.
    const SDL_Rect longLine =
        DrawLabel({0, 0, 30, 100}, "A long line of text that is wider than the rectangle", style);

    EXPECT_GT(twoLines.h, oneLine * 3 / 2);
    // The long text has other letters than "Ag", hence two pixels of leeway; a second line would
    // add far more.
    EXPECT_LE(longLine.h, oneLine + 2);
    // The rectangle is only 30 wide, so lit pixels beyond 100 prove that the text is neither
    // wrapped nor cut off at its edge.
    EXPECT_GT(longLine.w, 100);
}

TEST_F(LabelTest, StyleFontIsUsedAndAMissingFontDrawsNoTextWithOneLogLine) {
    const SdlFont font("SegoeWP", kFont);
    EXPECT_GT(DrawLabel({0, 0, 120, 100}, "Hi", {&font, 16}).w, 0);

    const SdlFont missing("Nowhere", "/nonexistent/font.ttf");
    EXPECT_EQ(DrawLabel({0, 0, 120, 100}, "Hi", {&missing, 16}).w, 0);
    // Drawn a second time on purpose: the failure must be remembered, or each frame would add
    // another log line.
    EXPECT_EQ(DrawLabel({0, 0, 120, 100}, "Hi", {&missing, 16}).w, 0);
    EXPECT_EQ(log.lines.size(), 1u);
}

}  // namespace
}  // namespace pellmark::sdl::test
