// PaintingsPattern: abstractions, patterns and still lifes, each with its own palette.
#include <algorithm>
#include <cmath>

#include "Filters.h"
#include "Noise.h"
#include "PaintKit.h"
#include "Paintings.h"

namespace assetgen {
namespace {

constexpr float kPi = 3.14159265f;
Color H(std::uint32_t rgb, float a = 1.0f) {
    return Color::Hex(rgb, a);
}

// Tiles around seed points (nearest seed wins), with the distance to the nearest edge, for
// mosaics and stained glass.
struct Cells {
    // The position in this vector is the seed's identity: the grid stores these indices and
    // PaintTiles keeps a parallel colour array, so reordering the seeds would break both.
    std::vector<Vec2> seeds;
    // Index of the nearest seed and how far the point is from the border with the second one.
    std::pair<int, float> At(float x, float y, int gridSize,
                             const std::vector<std::vector<int>>& grid, float cell) const {
        // best stays -1 if the searched cells hold no seed. PaintTiles uses the result as an index
        // without testing it, so the point asked for must lie within the seeded field.
        int best = -1, second = -1;
        float d1 = 1e9f, d2 = 1e9f;
        // The cast truncates towards zero, which equals rounding down only for non-negative
        // coordinates. With cell 17, x = 40 falls in column 2.
        const int gx = static_cast<int>(x / cell), gy = static_cast<int>(y / cell);
        // Two cells each way are enough because seeds keep 0.15 of a cell from their cell's sides.
        // A seed three columns away is at least 2.15 cells off, while an adjacent one is at most
        // about 2.04 off, so both the nearest and the second are found here. A wider jitter would
        // need a larger window.
        for (int j = gy - 2; j <= gy + 2; ++j) {
            for (int i = gx - 2; i <= gx + 2; ++i) {
                if (i < 0 || j < 0 || i >= gridSize || j >= gridSize) {
                    continue;
                }
                for (int s : grid[static_cast<std::size_t>(j * gridSize + i)]) {
                    // Squared distance is enough for ranking, so no root is taken per seed.
                    const float d = (seeds[static_cast<std::size_t>(s)].x - x) *
                                        (seeds[static_cast<std::size_t>(s)].x - x) +
                                    (seeds[static_cast<std::size_t>(s)].y - y) *
                                        (seeds[static_cast<std::size_t>(s)].y - y);
                    // A new nearest seed pushes the old one down to second place. For squared
                    // distances 9, 4, 6 the pair becomes 9 alone, then 4 and 9, then 4 and 6. On a
                    // tie the seed met first stays best.
                    if (d < d1) {
                        d2 = d1;
                        second = best;
                        d1 = d;
                        best = s;
                    } else if (d < d2) {
                        d2 = d;
                        second = s;
                    }
                }
            }
        }
        // With just one seed in reach there is no border, and the huge value makes the point count
        // as deep inside its tile.
        float edge = 1e9f;
        if (second >= 0) {
            // Distance to the perpendicular bisector of the two nearest seeds.
            const Vec2 a = seeds[static_cast<std::size_t>(best)],
                       b = seeds[static_cast<std::size_t>(second)];
            // The bisector passes through the midpoint m, with the vector from a to b as its
            // normal. For a = (0,0), b = (10,0) and the point (2,0) the result is (5 - 2) * 10 /
            // 10 = 3. It falls to 0 on the border and is not negative, since a is the nearer seed.
            const float mx = (a.x + b.x) / 2, my = (a.y + b.y) / 2;
            const float nx = b.x - a.x, ny = b.y - a.y;
            // Coincident seeds would make this zero and the division meaningless. CellField's
            // jitter keeps neighbours at least 0.3 of a cell apart.
            const float len = std::hypot(nx, ny);
            edge = ((mx - x) * nx + (my - y) * ny) / len;
        }
        return {best, edge};
    }
};

// Seeds jittered on a grid (even coverage), the grid index for fast lookup.
struct CellField {
    Cells cells;
    // Row-major, size by size, with one seed index in each entry. Cells::At relies on the same j *
    // size + i layout.
    std::vector<std::vector<int>> grid;
    int size;
    float cell;

