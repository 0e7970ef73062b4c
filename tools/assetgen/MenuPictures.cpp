// MenuPictures: splash, main menu, levels window, carousel pictures and other-games window.
#include "MenuPictures.h"

#include <algorithm>
#include <cmath>
#include <mutex>
#include <string>

#include "Filters.h"
#include "LevelPictures.h"
#include "Noise.h"
#include "Parallel.h"
#include "Widgets.h"

namespace assetgen {
namespace {

using namespace menu_size;

// Paints the menu scene's pictures and both application icons by layering shapes, blurred shadows,
// text and reduced level paintings on canvases. GenerateMenuPictures gathers one job for each
// wanted key, and each job calls a drawing function and hands its canvas to the tree once the jobs
// run. Splash, main menu and cards share a store of paintings, filled on first use, which must
// outlive the jobs. Painter and text coordinates are design pixels, scaled by the canvas density,
// while Draw, Resized, Crop and MapColor work in real pixels, hence the rounding helpers. AppIcon
// and MaskableIcon stand apart from the tree and return their canvas.
const std::string kMain = "Menu/MainWindow/";
const std::string kLevels = "Menu/LevelsPage/";
// LevelPictures.cpp writes its lvlN_stucked and lvlN_resolved pictures under the same folder, so a
// shared picture added here must not take a name of that form.
const std::string kPictures = "Menu/LevelsPage/LevelsPictures/";
const std::string kOther = "OtherGames/";

// The deep plum wall every menu window stands on.
Canvas Wall(float d = 1.0f) {
    Canvas c(kBackgroundWidth, kBackgroundHeight, kClear, d);
    Painter p(c);
    p.FillAll(Gradient({Color::Hex(0x463954), Color::Hex(0x2f273a), Color::Hex(0x1e1926)}, 0, 0, 0,
                       kBackgroundHeight));
    const Noise cloudNoise(71), fineNoise(72);
    Noise::Walker cloud(cloudNoise), fine(fineNoise);
    c.MapColor([&](int px, int py, Color col) {
        // The cloud is laid out in design pixels, the same at every density.
        const float x = static_cast<float>(px) / d, y = static_cast<float>(py) / d;
        // At 0.005 per design pixel one unit of the cloud noise spreads over 200 pixels, a slow
        // change of tone; at 0.35 a unit of the fine noise covers about 3 pixels and reads as the
        // grain of the wall.
        return col.Shade(0.07f * cloud.Fractal(x * 0.005f, y * 0.005f, 4) +
                         0.025f * fine.At(x * 0.35f, y * 0.35f));
    });
    Vignette(c, 0.5f);
    return c;
}

// A painting in a gilded frame with a soft shadow on the wall.
void FramedPicture(Canvas& wall, const Canvas& picture, float x, float y, float size, float band) {
    const float d = wall.Density();
    // The shadow gets a layer of its own because Blur works on a whole canvas and would smear the
    // wall and the frames already hung on it. The layer has the wall's size and density, so that
    // it lands in place at 0, 0.
    Canvas shadow(wall.DesignWidth(), wall.DesignHeight(), kClear, d);
    Painter sp(shadow);
    sp.Rect(x - band + 6, y - band + 10, size + 2 * band, size + 2 * band, kBlack.WithAlpha(0.55f),
            4);
    Blur(shadow, 10);
    wall.Draw(shadow, 0, 0);
    Painter p(wall);
    const float o = band;
    p.Rect(x - o, y - o, size + 2 * o, size + 2 * o, ui::kGoldDark.Shade(-0.4f), 4);
    p.Fill({x - o, y - o, x + size + o, y + size + o},
           sd::Box(x - o + 1.5f, y - o + 1.5f, size + 2 * o - 3, size + 2 * o - 3, 3),
           Gradient({Color::Hex(0xf6dc94), ui::kGold, ui::kGoldDark, Color::Hex(0xd9ab55)}, x - o,
                    y - o, x + size + o, y + size + o));
    p.Rect(x - 3, y - 3, size + 6, size + 6, ui::kGoldDark.Shade(-0.3f));
    // DrawScaled places the picture in real pixels, unlike the Painter calls above, hence the
    // factor d. It also fits a picture of another size to the frame.
    wall.DrawScaled(picture, x * d, y * d, size * d, size * d);
}

// The dark copy goes first and 3 px lower, so that the gold one leaves it showing as a drop
// shadow. 240 is the middle of the 480 px wall.
void Title(Canvas& c, TextPainter& text, float cy, int size) {
    text.DrawCentered(c, "Pellmark", 240, cy + 3, {size, true, kBlack.WithAlpha(0.45f)});
    text.DrawCentered(c, "Pellmark", 240, cy, {size, true, ui::kGold});
}

// The painting hangs at x 105, y 215 with pieces of 90 px. The missing one is the right-hand piece
// of the middle row: its hole is inked at (285, 305) and the piece itself is laid at (347, 477),
// over the lower right corner of the frame.
Canvas SplashScreen(TextPainter& text, const Canvas& painting, float d) {
    Canvas c = Wall(d);
    auto pixels = [d](float design) { return static_cast<int>(std::lround(design * d)); };
    // The painting cut in nine, one piece lifted out and laid aside.
    const float size = 270, x0 = (480 - size) / 2, y0 = 215;
    FramedPicture(c, painting, x0, y0, size, 14);
    const float piece = size / 3;
    Painter p(c);
    // Inked after FramedPicture, which would otherwise paint the picture over the hole. The crop
    // below starts at the same 2 pieces across and 1 down; moving one without the other would show
    // a piece that does not belong to the hole.
    p.Rect(x0 + piece * 2, y0 + piece, piece, piece, ui::kInk);
    const Canvas lifted = painting.Resized(pixels(size), pixels(size))
                              .Crop(pixels(piece * 2), pixels(piece), pixels(piece), pixels(piece));
    // ShadowOf needs the piece alone on a clear canvas, since the shadow follows what is drawn on
    // the layer. The shadow is drawn before the layer so that the piece lies on top of it.
    Canvas layer(480, 800, kClear, d);
    layer.Draw(lifted.Rotated(0), pixels(x0 + size - 28), pixels(y0 + size - 8));
    c.Draw(ShadowOf(layer, 6, 10, 8, kBlack.WithAlpha(0.6f)), 0, 0);
    c.Draw(layer, 0, 0);
    Title(c, text, 120, 66);
    text.DrawCentered(c, "paintings in pieces", 240, 172, {22, false, ui::kCream});
    text.DrawCentered(c, "Pellmark Studio", 240, 730, {16, false, ui::kCream.WithAlpha(0.6f)});
    return c;
}

// Reads gallery[0] to gallery[2] unchecked, so the caller passes at least three pictures. With
// their bands the frames stand edge to edge: the first ends at 40 + 120 + 9 = 169, where the
// second begins (180 - 11), and the second ends at 341, one pixel before the third. A wider band
// or picture makes them overlap.
Canvas MainBackground(TextPainter& text, const std::vector<Canvas>& gallery, float d) {
    Canvas c = Wall(d);
    Painter p(c);
    // A gallery wall: three framed pictures over a dado rail.
    FramedPicture(c, gallery[0], 40, 250, 120, 9);
    FramedPicture(c, gallery[1], 180, 218, 150, 11);
    FramedPicture(c, gallery[2], 350, 262, 100, 8);
    p.Rect(0, 455, 480, 6, ui::kGoldDark.Shade(-0.3f));
    p.Rect(0, 456, 480, 2, ui::kGold.WithAlpha(0.6f));
    // The box runs on to y 861, past the canvas, so its lower edge is never seen; the fill stops
    // at the bounds' 800.
    p.Fill({0, 461, 480, 800}, sd::Box(0, 461, 480, 400),
           Gradient({Color::Hex(0x2a2233, 0.7f), Color::Hex(0x17131c, 0.9f)}, 0, 461, 0, 800));
    Title(c, text, 125, 64);
    text.DrawCentered(c, "paintings in pieces", 240, 176, {20, false, ui::kCream.Shade(-0.1f)});
    return c;
}

// `on` picks the teal or the grey look and is passed on to the icon, `sound` picks the speaker or
// the note. The switches are drawn unpressed only, and the depth of 4 replaces that of both looks.
Canvas IconButton(bool on, bool sound, float d) {
    ButtonLook look = on ? TealButton() : ButtonLook{ui::kGrey, ui::kGrey.Shade(-0.55f), 14};
    look.depth = 4;
    return ButtonPicture(
        kSwitch, kSwitch, look, false,
        [&](Canvas& c, float cx, float cy) {
            Painter p(c);
            if (sound) {
                icon::Speaker(p, cx, cy, 30, ui::kCream, on);
            } else {
                icon::Note(p, cx, cy, 28, ui::kCream, on);
            }
        },
        d);
}

// Triangle and word are placed from the centre that ButtonPicture hands to the callback, not from
// fixed coordinates. The triangle spans cx - 66 to cx - 46 and the word is centred at cx + 2, so
// that the two together look balanced; a longer word would run into the triangle.
Canvas PlayButton(TextPainter& text, bool pressed, float d) {
    return ButtonPicture(
        kMenuButtonWidth, kMenuButtonHeight, CoralButton(), pressed,
        [&](Canvas& c, float cx, float cy) {
            Painter p(c);
            const float tx = cx - 14;
            p.Polygon({{tx - 52, cy - 11}, {tx - 32, cy}, {tx - 52, cy + 11}}, ui::kCream);
            text.DrawCentered(c, "Play", tx + 16, cy + 1.5f,
                              {32, true, ui::kCoralDark.Shade(-0.3f).WithAlpha(0.5f)});
            text.DrawCentered(c, "Play", tx + 16, cy, {32, true, ui::kCream});
        },
        d);
}

// The shelf's box starts at x -10 and is 500 wide, which puts its rounded ends outside the canvas
// and leaves a strip from edge to edge, y 578 to 728. Its bounds reach 8 px above and 12 px below
// that, room for the soft edge of 6.
Canvas LevelsBackground(TextPainter& text, float d) {
    Canvas c = Wall(d);
    Painter p(c);
    text.DrawCentered(c, "Choose a painting", 240, 48, {28, true, ui::kGold});
    p.Line(120, 78, 360, 78, 1.5f, ui::kGold.WithAlpha(0.5f));
    // The shelf under the two rows of level buttons.
    p.Fill({0, 570, 480, 740}, sd::Box(-10, 578, 500, 150, 14), kBlack.WithAlpha(0.28f), 6);
    p.Line(20, 578, 460, 578, 1.5f, ui::kGold.WithAlpha(0.35f));
    return c;
}

Canvas LevelButton(const char* kind, float d) {
    // Copied to a std::string so that == compares the text; on the bare pointers it would compare
    // addresses.
    const std::string k = kind;
    Canvas c(kLevelButton, kLevelButton, kClear, d);
    Painter p(c);
    const float s = kLevelButton;
    Color face = ui::kSurfaceLight.Shade(0.1f), rim = ui::kGold;
    // A kind that matches neither name keeps the plain face and the gold rim set above. That is
    // how "unresolved" is drawn, and a misspelt kind would look the same.
    if (k == "resolved") {
        face = ui::kGreen.Shade(-0.15f);
    } else if (k == "unactive") {
        face = ui::kGrey.Shade(-0.35f);
        rim = ui::kGrey.Shade(0.2f);
    }
    // Three nested boxes, each covering the middle of the last: a dark outline 1 px wide, a rim of
    // 2 px (1.5 to 3.5), then the face. The corner radii shrink along with them (9, 8, 6) to keep
    // the bands even round the corners.
    p.Rect(0.5f, 0.5f, s - 1, s - 1, rim.Shade(-0.45f), 9);
    p.Rect(1.5f, 1.5f, s - 3, s - 3, rim, 8);
    p.Fill(p.All(), sd::Box(3.5f, 3.5f, s - 7, s - 7, 6),
           Gradient({face.Shade(0.15f), face.Shade(-0.2f)}, 0, 3, 0, s - 3));
    if (k == "resolved") {
        icon::Star(p, s - 9, 9, 12, ui::kGold);
    } else if (k == "unactive") {
        // Dashes across the face: held back for later.
        for (float x = -s; x < s; x += 8) {
            // The intersection with the face's box keeps the dashes off the rim. They lean to the
            // right going up, so the loop has to start at -s: the dash from x = -44 ends in the
            // top left corner, and starting at 0 would leave the upper left half bare.
            p.Fill(p.All(),
                   sd::Intersect(sd::Box(3.5f, 3.5f, s - 7, s - 7, 6),
                                 sd::Segment(x, s, x + s, 0, 1.2f)),
                   kWhite.WithAlpha(0.08f));
        }
    }
    return c;
}

Canvas LockedPicture(TextPainter& text, float d) {
    Canvas c(kCarouselPicture, kCarouselPicture, kClear, d);
    Painter p(c);
    p.FillAll(Gradient({Color::Hex(0x6c6680), Color::Hex(0x3e384b)}, 0, 0, 0, kCarouselPicture));
    // Each line climbs 360 px to the right from the bottom edge, so those starting left of the
    // picture are the ones that fill its upper left half.
    for (float x = -360; x < 360; x += 18) {
        p.Line(x, 360, x + 360, 0, 1.2f, kWhite.WithAlpha(0.04f));
    }
    // The soft dark disc comes before the padlock and sits behind it to lift the gold off the
    // grey.
    p.Circle(180, 160, 78, kBlack.WithAlpha(0.25f), 10);
    icon::Padlock(p, 180, 165, 120, ui::kGold.Shade(-0.05f), ui::kCream.Shade(-0.25f));
    text.DrawCentered(c, "Locked", 180, 268, {28, true, ui::kCream});
    text.DrawCentered(c, "Finish the earlier levels first", 180, 303,
                      {17, false, ui::kCream.Shade(-0.3f)});
    return c;
}

Canvas ComingSoonPicture(TextPainter& text, float d) {
    Canvas c(kCarouselPicture, kCarouselPicture, kClear, d);
    Painter p(c);
    // A bare canvas on an easel, the picture only sketched.
    p.FillAll(Gradient({Color::Hex(0xefe4cf), Color::Hex(0xd8c8aa)}, 0, 0, 0, kCarouselPicture));
    const Color pencil = Color::Hex(0x6b5a48, 0.8f);
    // The easel stands in the upper part; the words sit below its feet.
    p.Line(128, 232, 165, 50, 5, Color::Hex(0x9b7448));
    p.Line(232, 232, 195, 50, 5, Color::Hex(0x9b7448));
    p.Line(180, 60, 180, 226, 5, Color::Hex(0x8a653d));
    p.Rect(105, 50, 150, 112, Color::Hex(0xfaf6ee), 2);
    p.Rect(100, 162, 160, 8, Color::Hex(0x8a653d), 2);
    p.Fill({105, 50, 255, 162},
           sd::Intersect(sd::Box(105, 50, 150, 112),
                         [](float x, float y) {
                             // Distance to a sketched hill line, negative within 1 px above or
                             // below the curve, which makes a stroke about 2 px thick. At x = 105
                             // the curve is at y 126; it peaks at y 106 near x = 152. The
                             // intersection with the sheet's box is what stops it at the sheet's
                             // edges.
                             return std::abs(y - (126 - 20 * std::sin((x - 105) / 30.0f))) - 1.0f;
                         }),
           pencil);
    p.Fill(Bounds::Around(210, 88, 20), sd::Ring(210, 88, 13, 14.5f), pencil);
    p.Line(60, 246, 300, 246, 1.5f, Color::Hex(0x9b7448, 0.6f));
    text.DrawCentered(c, "Coming soon", 180, 276, {30, true, Color::Hex(0x4b3b2c)});
    text.DrawCentered(c, "A new painting is on its way", 180, 310,
                      {16, false, Color::Hex(0x6b5a48)});
    // Grain goes last so that it covers the sketch and the words as well as the ground.
    Grain(c, 81, 0.015f);
    return c;
}

// The ground is ink at 0.62 alpha, so a picture underneath still shows through. A faint full ring
// is painted first and a gold quarter of it on top.
Canvas LoadingMask(TextPainter& text, float d) {
    Canvas c(kCarouselPicture, kCarouselPicture, ui::kInk.WithAlpha(0.62f), d);
    Painter p(c);
    p.Fill(Bounds::Around(180, 165, 40), sd::Ring(180, 165, 28, 34), ui::kCream.WithAlpha(0.25f));
    p.Fill(Bounds::Around(180, 165, 40),
           sd::Intersect(sd::Ring(180, 165, 28, 34),
                         [](float x, float y) { return -std::min(x - 180, 165 - y); }),
           ui::kGold);
    text.DrawCentered(c, "Loading\xE2\x80\xA6", 180, 232, {24, true, ui::kCream});
    return c;
}

// The frame drawn over a carousel picture. Its hole matches the picture exactly in the first
// variant's geometry (offset 40, 25, enlarged by 65); the other variants' smaller frame rectangle
// (offset 22, 3, enlarged by 30) lets the frame's inner band overlap the picture's edge a little.
Canvas CarouselFrame(float d) {
    const float s = kCarouselFrame;
    Canvas c(kCarouselFrame, kCarouselFrame, kClear, d);
    Painter p(c);
    // The frame proper spans x 15 … 425, y 0 … 410; its shadow falls to the lower left.
    p.Rect(2, 14, s - 17, s - 17, kBlack.WithAlpha(0.45f), 6);
    // Blur takes in the whole canvas, so it must run while the shadow is the only thing on it;
    // after the fills below it would soften the frame too.
    Blur(c, 6);
    // Cutting the 360 px opening out of the 410 px box leaves a gold band 25 px wide on each side.
    // The three fills after it add a dark outer edge of 1.5 px, a dark lip of 4 px round the
    // opening and a light line of 2 px near the outer edge.
    p.Fill(p.All(), sd::Subtract(sd::Box(15, 0, s - 15, s - 15, 3), sd::Box(40, 25, 360, 360)),
           Gradient({Color::Hex(0xf6dc94), ui::kGold, ui::kGoldDark, Color::Hex(0xe2b660),
                     ui::kGoldDark},
                    15, 0, s, s - 15));
    p.Fill(p.All(),
           sd::Subtract(sd::Box(15, 0, s - 15, s - 15, 3), sd::Box(16.5f, 1.5f, s - 18, s - 18, 2)),
           ui::kGoldDark.Shade(-0.4f));
    p.Fill(p.All(), sd::Subtract(sd::Box(36, 21, 368, 368, 1), sd::Box(40, 25, 360, 360)),
           ui::kGoldDark.Shade(-0.35f));
    p.Fill(p.All(), sd::Subtract(sd::Box(26, 11, 388, 388, 2), sd::Box(28, 13, 384, 384, 2)),
           Color::Hex(0xfbe7a8, 0.6f));
    // The hole: nothing of the shadow may darken the picture.
    auto pixel = [d](float design) { return static_cast<int>(std::lround(design * d)); };
    // Both ends of each range are rounded, not the length. At a density of 1.5 the rows run from
    // 38 up to 578 and the columns from 60 up to 600, so the hole is 540 × 540, exactly the
    // picture's 360 at that density. The clearing comes after the blur and the fills, as they
    // could put colour back into the hole.
    for (int y = pixel(25); y < pixel(385); ++y) {
        for (int x = pixel(40); x < pixel(400); ++x) {
            c.At(x, y) = Px{};
        }
    }
    return c;
}

Canvas ResolvedShine(float d) {
    Canvas c(kCarouselPicture, kCarouselPicture, kClear, d);
    Painter p(c);
    p.Circle(180, 180, 170, ui::kGold.WithAlpha(0.35f), 120);
    // Twelve rays, 30° apart, from the middle. At 175 px long they end 5 px short of the nearest
    // edge; i = 3 runs straight down to (180, 355).
    for (int i = 0; i < 12; ++i) {
        const float a = static_cast<float>(i) * 3.14159265f / 6;
        p.Line(180, 180, 180 + std::cos(a) * 175, 180 + std::sin(a) * 175, 10,
               Color::Hex(0xfff3c8, 0.12f));
    }
    return c;
}

// The content of one card. `title` and `line` are not owned and must outlive the drawing, as
// string literals do. `level` is a zero-based index into the level list, and `tint` colours the
// card's ground from a lighter top to a darker bottom.
struct Promo {
    const char* title;
    const char* line;
    int level;  // the painting shown on the card
    Color tint;
};

Canvas PromoCard(TextPainter& text, const Promo& promo, const Canvas& painting, float density) {
    const float w = kOtherGameWidth, h = kOtherGameHeight;
    const float k = density;
    Canvas c(kOtherGameWidth, kOtherGameHeight, kClear, k);
    Painter p(c);
    p.Rect(0, 0, w, h, ui::kGoldDark.Shade(-0.4f), 16);
    p.Fill(p.All(), sd::Box(2, 2, w - 4, h - 4, 14),
           Gradient({promo.tint.Shade(0.1f), promo.tint.Shade(-0.45f)}, 0, 0, 0, h));
    const int art268 = static_cast<int>(std::lround(268 * k));
    const int art16 = static_cast<int>(std::lround(16 * k));
    const Canvas art = painting.Resized(art268, art268);
    // The art is rounded on a layer of its own, because the corner mask fades whatever lies
    // outside the box and would wipe out the card as well.
    Canvas clipped(kOtherGameWidth, kOtherGameHeight, kClear, k);
    clipped.Draw(art, art16, art16);
    Painter cp(clipped);
    // Round the picture's corners: the distance to the rounded box, in pixels.
    clipped.MapColor([&](int x, int y, Color col) {
        // Here d is a distance and k the density. The pixel's centre is taken to design units for
        // the box and the distance back to pixels, so the edge fades over one pixel at any
        // density. At k = 2, halfway down the left side, column 31 has its centre at 15.75, d =
        // 0.5 and alpha 0; column 32 has d = -0.5 and keeps its full alpha.
        const float d = sd::Box(16, 16, 268, 268, 10)((static_cast<float>(x) + 0.5f) / k,
                                                      (static_cast<float>(y) + 0.5f) / k) *
                        k;
        return col.WithAlpha(col.a * std::clamp(0.5f - d, 0.0f, 1.0f));
    });
    c.Draw(clipped, 0, 0);
    p.Fill(p.All(), sd::Subtract(sd::Box(16, 16, 268, 268, 10), sd::Box(18, 18, 264, 264, 9)),
           ui::kGold.WithAlpha(0.8f));
    text.DrawCentered(c, promo.title, w / 2, 312, {26, true, ui::kCream});
    text.DrawCentered(c, promo.line, w / 2, 345, {16, false, ui::kCream.Shade(-0.15f)});
    // Five stars 24 px apart, from x 102 to 198, centred on the card's 150.
    for (int i = 0; i < 5; ++i) {
        icon::Star(p, w / 2 - 48 + static_cast<float>(i * 24), 375, 16, ui::kGold);
    }
    return c;
}

}  // namespace

void GenerateMenuPictures(AssetTree& tree, TextPainter& text, const std::vector<LevelSpec>& levels,
                          float d, int threads) {
    // Gathered first, then painted and written on the threads.
    JobList jobs;
    // Wants is asked while gathering, so an unwanted key costs no drawing. The job copies `key`
    // and `make`, as both are gone when put returns. What `make` itself holds by reference must
    // live until the jobs have run.
    auto put = [&](const std::string& key, auto make) {
        if (tree.Wants(key)) {
            jobs.Add([&tree, key, make] {
                const Canvas picture = make();
                tree.Picture(key, picture, picture.DesignWidth(), picture.DesignHeight());
            });
        }
    };
    put(kMain + "play_puszczony", [&] { return PlayButton(text, false, d); });
    put(kMain + "play_wcisniety", [&] { return PlayButton(text, true, d); });
    put(kMain + "checkOther_puszczony", [&] {
        return LabelButton(text, kMenuButtonWidth, kMenuButtonHeight, TealButton(), false,
                           "Other puzzles", 24, d);
    });
    put(kMain + "checkOther_wcisniety", [&] {
        return LabelButton(text, kMenuButtonWidth, kMenuButtonHeight, TealButton(), true,
                           "Other puzzles", 24, d);
    });
    put(kMain + "przycisk_wlaczonego_dzwieku_puszczony", [&] { return IconButton(true, true, d); });
    put(kMain + "przycisk_wylaczonego_dzwieku_puszczony",
        [&] { return IconButton(false, true, d); });
    put(kMain + "przycisk_wlaczonego_muzyki_puszczony", [&] { return IconButton(true, false, d); });
    put(kMain + "przycisk_wylaczonego_muzyki_puszczony",
        [&] { return IconButton(false, false, d); });

    put(kLevels + "bgd", [&] { return LevelsBackground(text, d); });
    // `kind` is captured by value because the loop has moved on when the job runs; the same goes
    // for `i` in the card loop.
    for (const char* kind : {"unactive", "resolved", "unresolved"}) {
        put(kLevels + "LevelsBtns/btn_" + kind, [&, kind] { return LevelButton(kind, d); });
    }
    put(kPictures + "level_locked", [&] { return LockedPicture(text, d); });
    put(kPictures + "level_unactive", [&] { return ComingSoonPicture(text, d); });
    put(kPictures + "mask_loading", [&] { return LoadingMask(text, d); });
    put(kPictures + "picture_shadow", [&] { return CarouselFrame(d); });
    put(kPictures + "picture_shining_resolved", [&] { return ResolvedShine(d); });
    // The paintings on the splash, the gallery wall and the cards. None is shown wider than 300
    // design pixels, so a denser set paints them at that width (at 1× they stay as they were).
    // Each is painted once, by the first picture that asks for it.
    auto pixels = [d](int design) {
        return static_cast<int>(std::lround(static_cast<float>(design) * d));
    };
    // Both vectors get their full size here and never change it: a once_flag cannot be moved, and
    // painting() hands out references into `paintings` that other threads hold meanwhile.
    std::vector<std::once_flag> painted(levels.size());
    std::vector<Canvas> paintings(levels.size());
    auto painting = [&](int level) -> const Canvas& {
        // With several threads, the first to ask for a level paints it and the others asking for
        // it wait here until it is finished; afterwards it is only read. The index is not checked:
        // the cards go up to 18, so drawing all of them takes a list of at least 19 levels.
        std::call_once(painted[static_cast<std::size_t>(level)], [&] {
            if (d == 1.0f) {
                // The resize evens out boards that do not divide 480: with 7 pieces a side
                // PieceSize is 68 and the painting only 476 px wide.
                paintings[static_cast<std::size_t>(level)] =
                    PaintLevel(levels[static_cast<std::size_t>(level)], level).Resized(480, 480);
            } else {
                // PaintLevel's density is relative to a 480 px painting, so 300 px at d = 2 takes
                // 2 × 300 / 480 = 1.25, which gives about 600 px. The resize then removes what
                // rounding to whole pieces has added or lost.
                paintings[static_cast<std::size_t>(level)] =
                    PaintLevel(levels[static_cast<std::size_t>(level)], level,
                               d * 300 / kDesignWidth)
                        .Resized(pixels(300), pixels(300));
            }
        });
        return paintings[static_cast<std::size_t>(level)];
    };
    auto smaller = [&](const Canvas& picture, int side) {
        return picture.Resized(pixels(side), pixels(side));
    };
    put("SplashScreenImage", [&] { return SplashScreen(text, painting(0), d); });
    // Each painting is reduced to twice the side its frame shows (240 for 120, 300 for 150, 200
    // for 100), in the order MainBackground hangs them. FramedPicture does the final halving.
    put(kMain + "menu", [&] {
        return MainBackground(
            text, {smaller(painting(6), 240), smaller(painting(0), 300), smaller(painting(1), 200)},
            d);
    });

    // Two other apps of the same studio, three and five pictures.
    const Promo promos[8] = {
        {"Pellmark Seasons", "A year of landscapes to rebuild", 11, Color::Hex(0xb0603a)},
        {"Pellmark Voyages", "Coasts, harbours and islands", 12, Color::Hex(0x2f6f8f)},
        {"Pellmark Seasons", "Snow, blossom, harvest and rain", 17, Color::Hex(0x5a6f9a)},
        {"Pellmark Voyages", "Set sail, one piece at a time", 13, Color::Hex(0x9a5a4a)},
        {"Pellmark Seasons", "Summer fields and autumn woods", 9, Color::Hex(0x5f8a3f)},
        {"Pellmark Voyages", "Sunsets over far islands", 18, Color::Hex(0x2f8f7f)},
        {"Pellmark Voyages", "Moonlit desert crossings", 15, Color::Hex(0x8a6a3a)},
        {"Pellmark Voyages", "Waves under a night sky", 3, Color::Hex(0x2a3f6f)},
    };
    for (int i = 0; i < 8; ++i) {
        put(kOther + std::to_string(i + 1),
            [&, i] { return PromoCard(text, promos[i], painting(promos[i].level), d); });
    }
    put(kOther + "BtnGetNow_puszczony", [&] {
        return LabelButton(text, kGetNowWidth, kGetNowHeight, CoralButton(), false, "Get it now",
                           26, d);
    });
    put(kOther + "BtnGetNow_wcisniety", [&] {
        return LabelButton(text, kGetNowWidth, kGetNowHeight, CoralButton(), true, "Get it now", 26,
                           d);
    });
    // Nothing is painted before this call. The jobs refer to `paintings`, `promos` and the helpers
    // above, so it has to stay inside this function, after the last put.
    jobs.Run(threads);
}

namespace {

// The first level's painting, `side` design pixels across at (x, y) of a 256-wide design, its
// corners rounded by `corner`, with its bottom-right piece lifted out of its place and casting a
// shadow over the dark hole it left.
void DrawLiftedPiece(Canvas& c, float x, float y, float side, float corner, float lift) {
    const float k = c.Density();
    auto px = [k](float design) { return static_cast<int>(std::lround(design * k)); };
    // The index 0 belongs with Levels()[0], since it seeds the random details of the painting:
    // this pair gives the same picture as the game's first level. It is painted at 480 design
    // pixels and reduced to `side`.
    const Canvas art = PaintLevel(Levels()[0], 0, k).Resized(px(side), px(side));
    const float half = side / 2;
    Canvas inner(256, 256, kClear, k);
    inner.Draw(art, px(x), px(y));
    Painter ip(inner);
    // The hole is inked before the corners are rounded, so that its outer corner is cut along with
    // the picture's.
    ip.Rect(x + half, y + half, half, half, ui::kInk);
    inner.MapColor([&](int cx, int cy, Color col) {
        const float d = sd::Box(x, y, side, side, corner)((static_cast<float>(cx) + 0.5f) / k,
                                                          (static_cast<float>(cy) + 0.5f) / k) *
                        k;
        return col.WithAlpha(col.a * std::clamp(0.5f - d, 0.0f, 1.0f));
    });
    c.Draw(inner, 0, 0);
    // Cut from `art`, which has neither the hole nor the rounded corners, so the lifted piece
    // shows the painting and keeps its square corners.
    const Canvas piece = art.Crop(px(half), px(half), px(half), px(half));
    Canvas layer(256, 256, kClear, k);
    // The piece moves a little further right than down. For AppIcon, with a lift of 12, it goes
    // from (128, 128) to (140, 137.6), still inside the gold tile that ends at 248.
    layer.Draw(piece, px(x + half + lift), px(y + half + lift * 0.8f));
    c.Draw(ShadowOf(layer, 4 * k, 6 * k, 6 * k, kBlack.WithAlpha(0.6f)), 0, 0);
    c.Draw(layer, 0, 0);
}

// Runs corner to corner over the 256 px design that both icons are drawn in, so the gold falls
// alike at any icon size.
Gradient IconGold() {
    return Gradient({Color::Hex(0xf6dc94), ui::kGold, ui::kGoldDark}, 0, 0, 256, 256);
}

}  // namespace

// The icon is laid out on 256 design pixels and the density makes up the size: 512 gives a density
// of 2. The inner box is inset by 2 px with a radius smaller by 2 (42 against 44), which keeps the
// dark rim even round the corners.
Canvas AppIcon(int size) {
    Canvas c(256, 256, kClear, static_cast<float>(size) / 256.0f);
    Painter p(c);
    p.Rect(8, 8, 240, 240, ui::kGoldDark.Shade(-0.4f), 44);
    p.Fill(p.All(), sd::Box(10, 10, 236, 236, 42), IconGold());
    DrawLiftedPiece(c, 28, 28, 200, 28, 12);
    return c;
}

Canvas MaskableIcon(int size) {
    // A launcher cuts the icon to its own shape, at the least to the circle of 80 % of the side
    // in its middle: the gold fills the whole square, the picture stays inside that circle.
    Canvas c(256, 256, kClear, static_cast<float>(size) / 256.0f);
    Painter p(c);
    p.FillAll(IconGold());
    // The circle's radius is 102.4 about (128, 128). The picture's corner at (68, 68) is 84.9
    // away, and the lifted piece's outer corner at (192, 191.2) is 89.9 away. A larger side or
    // lift has to be checked against that radius.
    DrawLiftedPiece(c, 68, 68, 120, 16, 4);
    return c;
}

}  // namespace assetgen
