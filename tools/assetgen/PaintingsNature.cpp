// PaintingsNature: landscapes and scenes, each with its own palette.
#include <cmath>

#include "Filters.h"
#include "PaintKit.h"
#include "Paintings.h"

namespace assetgen {
namespace {

// Paints eleven landscape pictures and applies the closing texture step they share. A picture
// starts by filling the canvas with a sky gradient, lays its shapes roughly from far to near,
// later ones covering earlier ones, and ends by passing one last random draw to FinishPainting as
// its seed. Coordinates are design pixels in a 480 square, with y growing downwards. A picture
// draws from its Rng in statement order, so adding, removing or moving a draw changes the random
// parts that follow it. Local helpers build houses, boats, palms and water reflections.
constexpr float kPi = 3.14159265f;
Color H(std::uint32_t rgb, float a = 1.0f) {
    return Color::Hex(rgb, a);
}

}  // namespace

// Works on the pixels as they stand, so it has to come last: a shape painted afterwards would lack
// the wash, the brush marks and the grain. The one seed feeds four random parts as seed, seed + 1,
// seed + 2 and seed + 3, which keeps their patterns from lining up with one another.
void FinishPainting(Painter& p, std::uint32_t seed, float brushAmount, float brushAngle) {
    // An uneven wash of light and of warm and cool tints over the whole picture, as a painter's
    // layers never lie quite even; it also keeps large calm areas from looking the same
    // everywhere.
    const Noise lightNoise(seed + 2), tintNoise(seed + 3);
    // Walkers give the same values as the noises they come from but keep the last cell's
    // gradients, which saves hashing when neighbouring pixels follow one another. Sampling changes
    // them, so the lambda below has to hold them by reference.
    Noise::Walker light(lightNoise), tint(tintNoise);
    const float u = p.Unit();
    p.Target().MapColor([&](int x, int y, Color c) {
        // Dividing by the unit turns canvas pixels into design pixels, so the wash has the same
        // layout at any canvas size. One noise cell spans 150 design pixels, which puts about
        // three cells across the picture.
        const float fx = static_cast<float>(x) / u / 150.0f,
                    fy = static_cast<float>(y) / u / 150.0f;
        const float l = light.Fractal(fx, fy, 2), t = tint.Fractal(fx + 5.0f, fy, 2);
        // Noise of about -1 to 1 gives a brightness factor of about 0.78 to 1.22. A positive t
        // adds up to about 0.07 to red and takes the same from blue, which warms the pixel; a
        // negative t cools it. The clamps keep the channels within 0 to 1, and alpha passes
        // through unchanged.
        const float k = 1.0f + 0.22f * l;
        return Color{std::clamp(c.r * k + 0.07f * t, 0.0f, 1.0f), std::clamp(c.g * k, 0.0f, 1.0f),
                     std::clamp(c.b * k - 0.07f * t, 0.0f, 1.0f), c.a};
    });
    BrushTexture(p.Target(), seed, brushAmount, 2.2f * p.Unit(), brushAngle);
    Grain(p.Target(), seed + 1, 0.014f);
}

// Three ridges around heights 285, 330 and 390 are painted from far to near. Each Ground call
// fills down to the bottom edge, so a nearer ridge has to come after the farther one or it would
// be buried. Each ridge takes its seed from rng just before it is built, so its shape also depends
// on how many draws the clouds and trees before it used.
void PaintEveningHills(Painter& p, Rng& rng) {
    p.FillAll(
        Gradient({H(0x2b1f4f), H(0x66396b), H(0xc2566c), H(0xee8a58), H(0xf8d38b)}, 0, 0, 0, 300));
    CloudStreaks(p, rng, 9, 40, 210, H(0xf3a3a0, 0.55f));
    // A pale new moon rising opposite the sun.
    p.Circle(78, 64, 20, H(0xf6e8d8, 0.9f));
    // The crescent is what remains of the pale disc: this dark one, shifted 8 right and 6 up,
    // covers the rest and leaves a sliver at the lower left.
    p.Circle(86, 58, 18, H(0x3a2757));
    p.Ellipse(150, 40, 90, 16, H(0x8a5a8a, 0.6f), 8);
    // The sun and its glow.
    p.Circle(322, 252, 140, H(0xffd98a, 0.22f), 110);
    p.Circle(322, 252, 44, H(0xfff3c8));
    CloudStreaks(p, rng, 4, 215, 245, H(0xe9777a, 0.6f));

    // Columns works the curve out once per pixel column. Passed as a plain Ridge to code that asks
    // it at each pixel, it would sum its noise octaves again for every row.
    const auto far = p.Columns(Ridge(static_cast<std::uint32_t>(rng.Next()), 285, 28, 0.006f));
    Ground(p, far, Gradient({H(0x8a6a9c), H(0x5c4a78)}, 0, 250, 0, 360));
    const auto mid = p.Columns(Ridge(static_cast<std::uint32_t>(rng.Next()), 330, 34, 0.009f));
    Ground(p, mid, Gradient({H(0x7b3f63), H(0x4b2b4f)}, 0, 290, 0, 420));
    // Cypresses and round trees along the middle ridge.
    for (float x = 30; x < 470; x += rng.Range(38, 70)) {
        // The 4 extra pixels sink the foot into the hill, so that a wide trunk does not hang over
        // a sloping crest. A cypress uses one draw, for its height; a round tree uses one for its
        // size and fifteen more inside RoundTree, so the choice also decides how far the generator
        // moves on.
        const float gy = mid(x) + 4;
        if (rng.Chance(0.5)) {
            Cypress(p, x, gy, rng.Range(40, 70), H(0x2e1d3a));
        } else {
            RoundTree(p, rng, x, gy, rng.Range(16, 24), H(0x3a2446), H(0x24172c));
        }
    }
    const auto nearR = p.Columns(Ridge(static_cast<std::uint32_t>(rng.Next()), 390, 26, 0.005f));
    // A ploughed field in perspective, furrows running to a point on the horizon.
    const Color furrowA = H(0x3b2a3f), furrowB = H(0x6a4450);
    Ground(p, nearR, [&](float x, float y) {
        // The angle around the vanishing point (260, 300) is constant along a line through that
        // point, so a wave in the angle gives straight furrows that meet there. One furrow takes
        // 2π / 46, about 0.137 radians: straight below the point that is about 12 pixels at y =
        // 390 and 25 at y = 480. The field starts well below y = 300, so y - 300 stays positive.
        const float a = std::atan2(x - 260, y - 300);
        const float s = 0.5f + 0.5f * std::sin(a * 46);
        // Darkens the field towards the viewer, from nothing at y = 380 to 40 percent at the
        // bottom edge.
        const float depth = std::clamp((y - 380) / 100, 0.0f, 1.0f);
        return Mix(Mix(furrowB, furrowA, s * 0.8f), H(0x2a1d2e), depth * 0.4f);
    });
    // A path winding down to the viewer.
    p.Fill(
        p.All(),
        [&](float x, float y) {
            // A large positive distance means no paint. Without this cut the path would run on
            // upwards over the hills and the sky, since the fill covers the whole canvas.
            if (y < nearR(x) + 2) {
                return 1e3f;
            }
            // t runs from 0 at y = 390 to 1 at the bottom. The centre goes from x = 200 to about
            // 220 by way of a bend, and the half width grows from 3 to 25; squaring t keeps the
            // far part narrow, as perspective would.
            const float t = (y - 390) / 90;
            const float cx = 200 + 60 * std::sin(t * 2.4f) - 20 * t;
            return std::abs(x - cx) - (3 + 22 * t * t);
        },
        Gradient({H(0xd98f6a), H(0xb46a55)}, 0, 390, 0, 480));
    RoundTree(p, rng, 420, nearR(420) + 6, 42, H(0x2a1b30), H(0x1b1120));
    // Haystacks and a fence at the left of the field.
    for (int i = 0; i < 3; ++i) {
        const float hx = 40 + static_cast<float>(i) * 46.0f,
                    hy = 430 + static_cast<float>(i) * 12.0f;
        p.Ellipse(hx, hy, 22, 18, H(0xd9a05a));
        p.Ellipse(hx - 6, hy - 6, 10, 6, H(0xf0c27a, 0.8f), 3);
        p.Ellipse(hx, hy + 16, 24, 4, H(0x2a1d2e, 0.6f), 3);
    }
    for (int i = 0; i < 8; ++i) {
        // Posts stand 22 apart and drop 3 each. The rail drawn after the loop runs from (10, 398)
        // to (164, 419), the same slope, so it crosses the posts 6 below their tops from first to
        // last. Its end points have to follow any change to the spacing, the drop or the count.
        p.Line(10 + static_cast<float>(i) * 22.0f, 392 + static_cast<float>(i) * 3.0f,
               10 + static_cast<float>(i) * 22.0f, 410 + static_cast<float>(i) * 3.0f, 3,
               H(0x2b1d24));
    }
    p.Line(10, 398, 164, 419, 2.5f, H(0x2b1d24));
    for (int i = 0; i < 5; ++i) {
        // The draws are separate declarators because these are evaluated from left to right. As
        // arguments of one call their order would be up to the compiler, and the same seed could
        // give different pictures on different builds.
        const float span = rng.Range(8, 14), y = rng.Range(70, 170), x = rng.Range(80, 260);
        Bird(p, x, y, span, H(0x2b1f3f, 0.85f));
    }
    FinishPainting(p, static_cast<std::uint32_t>(rng.Next()), 0.07f, 0.25f);
}

namespace {

// Copies the picture above `waterline` upside down below it, rippled and darkened: a reflection.
void Reflect(Painter& p, float waterline, float bottom, Color tint, float tintAmount, float ripple,
             std::uint32_t seed) {
    // Whatever should be mirrored has to be painted before this runs, and whatever floats on the
    // water after it: the loop replaces the pixels from the waterline down to the bottom instead
    // of blending with them.
    Canvas& c = p.Target();
    const float u = p.Unit();
    const Canvas source = c;
    const Noise noise(seed);
    // Both limits become canvas rows here. The lower one is capped at the canvas height, so a
    // bottom past the picture's edge does no harm.
    const int top = static_cast<int>(waterline * u),
              end = std::min(c.Height(), static_cast<int>(bottom * u));
    for (int y = top; y < end; ++y) {
        const float depth = static_cast<float>(y - top) / u;
        for (int x = 0; x < c.Width(); ++x) {
            // The sideways shift grows with depth: with ripple 5 it reaches about 1.5 design
            // pixels at the waterline and 6.5 at depth 60, in either direction. The noise changes
            // much faster down the picture (0.35) than across it (0.02), so nearby pixels of a row
            // move almost together while successive rows slip against one another, which reads as
            // waves.
            const float wobble = ripple * u *
                                 noise.At(static_cast<float>(x) / u * 0.02f, depth * 0.35f) *
                                 (0.3f + depth / 60);
            const int sx =
                std::clamp(static_cast<int>(static_cast<float>(x) + wobble), 0, c.Width() - 1);
            // Row top shows row top - 1, the next row shows top - 2 and so on, so the picture and
            // its mirror image meet without a repeated row. Sources thus lie above the waterline
            // and writes at or below it. Where the water reaches deeper than the picture is high
            // above it, the clamp repeats row 0.
            const int sy = std::clamp(2 * top - y - 1, 0, c.Height() - 1);
            Color col = source.Get(sx, sy);
            // The tint grows by 0.25 for each 100 pixels of depth: a start of 0.25 becomes 0.5 at
            // depth 100. The limit of 0.9 leaves a trace of the reflection however deep the water
            // is.
            col = Mix(col, tint, std::clamp(tintAmount + depth / 400, 0.0f, 0.9f));
            c.Set(x, y, col);
        }
    }
}

// The walls stand with their left edge at x and their bottom at ground. The roof rises 0.45 of the
// width above them and overhangs by 0.08 of the width on both sides, so a house needs more room
// than w and h say. Darker overlays on the right of the wall and the roof stand for the side
// turned from the light; they go on before the windows so as not to dim them.
void House(Painter& p, float x, float ground, float w, float h, Color wall, Color roof, Rng& rng) {
    const float roofH = w * 0.45f;
    p.Rect(x, ground - h, w, h, wall);
    p.Rect(x + w * 0.62f, ground - h, w * 0.38f, h, wall.Shade(-0.15f));
    p.Polygon(
        {{x - w * 0.08f, ground - h}, {x + w / 2, ground - h - roofH}, {x + w * 1.08f, ground - h}},
        roof);
    p.Polygon(
        {{x + w / 2, ground - h - roofH}, {x + w * 1.08f, ground - h}, {x + w * 0.75f, ground - h}},
        roof.Shade(-0.2f));
    // One column for each full 14 pixels of width, and at least one. A width of 40 gives two
    // columns centred at 10 and 30; the 3.5 is half a window, so the spacing stays even about the
    // middle.
    const int cols = std::max(1, static_cast<int>(w / 14));
    for (int i = 0; i < cols; ++i) {
        const float wx = x + (static_cast<float>(i) + 0.5f) * w / static_cast<float>(cols) - 3.5f;
        // Rows stop 14 above the ground. A window's colour costs one draw, so the size of a house
        // decides how far it moves the generator. The door is painted after the loop because the
        // lowest row can reach into its place.
        for (float wy = ground - h + 6; wy < ground - 14; wy += 14) {
            p.Rect(wx, wy, 7, 8, rng.Chance(0.2) ? Color::Hex(0xf2d27a) : Color::Hex(0x2f3e5c));
        }
    }
    p.Rect(x + w * 0.5f - 4, ground - 12, 8, 12, Color::Hex(0x5a3a24));
}

// x is the middle of the boat and y the bottom of the hull, where it meets the water. The other
// measures are fractions of len, and no shape is placed below y, which lets a caller mirror the
// boat at that height. With a mast the boat reaches 1.3 times its length above the water.
void Boat(Painter& p, float x, float y, float len, Color hull, Color cabin, bool mast) {
    p.Polygon({{x - len / 2, y - len * 0.18f},
               {x + len / 2, y - len * 0.22f},
               {x + len * 0.4f, y},
               {x - len * 0.42f, y}},
              hull);
    // The lower limit keeps the rim visible on small boats; it takes over below a length of 37.5.
    // The mast line has a limit of its own that takes over below 40.
    p.Line(x - len / 2, y - len * 0.18f, x + len / 2, y - len * 0.22f, std::max(1.5f, len * 0.04f),
           hull.Shade(0.4f));
    p.Rect(x - len * 0.15f, y - len * 0.42f, len * 0.3f, len * 0.22f, cabin);
    p.Rect(x - len * 0.1f, y - len * 0.36f, len * 0.07f, len * 0.07f, Color::Hex(0x33485e));
    if (mast) {
        p.Line(x + len * 0.05f, y - len * 0.2f, x + len * 0.05f, y - len * 1.3f,
               std::max(1.2f, len * 0.03f), Color::Hex(0x3a2a20));
        p.Line(x + len * 0.05f, y - len * 1.3f, x + len * 0.45f, y - len * 0.22f, 0.8f,
               Color::Hex(0x3a2a20, 0.7f));
        p.Line(x + len * 0.05f, y - len * 1.3f, x - len * 0.4f, y - len * 0.19f, 0.8f,
               Color::Hex(0x3a2a20, 0.7f));
    }
}

// The trunk is built from the ground up, and the leaves then hang from the point where it ended.
// The tip lies lean × height to the side, so a height of 120 with a lean of 0.35 puts it 42 pixels
// to the right; a negative lean bends the palm to the left.
void Palm(Painter& p, float x, float ground, float height, float lean, Color trunk, Color leaf) {
    const int segments = 12;
    float tx = x, ty = ground;
    for (int i = 0; i < segments; ++i) {
        const float t = (static_cast<float>(i) + 1.0f) / segments;
        // Squaring t for the sideways part leaves the trunk almost upright at its foot and bends
        // it more towards the tip. Each segment starts where the last one ended, and its width
        // shrinks to 0.04 of the height at the top.
        const float nx = x + lean * height * t * t, ny = ground - height * t;
        p.Line(tx, ty, nx, ny, height * (0.07f - 0.03f * t), trunk.Shade(i % 2 ? -0.1f : 0.05f));
        tx = nx;
        ty = ny;
    }
    for (int f = 0; f < 7; ++f) {
        // Seven fronds fan out 0.5 radians apart around straight up, with f = 3 in the middle, so
        // the outer two lie almost level. A share of the lean turns the whole fan the way the
        // trunk bends.
        const float a = -kPi / 2 + static_cast<float>(f - 3) * 0.5f + lean * 0.3f;
        const float len = height * 0.55f;
        for (int k = 1; k <= 8; ++k) {
            const float t = static_cast<float>(k) / 8.0f;
            // The droop grows with the square of the distance along the frond, so it leaves the
            // trunk in its own direction and curves down at the tip, by 0.45 of its length.
            const float droop = t * t * len * 0.45f;
            const float px = tx + std::cos(a) * len * t, py = ty + std::sin(a) * len * t + droop;
            // The leaf marks shrink towards the tip. Subtracting from 1.1 instead of 1 keeps the
            // last radius above zero at t = 1.
            p.Ellipse(px, py, len * 0.12f * (1.1f - t), len * 0.05f,
                      leaf.Shade(f % 2 ? -0.12f : 0.05f), 1.0f);
        }
    }
    p.Circle(tx, ty + 3, height * 0.04f, Color::Hex(0x5a3f1e));
}

}  // namespace

// The scene above y = 272 is completed first, then mirrored by Reflect, and only then come the
// islet, the ducks, the near shore and the boat. Moving a shape across that call either gives it a
// reflection or takes its reflection away, and one painted on the water too early is overwritten.
void PaintMountainLake(Painter& p, Rng& rng) {
    p.FillAll(Gradient({H(0x6fa8dc), H(0xa9cbe6), H(0xf3dfc1)}, 0, 0, 0, 250));
    PuffCloud(p, rng, 110, 70, 150, H(0xfdf8ef), H(0xd9d7de));
    PuffCloud(p, rng, 380, 110, 110, H(0xfbf4e8), H(0xd6d2da));
    CloudStreaks(p, rng, 4, 150, 200, H(0xffffff, 0.5f));
    const Noise snow(static_cast<std::uint32_t>(rng.Next()));
    // Paints one mountain range from its crest down to the bottom edge, so the far range has to be
    // called before the near one. Heights are y values: a crest has to reach above snowLine,
    // meaning a smaller y, before the snow deepens on it.
    auto range = [&](float base, float amp, float freq, Color rock, float snowLine,
                     std::uint32_t seed) {
        const Noise n(seed);
        const auto ridge = p.Columns([=](float x) {
            // Taking the absolute value folds the noise at zero, which turns its smooth crossings
            // into sharp peaks. Noise 0 gives the highest crest, 1.2 × amp above the base, and
            // noise of 1 or -1 a valley at the base. For base 250 and amp 160 the peaks reach up
            // to y = 58.
            return base - amp * (1 - std::abs(n.Fractal(x * freq, 2.5f, 4))) * 1.2f;
        });
        // The fill's paint holds these two by reference, because sampling updates the cells they
        // keep; copies inside the lambda would be const. They only have to last until Fill
        // returns. The light uses the same noise as the ridge but at other coordinates.
        Noise::Walker caps(snow), light(n);
        p.Fill(p.All(), sd::Below(ridge), [=, &caps, &light](float x, float y) {
            // Caps of snow on the peaks that rise above the snow line, deeper on the higher ones;
            // the light falls on the faces in soft patches.
            const float top = ridge(x);
            // The snow reaches down 0.7 of the crest's height above the snow line, with a ragged
            // edge of about 10 pixels either way. A crest at 58 with the line at 120 carries about
            // 43 pixels of snow. A crest below the line gets at most a thin fringe where the noise
            // is positive.
            const float cap =
                std::max(0.0f, snowLine - top) * 0.7f + 10 * caps.Fractal(x * 0.03f, y * 0.03f, 3);
            const float h = top + cap;
            const float lit =
                std::clamp(0.5f + 0.6f * light.Fractal(x * 0.02f, y * 0.03f, 3), 0.0f, 1.0f);
            Color col =
                y < h ? Mix(H(0xf4f6fb), H(0xaab6d0), 1 - lit) : rock.Shade(0.25f * (lit - 0.5f));
            // Haze thickens down the slope and stops at 0.2, which it reaches 80 pixels below the
            // crest, so the foot of a range looks paler and farther away.
            return Mix(col, H(0xa9c1dc), std::clamp((y - ridge(x)) / 400, 0.0f, 0.2f));
        });
    };
    range(250, 160, 0.005f, H(0x8a9cc0), 120, static_cast<std::uint32_t>(rng.Next()));
    range(262, 95, 0.009f, H(0x5b6b86), 185, static_cast<std::uint32_t>(rng.Next()));
    // A waterfall down the near range.
    p.Fill(
        {130, 190, 150, 262},
        [](float x, float y) {
            // The test cuts the water off at its upper edge, since a fill also visits a margin
            // around its bounds. Half the width grows from 1.5 at the top to about 3.7 at y = 262,
            // and the sine makes the fall sway slightly.
            return y < 190 ? 1.0f
                           : std::abs(x - 140 - 0.8f * std::sin(y / 7)) - 1.5f - (y - 190) * 0.03f;
        },
        H(0xeef6ff, 0.85f));
    p.Ellipse(140, 262, 14, 4, H(0xffffff, 0.8f), 3);
    // The far shore: a band of firs.
    p.Fill(
        p.All(), [](float, float y) { return 262 - y; }, H(0x2f4a3a));
    // The row starts left of the canvas and runs past its right edge so that trees are cut by the
    // frame instead of stopping short of it. The trunks end at y = 272, which is the waterline
    // used below.
    for (float x = -5; x < 485; x += rng.Range(6, 12)) {
        const float shade = rng.Range(-0.1f, 0.1f), height = rng.Range(18, 34);
        Fir(p, x, 272, height, H(0x254233).Shade(shade));
    }
    for (int i = 0; i < 6; ++i) {
        Bird(p, 260 + static_cast<float>(i) * 16.0f + rng.Range(-4, 4),
             40 + static_cast<float>(i % 3) * 9.0f, 9, H(0x2a3a50));
    }
    p.Rect(206, 252, 26, 20, H(0xe8d8b0));
    p.Polygon({{202, 252}, {219, 240}, {236, 252}}, H(0x3a4a6a));
    // Puffs of smoke: each sits farther right and higher than the last and is 2 larger, from
    // radius 5 to 11.
    for (int i = 0; i < 4; ++i) {
        p.Circle(228 + static_cast<float>(i) * 6.0f, 232 - static_cast<float>(i) * 12.0f,
                 5 + static_cast<float>(i) * 2.0f, H(0xe8eef8, 0.5f), 4);
    }
    // A red cabin and pale birches on the far shore.
    p.Rect(60, 250, 34, 22, H(0xa8402e));
    p.Polygon({{56, 250}, {77, 236}, {98, 250}}, H(0x4a2a22));
    p.Rect(70, 258, 8, 8, H(0xf2d27a));
    for (int i = 0; i < 4; ++i) {
        RoundTree(p, rng, 386 + static_cast<float>(i) * 20.0f, 274,
                  14 + static_cast<float>(i % 2) * 4.0f, i % 2 ? H(0xd08a2a) : H(0xb8b02a),
                  H(0x4a3a2a));
    }
    // The water covers y = 272 to 420 and so shows the strip from 124 to 272 upside down. The tint
    // rises from 0.25 at the shore to about 0.62 at the lower end.
    Reflect(p, 272, 420, H(0x2d5a7a), 0.25f, 5, static_cast<std::uint32_t>(rng.Next()));
    // An islet with two firs at the right, and ducks.
    p.Ellipse(415, 322, 60, 12, H(0x4a5a32));
    p.Ellipse(415, 326, 64, 4, kWhite.WithAlpha(0.3f), 2);
    Fir(p, 400, 322, 48, H(0x22402e));
    Fir(p, 428, 322, 36, H(0x2a4a34));
    for (int i = 0; i < 3; ++i) {
        const float dx = 150 + static_cast<float>(i) * 24.0f,
                    dy = 330 + static_cast<float>(i) * 6.0f;
        p.Ellipse(dx, dy, 7, 3.5f, H(0x5a4a3a));
        p.Circle(dx + 6, dy - 4, 2.6f, H(0x2f5a3a));
        p.Ellipse(dx, dy + 5, 12, 1, kWhite.WithAlpha(0.4f));
    }
    // Light lines on the water.
    for (int i = 0; i < 40; ++i) {
        const float y = rng.Range(276, 418);
        const float rx = rng.Range(8, 30), x = rng.Range(0, 480);
        p.Ellipse(x, y, rx, 0.8f, kWhite.WithAlpha(0.35f));
    }
    // Near shore: rocks, grass and flowers.
    const auto shore = p.Columns(Ridge(static_cast<std::uint32_t>(rng.Next()), 425, 14, 0.01f));
    Ground(p, shore, Gradient({H(0x6f8f3c), H(0x3f5f2a)}, 0, 410, 0, 480));
    for (int i = 0; i < 7; ++i) {
        const float x = rng.Range(0, 480);
        // Shade, height and width are drawn into variables first, so their order is fixed; the
        // width comes last although the ellipse takes it first.
        const float shade = rng.Range(-0.25f, 0.15f), ry = rng.Range(9, 16), rx = rng.Range(16, 34);
        p.Ellipse(x, shore(x) + 6, rx, ry, H(0x8a8579).Shade(shade));
    }
    for (int i = 0; i < 90; ++i) {
        // x is drawn before y because the lower limit for y depends on the shore at that x.
        // Starting 8 below the curve roots the blades in the bank and not in the water.
        const float x = rng.Range(0, 480), y = rng.Range(shore(x) + 8, 480);
        const float height = rng.Range(6, 14), lean = rng.Range(-3, 3);
        p.Line(x, y, x + lean, y - height, 1.3f, H(0x2f4a22));
        // A third of the 90 blades carry a flower. Their indexes are multiples of 3, which
        // alternate between even and odd, so the two colours are shared equally.
        if (i % 3 == 0) {
            p.Circle(x, y - 10, 2.2f, i % 2 ? H(0xf2e15a) : H(0xf0f0f6));
        }
    }
    // Reeds at the left, a jetty reaching out from the right, and a rowing boat.
    for (int i = 0; i < 26; ++i) {
        // The roots follow a row of arches between y = 411 and 425, so the reeds stand in clumps
        // and not in a straight line. Every fourth one gets a seed head.
        const float rx = 10 + static_cast<float>(i) * 5.0f + rng.Range(-2, 2),
                    ry = 425 - std::abs(std::sin(static_cast<float>(i) * 0.4f)) * 14;
        const float height = rng.Range(18, 40), lean = rng.Range(-4, 4);
        p.Line(rx, ry + 8, rx + lean, ry - height, 1.6f, H(0x5a6a2a));
        if (i % 4 == 0) {
            p.Ellipse(rx, ry - 30, 2, 6, H(0x6a3a1a));
        }
    }
    p.Rect(330, 398, 150, 8, H(0x7a5a3a));
    for (int i = 0; i < 6; ++i) {
        p.Line(336 + static_cast<float>(i) * 28.0f, 404, 336 + static_cast<float>(i) * 28.0f, 428,
               3, H(0x5a3a22));
    }
    Boat(p, 300, 352, 46, H(0xb5482e), H(0xe9dcc4), false);
    FinishPainting(p, static_cast<std::uint32_t>(rng.Next()), 0.06f, 0.1f);
}

// Far hills come first, then the village hill with its houses row by row, then the meadow that
// covers the feet of the lowest ones. The houses and the church take their height from the hill
// curve, so its seed moves the whole village with it.
void PaintRedRoofVillage(Painter& p, Rng& rng) {
    p.FillAll(Gradient({H(0x3f7fc4), H(0x86b8e6), H(0xd6e8f2)}, 0, 0, 0, 230));
    PuffCloud(p, rng, 90, 60, 120, H(0xffffff), H(0xd8dde8));
    PuffCloud(p, rng, 330, 40, 90, H(0xffffff), H(0xd8dde8));
    PuffCloud(p, rng, 430, 120, 70, H(0xfdfdff), H(0xdadfea));
    PuffCloud(p, rng, 200, 140, 60, H(0xfdfdff, 0.9f), H(0xdadfea, 0.9f));
    Bird(p, 220, 70, 12, H(0x2a3550));
    Bird(p, 245, 84, 9, H(0x2a3550));
    const auto far = p.Columns(Ridge(static_cast<std::uint32_t>(rng.Next()), 200, 30, 0.006f));
    Ground(p, far, Gradient({H(0x7aa3a8), H(0x5d8b86)}, 0, 170, 0, 240));
    // A windmill on the far hills at the left, an old tower at the right, a kite in the sky.
    p.Polygon({{52, 206}, {72, 206}, {67, 160}, {57, 160}}, H(0xe9e2d0));
    for (int i = 0; i < 4; ++i) {
        // Four sails a quarter turn apart around the hub at (62, 160); the 0.4 tilts the cross so
        // that it does not stand upright.
        const float a = 0.4f + static_cast<float>(i) * kPi / 2;
        p.Line(62, 160, 62 + std::cos(a) * 34, 160 + std::sin(a) * 34, 4, H(0x6a4a3a));
    }
    p.Rect(418, 150, 22, 50, H(0xb9b0a0));
    for (int i = 0; i < 3; ++i) {
        p.Rect(416 + static_cast<float>(i) * 9.0f, 144, 6, 8, H(0xb9b0a0));
    }
    p.Polygon({{400, 40}, {414, 26}, {428, 40}, {414, 58}}, H(0xe84a5f));
    p.Line(414, 58, 380, 140, 1, H(0x3a3a3a, 0.7f));
    const auto hill = p.Columns(Ridge(static_cast<std::uint32_t>(rng.Next()), 250, 40, 0.004f));
    Ground(p, hill, Gradient({H(0x8cbf5a), H(0x5f9a3f)}, 0, 220, 0, 480));
    // Terraced rows of houses climbing the hill, a church at the top.
    const Color walls[4] = {H(0xf3eee2), H(0xf0dcb4), H(0xe9e4d8), H(0xe8c9a0)};
    const Color roofs[3] = {H(0xc0392b), H(0xd3542f), H(0xa93226)};
    // The parts of the church take the hill's height at this one x. Asked at their own x they
    // would stand at different heights on the slope and the building would come apart.
    float cx = 236;
    p.Rect(cx, hill(cx) - 96, 26, 96, H(0xefe8da));
    p.Polygon({{cx - 4, hill(cx) - 96}, {cx + 13, hill(cx) - 140}, {cx + 30, hill(cx) - 96}},
              H(0x8e3a2c));
    p.Circle(cx + 13, hill(cx) - 76, 6, H(0x3a4a60));
    p.Rect(cx + 26, hill(cx) - 50, 50, 50, H(0xefe8da));
    p.Polygon({{cx + 22, hill(cx) - 50}, {cx + 51, hill(cx) - 74}, {cx + 80, hill(cx) - 50}},
              H(0xb03a2e));
    for (int row = 0; row < 3; ++row) {
        // Each row starts 14 further right than the one behind it, so the houses do not line up in
        // columns. Rows are painted from the top of the hill down, and a nearer row may cover the
        // feet of the one behind.
        float x = -10 + static_cast<float>(row) * 14.0f;
        while (x < 480) {
            const float w = rng.Range(34, 52), h = rng.Range(28, 44);
            // The height is taken under the middle of the house, so it sits evenly on a slope. The
            // rows stand 30, 88 and 146 below the hill's crest line.
            const float ground = hill(x + w / 2) + 30 + static_cast<float>(row) * 58.0f;
            // Leaves a gap around the church in the top row. A skipped house has already used the
            // draws for its width and height but uses none for its roof, walls or windows, and a
            // cypress may still be planted beside its place.
            if (!(row == 0 && x > 200 && x < 330)) {
                const Color roof = roofs[rng.Below(3)], wall = walls[rng.Below(4)];
                House(p, x, ground, w, h, wall, roof, rng);
            }
            if (rng.Chance(0.4)) {
                Cypress(p, x + w + 8, ground + 2, rng.Range(30, 46), H(0x2f5a2a));
                x += 16;
            }
            // A pass moves x on by at least 44, the smallest width plus the smallest gap, so the
            // loop ends.
            x += w + rng.Range(10, 30);
        }
    }
    // Meadow in front with a path and flowers.
    p.Fill(
        p.All(), [](float x, float y) { return 420 + 12 * std::sin(x / 50) - y; },
        Gradient({H(0x7fb14a), H(0x4f8a35)}, 0, 410, 0, 480));
    p.Fill(
        p.All(),
        [](float x, float y) {
            // The path starts at x = 330 under the houses and runs down to the left, reaching x =
            // 234 at the bottom edge. Its half width grows from 4 to 34 on the way. The test on y
            // stops it at the top of the meadow.
            const float pathX = 330 - (y - 420) * 1.6f;
            return y < 418 ? 1e3f : std::abs(x - pathX) - (4 + (y - 420) * 0.5f);
        },
        H(0xd9c29a));
    // Poppies to the left of the path, cornflowers to the right; sheep and a hay cart.
    for (int i = 0; i < 90; ++i) {
        const float x = rng.Range(0, 480), y = rng.Range(430, 480);
        // The colour depends on the side of x = 300, with every fourth flower in the side's second
        // colour. The path crosses this line as it runs down, so the division is only roughly
        // along it.
        const Color f = x < 300 ? (i % 4 == 0 ? H(0xffffff) : H(0xe74c3c))
                                : (i % 4 == 0 ? H(0xf4d03f) : H(0x4a6fe0));
        p.Circle(x, y, rng.Range(1.5f, 3.2f), f);
    }
    for (int i = 0; i < 3; ++i) {
        const float sx = 60 + static_cast<float>(i) * 38.0f,
                    sy = 440 - static_cast<float>(i) * 4.0f;
        p.Ellipse(sx, sy, 12, 8, H(0xf6f2ea));
        p.Circle(sx + 11, sy - 3, 4, H(0x3a3030));
        p.Line(sx - 6, sy + 6, sx - 6, sy + 11, 2, H(0x3a3030));
        p.Line(sx + 6, sy + 6, sx + 6, sy + 11, 2, H(0x3a3030));
    }
    p.Rect(392, 436, 56, 22, H(0xe0b860), 4);
    p.Rect(388, 452, 64, 6, H(0x7a5a3a));
    p.Circle(400, 462, 8, H(0x5a3a2a));
    p.Circle(440, 462, 8, H(0x5a3a2a));
    for (int i = 0; i < 12; ++i) {
        // The rail after the loop follows the tops of the twelve posts about 6 lower. It has to be
        // moved by hand when the spacing or the slope changes.
        p.Line(10 + static_cast<float>(i) * 20.0f, 444 + static_cast<float>(i) * 1.5f,
               10 + static_cast<float>(i) * 20.0f, 466 + static_cast<float>(i) * 1.5f, 3,
               H(0x7a5a3a));
    }
    p.Line(10, 450, 230, 466, 2.5f, H(0x7a5a3a));
    FinishPainting(p, static_cast<std::uint32_t>(rng.Next()), 0.06f, 0.3f);
}

// The order carries the depth here: sky and distant land, then the sea, the cliff over the sea's
// left part, the objects near it, and last the beam with the lighthouse over it.
void PaintLighthousePoint(Painter& p, Rng& rng) {
    p.FillAll(Gradient({H(0x17324f), H(0x3a5d7d), H(0xc98b6e), H(0xf2c28e)}, 0, 0, 0, 290));
    Stars(p, rng, 40, 120, H(0xfff5dc));
    PuffCloud(p, rng, 36, 46, 70, H(0x8a86b0, 0.95f), H(0x5a5a88, 0.95f));
    for (int i = 0; i < 3; ++i) {
        p.Circle(184 + static_cast<float>(i) * 14.0f, 30 + static_cast<float>(i) * 9.0f, 2.5f,
                 H(0xfff8ea));
        p.Circle(184 + static_cast<float>(i) * 14.0f, 30 + static_cast<float>(i) * 9.0f, 8,
                 H(0xfff8ea, 0.25f), 6);
    }
    p.Circle(126, 44, 16, H(0xf8f0d8));
    p.Circle(133, 39, 14, H(0x1f3a58));
    p.Circle(440, 34, 12, H(0xfff6e0, 0.35f), 8);
    p.Circle(440, 34, 3.5f, H(0xfff8ea));
    // Distant land that stands on the horizon. The sea is filled afterwards from y = 290 down and
    // cuts its foot off in a straight line.
    p.Polygon({{250, 292}, {262, 280}, {290, 276}, {318, 284}, {330, 292}}, H(0x2a3a50));
    CloudStreaks(p, rng, 7, 150, 260, H(0xf6b48a, 0.45f));
    PuffCloud(p, rng, 300, 60, 110, H(0x5d6f95, 0.9f), H(0x3a4a70, 0.9f));
    PuffCloud(p, rng, 420, 150, 90, H(0xd99a8a, 0.9f), H(0xa8707a, 0.9f));
    // The sea.
    p.Fill(
        p.All(), [](float, float y) { return 290 - y; },
        Gradient({H(0x3b5f82), H(0x1c3552)}, 0, 290, 0, 480));
    for (int i = 0; i < 120; ++i) {
        const float y = rng.Range(294, 478);
        // Glints grow towards the viewer: half the width goes from about 4.5 near the horizon to
        // about 26.6 at y = 478, and the thickness grows as well. x starts at 150 because the
        // cliff takes up the left of the picture.
        const float w = 4 + (y - 290) * 0.12f;
        const float alpha = rng.Range(0.2f, 0.6f), x = rng.Range(150, 490);
        p.Ellipse(x, y, w, 0.9f + (y - 290) * 0.01f, H(0xf3c9a0, alpha));
    }
    // The cliff, in layered rock, with grass along its top.
    const std::vector<Vec2> cliff = {{-10, 480}, {-10, 250}, {40, 238},  {120, 244}, {170, 262},
                                     {205, 300}, {215, 350}, {250, 400}, {300, 440}, {330, 480}};
    p.Fill(p.All(), sd::Polygon(cliff), [](float x, float y) {
        return Mix(H(0x6b5a4e), H(0x8a5a40),
                   std::clamp(x / 260 + 0.2f * std::sin(y / 30), 0.0f, 1.0f));
    });
    for (int i = 0; i < 9; ++i) {
        // Nine rock layers 24 apart. Each is a stripe 8 thick that drops 0.08 per pixel to the
        // right; intersecting it with the cliff's outline keeps it from running on over the sea.
        // The lambda's second argument is called py because y is the captured height of the layer.
        const float y = 270 + static_cast<float>(i) * 24.0f;
        p.Fill(p.All(),
               sd::Intersect(sd::Polygon(cliff),
                             [=](float x, float py) { return std::abs(py - y - 0.08f * x) - 4; }),
               H(0x4f4038).WithAlpha(0.7f));
    }
    p.Polygon({{-10, 256}, {40, 240}, {120, 246}, {170, 264}, {180, 276}, {110, 262}, {-10, 272}},
              H(0x5d8a3a));
    // Bushes and a fence along the cliff, steps down its face.
    for (int i = 0; i < 7; ++i) {
        p.Circle(8 + static_cast<float>(i) * 22.0f, 258 + static_cast<float>(i % 2) * 4.0f,
                 9 + static_cast<float>(i % 3) * 2.0f, H(0x3f6a2a));
    }
    // The posts step 7 across and 4 down to follow the falling edge of the cliff.
    for (int i = 0; i < 9; ++i) {
        p.Line(140 + static_cast<float>(i) * 7.0f, 262 + static_cast<float>(i) * 4.0f,
               140 + static_cast<float>(i) * 7.0f, 250 + static_cast<float>(i) * 4.0f, 1.5f,
               H(0xe0d6c4));
    }
    for (int i = 0; i < 10; ++i) {
        p.Rect(150 + static_cast<float>(i) * 6.0f, 300 + static_cast<float>(i) * 16.0f, 18, 4,
               H(0x9a8a78));
    }
    for (int i = 0; i < 5; ++i) {
        p.Ellipse(30 + static_cast<float>(i) * 24.0f, 330 + static_cast<float>(i) * 30.0f, 16, 8,
                  H(0x7a6a5e).Shade(0.1f * static_cast<float>(i % 2)));
    }
    // A block of rock with an arch cut out of it. The dark ellipse that follows has the same
    // centre but is 4 narrower and 6 lower in its radii, so a rim of the cliff shows between the
    // block and the opening.
    p.Fill({-10, 400, 120, 480},
           sd::Subtract(sd::Box(-10, 410, 120, 70), sd::Ellipse(40, 480, 34, 50)), H(0x5a4a40));
    p.Ellipse(40, 480, 30, 44, H(0x1a2a3a));
    for (int i = 0; i < 8; ++i) {
        p.Line(80 + static_cast<float>(i) * 6.0f, 480, 84 + static_cast<float>(i) * 6.0f,
               462 - static_cast<float>(i % 3) * 5.0f, 2, H(0x3a5a2a));
    }
    p.Polygon({{250, 340}, {280, 340}, {276, 346}, {254, 346}}, H(0x6a3a2a));
    p.Polygon({{264, 338}, {264, 310}, {282, 336}}, H(0xf4efe6));
    for (int i = 0; i < 6; ++i) {
        const float span = rng.Range(8, 12), dy = rng.Range(0, 30), dx = rng.Range(-10, 10);
        Bird(p, 150 + static_cast<float>(i) * 40.0f + dx, 20 + dy, span, H(0xd8e0f0, 0.8f));
    }
    for (int i = 0; i < 6; ++i) {
        p.Circle(112 + static_cast<float>(i) * 7.0f, 352 - static_cast<float>(i % 2) * 5.0f, 3,
                 i % 2 ? H(0xf4d03f) : H(0xf0f0f0));
    }
    p.Line(110, 358, 156, 352, 3, H(0x3a5a2a));
    p.Ellipse(40, 362, 14, 5, H(0x6a5030));
    p.Ellipse(40, 354, 8, 6, H(0xf4f4f4));
    p.Circle(46, 349, 3.5f, H(0xf4f4f4));
    // A ship on the horizon, a buoy nearer in.
    p.Polygon({{380, 292}, {446, 292}, {438, 300}, {388, 300}}, H(0x3a3040));
    p.Rect(400, 280, 26, 12, H(0xe8e0d0));
    p.Rect(410, 270, 6, 10, H(0xc0392b));
    p.Polygon({{330, 372}, {344, 372}, {337, 350}}, H(0xd0402e));
    p.Circle(337, 348, 3, H(0xfff0a0));
    p.Ellipse(337, 374, 14, 2.5f, kWhite.WithAlpha(0.6f));
    // Rocks and foam at the cliff's foot.
    for (int i = 0; i < 6; ++i) {
        // Six rocks in a line that steps 40 right and 12 down, each shifted by up to 10 sideways.
        // The foam is painted after its rock and lies across the lower part of it.
        const float x = 220 + static_cast<float>(i) * 40.0f + rng.Range(-10, 10),
                    y = 410 + static_cast<float>(i) * 12.0f;
        const float ry = rng.Range(8, 14), rx = rng.Range(14, 26);
        p.Ellipse(x, y, rx, ry, H(0x3f352f));
        p.Ellipse(x, y + 6, rng.Range(20, 30), 3, H(0xe8f0f6, 0.8f), 2);
    }
    // The lighthouse with its beam.
    const float lx = 96, base = 246, top = 118;
    p.Fill(
        p.All(),
        [=](float x, float y) {
            // A wedge of light from the lamp towards the right.
            const float dx = x - lx, dy = y - (top - 12);
            // The beam starts at the lamp, at (96, 106), falls 0.05 per pixel and spreads 0.16 to
            // both sides. At 200 pixels to the right its middle is 10 lower and it reaches 32 up
            // and down. Left of the lamp nothing is painted. The tower and lantern are drawn later
            // and cover the narrow end.
            return dx < 0 ? 1e3f : std::abs(dy - dx * 0.05f) - dx * 0.16f;
        },
        H(0xfff2c0, 0.3f), 8);
    PuffCloud(p, rng, 40, 196, 60, H(0x6a6a9a, 0.9f), H(0x4a4a78, 0.9f));
    PuffCloud(p, rng, 200, 200, 70, H(0xf0b890, 0.9f), H(0xc08a80, 0.9f));
    PuffCloud(p, rng, 450, 210, 50, H(0xf4c8a0, 0.9f), H(0xc8907a, 0.9f));
    p.Polygon({{lx - 18, base}, {lx + 18, base}, {lx + 11, top}, {lx - 11, top}}, H(0xf4f1ea));
    for (int i = 0; i < 3; ++i) {
        // The bands run from 132 to 150, 170 to 188 and 208 to 226. Intersecting them with the
        // tower's own outline makes them narrow with it, so that polygon has to match the one
        // painted just above.
        const float y0 = top + 14 + static_cast<float>(i) * 38.0f;
        p.Fill(p.All(),
               sd::Intersect(
                   sd::Polygon({{lx - 18, base}, {lx + 18, base}, {lx + 11, top}, {lx - 11, top}}),
                   [=](float, float y) { return std::abs(y - y0 - 9) - 9; }),
               H(0xc0392b));
    }
    p.Rect(lx - 14, top - 24, 28, 24, H(0x2a2f38));
    p.Rect(lx - 10, top - 20, 20, 16, H(0xffe9a0));
    p.Circle(lx, top - 12, 26, H(0xfff0b0, 0.35f), 16);
    p.Polygon({{lx - 16, top - 24}, {lx, top - 40}, {lx + 16, top - 24}}, H(0xb03024));
    p.Rect(lx - 20, top - 2, 40, 4, H(0x2a2f38));
    p.Rect(lx + 22, base - 26, 40, 26, H(0xe8e0d0));
    p.Polygon({{lx + 18, base - 26}, {lx + 42, base - 42}, {lx + 66, base - 26}}, H(0x8e3a2c));
    for (int i = 0; i < 6; ++i) {
        const float span = rng.Range(8, 16), y = rng.Range(60, 200), x = rng.Range(240, 460);
        Bird(p, x, y, span, H(0x1f2a3a, 0.8f));
    }
    FinishPainting(p, static_cast<std::uint32_t>(rng.Next()), 0.06f, 0.2f);
}

// The trees are painted in three layers from far to near, over the ground and the path. The light
// shafts come after them so as to fall across the trunks, and the fallen leaves come last.
void PaintAutumnPath(Painter& p, Rng& rng) {
    p.FillAll(Gradient({H(0xf7e3b0), H(0xeab76a), H(0xb8743a)}, 0, 0, 0, 480));
    // Ground with the path running away to a bright gap in the trees.
    p.Fill(
        p.All(), [](float, float y) { return 300 - y; },
        Gradient({H(0xb7793e), H(0x6e3f1e)}, 0, 300, 0, 480));
    p.Fill(
        p.All(),
        [](float x, float y) {
            // t is 0 at the gap in the trees and 1 at the bottom edge. Half the width is 6 + 110 ×
            // t², so 6 at the top, 33.5 halfway and 116 at the bottom. Multiplying the sine by t
            // keeps the far end at x = 250 and lets the bend grow nearer the viewer.
            const float t = (y - 300) / 180;
            const float cx = 250 + 40 * std::sin(t * 3) * t;
            return y < 300 ? 1e3f : std::abs(x - cx) - (6 + 110 * t * t);
        },
        Gradient({H(0xf0d29a), H(0xc89a5e)}, 0, 300, 0, 480));
    // Trunks: far ones thin and pale, near ones thick and dark.
    for (int layer = 0; layer < 3; ++layer) {
        // Nearer layers have fewer trees, 9, 7 and then 5, because theirs are wider and carry more
        // leaves.
        const int count = 9 - layer * 2;
        for (int i = 0; i < count; ++i) {
            const float x = rng.Range(0, 480);
            // Near trunks within 90 of the middle are left out so that they do not block the path.
            // A skipped tree has used one draw, for x, and uses none for its trunk or leaves.
            if (layer == 2 && std::abs(x - 250) < 90) {
                continue;
            }
            const float w = static_cast<float>(5 + layer * 9) + rng.Range(0, 5);
            const float foot = static_cast<float>(300 + layer * 70) + rng.Range(0, 20);
            const Color bark = Mix(H(0xa27a5a), H(0x3a2416), static_cast<float>(layer) / 2.0f);
            p.Fill(
                {x - w, -10, x + w + 20, foot},
                [=](float px, float py) {
                    // The lean depends on the layer: far trunks lean left, middle ones stand
                    // upright and near ones lean right, by 0.03 per pixel of height. Measuring
                    // from the foot keeps the foot itself in place.
                    const float cx = x + (foot - py) * 0.03f * static_cast<float>(layer - 1);
                    return py > foot ? 1e3f : std::abs(px - cx) - w / 2;
                },
                [=](float px, float) { return bark.Shade(0.15f * std::sin(px * 0.9f)); });
            // Leaves crowding each trunk's upper part.
            for (int k = 0; k < 22 + layer * 6; ++k) {
                // Angle and distance place a leaf around a centre 40, 70 or 100 below the top
                // edge, depending on the layer. The factor 0.8 on the vertical part flattens the
                // crown.
                const float a = rng.Range(0, 6.28f),
                            r = rng.Range(10, static_cast<float>(70 + layer * 20));
                const float lx = x + std::cos(a) * r,
                            ly = static_cast<float>(40 + layer * 30) + std::sin(a) * r * 0.8f;
                const Color leaf = Mix(H(0xf2b134), H(0xc2401f), static_cast<float>(rng.Unit()))
                                       .Shade(-0.12f * static_cast<float>(layer));
                p.Circle(lx, ly, rng.Range(8, static_cast<float>(16 + layer * 4)),
                         leaf.WithAlpha(0.9f));
            }
        }
    }
    // Shafts of light through the canopy.
    for (int i = 0; i < 4; ++i) {
        // The shafts slant 0.45 to the right per pixel down, and half their width grows from 10 at
        // the top to about 24 at the bottom. Low alpha and soft edges let the trees show through.
        const float x0 = 120 + static_cast<float>(i) * 70.0f;
        p.Fill(
            p.All(),
            [=](float x, float y) { return std::abs(x - x0 - y * 0.45f) - 10 - y * 0.03f; },
            H(0xfff1c8, 0.14f), 10);
    }
    // Fallen leaves on the ground and path.
    for (int i = 0; i < 220; ++i) {
        const float y = rng.Range(305, 480), x = rng.Range(0, 480);
        // Leaves grow with nearness, from about 1.6 at y = 305 to 6 at the bottom, so the ground
        // seems to recede.
        const float s = 1.5f + (y - 300) * 0.025f;
        p.Ellipse(x, y, s * 1.6f, s, Mix(H(0xe5a02a), H(0xa83217), static_cast<float>(rng.Unit())));
    }
    FinishPainting(p, static_cast<std::uint32_t>(rng.Next()), 0.07f, 1.3f);
}

void PaintBalloons(Painter& p, Rng& rng) {
    p.FillAll(Gradient({H(0x3b8fd0), H(0x8cc4ea), H(0xe4f1f6)}, 0, 0, 0, 330));
    PuffCloud(p, rng, 70, 200, 120, H(0xffffff), H(0xdfe6ee));
    PuffCloud(p, rng, 400, 260, 140, H(0xffffff), H(0xdfe6ee));
    PuffCloud(p, rng, 270, 80, 80, H(0xffffff, 0.9f), H(0xdfe6ee, 0.9f));
    // Patchwork fields, far hills first.
    const auto hills = p.Columns(Ridge(static_cast<std::uint32_t>(rng.Next()), 330, 18, 0.008f));
    Ground(p, hills, H(0x7ea35a));
    const Color fields[6] = {H(0xc9b44a), H(0x8fb04c), H(0x5f8f3a),
                             H(0xd9c77a), H(0xa7c25a), H(0x6f7f3a)};
    for (int row = 0; row < 6; ++row) {
        // Both edges use the same formula, y1 with row + 1, so a row ends exactly where the next
        // begins. The square makes the rows deeper towards the viewer: the first spans 335 to
        // 345.2, the second 345.2 to 363.8.
        const float y0 = 335 + static_cast<float>(row * row) * 4.2f + static_cast<float>(row * 6),
                    y1 = 335 + static_cast<float>((row + 1) * (row + 1)) * 4.2f +
                         static_cast<float>((row + 1) * 6);
        float x = -20;
        while (x < 500) {
            const float w = rng.Range(50, 120) * (1 + static_cast<float>(row) * 0.25f);
            // Fields to the left of x = 240 lean left and those to the right lean right, more so
            // lower down, which suggests lines running from a far point. The skew is taken from
            // the left edge and used for all four corners, so a field's sides stay parallel.
            const float skew = (x - 240) * 0.25f;
            p.Polygon({{x + skew * (y0 - 330) / 150, y0},
                       {x + w + skew * (y0 - 330) / 150, y0},
                       {x + w + skew * (y1 - 330) / 150, y1},
                       {x + skew * (y1 - 330) / 150, y1}},
                      fields[rng.Below(6)].Shade(rng.Range(-0.08f, 0.08f)));
            x += w;
        }
        p.Line(0, y1, 480, y1, 1.2f + static_cast<float>(row) * 0.3f, H(0x3f5a25, 0.6f));
    }
    for (int i = 0; i < 7; ++i) {
        Bird(p, 150 + static_cast<float>(i) * 14.0f,
             250 + static_cast<float>(i % 2) * 8.0f - static_cast<float>(i) * 2.0f, 8, H(0x2a3a4a));
        Bird(p, 350 + static_cast<float>(i) * 9.0f, 304 - static_cast<float>(i % 3) * 6.0f, 7,
             H(0x2a3a4a));
    }
    p.Rect(276, 300, 12, 30, H(0xe8e0d0));
    p.Polygon({{274, 300}, {282, 284}, {290, 300}}, H(0x6a3a2a));
    p.Rect(288, 314, 22, 16, H(0xe8e0d0));
    for (int i = 0; i < 3; ++i) {
        const float wx = 400 + static_cast<float>(i) * 26.0f;
        p.Line(wx, 334, wx, 304, 2, H(0xf0f0f0));
        for (int b = 0; b < 3; ++b) {
            const float a = static_cast<float>(i) + static_cast<float>(b) * 2.094f;
            p.Line(wx, 304, wx + std::cos(a) * 12, 304 + std::sin(a) * 12, 1.5f, H(0xf0f0f0));
        }
    }
    // A river winding through the fields and a row of poplars along it.
    p.Fill(
        p.All(),
        [](float x, float y) {
            if (y < 334) {
                return 1e3f;
            }
            // The river goes from x = 120 at y = 334 to about 316 at the bottom, with a bend to
            // the right on the way. Half its width grows from 2 to 16.
            const float t = (y - 334) / 146;
            const float cx = 120 + 60 * std::sin(t * 3.2f) + 200 * t;
            return std::abs(x - cx) - (2 + 14 * t);
        },
        Gradient({H(0x7fb6dc), H(0x3f7fb0)}, 0, 334, 0, 480));
    for (int i = 0; i < 9; ++i) {
        // Repeats the river's curve, moved right by 16 × t so that the trees keep off the widening
        // water. Halfway, at t = 0.5, a tree stands at (288, 405), just past the right bank. A
        // change to the river has to be made here too.
        const float t = static_cast<float>(i) / 8.0f, y = 340 + t * 130,
                    x = 90 + 60 * std::sin(t * 3.2f) + 200 * t + 30 + 16 * t;
        Cypress(p, x, y, 14 + 30 * t, H(0x2f5a2a));
    }
    // A farm among the fields.
    p.Rect(330, 350, 30, 18, H(0xb5482e));
    p.Polygon({{326, 350}, {345, 338}, {364, 350}}, H(0x5a3a2a));
    RoundTree(p, rng, 378, 368, 14, H(0x3f6a2a), H(0x3a2a1a));
    // The balloons, far ones small and pale.
    struct Balloon {
        float x, y, r;
        Color a, b;
    };
    PuffCloud(p, rng, 190, 282, 70, H(0xffffff, 0.9f), H(0xdfe6ee, 0.9f));
    const Balloon balloons[7] = {
        {120, 120, 52, H(0xe74c3c), H(0xf4d03f)}, {300, 180, 64, H(0x2e86c1), H(0xf7f9f9)},
        {410, 90, 34, H(0x27ae60), H(0xf39c12)},  {210, 60, 26, H(0x8e44ad), H(0xf5b7b1)},
        {60, 270, 22, H(0xf39c12), H(0xc0392b)},  {440, 210, 20, H(0xe84393), H(0xfdcb6e)},
        {260, 310, 14, H(0x16a085), H(0xf1c40f)}};
    const Balloon low = {120, 286, 12, H(0xd35400), H(0xecf0f1)};
    // The vector holds the seven from the array and the extra low one, so one loop draws them;
    // later entries cover earlier ones where they overlap.
    std::vector<Balloon> all(std::begin(balloons), std::end(balloons));
    all.push_back(low);
    for (const Balloon& b : all) {
        auto shape = [=](float x, float y) {
            // The envelope joins a disc with a tapering skirt below its centre. The skirt starts
            // at the full radius and has about a tenth of it left at dy = 1.3 × r, where max cuts
            // it off. min then unites the two; above the centre the skirt's large distance leaves
            // just the disc.
            const float top = std::hypot(x - b.x, y - b.y) - b.r;
            const float dy = y - b.y;
            const float taper = dy > 0 ? std::abs(x - b.x) - b.r * (1 - dy / (b.r * 1.45f)) : 1e9f;
            return std::min(top, std::max(taper, dy - b.r * 1.3f));
        };
        p.Fill(Bounds::Around(b.x, b.y + b.r * 0.3f, b.r * 1.6f), shape, [=](float x, float y) {
            // asin turns the sideways position into an angle around a ball, so the stripes get
            // narrower towards the rim. The four stripes meet at -0.71 r, 0 and 0.71 r. The clamp
            // matters at the soft edge, where a pixel can lie past the radius and asin would give
            // NaN.
            const float gore = std::sin(std::asin(std::clamp((x - b.x) / b.r, -1.0f, 1.0f)) * 4);
            const Color c = gore > 0 ? b.a : b.b;
            // Brightest at the upper left and darker towards the lower right. The shade goes from
            // 0.1 down to -0.15.
            const float light = std::clamp(0.5f - (x - b.x + y - b.y) / (3 * b.r), 0.0f, 1.0f);
            return c.Shade(0.25f * light - 0.15f);
        });
        const float by = b.y + b.r * 1.55f;
        p.Line(b.x - b.r * 0.32f, b.y + b.r * 1.25f, b.x - b.r * 0.15f, by, 0.8f, H(0x3a2a1a));
        p.Line(b.x + b.r * 0.32f, b.y + b.r * 1.25f, b.x + b.r * 0.15f, by, 0.8f, H(0x3a2a1a));
        p.Rect(b.x - b.r * 0.17f, by, b.r * 0.34f, b.r * 0.22f, H(0x8a5a2b), 1.5f);
    }
    FinishPainting(p, static_cast<std::uint32_t>(rng.Next()), 0.05f, 0.0f);
}

// The town, its bunting and the tower are painted first and mirrored as a whole. The boats come
// after that and carry reflections of their own, because each has a waterline further down than
// the quay.
void PaintHarbourDawn(Painter& p, Rng& rng) {
    p.FillAll(Gradient({H(0x5d4a8a), H(0xd9788a), H(0xf6b27a), H(0xfbe0a8)}, 0, 0, 0, 250));
    p.Circle(360, 238, 70, H(0xfff0c0, 0.3f), 50);
    p.Circle(360, 238, 30, H(0xfff3d0));
    CloudStreaks(p, rng, 10, 40, 200, H(0xf7a8a0, 0.5f));
    PuffCloud(p, rng, 80, 50, 120, H(0xf6c0b0), H(0xc98a9a));
    PuffCloud(p, rng, 250, 30, 90, H(0xf8d0b8), H(0xd49a9a));
    PuffCloud(p, rng, 430, 90, 80, H(0xfad8b0), H(0xd8a090));
    // The town along the quay.
    const Color walls[6] = {H(0xe9b872), H(0xd7654f), H(0xf0e1c4),
                            H(0x8fb3c9), H(0xe39a7a), H(0xc9d6a3)};
    // The houses stand wall to wall: x moves on by the full width, with no gap. The loop starts
    // left of the canvas and ends past its right side, so the row fills the picture.
    for (float x = -8; x < 488;) {
        const float w = rng.Range(26, 46), h = rng.Range(50, 110);
        const Color wall = walls[rng.Below(6)].Shade(-0.1f);
        p.Rect(x, 250 - h, w, h, wall);
        p.Polygon({{x - 2, 250 - h}, {x + w / 2, 250 - h - w * 0.35f}, {x + w + 2, 250 - h}},
                  H(0x8a3a2c));
        // The number of windows, and with it the number of draws, follows from the random size of
        // the house. Changing this grid therefore also changes the houses further right and what
        // is painted after them.
        for (float wy = 250 - h + 8; wy < 240; wy += 14) {
            for (float wx = x + 5; wx < x + w - 8; wx += 11) {
                p.Rect(wx, wy, 5, 7, rng.Chance(0.3) ? H(0xfbd67a) : H(0x4a4058));
            }
        }
        x += w;
    }
    const Color flags[5] = {H(0xe74c3c), H(0xf1c40f), H(0x3498db), H(0x2ecc71), H(0xffffff)};
    for (int i = 0; i < 26; ++i) {
        // The flags hang on a line that waves by 12 and drops 10 from left to right. The rope
        // painted after the loop uses the same curve with t = x / 480, so both have to be changed
        // together.
        const float t = static_cast<float>(i) / 25.0f, fx = t * 480,
                    fy = 120 + 24 * std::sin(t * kPi * 3) * 0.5f + 10 * t;
        p.Polygon({{fx - 6, fy}, {fx + 6, fy}, {fx, fy + 12}}, flags[i % 5]);
    }
    p.Fill(
        {0, 100, 480, 160},
        [](float x, float y) {
            const float t = x / 480;
            return std::abs(y - (120 + 12 * std::sin(t * kPi * 3) + 10 * t)) - 0.6f;
        },
        H(0x3a2a2a));
    p.Rect(200, 108, 22, 90, H(0xe8d8c0));
    p.Polygon({{197, 108}, {211, 70}, {225, 108}}, H(0x6a4a5a));
    // The quay wall, then water with the town's reflection.
    p.Rect(0, 248, 480, 10, H(0x7a6a5e));
    p.Rect(0, 256, 480, 4, H(0x4a3e38));
    // Mirrors at the foot of the quay wall. The water fills the rest of the picture, down to 480,
    // and shows the strip from y = 40 to 260.
    Reflect(p, 260, 480, H(0x4a5a8a), 0.2f, 6, static_cast<std::uint32_t>(rng.Next()));
    // Boats at their moorings, drawn with their own reflections.
    struct B {
        float x, y, len;
        Color hull, cabin;
        bool mast;
    };
    const B boats[5] = {{70, 330, 70, H(0x2e6f9e), H(0xf1e6d0), true},
                        {200, 365, 90, H(0xc0392b), H(0xf4ecdc), true},
                        {340, 320, 60, H(0x1f7a5a), H(0xf1e6d0), false},
                        {420, 400, 100, H(0xf2c14e), H(0xfaf4e8), true},
                        {120, 440, 80, H(0x7d3c98), H(0xf1e6d0), false}};
    for (const B& b : boats) {
        // A boat gets a canvas of its own so that it can be mirrored without the town and the
        // other boats. The layer has the target's size and its painter the same unit, so positions
        // carry over unchanged and both canvases can be drawn at (0, 0).
        Canvas layer(p.Target().Width(), p.Target().Height());
        Painter lp(layer, p.Unit());
        Boat(lp, b.x, b.y, b.len, b.hull, b.cabin, b.mast);
        Canvas mirrored(layer.Width(), layer.Height());
        const int wl = static_cast<int>(b.y * p.Unit());
        for (int y = wl; y < layer.Height(); ++y) {
            // Row wl maps to itself, and a row below it to the one equally far above. Rows whose
            // source would lie above the canvas are left as they are; this happens when the water
            // below the boat is deeper than the space above it.
            const int sy = 2 * wl - y;
            if (sy < 0) {
                continue;
            }
            for (int px = 0; px < layer.Width(); ++px) {
                // Shifts whole rows sideways by at most two canvas pixels in a wave that depends
                // on y, so the mirrored hull looks rippled. The clamp keeps the source column
                // inside the layer.
                const int sx =
                    std::clamp(px + static_cast<int>(2 * std::sin(static_cast<float>(y) * 0.4f)), 0,
                               layer.Width() - 1);
                Px v = layer.At(sx, sy);
                // Scaling alpha along with the colour makes the reflection fainter. Blue keeps
                // slightly more than red and green, which cools the tone.
                v.r *= 0.55f;
                v.g *= 0.55f;
                v.b *= 0.6f;
                v.a *= 0.55f;
                v.r *= 1;
                mirrored.At(px, y) = v;
            }
        }
        // The reflection goes down first, so that the boat covers it where they meet at the
        // waterline.
        p.Target().Draw(mirrored, 0, 0);
        p.Target().Draw(layer, 0, 0);
    }
    for (int i = 0; i < 70; ++i) {
        const float alpha = rng.Range(0.2f, 0.6f), rx = rng.Range(5, 18);
        const float y = rng.Range(265, 478), x = rng.Range(0, 480);
        p.Ellipse(x, y, rx, 0.9f, H(0xfbd9a0, alpha));
    }
    // A wooden pier along the bottom left, buoys and crates afloat.
    p.Polygon({{-10, 452}, {170, 430}, {176, 444}, {-10, 470}}, H(0x7a5030));
    for (int i = 0; i < 6; ++i) {
        // The posts rise 3.6 per step to follow the slanting edge of the pier.
        const float px = 8 + static_cast<float>(i) * 32.0f, py = 452 - static_cast<float>(i) * 3.6f;
        p.Rect(px, py - 14, 8, 40, H(0x4a3020));
        p.Circle(px + 4, py - 14, 4, H(0x4a3020));
    }
    const Color buoys[3] = {H(0xe74c3c), H(0xf1c40f), H(0xecf0f1)};
    for (int i = 0; i < 6; ++i) {
        const float bx = 230 + static_cast<float>(i) * 40.0f + rng.Range(-8, 8),
                    by = 300 + static_cast<float>(i % 3) * 36.0f + rng.Range(0, 20);
        p.Circle(bx, by, 5, buoys[i % 3]);
        p.Ellipse(bx, by + 5, 9, 1.5f, kWhite.WithAlpha(0.5f));
    }
    for (int i = 0; i < 2; ++i) {
        const float sx = 380 + static_cast<float>(i) * 40.0f,
                    sy = 455 + static_cast<float>(i) * 8.0f;
        p.Ellipse(sx, sy, 12, 6, H(0xfaf8f2));
        p.Line(sx + 8, sy - 2, sx + 12, sy - 16, 2.5f, H(0xfaf8f2));
        p.Polygon({{sx + 12, sy - 18}, {sx + 18, sy - 15}, {sx + 12, sy - 14}}, H(0xf39c12));
    }
    Boat(p, 250, 470, 40, H(0x2e86c1), H(0xf4ecdc), false);
    p.Polygon({{282, 428}, {334, 426}, {326, 440}, {290, 441}}, H(0xf1c40f));
    p.Line(282, 428, 334, 426, 2, H(0xfff3b0));
    p.Line(290, 434, 200, 446, 1, H(0x3a2a20, 0.8f));
    p.Rect(300, 452, 26, 18, H(0x9a6a3a), 2);
    p.Line(300, 461, 326, 461, 2, H(0x6a4020));
    p.Rect(340, 462, 18, 12, H(0x8a5a2a), 2);
    for (int i = 0; i < 9; ++i) {
        const float span = rng.Range(8, 15), y = rng.Range(20, 170), x = rng.Range(20, 460);
        Bird(p, x, y, span, H(0x3a2a4a));
    }
    Bird(p, 160, 40, 18, H(0x3a2a4a));
    Bird(p, 184, 28, 14, H(0x3a2a4a));
    p.Polygon({{370, 26}, {384, 14}, {398, 26}, {384, 46}}, H(0x3498db));
    p.Line(384, 46, 360, 130, 1, H(0x3a2a2a, 0.6f));
    FinishPainting(p, static_cast<std::uint32_t>(rng.Next()), 0.06f, 0.1f);
}

// The sky is finished before the mesas, and the dunes follow from the farthest to the nearest. The
// small figures come after the dunes because a dune fills everything below its crest.
void PaintDesertMoon(Painter& p, Rng& rng) {
    p.FillAll(Gradient({H(0x120c2e), H(0x3a2262), H(0x8a4a7a), H(0xd9886a)}, 0, 0, 0, 300));
    Stars(p, rng, 160, 260, H(0xfff2dc));
    // The milky way: a hazy band crowded with faint stars.
    p.Fill(
        p.All(), [](float x, float y) { return std::abs(y - (220 - x * 0.42f)) - 26; },
        H(0xd8c8f0, 0.12f), 30);
    for (int i = 0; i < 260; ++i) {
        // The faint stars scatter around the same slanting line as the hazy band, y = 220 - 0.42 ×
        // x. x is drawn first because the line's height depends on it. Both formulas have to agree
        // or the stars leave the haze.
        const float x = rng.Range(0, 480), y = 220 - x * 0.42f + rng.Bell() * 30;
        const float alpha = rng.Range(0.3f, 0.8f), r = rng.Range(0.5f, 1.2f);
        p.Circle(x, y, r, H(0xfff6ea, alpha));
    }
    p.Line(60, 60, 150, 96, 1.5f, H(0xffffff, 0.7f));
    p.Line(400, 40, 450, 52, 1.2f, H(0xffffff, 0.6f));
    p.Line(70, 150, 112, 176, 3, H(0xd8f0ff, 0.35f));
    p.Circle(112, 176, 4, H(0xeaf6ff));
    p.Line(60, 80, 98, 108, 4, H(0xd8f0ff, 0.3f));
    p.Circle(98, 108, 5, H(0xeaf6ff));
    p.Circle(100, 238, 7, H(0xffe0b0));
    p.Circle(100, 238, 18, H(0xffe0b0, 0.25f), 10);
    p.Circle(150, 96, 3, H(0xffffff, 0.5f), 3);
    // The wide halo goes under the disc: with radius 120 and softness 100 it is at full alpha up
    // to 70 from the centre, just past the moon's edge at 58, and ends at 170.
    p.Circle(350, 170, 120, H(0xffe6c0, 0.15f), 100);
    p.Circle(350, 170, 58, H(0xfbe7c6));
    p.Circle(330, 156, 12, H(0xeed3aa));
    p.Circle(370, 190, 8, H(0xeed3aa));
    const Vec2 asterism[6] = {{40, 30}, {92, 48}, {140, 26}, {196, 44}, {232, 20}, {280, 52}};
    for (int i = 0; i < 6; ++i) {
        // The first star has no star before it to be joined to. Drawing the line before the star
        // lets the star cover the line's end.
        if (i > 0) {
            p.Line(asterism[i - 1].x, asterism[i - 1].y, asterism[i].x, asterism[i].y, 0.8f,
                   H(0xc8b8f0, 0.5f));
        }
        p.Circle(asterism[i].x, asterism[i].y, 3, H(0xfff6e0));
        p.Circle(asterism[i].x, asterism[i].y, 9, H(0xfff6e0, 0.2f), 6);
    }
    p.Circle(440, 30, 6, H(0xffd8a0));
    p.Circle(440, 30, 16, H(0xffd8a0, 0.2f), 10);
    // Thin clouds drifting over the top of the sky.
    for (int i = 0; i < 7; ++i) {
        const float ry = rng.Range(3, 6), rx = rng.Range(50, 110);
        const float y = rng.Range(10, 90), x = rng.Range(0, 480);
        p.Ellipse(x, y, rx, ry, H(0x9a6aa8, 0.45f), 4);
    }
    // Mesas and buttes standing along the horizon.
    const float mesas[5][3] = {
        {30, 60, 40}, {150, 40, 26}, {230, 24, 52}, {330, 70, 30}, {440, 36, 46}};
    for (const auto& m : mesas) {
        // A row holds the middle, the width and the height of one mesa. The foot spreads 10 to the
        // left and 12 to the right of the flat top, and a lighter strip 3 thick marks the rim.
        const float x = m[0], w = m[1], h = m[2];
        p.Polygon({{x - w / 2 - 10, 300},
                   {x - w / 2, 300 - h},
                   {x + w / 2, 300 - h},
                   {x + w / 2 + 12, 300}},
                  H(0x5a3050));
        p.Rect(x - w / 2, 300 - h, w, 3, H(0xa06070));
    }
    // Dunes: each crest lit on the side that faces the moon, shaded on the other.
    const Color sand[3] = {H(0x9a5a5a), H(0xc27a5a), H(0xe0a070)};
    for (int d = 0; d < 3; ++d) {
        // Crests lie around y = 300, 360 and 420. Nearer dunes are flatter but have a shorter
        // wave. A new seed is drawn for each one, so the shapes differ.
        const auto crest = p.Columns(
            Ridge(static_cast<std::uint32_t>(rng.Next()), 300 + static_cast<float>(d) * 60.0f,
                  30 - static_cast<float>(d) * 4.0f, 0.006f + static_cast<float>(d) * 0.002f, 2));
        const Color c = sand[d];
        p.Fill(p.All(), sd::Below(crest), [=](float x, float y) {
            // The slope is measured across 4 pixels around x. As y grows downwards, a negative
            // slope means that the dune rises to the right.
            const float slope = (crest(x + 2) - crest(x - 2)) / 4;
            const float depth = std::clamp((y - crest(x)) / 90, 0.0f, 1.0f);
            // Facing the moon (which is to the right) means rising towards it.
            const float facing = std::clamp(-slope * 3, -1.0f, 1.0f) * (1 - depth);
            Color col = c.Shade(0.18f * facing - 0.22f * depth);
            // Wind ripples: waves in y, bent by a slow sine in x so that they are not straight
            // lines. They lie about 14 pixels apart on the far dune and about 10 on the near one.
            const float ripple = std::sin((y + 8 * std::sin(x * 0.04f + static_cast<float>(d))) *
                                          (0.45f + 0.1f * static_cast<float>(d)));
            return col.Shade(0.04f * ripple);
        });
        p.Fill(
            p.All(), [=](float x, float y) { return std::abs(y - crest(x)) - 0.8f; },
            c.Shade(0.35f).WithAlpha(0.7f));
    }
    p.Line(172, 268, 168, 246, 3, H(0x2a1a1a));
    for (int b = 0; b < 5; ++b) {
        const float a = -2.6f + static_cast<float>(b) * 0.5f;
        p.Line(168, 246, 168 + std::cos(a) * 14, 246 + std::sin(a) * 10, 1.8f, H(0x2a1a1a));
    }
    for (int i = 0; i < 14; ++i) {
        const float fx = 190 + static_cast<float>(i) * 12.0f,
                    fy = 350 + static_cast<float>(i) * 3.5f + static_cast<float>(i % 2) * 5.0f;
        p.Ellipse(fx, fy, 3, 1.8f, H(0x7a4a4a));
    }
    p.Ellipse(300, 396, 30, 14, H(0x6a4040));
    p.Ellipse(380, 446, 22, 10, H(0x5a3636));
    p.Ellipse(374, 441, 10, 4, H(0x8a5a5a));
    p.Ellipse(392, 456, 30, 4, H(0x3a2020, 0.6f), 3);
    p.Ellipse(292, 390, 14, 6, H(0x8a5a5a));
    // The trunk and the arms are boxes with a corner radius of half their thickness, which rounds
    // their ends. The offsets are fractions of h, so one shape serves for near and far plants.
    auto cactus = [&](float x, float ground, float h) {
        const Color c = H(0x2a3a2a);
        p.Rect(x - h * 0.08f, ground - h, h * 0.16f, h, c, h * 0.08f);
        p.Rect(x - h * 0.35f, ground - h * 0.65f, h * 0.12f, h * 0.32f, c, h * 0.06f);
        p.Rect(x - h * 0.35f, ground - h * 0.42f, h * 0.3f, h * 0.1f, c, h * 0.05f);
        p.Rect(x + h * 0.24f, ground - h * 0.8f, h * 0.12f, h * 0.4f, c, h * 0.06f);
        p.Rect(x + h * 0.05f, ground - h * 0.5f, h * 0.3f, h * 0.1f, c, h * 0.05f);
    };
    // A caravan walking the crest at the right, an oasis at the left.
    for (int i = 0; i < 4; ++i) {
        const float x = 300 + static_cast<float>(i) * 34.0f, y = 322 + static_cast<float>(i) * 2.0f;
        const Color c = H(0x2a1a2a);
        p.Ellipse(x, y - 16, 12, 7, c);
        p.Circle(x - 3, y - 24, 5, c);
        p.Line(x + 10, y - 18, x + 16, y - 28, 3, c);
        p.Circle(x + 17, y - 29, 3, c);
        for (int leg = 0; leg < 4; ++leg) {
            p.Line(x - 8 + static_cast<float>(leg) * 5.0f, y - 12,
                   x - 8 + static_cast<float>(leg) * 5.0f, y, 1.5f, c);
        }
    }
    p.Ellipse(60, 372, 50, 8, H(0x3a6a8a));
    p.Ellipse(60, 370, 40, 3, H(0xbcd8f0, 0.5f));
    // The two palms lean towards each other: their tips end up near x = 61 and x = 64, so the
    // crowns overlap over the water.
    Palm(p, 40, 372, 70, 0.3f, H(0x3a2a1a), H(0x2a4a2a));
    Palm(p, 80, 374, 52, -0.3f, H(0x3a2a1a), H(0x2f5a2f));
    cactus(140, 440, 110);
    cactus(410, 400, 70);
    cactus(250, 350, 34);
    for (int i = 0; i < 8; ++i) {
        const float ry = rng.Range(3, 7), rx = rng.Range(6, 14);
        const float y = rng.Range(420, 478), x = rng.Range(0, 480);
        p.Ellipse(x, y, rx, ry, H(0x5a3a3a));
    }
    FinishPainting(p, static_cast<std::uint32_t>(rng.Next()), 0.06f, 0.15f);
}

// Sky, lights and mountains come first, then the middle slope with its firs, the cabin, and the
// snow in front, which covers the cabin's foot. The falling snow is painted last so that it lies
// over everything.
void PaintWinterCabin(Painter& p, Rng& rng) {
    p.FillAll(Gradient({H(0x0d1638), H(0x23306a), H(0x5a5a9a), H(0xb9a6c8)}, 0, 0, 0, 280));
    Stars(p, rng, 120, 200, H(0xffffff));
    p.Circle(410, 50, 60, H(0xe8ecff, 0.15f), 40);
    p.Circle(410, 50, 20, H(0xf4f4fa));
    p.Circle(402, 44, 4, H(0xd8dce8));
    // Northern lights: soft green curtains.
    const Noise aurora(static_cast<std::uint32_t>(rng.Next()));
    p.Fill(
        p.All(),
        [&](float x, float y) {
            // The curtain's middle line combines a slow sine with noise. Its half height is 22
            // plus or minus 14 from a second row of the same noise, so the lower and upper edges
            // swell and thin out along the way.
            const float band = 80 + 30 * std::sin(x * 0.012f) + 20 * aurora.At(x * 0.01f, 0.5f);
            return std::abs(y - band) - 22 - 14 * aurora.At(x * 0.03f, 3.0f);
        },
        [&](float x, float y) {
            // The noise runs eight times faster across than down, which stretches it into upright
            // streaks. They change the alpha between about 0.18 and 0.38 and leave the colour
            // alone.
            const float streak = 0.5f + 0.5f * aurora.At(x * 0.08f, y * 0.01f);
            return H(0x5ef2b0, 0.18f + 0.2f * streak);
        },
        14);
    p.Fill(
        p.All(),
        [&](float x, float y) {
            const float band = 40 + 20 * std::sin(x * 0.02f + 1) + 15 * aurora.At(x * 0.012f, 7.0f);
            return std::abs(y - band) - 10;
        },
        H(0xf07ac0, 0.22f), 12);
    // Far mountains, peaks lit from the moon's side and rock showing through on the steep faces.
    const Noise peaks(static_cast<std::uint32_t>(rng.Next()));
    const auto far = p.Columns(
        [&](float x) { return 250 - 110 * (1 - std::abs(peaks.Fractal(x * 0.006f, 0.7f, 3))); });
    const Noise rock(static_cast<std::uint32_t>(rng.Next()));
    // Held by reference in the paint below, since sampling updates the cells they keep.
    Noise::Walker light(peaks), rocks(rock);
    Ground(p, far, [&](float x, float y) {
        // Soft patches of light and shade on the snow fields.
        const float lit = light.Fractal(x * 0.015f + 9, y * 0.02f, 3);
        const Color snowy = Mix(H(0xe8ecf8), H(0x8a94c0), std::clamp((y - 150) / 110, 0.0f, 1.0f))
                                .Shade(0.12f * lit);
        const float r = rocks.Fractal(x * 0.02f, y * 0.04f, 3);
        // Rock fades in from a noise value of 0.15 and stops at 0.8 strength, reached at 0.35.
        // Because the mix starts at zero, the patches have no hard border.
        return r > 0.15f ? Mix(snowy, H(0x4a4a6a), std::clamp((r - 0.15f) * 4, 0.0f, 0.8f)) : snowy;
    });
    for (int i = 0; i < 9; ++i) {
        const float vx = 30 + static_cast<float>(i) * 12.0f + rng.Range(-3, 3);
        // A hamlet at the mountains' foot.
        const float vy = 246 + static_cast<float>(i % 3) * 4.0f;
        p.Rect(vx, vy, 8, 6, H(0x6a6a8a));
        p.Polygon({{vx - 1, vy}, {vx + 4, vy - 4}, {vx + 9, vy}}, H(0x4a4a6a));
        p.Rect(vx + 2, vy + 2, 3, 3, H(0xffd27a));
    }
    const auto mid = p.Columns(Ridge(static_cast<std::uint32_t>(rng.Next()), 300, 26, 0.006f));
    Ground(p, mid, [&](float x, float y) {
        return Mix(H(0xeef2fb), H(0xaab4d8),
                   std::clamp((y - mid(x)) / 60 + 0.2f * std::sin(x / 40), 0.0f, 1.0f));
    });
    // Snowy firs on the far slope and around the cabin.
    auto snowyFir = [&](float x, float ground, float h) {
        Fir(p, x, ground, h, H(0x1f3a3a));
        for (int i = 0; i < 3; ++i) {
            // The tip and the half width repeat the formulas in Fir, so the caps sit on its
            // triangles; a change there has to be made here as well. For h = 100 the lowest tip is
            // 57 above the ground, and its cap falls 16 on the right and 14 on the left.
            const float top = ground - h * (0.45f + 0.27f * static_cast<float>(i)) - h * 0.12f;
            const float half = h * (0.32f - 0.07f * static_cast<float>(i));
            p.Polygon(
                {{x, top}, {x + half * 0.6f, top + h * 0.16f}, {x - half * 0.5f, top + h * 0.14f}},
                H(0xf4f7fd));
        }
    };
    for (float x = 0; x < 480; x += rng.Range(14, 30)) {
        // Keeps the middle free for the cabin. continue still runs the loop's step, so x moves on,
        // while a skipped tree uses no draws for its height or drop.
        if (x > 150 && x < 330) {
            continue;
        }
        const float height = rng.Range(40, 80), drop = rng.Range(0, 20);
        snowyFir(x, mid(x) + drop, height);
    }
    p.Rect(300, 236, 18, 16, H(0x7a7a9a));
    p.Polygon({{298, 236}, {309, 214}, {320, 236}}, H(0x5a5a7a));
    p.Rect(306, 242, 5, 6, H(0xffd27a));
    // The cabin with warm windows, a snowy roof and smoke.
    const float cx = 240, gy = 340;
    p.Rect(cx - 70, gy - 70, 140, 70, H(0x7a4a2a));
    for (int i = 0; i < 6; ++i) {
        p.Line(cx - 70, gy - 64 + static_cast<float>(i) * 12.0f, cx + 70,
               gy - 64 + static_cast<float>(i) * 12.0f, 1.5f, H(0x5a3418));
    }
    p.Polygon({{cx - 86, gy - 66}, {cx, gy - 126}, {cx + 86, gy - 66}}, H(0x4a2a1a));
    // The snow is a bent strip and not a full triangle: its last point, 14 below the ridge, pulls
    // the lower edge up, so the dark gable painted before it stays visible underneath.
    p.Polygon({{cx - 90, gy - 62},
               {cx - 84, gy - 72},
               {cx, gy - 132},
               {cx + 84, gy - 72},
               {cx + 90, gy - 62},
               {cx, gy - 118}},
              H(0xf7f9ff));
    p.Rect(cx + 34, gy - 136, 16, 40, H(0x6a5a5a));
    for (int i = 0; i < 6; ++i) {
        // The puffs drift 9 right and 16 up each time while they grow from radius 8 to 23 and fade
        // from alpha 0.35 to 0.15.
        p.Circle(cx + 42 + static_cast<float>(i) * 9.0f, gy - 146 - static_cast<float>(i) * 16.0f,
                 8 + static_cast<float>(i) * 3.0f,
                 H(0xd8dce8, 0.35f - static_cast<float>(i) * 0.04f), 6);
    }
    // The two windows are 28 wide, so these left edges put their centres 36 to either side of the
    // cabin's middle. The soft pane behind each one is larger and gives the glow around the frame.
    for (float wx : {cx - 50, cx + 22}) {
        p.Rect(wx - 6, gy - 54, 40, 34, H(0xffd27a, 0.35f), 3);
        p.Rect(wx, gy - 50, 28, 26, H(0xffc95e));
        p.Line(wx + 14, gy - 50, wx + 14, gy - 24, 2, H(0x5a3418));
        p.Line(wx, gy - 37, wx + 28, gy - 37, 2, H(0x5a3418));
    }
    p.Rect(cx - 10, gy - 40, 20, 40, H(0x4a2a1a));
    // Snow in front with a trail of footprints and the glow on the snow.
    p.Fill(
        p.All(), [](float x, float y) { return 345 + 8 * std::sin(x / 60) - y; },
        Gradient({H(0xf2f5fc), H(0xc7cfe8), H(0x9aa2cc)}, 0, 340, 0, 480));
    p.Ellipse(cx, gy + 30, 150, 30, H(0xffd89a, 0.18f), 20);
    for (int i = 0; i < 16; ++i) {
        const float t = static_cast<float>(i) / 15.0f;
        // The prints alternate 6 to the right and 6 to the left of a winding middle line.
        // Multiplying the sine by t starts the trail straight at the door and lets it swing wider
        // further on. The prints double in length by the end, as they are nearer.
        const float fx = cx - 8 + std::sin(t * 5) * 30 * t + (i % 2 ? 6 : -6),
                    fy = gy + 12 + t * 120;
        p.Ellipse(fx, fy, 3 + 3 * t, 1.8f + 2 * t, H(0x6a72a0));
    }
    for (int i = 0; i < 14; ++i) {
        p.Line(330 + static_cast<float>(i) * 12.0f, 380 + static_cast<float>(i) * 2.0f,
               330 + static_cast<float>(i) * 12.0f, 402 + static_cast<float>(i) * 2.0f, 3,
               H(0x6a4a3a));
    }
    // Runs along the fourteen posts 8 below their tops, at the same slope of 2 down for 12 across.
    p.Line(330, 388, 486, 414, 2.5f, H(0x6a4a3a));
    // A deer at the wood's edge, a lantern on a post by the path.
    const Color deer = H(0x5a3a2a);
    p.Ellipse(392, 318, 16, 8, deer);
    p.Line(404, 314, 410, 300, 4, deer);
    p.Ellipse(412, 298, 5, 3.5f, deer);
    for (int leg = 0; leg < 4; ++leg) {
        p.Line(382 + static_cast<float>(leg) * 6.0f, 322, 382 + static_cast<float>(leg) * 6.0f, 336,
               2, deer);
    }
    p.Line(410, 296, 404, 286, 1.5f, deer);
    p.Line(412, 295, 418, 285, 1.5f, deer);
    p.Ellipse(110, 392, 14, 7, H(0xd8652a));
    p.Polygon({{120, 388}, {132, 380}, {128, 392}}, H(0xd8652a));
    p.Ellipse(92, 396, 12, 4, H(0xf4f0ea));
    p.Line(104, 397, 104, 406, 2, H(0x3a2a2a));
    p.Line(116, 397, 116, 406, 2, H(0x3a2a2a));
    p.Line(300, 420, 300, 370, 3, H(0x3a2a2a));
    p.Rect(293, 356, 14, 16, H(0xffd27a));
    p.Circle(300, 364, 26, H(0xffd27a, 0.25f), 16);
    snowyFir(70, 470, 120);
    snowyFir(430, 480, 100);
    p.Circle(350, 452, 20, H(0xf6f8fe));
    p.Circle(350, 420, 14, H(0xf6f8fe));
    p.Circle(346, 417, 1.8f, H(0x2a2a2a));
    p.Circle(354, 417, 1.8f, H(0x2a2a2a));
    p.Polygon({{350, 421}, {360, 424}, {350, 425}}, H(0xf08a2a));
    p.Rect(338, 430, 24, 5, H(0xc0392b));
    p.Rect(340, 398, 20, 8, H(0x2a2a3a));
    p.Rect(336, 405, 28, 3, H(0x2a2a3a));
    p.Line(330, 440, 312, 426, 2, H(0x5a3a2a));
    for (int i = 0; i < 3; ++i) {
        // Rows of three, two and one, each shifted by half the spacing of 14, so an upper disc
        // rests between two lower ones.
        for (int k = 0; k <= 2 - i; ++k) {
            const float lx = 262 + static_cast<float>(k) * 14.0f + static_cast<float>(i) * 7.0f,
                        ly = 462 - static_cast<float>(i) * 11.0f;
            p.Circle(lx, ly, 6, H(0x8a5a3a));
            p.Circle(lx, ly, 3.5f, H(0xd8b080));
        }
    }
    p.Rect(150, 446, 56, 8, H(0xb5482e), 3);
    p.Line(146, 458, 214, 458, 2.5f, H(0x5a3a2a));
    p.Line(206, 450, 216, 458, 2.5f, H(0x5a3a2a));
    // Falling snow over everything.
    for (int i = 0; i < 260; ++i) {
        // Drawn over the finished scene with varying size and alpha, which spreads the flakes in
        // depth.
        const float alpha = rng.Range(0.5f, 0.95f), r = rng.Range(0.8f, 2.6f);
        const float y = rng.Range(0, 480), x = rng.Range(0, 480);
        p.Circle(x, y, r, H(0xffffff, alpha));
    }
    FinishPainting(p, static_cast<std::uint32_t>(rng.Next()), 0.05f, 0.2f);
}

// Fireworks, searchlight and airship are painted before the towers, which then hide whatever
// reaches behind them. The skyline is mirrored next, and the bridge, boats and promenade are added
// over the water.
void PaintCityLights(Painter& p, Rng& rng) {
    p.FillAll(Gradient({H(0x0a0f26), H(0x1c2450), H(0x4a3a6a), H(0x8a5a6a)}, 0, 0, 0, 280));
    Stars(p, rng, 70, 150, H(0xfff6e0));
    p.Circle(430, 50, 50, H(0xf0e8d0, 0.12f), 40);
    p.Circle(430, 50, 20, H(0xf6efdc));
    // Fireworks: bursts of sparks in their own colours.
    struct Burst {
        float x, y, r;
        Color c;
    };
    const Burst bursts[8] = {{90, 70, 52, H(0xff6a8a)},   {250, 50, 44, H(0x7ad0ff)},
                             {180, 150, 36, H(0xffd24a)}, {340, 130, 48, H(0x9aff7a)},
                             {60, 190, 28, H(0xd08aff)},  {440, 170, 32, H(0xffa04a)},
                             {340, 30, 30, H(0xff9ad0)},  {20, 40, 22, H(0xfff07a)}};
    for (const Burst& b : bursts) {
        p.Circle(b.x, b.y, b.r * 1.1f, b.c.WithAlpha(0.12f), b.r * 0.6f);
        const int rays = 18;
        for (int i = 0; i < rays; ++i) {
            // Eighteen rays are 20 degrees apart. The random turn is at most about 6 degrees
            // either way, so neighbours never swap places or meet.
            const float a = static_cast<float>(i * 2) * kPi / rays + rng.Range(-0.1f, 0.1f);
            const float len = b.r * rng.Range(0.7f, 1.0f);
            // A ray begins at 0.3 of its length, which leaves the centre open. Its outer end drops
            // by a tenth of the length, as if the sparks were falling; the spark at the tip uses
            // the same drop to stay on the end.
            p.Line(b.x + std::cos(a) * len * 0.3f, b.y + std::sin(a) * len * 0.3f,
                   b.x + std::cos(a) * len, b.y + std::sin(a) * len + len * 0.1f, 1.6f,
                   b.c.WithAlpha(0.85f));
            p.Circle(b.x + std::cos(a) * len, b.y + std::sin(a) * len + len * 0.1f, 2,
                     b.c.Shade(0.4f));
        }
        // The rising trail goes down to y = 300, the line on which the towers stand, so that they
        // can cover its lower part.
        p.Line(b.x, b.y + b.r * 0.3f, b.x + 6, 300, 1, b.c.WithAlpha(0.25f));
    }
    // A searchlight sweeping the sky from one of the towers.
    p.Fill(
        p.All(),
        [](float x, float y) {
            // dy is measured upwards from the foot of the beam at (170, 200). The middle moves
            // 0.55 to the right per pixel up and the beam widens slowly: at the top edge it is
            // centred on x = 280 with a half width of 15. Below the foot nothing is painted.
            const float dx = x - 170, dy = 200 - y;
            return dy < 0 ? 1e3f : std::abs(dx - dy * 0.55f) - 3 - dy * 0.06f;
        },
        H(0xf0f4ff, 0.22f), 4);
    // An airship with a lit gondola drifting over the towers.
    p.Ellipse(70, 150, 36, 12, H(0x8a8aa8));
    p.Ellipse(62, 146, 24, 5, H(0xb8b8d0, 0.7f), 3);
    p.Polygon({{102, 150}, {114, 140}, {114, 160}}, H(0x6a6a88));
    p.Rect(60, 162, 20, 6, H(0x3a3a4a));
    for (int k = 0; k < 3; ++k) {
        p.Rect(62 + static_cast<float>(k) * 6.0f, 163, 3, 3, H(0xffd56a));
    }
    // Three rows of towers, each tower in its own colour.
    const Color facade[6] = {H(0x3a4a8a), H(0x6a3a7a), H(0x2a6a7a),
                             H(0x7a4a3a), H(0x4a5a3a), H(0x5a3a5a)};
    for (int layer = 0; layer < 3; ++layer) {
        float x = -10 + static_cast<float>(layer) * 9.0f;
        while (x < 490) {
            // Nearer rows lose 30 in height each, so the taller towers behind stay in sight. They
            // are also mixed more strongly with the dark colour, at 0.3, 0.55 and 0.8, which sets
            // the rows apart.
            const float w = rng.Range(26, 60),
                        h = rng.Range(60, 170) - static_cast<float>(layer * 30);
            const float ground = 300;
            const Color body =
                Mix(facade[rng.Below(6)], H(0x101020), 0.3f + static_cast<float>(layer) * 0.25f);
            p.Rect(x, ground - h, w, h, body);
            // The second chance is tried only when the first one fails: about 35 percent get a
            // pointed roof, 26 percent a mast with a red light and the rest a flat top.
            if (rng.Chance(0.35)) {
                p.Polygon(
                    {{x, ground - h}, {x + w / 2, ground - h - w * 0.5f}, {x + w, ground - h}},
                    body.Shade(-0.2f));
            } else if (rng.Chance(0.4)) {
                p.Line(x + w / 2, ground - h, x + w / 2, ground - h - 26, 2, body);
                p.Circle(x + w / 2, ground - h - 26, 2.5f, H(0xff5a4a));
            }
            const Color lit = rng.Chance(0.5) ? H(0xffd56a) : H(0xbfe8ff);
            const float cell = rng.Range(7, 11);
            // One draw is made per window place, lit or not, so the tower's size and the cell
            // spacing decide how far the generator moves. A tower of 12 or less in height gets no
            // windows. The lit share rises from 18 to 42 percent from the far row to the near one.
            for (float wy = ground - h + 6; wy < ground - 6; wy += cell) {
                for (float wx = x + 4; wx < x + w - 6; wx += cell * 0.9f) {
                    if (rng.Chance(0.18 + 0.12 * layer)) {
                        p.Rect(wx, wy, 4, 5, lit);
                    }
                }
            }
            x += w + rng.Range(2, 10);
        }
    }
    // The river with its reflections, a bridge, boats with lights.
    p.Rect(0, 298, 480, 6, H(0x2a2440));
    // Shows the strip from y = 188 to 304, so the lower sky and the towers appear in the river but
    // the high bursts do not. The bridge is missing from it because it is painted afterwards.
    Reflect(p, 304, 420, H(0x0f1a3a), 0.35f, 8, static_cast<std::uint32_t>(rng.Next()));
    p.Rect(0, 322, 480, 8, H(0x2a2a48));
    for (float cx : {120.0f, 360.0f}) {
        // Half of a ring makes an arch: the second shape keeps what lies above y = 420. The ring's
        // top, at 324, touches the deck painted just before, from 322 to 330.
        p.Fill({cx - 110, 326, cx + 110, 420},
               sd::Intersect(sd::Ring(cx, 420, 88, 96), [](float, float y) { return y - 420; }),
               H(0x2a2a48));
    }
    for (float x = 20; x < 480; x += 40) {
        // Warm lamps on the left half of the bridge and cool ones on the right.
        p.Circle(x, 318, 4, x < 240 ? H(0xffe6a0, 0.6f) : H(0xa0e6ff, 0.6f), 3);
    }
    // A tram crossing the bridge.
    p.Rect(300, 308, 60, 14, H(0xc0392b), 3);
    for (int k = 0; k < 6; ++k) {
        p.Rect(304 + static_cast<float>(k) * 9.0f, 311, 6, 6, H(0xffe6a0));
    }
    p.Line(330, 308, 336, 296, 1.5f, H(0x3a3a3a));
    const Color boatLights[3] = {H(0xff6a4a), H(0x6ad0ff), H(0xffd24a)};
    for (int i = 0; i < 3; ++i) {
        const float bx = 70 + static_cast<float>(i) * 150.0f,
                    by = 380 + static_cast<float>(i % 2) * 18.0f;
        p.Polygon({{bx - 30, by}, {bx + 30, by}, {bx + 22, by + 8}, {bx - 22, by + 8}},
                  H(0x1a1a2a));
        p.Rect(bx - 14, by - 10, 28, 10, H(0x2a2a3a));
        for (int k = 0; k < 4; ++k) {
            // Adding i starts each boat at a different colour in the list.
            p.Circle(bx - 10 + static_cast<float>(k) * 7.0f, by - 5, 1.8f, boatLights[(i + k) % 3]);
        }
        p.Ellipse(bx, by + 14, 26, 2, boatLights[i].WithAlpha(0.4f));
    }
    p.Polygon({{420, 396}, {476, 396}, {470, 406}, {426, 406}}, H(0x8a2a3a));
    p.Rect(432, 384, 30, 12, H(0xe8e0d0));
    p.Circle(470, 372, 3, H(0x6aff9a));
    p.Line(470, 372, 470, 396, 1, H(0x8a8a9a));
    p.Circle(400, 414, 4, H(0xff4a4a));
    p.Polygon({{126, 370}, {174, 370}, {168, 380}, {132, 380}}, H(0x3a5a3a));
    p.Rect(140, 358, 16, 12, H(0xd8d0c0));
    p.Rect(150, 350, 4, 8, H(0x2a2a2a));
    p.Circle(146, 364, 2, H(0xffd56a));
    const Color lanterns[4] = {H(0xff6a4a), H(0xffd24a), H(0x7ad0ff), H(0xd08aff)};
    for (int i = 0; i < 9; ++i) {
        const float lx = 250 + static_cast<float>(i) * 11.0f,
                    ly = 360 + static_cast<float>(i % 3) * 14.0f;
        p.Circle(lx, ly, 3, lanterns[i % 4]);
        p.Circle(lx, ly, 8, lanterns[i % 4].WithAlpha(0.25f), 5);
    }
    for (int i = 0; i < 110; ++i) {
        const float alpha = rng.Range(0.2f, 0.6f), ry = rng.Range(2, 6);
        const float y = rng.Range(336, 418), x = rng.Range(0, 480);
        p.Ellipse(x, y, 1.2f, ry, H(0xffd56a, alpha));
    }
    // The promenade in front: railing, lamps, trees, benches and a few walkers.
    p.Fill(
        p.All(), [](float, float y) { return 420 - y; },
        Gradient({H(0x3a3448), H(0x221e2c)}, 0, 420, 0, 480));
    p.Line(0, 424, 480, 424, 2, H(0x8a8aa0));
    for (float x = 0; x < 480; x += 12) {
        p.Line(x, 424, x, 440, 1, H(0x6a6a80));
    }
    p.Line(0, 440, 480, 440, 2, H(0x8a8aa0));
    const float lamps[5] = {26, 118, 196, 300, 402};
    const Color tubs[4] = {H(0xe74c3c), H(0xf1c40f), H(0x9b59b6), H(0x1abc9c)};
    for (int i = 0; i < 5; ++i) {
        const float lx = lamps[i];
        p.Line(lx, 476, lx, 436, 2.5f, H(0x1a1a24));
        p.Circle(lx, 434, 14, H(0xffe6a0, 0.3f), 10);
        p.Circle(lx, 434, 4, H(0xfff2c8));
        // Trees and their distance from the lamp grow from left to right. The crown is mixed with
        // a facade colour picked by i, which needs at least as many facade entries as there are
        // lamps.
        RoundTree(p, rng, lx + 40 + static_cast<float>(i) * 4.0f, 476,
                  12 + static_cast<float>(i) * 2.5f, Mix(H(0x2a4a3a), facade[i], 0.4f),
                  H(0x1a1a20));
        p.Rect(lx + 10, 466, 14, 10, tubs[i % 4].Shade(-0.2f), 2);
        // The next colour in the list is used, so the plant never matches its tub.
        p.Circle(lx + 17, 464, 6, tubs[(i + 1) % 4]);
    }
    // A kiosk with a striped awning and a bench.
    p.Rect(228, 448, 40, 28, H(0x3a2a4a));
    p.Rect(232, 452, 32, 12, H(0xffd56a));
    for (int k = 0; k < 5; ++k) {
        // Five stripes of 10 make an awning 50 wide, which overhangs the 40 wide kiosk on both
        // sides.
        p.Rect(224 + static_cast<float>(k) * 10.0f, 442, 10, 8, k % 2 ? H(0xffffff) : H(0xe74c3c));
    }
    p.Rect(350, 462, 36, 4, H(0x6a4a3a));
    p.Line(354, 466, 354, 474, 2, H(0x3a2a2a));
    p.Line(382, 466, 382, 474, 2, H(0x3a2a2a));
    for (int i = 0; i < 7; ++i) {
        const float wx = rng.Range(20, 460);
        const Color coat = facade[rng.Below(6)].Shade(0.2f);
        p.Line(wx, 476, wx, 462, 3.5f, coat);
        p.Circle(wx, 459, 3, H(0x15121c));
    }
    FinishPainting(p, static_cast<std::uint32_t>(rng.Next()), 0.05f, 0.0f);
}

// The sea fills everything from the horizon at y = 240 down, so islands, boats and the sand strip
// have to follow it.
void PaintIslandAfternoon(Painter& p, Rng& rng) {
    p.FillAll(Gradient({H(0x2f8fd6), H(0x7cc3ee), H(0xd9f0f6)}, 0, 0, 0, 240));
    p.Circle(400, 70, 90, H(0xfff6d0, 0.3f), 60);
    p.Circle(400, 70, 30, H(0xfffbe6));
    PuffCloud(p, rng, 120, 90, 140, H(0xffffff), H(0xdbe6f0));
    PuffCloud(p, rng, 300, 150, 100, H(0xffffff), H(0xdbe6f0));
    CloudStreaks(p, rng, 5, 180, 230, H(0xffffff, 0.6f));
    PuffCloud(p, rng, 60, 200, 70, H(0xffffff, 0.9f), H(0xdbe6f0, 0.9f));
    PuffCloud(p, rng, 250, 40, 60, H(0xffffff, 0.9f), H(0xdbe6f0, 0.9f));
    // The sea: turquoise over the sandbank, deep blue further out.
    p.Fill(
        p.All(), [](float, float y) { return 240 - y; },
        [](float x, float y) {
            // Distance within an ellipse around (200, 330), 260 wide and 90 high in its radii: 1
            // at the centre, 0 on the rim and beyond. It mixes turquoise over the deep blue, and
            // the island is painted in the middle of it.
            const float shallow =
                std::clamp(1 - std::hypot((x - 200) / 260, (y - 330) / 90), 0.0f, 1.0f);
            return Mix(Mix(H(0x1a5f9e), H(0x2a8ac0), (y - 240) / 240), H(0x4fd1c5), shallow);
        });
    for (int i = 0; i < 150; ++i) {
        const float y = rng.Range(244, 478);
        const float alpha = rng.Range(0.25f, 0.6f), x = rng.Range(0, 480);
        // Wave crests grow with nearness: half the width goes from about 3 at the horizon to about
        // 17 at the bottom.
        p.Ellipse(x, y, 3 + (y - 240) * 0.06f, 0.8f + (y - 240) * 0.004f, H(0xffffff, alpha));
    }
    // A far island, a rock with foam, and a leaping dolphin.
    p.Ellipse(420, 246, 60, 8, H(0x4a8a6a));
    p.Ellipse(440, 242, 24, 10, H(0x3f7a5a));
    p.Ellipse(60, 420, 26, 14, H(0x6a6a6a));
    p.Ellipse(60, 430, 40, 4, kWhite.WithAlpha(0.7f), 2);
    p.Fill(Bounds::Around(380, 420, 40),
           sd::Intersect(sd::Ring(380, 440, 22, 30), [](float, float y) { return y - 436; }),
           H(0x5a6a8a));
    p.Polygon({{396, 420}, {410, 412}, {404, 426}}, H(0x5a6a8a));
    p.Ellipse(220, 392, 16, 11, H(0x3f7a4a));
    p.Circle(238, 388, 5, H(0x5a8a5a));
    p.Ellipse(212, 380, 6, 3, H(0x5a8a5a));
    p.Ellipse(212, 404, 6, 3, H(0x5a8a5a));
    p.Fill(Bounds::Around(330, 400, 14), sd::Ring(330, 400, 6, 12), H(0xff6a6a));
    p.Ellipse(40, 150, 30, 8, H(0xffffff, 0.8f), 4);
    Bird(p, 70, 160, 14, H(0x2a3a4a));
    // The island: sand, a hut and palms.
    p.Ellipse(200, 322, 170, 34, H(0xb8e8e0, 0.7f), 10);
    // Two sand ellipses lie over the pale shallows. The inner one is lighter and set 6 higher,
    // which leaves a wider darker edge at the front and makes the island look raised.
    p.Ellipse(200, 318, 150, 26, H(0xf2d9a0));
    p.Ellipse(200, 312, 120, 16, H(0xf6e2b4));
    p.Rect(240, 270, 46, 36, H(0xc49a5a));
    p.Polygon({{232, 272}, {263, 246}, {294, 272}}, H(0xa87a3a));
    p.Rect(256, 284, 14, 22, H(0x6a4a2a));
    Palm(p, 130, 312, 120, 0.35f, H(0x9a6a3a), H(0x3f8f3a));
    Palm(p, 180, 314, 96, -0.25f, H(0x8a5a2a), H(0x4f9a3a));
    Palm(p, 320, 312, 80, 0.3f, H(0x9a6a3a), H(0x3a8a3a));
    PuffCloud(p, rng, 388, 156, 44, H(0xffffff, 0.95f), H(0xdbe6f0, 0.95f));
    p.Rect(60, 74, 60, 12, H(0xf6e6b0));
    p.Line(120, 80, 134, 80, 1, H(0x3a3a3a));
    p.Ellipse(146, 80, 12, 4, H(0xe74c3c));
    p.Line(144, 72, 148, 88, 2.5f, H(0xc0392b));
    p.Polygon({{430, 130}, {446, 116}, {462, 130}, {446, 152}}, H(0xe84393));
    p.Line(446, 152, 420, 300, 1, H(0x3a3a3a, 0.6f));
    for (int i = 0; i < 3; ++i) {
        // The tail's three pieces step 6 right and 14 down, so they hang in a slanting line below
        // the kite.
        p.Polygon({{440 + static_cast<float>(i) * 6.0f, 156 + static_cast<float>(i) * 14.0f},
                   {446 + static_cast<float>(i) * 6.0f, 160 + static_cast<float>(i) * 14.0f},
                   {440 + static_cast<float>(i) * 6.0f, 164 + static_cast<float>(i) * 14.0f}},
                  H(0xf1c40f));
    }
    p.Polygon({{440, 268}, {440, 288}, {454, 288}}, H(0xfdfdfd));
    p.Rect(434, 288, 26, 4, H(0x2a4a6a));
    for (int i = 0; i < 5; ++i) {
        p.Ellipse(400 + static_cast<float>(i) * 18.0f,
                  330 + static_cast<float>(i % 2) * 30.0f + static_cast<float>(i) * 8.0f, 10, 5,
                  H(0x2a6a7a));
        p.Ellipse(400 + static_cast<float>(i) * 18.0f,
                  334 + static_cast<float>(i % 2) * 30.0f + static_cast<float>(i) * 8.0f, 16, 2,
                  kWhite.WithAlpha(0.6f));
    }
    // A sailing boat and gulls.
    p.Polygon({{390, 360}, {450, 360}, {440, 372}, {398, 372}}, H(0xc0392b));
    p.Polygon({{420, 300}, {420, 356}, {452, 356}}, H(0xfdfdfd));
    p.Polygon({{416, 310}, {416, 356}, {394, 356}}, H(0xf0f0f0));
    p.Line(418, 298, 418, 360, 2, H(0x4a3a2a));
    for (int i = 0; i < 5; ++i) {
        const float span = rng.Range(8, 14), y = rng.Range(40, 200), x = rng.Range(40, 360);
        Bird(p, x, y, span, H(0x2a3a4a));
    }
    // Foreground: ripples and a few shells on a sand strip.
    p.Fill(
        p.All(), [](float x, float y) { return 452 + 8 * std::sin(x / 45) - y; }, H(0xf0d9a8));
    p.Fill(
        p.All(), [](float x, float y) { return std::abs(y - 452 - 8 * std::sin(x / 45)) - 2; },
        H(0xffffff, 0.8f));
    for (int i = 0; i < 8; ++i) {
        const float x = rng.Range(20, 460), y = rng.Range(462, 476);
        p.Ellipse(x, y, 5, 3.5f, H(0xf7c6b0));
    }
    FinishPainting(p, static_cast<std::uint32_t>(rng.Next()), 0.05f, 0.0f);
}

}  // namespace assetgen