    CellField(Rng& rng, float spacing, float extent) {
        // Rounded up so that the last row and column reach past the extent: 480 / 17 gives 29
        // cells covering 493 units.
        size = static_cast<int>(std::ceil(extent / spacing));
        cell = spacing;
        grid.resize(static_cast<std::size_t>(size * size));
        for (int j = 0; j < size; ++j) {
            for (int i = 0; i < size; ++i) {
                // The seed lands between 0.15 and 0.85 of its cell. x is drawn before y, row by
                // row, so changing the order of the draws gives a different tiling from the same
                // generator state.
                const float x =
                    (static_cast<float>(i) + 0.15f + 0.7f * static_cast<float>(rng.Unit())) *
                    spacing;
                const float y =
                    (static_cast<float>(j) + 0.15f + 0.7f * static_cast<float>(rng.Unit())) *
                    spacing;
                // The index must be taken before the seed is pushed, while the vector's size is
                // still the number the new seed will get.
                grid[static_cast<std::size_t>(j * size + i)].push_back(
                    static_cast<int>(cells.seeds.size()));
                cells.seeds.push_back({x, y});
            }
        }
    }
    std::pair<int, float> At(float x, float y) const { return cells.At(x, y, size, grid, cell); }
};

// Paints tiles around jittered seed points spaced about `spacing` apart. Each tile takes the
// design's colour at its seed, varied by up to ±vary; look(tile colour, seed, x, y, edge) gives
// the pixel, where edge is the distance (design pixels) to the tile's border.
template <class Design, class Look>
void PaintTiles(Painter& p, Rng& rng, float spacing, float vary, Design design, Look look) {
    // Paintings are laid out in a 480 by 480 design space, whatever the canvas resolution, and the
    // seeds cover that square.
    CellField field(rng, spacing, 480);
    std::vector<Color> colors(field.cells.seeds.size());
    // The design is sampled once per seed, not per pixel, so a tile has one base colour and
    // details narrower than the spacing show only where a seed happens to hit them. The shade
    // draws come after all the seed draws.
    for (size_t i = 0; i < colors.size(); ++i) {
        const Vec2 s = field.cells.seeds[i];
        colors[i] = design(s.x, s.y).Shade(rng.Range(-vary, vary));
    }
    Canvas& c = p.Target();
    const float u = p.Unit();
    for (int py = 0; py < c.Height(); ++py) {
        for (int px = 0; px < c.Width(); ++px) {
            // Canvas pixels are turned into design units at the pixel's centre: with u = 2, pixel
            // 10 maps to 5.25. The tile layout therefore stays the same at each resolution.
            const float x = (static_cast<float>(px) + 0.5f) / u,
                        y = (static_cast<float>(py) + 0.5f) / u;
            // Coordinates must stay within the 480 unit field, or the returned index could be -1
            // and the lookups below would read out of range.
            const auto [cell, edge] = field.At(x, y);
            const auto at = static_cast<std::size_t>(cell);
            c.Set(px, py, look(colors[at], field.cells.seeds[at], x, y, edge));
        }
    }
}

}  // namespace

// A fixed composition in which later shapes cover earlier ones, so the order of the calls is the
// stacking order. Nothing here is drawn from rng, which is taken only to share the other painters'
// signature.
void PaintPlanesAndLines(Painter& p, Rng& rng) {
    const Color cream = H(0xf3eddc), navy = H(0x22405a), coral = H(0xe4684a), mustard = H(0xe8b94a),
                teal = H(0x2a8c82), blush = H(0xf0b8a0), ink = H(0x1f1d24);
    p.FillAll(Gradient({cream, H(0xe8dfc8)}, 0, 0, 480, 480));
    p.Rect(28, 36, 214, 196, navy);
    p.Polygon({{206, 118}, {446, 84}, {462, 300}, {226, 334}}, coral);
    p.Rect(56, 282, 146, 168, mustard);
    p.Circle(356, 382, 74, teal);
    p.Rect(286, 16, 182, 52, blush);
    // A pale square laid over the navy plane and the circle's quarter cut away by cream.
    p.Rect(96, 96, 84, 84, H(0xd9e4e6));
    // y grows downwards, so the box from (282, 308) to the circle's centre (356, 382) picks out
    // its upper left quarter.
    p.Fill({282, 308, 356, 382}, sd::Intersect(sd::Circle(356, 382, 74), sd::Box(282, 308, 74, 74)),
           cream);
    // Heavy lines.
    p.Line(262, -4, 262, 484, 9, ink);
    p.Line(-4, 258, 300, 258, 7, ink);
    p.Line(-4, 470, 484, 338, 6, ink);
    p.Line(20, 120, 240, 20, 3, ink);
    p.Line(300, 150, 420, 150, 3, ink);
    p.Rect(404, 196, 34, 34, ink);
    p.Rect(150, 380, 26, 26, coral);
    p.Circle(120, 330, 16, navy);
    // Small stitches along the bottom and on the coral plane.
    for (int i = 0; i < 7; ++i) {
        p.Line(300 + static_cast<float>(i) * 18.0f, 226, 308 + static_cast<float>(i) * 18.0f, 242,
               2.5f, cream);
        p.Circle(40 + static_cast<float>(i) * 26.0f, 462, 4, navy);
    }
    (void)rng;
    // The finishing call comes last in each painter, once all its shapes are down.
    FinishPainting(p, 2002, 0.08f, 0.6f);
}

void PaintCirclesAtNoon(Painter& p, Rng& rng) {
    const Color ochre = H(0xe0a03a), rust = H(0xb5482e), blue = H(0x24457a), turq = H(0x3aa6a0),
                cream = H(0xf6e7c6), plum = H(0x7a2d5a), dark = H(0x2b1d22);
    p.FillAll(Gradient({H(0xf1c05a), ochre, H(0xc9742f)}, 0, 0, 480, 480));
    // A diagonal band behind everything.
    p.Fill(
        p.All(), [](float x, float y) { return std::abs((x - y) * 0.7071f + 30) - 46; },
        H(0xf6d98c, 0.85f));
    // Full discs are stacked from the largest down, each leaving a rim of the previous one visible
    // as a ring. The radius must stay positive to the last colour: seven colours from 132 in steps
    // of 19 end at 18.
    auto rings = [&](float cx, float cy, std::vector<Color> colors, float r0, float step) {
        float r = r0;
        for (const Color& c : colors) {
            p.Circle(cx, cy, r, c);
            r -= step;
        }
    };
    rings(330, 165, {dark, rust, cream, blue, turq, cream, plum}, 132, 19);
    rings(118, 338, {blue, ochre, plum, cream, rust}, 96, 18);
    rings(400, 420, {turq, cream, dark}, 58, 18);
    // Quarter arcs from the corners.
    for (int i = 0; i < 4; ++i) {
        // Outer radii run 70, 55, 40, 25, each arc 6 wide with 9 units of ground between. The
        // rings are centred on the corner itself, so only a quarter of each falls in the picture.
        const float r = 70 - static_cast<float>(i) * 15.0f;
        p.Fill({0, 0, 80, 80}, sd::Ring(0, 0, r - 6, r), i % 2 == 0 ? rust : blue);
    }
    p.Fill({0, 400, 90, 480}, sd::Ring(0, 480, 50, 70), turq);
    p.Fill({0, 400, 90, 480}, sd::Ring(0, 480, 22, 34), plum);
    // Scattered dots and two crossing lines.
    for (int i = 0; i < 24; ++i) {
        const float x = rng.Range(10, 470), y = rng.Range(10, 470);
        const Color c = i % 3 == 0 ? dark : i % 3 == 1 ? cream : blue;
        p.Circle(x, y, rng.Range(3, 9), c);
    }
    p.Line(180, 40, 250, 460, 4, dark);
    p.Line(20, 210, 470, 290, 3, dark.WithAlpha(0.8f));
    p.Fill({200, 200, 280, 280}, sd::Ring(240, 240, 30, 36), dark);
    FinishPainting(p, 2003, 0.08f, 1.1f);
}

void PaintNightWaves(Painter& p, Rng& rng) {
    p.FillAll(Gradient({H(0x0b1330), H(0x18265a), H(0x2c3f7a)}, 0, 0, 0, 260));
    // The stars go down before the clouds and the moon, so the moon's opaque disc hides those
    // behind it.
    Stars(p, rng, 140, 250, H(0xfff6d8));
    // Thin clouds drifting across the moon's light.
    CloudStreaks(p, rng, 8, 40, 220, H(0x6d78b0, 0.35f));
    // The glow is built from the widest, faintest disc inwards and must precede the moon's own
    // disc.
    p.Circle(330, 110, 170, H(0xdde6ff, 0.16f), 140);
    p.Circle(330, 110, 80, H(0xf5f1de, 0.25f), 40);
    p.Circle(330, 110, 52, H(0xf5f1de));
    p.Circle(314, 100, 9, H(0xd8d2b8));
    p.Circle(346, 126, 6, H(0xd8d2b8));
    p.Circle(338, 92, 4, H(0xd8d2b8));
    // The sea: rows of waves, nearer rows larger and darker, their crests uneven.
    p.Fill(
        p.All(), [](float, float y) { return 246 - y; }, H(0x1a3a6c));
    p.Fill({0, 236, 480, 256}, sd::Box(0, 244, 480, 4), H(0x8fa6d8, 0.5f), 3);
    // A single draw seeds the noise, so the same generator state gives the same swell.
    const Noise swell(static_cast<std::uint32_t>(rng.Next()));
    for (int row = 0; row < 10; ++row) {
        // t runs from 0 at the horizon to 1 at the viewer and drives size, spacing and colour
        // together. Rows go from far to near because each body covers the lower part of the row
        // behind it.
        const float t = static_cast<float>(row) / 9.0f;
        // Squaring t crowds the far rows and spreads the near ones, as perspective does: row 0
        // sits at 252, row 3 at about 278 and row 9 at 488. The last base is below the picture,
        // but its crests rise back into it.
        const float base = 252 + t * t * 236;
        const float amp = 5 + 30 * t;
        const float len = 36 + 110 * t;
        const float phase = rng.Range(0, 6.28f);
        const Color body = Mix(H(0x2f6aa0), H(0x102b55), t * 0.8f).Shade(rng.Range(-0.06f, 0.06f));
        const Color foam = Mix(H(0xb4cdea), H(0xeaf4ff), t);
        // The crest is a height for each x, shared by the body, the water lines and the foam
        // below, so all of them follow the same outline. row is captured by value and only the
        // noise by reference.
        const auto crest = p.Columns([=, &swell](float x) {
            // Noise bends the phase so that the crests are not evenly spaced, and multiplying row
            // by 3.1 moves each row to another part of the noise.
            const float s = std::sin(x / len * 2 * kPi + phase +
                                     0.8f * swell.At(x * 0.01f, static_cast<float>(row) * 3.1f));
            const float height =
                amp * (0.65f + 0.35f * swell.At(x * 0.006f + 40, static_cast<float>(row) * 1.7f));
            // The power narrows the peaks and flattens the troughs: s = 1 gives the full height,
            // but s = 0 only about 0.165 of it. 0.5 + 0.5 * s cannot be negative, as a fractional
            // power requires. Subtracting lifts the crest, since y grows downwards.
            return base - height * std::pow(0.5f + 0.5f * s, 2.6f);
        });
        p.Fill(
            p.All(), sd::Below(crest),
            Gradient({body.Shade(0.22f), body, body.Shade(-0.15f)}, 0, base - amp, 0, base + 50));
        // Lines of lighter water following each crest, fading with depth.
        for (int k = 1; k <= 3; ++k) {
            // Line spacing grows with nearness: 3, 6 and 9 units below the crest in the farthest
            // row, 7, 14 and 21 in the nearest. Opacity falls as 0.28, 0.14, 0.09.
            const float off = static_cast<float>(k) * (3 + 4 * t);
            p.Fill(
                p.All(),
                [=](float x, float y) { return std::abs(y - crest(x) - off) - 0.5f - 0.6f * t; },
                foam.WithAlpha(0.28f / static_cast<float>(k)));
        }
        // The foam goes on after the body and the lines so that it stays bright. Its half-width
        // grows from 0.8 to 2.8 units with nearness.
        p.Fill(
            p.All(),
            [=](float x, float y) { return std::abs(y - crest(x) - 1.0f) - (0.8f + 2.0f * t); },
            foam.WithAlpha(0.92f));
    }
    // The moon's path on the water.
    for (int i = 0; i < 60; ++i) {
        const float y = rng.Range(258, 470);
        // The reflection widens towards the viewer, from 12.8 units at y = 258 to 87 at y = 470,
        // around the moon's own x of 330.
        const float spread = 10 + (y - 250) * 0.35f;
        const float x = 330 + rng.Bell() * spread;
        p.Ellipse(x, y, rng.Range(4, 14), 1.3f, H(0xf3eecf, 0.7f));
    }
    FinishPainting(p, 2004, 0.06f, 0.1f);
}

void PaintGardenMosaic(Painter& p, Rng& rng) {
    // The picture the tiles are cut from: a flower over leaves on a blue-green ground.
    auto scene = [](float x, float y) {
        const float dx = x - 250, dy = y - 220;
        const float r = std::hypot(dx, dy), a = std::atan2(dy, dx);
        // Six lobes whose radius swings between 120 and 180. It stays well above the centre's 46,
        // so the division for k below cannot reach zero.
        const float petal = 150 + 30 * std::cos(a * 6);
        if (r < 46) {
            return Mix(H(0xf2c230), H(0xc8791e), r / 46);
        }
        if (r < petal) {
            // k is 0 at the flower's centre disc and 1 at the petal's rim. The sin(a * 12) term
            // adds faint streaks of up to 0.1 along the petals.
            const float k = (r - 46) / (petal - 46);
            return Mix(H(0xe0508a), H(0x9a2360), k * 0.8f + 0.2f * std::sin(a * 12) * 0.5f);
        }
        // A bud on its own stem at the upper right, a butterfly at the upper left.
        if (std::hypot((x - 410) * 1.3f, y - 70) < 34) {
            return Mix(H(0xf29ab8), H(0xc23a6a), std::clamp((y - 40) / 60, 0.0f, 1.0f));
        }
        // The bud's stem leans: its middle is at x = 410 for y = 100 and at 380 for y = 200.
        if (std::abs(x - 410 + (y - 100) * 0.3f) < 5 && y > 95 && y < 200) {
            return H(0x3a7f45);
        }
        // Leaving out the strip within 3 units of x = 70 separates the left and right wings, and
        // the colour changes at y = 80 for the upper and lower pair.
        if (std::hypot(x - 70, y - 80) < 26 && std::abs(x - 70) > 3) {
            return y < 80 ? H(0xf2a81d) : H(0x5a3aa0);
        }
        // Leaves from the lower left and the stem.
        const float leaf1 = std::hypot((x - 110) * 0.6f, y - 400) - 70;
        const float leaf2 = std::hypot(x - 400, (y - 420) * 0.7f) - 60;
        if (leaf1 < 0 || leaf2 < 0) {
            return leaf1 < 0 ? H(0x4f9a4a) : H(0x3a7f45);
        }
        if (std::abs(x - 250 - (y - 360) * 0.2f) < 8 && y > 330) {
            return H(0x2f6a36);
        }
        return Mix(Mix(H(0x9ad6c0), H(0x2d6a88), x / 480), H(0x1f4a6a), y / 900);
    };
    const Color grout = H(0xe9e2d2);
    const float u = p.Unit();
    PaintTiles(p, rng, 17, 0.1f, scene, [&](Color tile, Vec2 s, float x, float y, float edge) {
        // A little light on each tile's upper side, and a thin line of grout around it.
        const Color lit = tile.Shade(0.06f * ((s.y - y) + (s.x - x)) / 10);
        // Grout fills the first unit on both sides of a border, a joint about 2 units wide.
        // Multiplying by u makes the blend to the tile one canvas pixel wide at any resolution.
        return Mix(grout, lit, std::clamp((edge - 1.0f) * u, 0.0f, 1.0f));
    });
    FinishPainting(p, 2005, 0.04f, 0.0f);
}

namespace {

// Smooth union of two distances: soft joins for fruit and drapery.
float SmoothMin(float a, float b, float k) {
    // h is the share of a. When the distances differ by k or more it clamps to 0 or 1 and the
    // result is the plain minimum. For a = b the last term lowers the result by k / 4, for
    // instance 4.5 with k = 18, which fills the crease. k must not be zero.
    const float h = std::clamp(0.5f + 0.5f * (b - a) / k, 0.0f, 1.0f);
    return b + (a - b) * h - k * h * (1 - h);
}

// x, y is the centre of the belly and size its radius. tilt is in radians, and positive values
// lean the neck to the right.
void Pear(Painter& p, float x, float y, float size, float tilt, Color skin, Color blush) {
    const float ca = std::cos(tilt), sa = std::sin(tilt);
    // Rotates a point back into the pear's upright frame, where negative v points to the neck, so
    // the outline and the shading can ignore the tilt.
    auto local = [=](float px, float py, float& u, float& v) {
        u = (px - x) * ca + (py - y) * sa;
        v = -(px - x) * sa + (py - y) * ca;
    };
    auto shape = [=](float px, float py) {
        float u, v;
        local(px, py, u, v);
        // Two circles make the outline: the belly, and a neck of 0.55 times its radius centred
        // 1.05 radii above. SmoothMin turns their junction into a waist.
        const float body = std::hypot(u, v) - size;
        const float top = std::hypot(u, v + size * 1.05f) - size * 0.55f;
        return SmoothMin(body, top, size * 0.5f);
    };
    // Lit from the upper left: a highlight, a blush on the far side, a darker rim.
    p.Fill(Bounds::Around(x, y - size * 0.6f, size * 2.2f), shape, [=](float px, float py) {
        float u, v;
        local(px, py, u, v);
        // Light is 0.5 at the belly's centre and rises towards the upper left: at u = v = -0.5 *
        // size it is about 0.83. Below, the skin colour takes over fully from 0.6 upwards.
        const float light = std::clamp(0.5f - (u + v * 0.6f) / (size * 2.4f), 0.0f, 1.0f);
        Color c = Mix(blush, skin, std::clamp(0.4f + light, 0.0f, 1.0f));
        // The rim darkens over the outer 6 units, using the shape's negative distance as depth. At
        // a depth of 3 it takes off 0.09, and further in nothing.
        c = c.Shade(
            0.25f * std::pow(light, 3.0f) -
            0.18f * std::clamp(-shape(px, py) < 6 ? 1 - (-shape(px, py)) / 6 : 0.0f, 0.0f, 1.0f));
        return c;
    });
    // This is the upright point (0, -1.55 * size) rotated forward by the tilt, just inside the top
    // of the neck, so the stem stays attached at any angle.
    const float sx = x + sa * size * 1.55f, sy = y - ca * size * 1.55f;
    p.Line(sx, sy, sx + size * 0.12f, sy - size * 0.35f, size * 0.09f, H(0x5a3a1e));
    // The highlight's offset is deliberately not rotated with the pear, since the light comes from
    // the same side for each fruit.
    p.Ellipse(x - size * 0.35f, y - size * 0.35f, size * 0.16f, size * 0.1f,
              kWhite.WithAlpha(0.35f), 3);
}

}  // namespace

void PaintStillLifePears(Painter& p, Rng& rng) {
    // The wall: sage paper with stripes and small lozenges, lit from a window at the left.
    const Noise wood(static_cast<std::uint32_t>(rng.Next()));
    p.FillAll([](float x, float y) {
        // fmod keeps the sign of its first argument, and adding 480, a multiple of 40, keeps that
        // positive slightly left of the picture without shifting the pattern.
        const float stripe = std::fmod(x + 480, 40.0f) < 4 ? 0.05f : 0.0f;
        // The sum of the two absolute offsets gives a diamond, here reaching 5 units from the
        // middle of each 40 unit square.
        const float lozenge =
            std::abs(std::fmod(x + 480, 40.0f) - 20) + std::abs(std::fmod(y + 480, 40.0f) - 20) < 5
                ? 0.06f
                : 0.0f;
        const Color base =
            Mix(H(0xa9b98e), H(0x56654a), std::clamp((x * 0.6f + y * 0.4f) / 420, 0.0f, 1.0f));
        return base.Shade(stripe + lozenge);
    });
    // A deep red drape on the right, in folds.
    p.Fill(
        p.All(),
        [](float x, float y) { return (360 + 20 * std::sin(y / 40) - 30 * (y / 300)) - x; },
        [](float x, float y) {
            // The inner sine sways the folds sideways with height, so they do not hang as straight
            // stripes.
            const float fold = 0.5f + 0.5f * std::sin((x - 360) / 14 + std::sin(y / 60) * 1.5f);
            return Mix(H(0x4a0f1c), H(0x9b2434), fold).Shade(-0.2f * y / 300);
        });
    // A small framed landscape hanging at the upper left.
    p.Rect(22, 26, 104, 80, H(0x7a5020));
    p.Rect(28, 32, 92, 68, H(0xc9a24a));
    p.Fill({32, 36, 116, 96}, sd::Box(32, 36, 84, 60),
           Gradient({H(0x9cc8e0), H(0xf0d8a8)}, 0, 36, 0, 80));
    // Intersecting with the picture's box keeps the hills inside the frame.
    p.Fill({32, 36, 116, 96},
           sd::Intersect(sd::Box(32, 36, 84, 60),
                         [](float x, float y) { return 76 + 8 * std::sin(x / 12) - y; }),
           H(0x6a8a4a));
    p.Circle(96, 50, 7, H(0xf6e6a0));
    p.Line(74, 10, 30, 28, 1.5f, H(0x3a2a1a));
    p.Line(74, 10, 118, 28, 1.5f, H(0x3a2a1a));
    // A round clock on the wall.
    p.Circle(262, 130, 24, H(0x6a4a2a));
    p.Circle(262, 130, 20, H(0xf4ecd8));
    p.Line(262, 130, 262, 116, 2, H(0x2a2a2a));
    p.Line(262, 130, 272, 134, 2, H(0x2a2a2a));
    // The table: dark wood in perspective, a cream cloth over its left part.
    Noise::Walker grainWalk(wood);
    p.Fill(
        p.All(), [](float, float y) { return 300 - y; },
        [&](float x, float y) {
            // x is scaled 20 times less than y, which stretches the noise into long streaks along
            // the table.
            const float grain = grainWalk.Fractal(x * 0.004f, y * 0.08f, 4);
            return Mix(H(0x6b4124), H(0x3a2112), 0.5f + 0.6f * grain)
                .Shade(-0.25f * (y - 300) / 180);
        });
    p.Line(0, 300, 480, 300, 3, H(0x2a170b));
    p.Polygon({{0, 300}, {210, 300}, {150, 480}, {0, 480}}, H(0xe9e0cc));
    // Both ends of each crease stay inside the cloth, which narrows from 210 units at the back to
    // 150 at the front. The last one runs from 176 to 122.
    for (int i = 0; i < 5; ++i) {
        p.Line(40 + static_cast<float>(i) * 34.0f, 300, 10 + static_cast<float>(i) * 28.0f, 480,
               1.5f, H(0xc9bca3, 0.8f));
    }
    // Shadows first, then the vase, the plate and the fruit.
    Canvas shade(p.Target().Width(), p.Target().Height());
    Painter sp(shade, p.Unit());
    sp.Ellipse(178, 318, 70, 14, kBlack.WithAlpha(0.5f));
    sp.Ellipse(330, 402, 110, 20, kBlack.WithAlpha(0.45f));
    // Blur works in canvas pixels, so the 8 design units are scaled by Unit to look the same at
    // each resolution.
    Blur(shade, 8 * p.Unit());
    p.Target().Draw(shade, 0, 0);
    const Color glaze = H(0x2c5f9e);
    // A belly stretched to about 74 units up and down is joined to a straight neck from y = 130 to
    // 220. The 18 unit blend forms the shoulder.
    auto vase = [](float x, float y) {
        const float body = std::hypot((x - 150) / 1.0f, (y - 245) / 1.2f) - 62;
        const float neck = sd::Box(128, 130, 44, 90, 10)(x, y);
        return SmoothMin(body, neck, 18);
    };
    p.Fill({60, 110, 240, 320}, vase, [&](float x, float y) {
        // Fully lit at x = 70 and dark from x = 190 on, matching the window at the left.
        const float light = std::clamp((190 - x) / 120, 0.0f, 1.0f);
        return Mix(glaze.Shade(-0.45f), glaze.Shade(0.15f), light).Shade(0.1f * std::sin(y / 9));
    });
    p.Ellipse(150, 130, 24, 7, glaze.Shade(-0.6f));
    p.Ellipse(112, 232, 9, 34, kWhite.WithAlpha(0.35f), 4);
    // Two white lilies in the vase.
    for (int f = 0; f < 2; ++f) {
        const float fx = 120 + static_cast<float>(f) * 70.0f,
                    fy = 70 + static_cast<float>(f) * 18.0f;
        // The stems start in the vase's dark mouth at (150, 130), so they must be painted after
        // it.
        p.Line(150, 130, fx, fy + 10, 4, H(0x4d7a3a));
        for (int k = 0; k < 5; ++k) {
            // Five petals 72 degrees apart. Adding f turns the second flower by one radian so that
            // the two do not look alike.
            const float a = static_cast<float>(k * 2) * kPi / 5 + static_cast<float>(f);
            p.Ellipse(fx + std::cos(a) * 14, fy + std::sin(a) * 14, 15, 8,
                      H(0xf7f2e6).Shade(-0.05f * static_cast<float>(k)), 1.5f);
        }
        p.Circle(fx, fy, 6, H(0xe9b53a));
    }
    p.Ellipse(330, 392, 112, 24, H(0xd8d2c4));
    p.Ellipse(330, 388, 96, 18, H(0xf4efe4));
    Pear(p, 290, 350, 40, -0.2f, H(0xd9c24a), H(0xb5542e));
    Pear(p, 372, 362, 34, 0.35f, H(0xbfc84c), H(0xa9482a));
    Pear(p, 336, 322, 30, 0.05f, H(0xe3cf5c), H(0xc0602f));
    // A lemon at the front edge and a leaf.
    p.Ellipse(110, 430, 34, 24, H(0xf0cf3a));
    p.Ellipse(100, 422, 12, 6, kWhite.WithAlpha(0.4f), 3);
    p.Ellipse(170, 446, 26, 9, H(0x4f7a34));
    p.Line(150, 446, 192, 446, 1.5f, H(0x35551f));
    FinishPainting(p, 2006, 0.08f, 0.9f);
}

void PaintRibbons(Painter& p, Rng& rng) {
    p.FillAll(Gradient({H(0x1d1838), H(0x2c2350), H(0x181330)}, 0, 0, 480, 480));
    // Each line slants 480 units to the left on its way down, so starts up to 960 are needed to
    // fill the lower right corner.
    for (float d = -480; d < 960; d += 24) {
        p.Line(d, 0, d - 480, 480, 1, kWhite.WithAlpha(0.04f));
    }
    const Color colors[5] = {H(0xf2a93b), H(0xd9387a), H(0x33b5b0), H(0xa9d04b), H(0xf06d4f)};
    for (int r = 0; r < 5; ++r) {
        // Ribbons are spaced 92 units apart with up to 10 units of variation, and later ones pass
        // over earlier ones.
        const float base = 50 + static_cast<float>(r) * 92.0f + rng.Range(-10, 10);
        const float amp = rng.Range(35, 60), freq = rng.Range(0.008f, 0.014f),
                    phase = rng.Range(0, 6.28f);
        const float twist = rng.Range(0.006f, 0.011f), tphase = rng.Range(0, 6.28f);
        const float width = rng.Range(30, 42);
        const float tiltY = rng.Range(-0.25f, 0.25f);
        // The tilt pivots around x = 240, so it raises one end and lowers the other, by 60 units
        // at most, without moving the middle.
        const auto centre = p.Columns(
            [=](float x) { return base + amp * std::sin(x * freq + phase) + tiltY * (x - 240); });
        // The width follows the twist but never drops below a quarter, at least 7.5 units, so the
        // ribbon does not vanish where it is edge-on.
        const auto half = p.Columns([=](float x) {
            return width * (0.25f + 0.75f * std::abs(std::cos(x * twist + tphase)));
        });
        // It must use the same twist and phase as half, so that the sign changes, showing the
        // other side, exactly where the ribbon is narrowest.
        const auto facing = p.Columns([=](float x) { return std::cos(x * twist + tphase); });
        const Color c = colors[r];
        // A soft shadow below the ribbon, then the ribbon shaded by how much it faces the light.
        p.Fill(
            p.All(), [=](float x, float y) { return std::abs(y - centre(x) - 10) - half(x); },
            kBlack.WithAlpha(0.35f), 10);
        p.Fill(
            p.All(), [=](float x, float y) { return std::abs(y - centre(x)) - half(x); },
            [=](float x, float y) {
                const float face = facing(x);
                // across runs from -1 at the upper edge to 1 at the lower one. The shading along
                // it is reversed when face turns negative, which sets the ribbon's back apart from
                // its front.
                const float across = (y - centre(x)) / std::max(1.0f, half(x));
                Color col = c.Shade(0.25f * face - 0.2f * across * (face > 0 ? 1 : -1));
                // A narrow sheen centred at across = -0.3, above the middle. The sixth power
                // confines it: at across = 0 only about 0.035 of the 0.3 remains. The max keeps
                // the base from going negative.
                return col.Shade(0.3f *
                                 std::pow(std::max(0.0f, 1 - std::abs(across + 0.3f)), 6.0f));
            });
        // A thin bright edge.
        p.Fill(
            p.All(),
            [=](float x, float y) {
                return std::abs(std::abs(y - centre(x)) - half(x) + 1.5f) - 0.8f;
            },
            c.Shade(0.5f).WithAlpha(0.7f));
    }
    // Soft discs of light, larger towards the bottom.
    for (int i = 0; i < 18; ++i) {
        const float y = rng.Range(200, 480), r = 6 + (y - 200) * 0.06f;
        p.Circle(rng.Range(0, 480), y, r, colors[i % 5].WithAlpha(0.35f), r * 0.3f);
    }
    // Sparks of light between the bands.
    for (int i = 0; i < 40; ++i) {
        // Random values are drawn into named variables before the call, because C++ leaves the
        // evaluation order of arguments open and the picture could otherwise differ between
        // compilers.
        const float alpha = rng.Range(0.4f, 0.9f), r = rng.Range(1, 2.5f);
        const float y = rng.Range(0, 480), x = rng.Range(0, 480);
        p.Circle(x, y, r, H(0xfff3d0, alpha));
    }
    FinishPainting(p, 2009, 0.07f, 0.2f);
}

void PaintRainbowArcs(Painter& p, Rng& rng) {
    p.FillAll(Gradient({H(0xe7a06e), H(0xcf6e48), H(0xa9472f)}, 0, 0, 0, 480));
    // Dots sown over the ground.
    for (int i = 0; i < 70; ++i) {
        const float r = rng.Range(2, 4), y = rng.Range(0, 480), x = rng.Range(0, 480);
        p.Circle(x, y, r, H(0xf6dcc0, 0.5f));
    }
    const Color bands[6] = {H(0xf1c76b), H(0xf2b5a0), H(0x9bb89a),
                            H(0x3d8c8c), H(0xb24a34), H(0xf4e6cf)};
    // Draws count half rings inwards from outer, starting at bands[first] and wrapping after six.
    // With first = 3 and count = 4 the colours are 3, 4, 5, 0.
    auto arcs = [&](float cx, float cy, float outer, float band, int count, int first) {
        for (int i = 0; i < count; ++i) {
            const float r = outer - static_cast<float>(i) * band;
            // Each ring is 5 units thinner than its band, letting the ground show between them, so
            // band must exceed 5. The y - cy term keeps only the half above the centre.
            p.Fill({cx - r, cy - r, cx + r, cy + r},
                   sd::Intersect(sd::Ring(cx, cy, r - band + 5, r),
                                 [=](float, float y) { return y - cy; }),
                   bands[(first + i) % 6]);
        }
    };
    // The large arcs are centred at y = 500, below the picture, so their feet are cut off by its
    // edge. The innermost of them ends at radius 201, leaving room for the set starting at 160.
    arcs(205, 500, 400, 34, 6, 0);
    arcs(205, 500, 160, 28, 4, 3);
    arcs(400, 230, 70, 14, 4, 1);
    // The sun with short rays, and a cloud over the small arcs.
    p.Circle(110, 110, 52, H(0xf6d36b));
    // Twelve rays at 30 degrees, starting at 64 so that a gap of ground separates them from the
    // disc of radius 52.
    for (int i = 0; i < 12; ++i) {
        const float a = static_cast<float>(i) * kPi / 6;
        p.Line(110 + std::cos(a) * 64, 110 + std::sin(a) * 64, 110 + std::cos(a) * 84,
               110 + std::sin(a) * 84, 5, H(0xf6d36b));
    }
    p.Circle(110, 110, 30, H(0xe9a548));
    // Taking the minimum of the distances merges three circles and a rounded bar into one cloud.
    p.Fill(
        {330, 200, 480, 260},
        [](float x, float y) {
            return std::min({std::hypot(x - 370, y - 232) - 22, std::hypot(x - 400, y - 222) - 28,
                             std::hypot(x - 432, y - 234) - 20,
                             sd::Box(350, 232, 100, 22, 11)(x, y)});
        },
        H(0xf7ece0));
    // Bunting strung across the top.
    const Color flagColors[5] = {H(0x3d8c8c), H(0xf1c76b), H(0xb24a34), H(0xf4e6cf), H(0x7a2d5a)};
    // The flags' height, 14 + 36 * t * (1 - t) * 2, is the same curve as the string's 14 + 72 * t
    // * (1 - t) below, with the lowest point 32 at the middle. Change both together or the flags
    // come off the string.
    for (int i = 0; i < 16; ++i) {
        const float t = (static_cast<float>(i) + 0.5f) / 16, fx = t * 480,
                    fy = 14 + 36 * t * (1 - t) * 2;
        p.Polygon({{fx - 12, fy}, {fx + 12, fy}, {fx, fy + 22}}, flagColors[i % 5]);
    }
    p.Fill(
        {0, 0, 480, 60},
        [](float x, float y) {
            const float t = x / 480;
            return std::abs(y - (14 + 72 * t * (1 - t))) - 0.8f;
        },
        H(0x6d2c22));
    // Along the top: a flock, small clouds and four-pointed sparkles.
    for (int i = 0; i < 6; ++i) {
        const float span = rng.Range(10, 16), dy = rng.Range(-10, 20), dx = rng.Range(-10, 10);
        Bird(p, 200 + static_cast<float>(i) * 45.0f + dx, 30 + dy, span, H(0x6d2c22));
    }
    for (int i = 0; i < 3; ++i) {
        const float cx = 230 + static_cast<float>(i) * 110.0f,
                    cy = 95 + static_cast<float>(i % 2) * 25.0f;
        p.Ellipse(cx, cy, 30, 9, H(0xf7ece0, 0.9f));
        p.Circle(cx - 8, cy - 6, 10, H(0xf7ece0, 0.9f));
        p.Circle(cx + 8, cy - 8, 12, H(0xf7ece0, 0.9f));
    }
    for (int i = 0; i < 8; ++i) {
        const float sx = rng.Range(20, 460), sy = rng.Range(20, 180), r = rng.Range(5, 9);
        // Two thin diamonds, one upright and one lying flat, cross at the same centre to give the
        // four points.
        p.Polygon({{sx, sy - r}, {sx + r * 0.25f, sy}, {sx, sy + r}, {sx - r * 0.25f, sy}},
                  H(0xfff3d0));
        p.Polygon({{sx - r, sy}, {sx, sy - r * 0.25f}, {sx + r, sy}, {sx, sy + r * 0.25f}},
                  H(0xfff3d0));
    }
    // A ground line with small hills under the big arc.
    p.Fill(
        p.All(), [](float x, float y) { return 462 + 10 * std::sin(x / 30) - y; }, H(0x6d2c22));
    FinishPainting(p, 2011, 0.08f, 0.4f);
}

void PaintStainedGlass(Painter& p, Rng& rng) {
    // The first match wins here too: the sun covers its rays, the hill hides the foot of the
    // tulip's stem, and the sky takes what is left.
    auto design = [](float x, float y) {
        const float sun = std::hypot(x - 300, y - 150);
        const float a = std::atan2(y - 150, x - 300);
        if (sun < 60) {
            return Mix(H(0xffe36a), H(0xf3a21f), sun / 60);
        }
        // cos(a * 8) peaks eight times round the sun, and the 0.55 threshold leaves rays about 14
        // degrees wide, reaching 150 units from its centre.
        if (y < 300 && std::cos(a * 8) > 0.55f && sun < 150) {
            return H(0xf6b93b);
        }
        const float hill = 330 + 40 * std::sin(x / 70) - 0.1f * x;
        if (y > hill) {
            // The sign of a slanting sine splits the field into alternating bands of two greens.
            const float field = std::sin(x / 40 + y / 25);
            return field > 0 ? H(0x3f8f3a) : H(0x6bb140);
        }
        // A red tulip at the left.
        if (std::hypot(x - 110, y - 220) < 45) {
            return H(0xc8283a);
        }
        if (std::abs(x - 110) < 6 && y > 240) {
            return H(0x2f7a36);
        }
        return Mix(H(0x2f6fc4), H(0x7fb6e8), std::clamp((y - 20) / 300, 0.0f, 1.0f));
    };
    const Color lead = H(0x1c1a1e);
    const float u = p.Unit();
    PaintTiles(p, rng, 34, 0.12f, design, [&](Color pane, Vec2, float, float, float edge) {
        // Light through the glass: brighter towards each pane's middle.
        const float glow = std::clamp(edge / 14, 0.0f, 1.0f);
        // The lead takes 2.2 units on either side of a border, making lines about 4.4 wide with a
        // blend of one canvas pixel.
        return Mix(lead, pane.Shade(-0.25f + 0.35f * glow),
                   std::clamp((edge - 2.2f) * u, 0.0f, 1.0f));
    });
    // The heavy lead of the frame: the sun's ring and a border.
    p.Fill(Bounds::Around(300, 150, 70), sd::Ring(300, 150, 58, 64), lead);
    p.Fill(p.All(), sd::Subtract(sd::Box(0, 0, 480, 480), sd::Box(8, 8, 464, 464)), lead);
    FinishPainting(p, 2015, 0.05f, 0.0f);
}

void PaintKoiPond(Painter& p, Rng& rng) {
    const Noise water(static_cast<std::uint32_t>(rng.Next()));
    // The sky's light on the water, brightest at the upper left.
    Noise::Walker ripples(water), caustics(water);
    p.FillAll([&](float x, float y) {
        const float n = ripples.Fractal(x * 0.01f, y * 0.01f, 4);
        // The small power lifts all but the weakest noise towards 1: 0.5 gives 0.81 but 0.01 only
        // 0.25. The brightening by 1 - caustic thus shows mainly as thin lines where the noise
        // crosses zero.
        const float caustic = std::pow(std::abs(caustics.At(x * 0.04f + 7, y * 0.04f)), 0.3f);
        // The sky's reflection is full at the top left corner and gone where x + y reaches 700.
        const float sky = std::clamp(1 - (x + y) / 700, 0.0f, 1.0f);
        return Mix(Mix(H(0x0c3540), H(0x1f6e6a), 0.5f + 0.5f * n), H(0x6ab0b8), sky * 0.5f)
            .Shade(0.12f * (1 - caustic));
    });
    // Stones along the left and bottom banks, a wooden bridge across the upper right corner.
    for (int i = 0; i < 40; ++i) {
        const bool left = i % 2 == 0;
        // t places the stone along its bank, down the left side for even i and across the bottom
        // for odd i, while the other coordinate is random and may lie outside the picture.
        const float t = rng.Range(0.0f, 1.0f);
        const float x = left ? rng.Range(-20, 30) : t * 480,
                    y = left ? t * 480 : rng.Range(455, 500);
        const float mix = static_cast<float>(rng.Unit()), shade = rng.Range(-0.2f, 0.15f);
        const float ry = rng.Range(10, 18), rx = rng.Range(14, 28);
        p.Ellipse(x, y, rx, ry, Mix(H(0x9a9488), H(0x6a6a60), mix).Shade(shade));
    }
    // The band's axis is where x - y is about 368, crossing the upper right corner, with 26 units
    // on each side. The plank pattern uses (x + y) * 0.7071, the distance along the bridge, with a
    // dark gap of 2 units in every 16.
    p.Fill(
        p.All(), [](float x, float y) { return std::abs((x - y) * 0.7071f - 260) - 26; },
        [](float x, float y) {
            const float plank = std::fmod((x + y) * 0.7071f, 16.0f);
            return (plank < 2 ? H(0x5a3a22) : H(0xa8744a)).Shade(0.1f * std::sin(x * 0.3f));
        });
    // The nested abs gives two rails, 27 units either side of the bridge's axis, overlapping the
    // ends of the planks.
    p.Fill(
        p.All(),
        [](float x, float y) { return std::abs(std::abs((x - y) * 0.7071f - 260) - 27) - 2; },
        H(0x4a2e1a));
    // Ripples.
    for (int i = 0; i < 9; ++i) {
        const float x = rng.Range(60, 400), y = rng.Range(60, 420);
        for (int k = 0; k < 3; ++k) {
            const float r = 10 + static_cast<float>(k) * 9.0f;
            p.Fill(Bounds::Around(x, y, r + 2), sd::Ring(x, y, r - 0.8f, r + 0.8f),
                   kWhite.WithAlpha(0.22f - 0.06f * static_cast<float>(k)));
        }
    }
    // x, y is the front end of the body and angle the direction it faces. a is the main colour,
    // also used for the tail and fins, and b the patches.
    struct Koi {
        float x, y, angle, size;
        Color a, b;
    };
    const Koi fish[8] = {{170, 120, 0.4f, 1.5f, H(0xf26a1b), H(0xf7f1e8)},
                         {330, 250, 2.6f, 1.7f, H(0xf7f1e8), H(0xd8321c)},
                         {250, 400, -0.6f, 1.3f, H(0xf0a21b), H(0xf7f1e8)},
                         {150, 300, -1.7f, 1.25f, H(0xf6f0e6), H(0xf07a1a)},
                         {420, 380, 3.4f, 1.1f, H(0x2a2420), H(0xf0a21b)},
                         {90, 200, 1.2f, 0.9f, H(0xd8321c), H(0xf7f1e8)},
                         {300, 150, -2.4f, 1.0f, H(0xf6d23a), H(0xf7f1e8)},
                         {400, 60, 2.0f, 0.8f, H(0xe8501c), H(0x24201e)}};
    for (const Koi& k : fish) {
        const float ca = std::cos(k.angle), sa = std::sin(k.angle);
        const float bend = rng.Range(-0.012f, 0.012f);
        // Maps t to a point on the spine, from 0 at the front to 1 at 60 * size units behind it.
        // The sideways offset grows with the square of the distance, so the head stays straight
        // and the tail swings most.
        auto along = [&](float t, float& x, float& y) {
            const float d = t * 60 * k.size;
            const float side = bend * d * d;
            x = k.x - ca * d - sa * side;
            y = k.y - sa * d + ca * side;
        };
        float sx, sy;
        along(0.5f, sx, sy);
        // Shadow, tail, body, fins and eyes are painted in that order, so the body covers the
        // tail's root and the fins and eyes lie on top.
        p.Ellipse(sx + 6, sy + 8, 36 * k.size, 14 * k.size, kBlack.WithAlpha(0.25f), 8);
        float tx, ty;
        along(1.05f, tx, ty);
        p.Ellipse(tx, ty, 11 * k.size, 7 * k.size, k.a.WithAlpha(0.85f), 2);
        for (int i = 0; i <= 10; ++i) {
            const float t = static_cast<float>(i) / 10.0f;
            float x, y;
            along(t, x, y);
            // The radius before scaling is about 8.5 at the front, peaks at 14 near t = 0.27 and
            // tapers to 4. The min stops the sine's argument at pi, since beyond it the body would
            // shrink below 4. Steps of 6 units keep the circles overlapping.
            const float r = (4 + 10 * std::sin(std::min(1.0f, t * 1.3f + 0.15f) * kPi)) * k.size;
            // Adding k.x shifts the pattern, so fish at different positions carry their patches in
            // different places.
            const bool patch = std::sin(t * 9 + k.x) > 0.2f;
            p.Circle(x, y, r, patch ? k.b : k.a);
        }
        float fx, fy;
        along(0.3f, fx, fy);
        // (-sa, ca) is the direction at right angles to the fish, so this pair of fins sits 12 *
        // size units to either side of the spine.
        p.Ellipse(fx - sa * 12 * k.size, fy + ca * 12 * k.size, 7 * k.size, 4 * k.size,
                  k.a.WithAlpha(0.8f), 1.5f);
        p.Ellipse(fx + sa * 12 * k.size, fy - ca * 12 * k.size, 7 * k.size, 4 * k.size,
                  k.a.WithAlpha(0.8f), 1.5f);
        // Eyes on the head.
        float hx, hy;
        along(0.06f, hx, hy);
        p.Circle(hx - sa * 5 * k.size, hy + ca * 5 * k.size, 1.5f * k.size, H(0x1a1a1a));
        p.Circle(hx + sa * 5 * k.size, hy - ca * 5 * k.size, 1.5f * k.size, H(0x1a1a1a));
    }
    // Lily pads with their notch, some with lotus flowers, and fallen petals.
    const Color pad = H(0x4f8f3a);
    // Base positions, moved by up to 10 units each way below. The loop's count of 22 must match
    // this array. The pads are painted after the fish, which therefore swim beneath them.
    const Vec2 pads[22] = {{60, 60},   {230, 40},  {120, 230}, {260, 300}, {380, 200}, {440, 300},
                           {200, 190}, {60, 380},  {340, 420}, {180, 450}, {420, 450}, {300, 60},
                           {90, 130},  {230, 360}, {460, 120}, {350, 330}, {245, 18},  {236, 105},
                           {372, 104}, {102, 300}, {372, 372}, {170, 30}};
    for (int i = 0; i < 22; ++i) {
        const float x = pads[i].x + rng.Range(-10, 10), y = pads[i].y + rng.Range(-10, 10);
        const float r = rng.Range(20, 36), a = rng.Range(0, 6.28f);
        // The notch is a wedge of 0.25 radians on either side of direction a. remainder brings the
        // difference into -pi to pi; without it the wedge would break where atan2 jumps. For a =
        // 6.2 and a point at angle -0.1, the raw -6.3 becomes about -0.02, inside the notch.
        p.Fill(Bounds::Around(x, y, r + 2),
               sd::Subtract(sd::Circle(x, y, r),
                            [=](float px, float py) {
                                const float da =
                                    std::remainder(std::atan2(py - y, px - x) - a, 2 * kPi);
                                return std::abs(da) - 0.25f;
                            }),
               pad.Shade(rng.Range(-0.2f, 0.15f)));
        for (int v = 0; v < 5; ++v) {
            // The veins lie between 0.6 and 4.8 radians past the notch's direction, so none of
            // them crosses it.
            const float va = a + 0.6f + static_cast<float>(v) * 1.05f;
            p.Line(x, y, x + std::cos(va) * r * 0.85f, y + std::sin(va) * r * 0.85f, 1,
                   pad.Shade(0.25f).WithAlpha(0.6f));
        }
        // Every third pad and number 19 carry a flower, nine in all, pink on odd pads and near
        // white on even ones.
        if (i % 3 == 0 || i == 19) {
            const Color petal = i % 2 ? H(0xf2a6c0) : H(0xf8f0f4);
            for (int k = 0; k < 8; ++k) {
                const float pa = static_cast<float>(k) * kPi / 4 + a;
                p.Ellipse(x + std::cos(pa) * 10, y + std::sin(pa) * 10, 12, 6,
                          petal.Shade(k % 2 ? -0.1f : 0.1f), 1.0f);
            }
            p.Circle(x, y, 6, H(0xf7d35a));
        }
    }
    for (int i = 0; i < 30; ++i) {
        const float y = rng.Range(20, 450), x = rng.Range(30, 460);
        p.Ellipse(x, y, 3, 2, H(0xf6c0d0, 0.8f));
    }
    FinishPainting(p, 2017, 0.05f, 1.2f);
}

}  // namespace assetgen
