// Filters: blur, shadow, grain, brush marks and vignette.
#include "Filters.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "Noise.h"
#include "Rng.h"

namespace assetgen {
namespace {

// A running sum keeps the cost per pixel constant whatever r is. The window holds 2r + 1 pixels
// and slides by one each step. With r = 1, alphas 0, 3, 0 become 1, 1, 1.
void BoxPass(std::vector<Px>& line, int r) {
    if (r <= 0 || line.empty()) {
        return;
    }
    const int n = static_cast<int>(line.size());
    std::vector<Px> out(static_cast<std::size_t>(n));
    Px acc;
    auto add = [&](const Px& p, float s) {
        acc.r += p.r * s;
        acc.g += p.g * s;
        acc.b += p.b * s;
        acc.a += p.a * s;
    };
    // Outside the line counts as transparent.
    for (int i = -r; i <= r; ++i) {
        if (i >= 0 && i < n) {
            add(line[static_cast<std::size_t>(i)], 1.0f);
        }
    }
    // The divisor stays the full window width even where the window hangs over an end, so paint
    // near the edge of the line fades.
    const float k = 1.0f / static_cast<float>(2 * r + 1);
    for (int i = 0; i < n; ++i) {
        out[static_cast<std::size_t>(i)] = {acc.r * k, acc.g * k, acc.b * k, acc.a * k};
        // The sum moves on only after out[i] is stored: the pixel at i - r drops out and the one
        // at i + r + 1 comes in, ready for i + 1.
        const int leave = i - r, enter = i + r + 1;
        if (leave >= 0) {
            add(line[static_cast<std::size_t>(leave)], -1.0f);
        }
        if (enter < n) {
            add(line[static_cast<std::size_t>(enter)], 1.0f);
        }
    }
    line.swap(out);
}

}  // namespace

// The radius is scaled by the canvas density, then turned into a box half-width. At density 1 a
// radius of 8 gives lround(4.7) = 5, so the three passes spread paint up to 15 pixels. A radius
// that rounds to 0 leaves the canvas untouched.
void Blur(Canvas& c, float radius) {
    const int r = std::max(0, static_cast<int>(std::lround(radius * c.Density() / 1.7f)));
    if (r == 0) {
        return;
    }
    // Rows, then columns; `at(line, i)` names the i-th pixel of a line.
    auto passes = [&](int lines, int length, auto at) {
        std::vector<Px> line(static_cast<std::size_t>(length));
        for (int l = 0; l < lines; ++l) {
            for (int i = 0; i < length; ++i) {
                line[static_cast<std::size_t>(i)] = at(l, i);
            }
            for (int pass = 0; pass < 3; ++pass) {
                BoxPass(line, r);
            }
            // This writes to the canvas because `at` returns a reference; the column run then
            // starts from the blurred rows.
            for (int i = 0; i < length; ++i) {
                at(l, i) = line[static_cast<std::size_t>(i)];
            }
        }
    };
    passes(c.Height(), c.Width(), [&](int y, int x) -> Px& { return c.At(x, y); });
    passes(c.Width(), c.Height(), [&](int x, int y) -> Px& { return c.At(x, y); });
}

Canvas ShadowOf(const Canvas& c, float dx, float dy, float radius, Color color) {
    // Blur reads the density from the canvas it is given, so the shadow has to carry the source's.
    Canvas s = Canvas::AtDensity(Canvas(c.Width(), c.Height()), c.Density());
    const int ox = static_cast<int>(std::lround(dx * c.Density()));
    const int oy = static_cast<int>(std::lround(dy * c.Density()));
    for (int y = 0; y < c.Height(); ++y) {
        for (int x = 0; x < c.Width(); ++x) {
            const int sx = x - ox, sy = y - oy;
            if (sx < 0 || sy < 0 || sx >= c.Width() || sy >= c.Height()) {
                continue;
            }
            // Only the source's alpha counts. Colour is multiplied by it because pixels are stored
            // premultiplied.
            const float a = c.At(sx, sy).a * color.a;
            s.At(x, y) = {color.r * a, color.g * a, color.b * a, a};
        }
    }
    Blur(s, radius);
    return s;
}

// One draw per pixel, transparent ones included, in row order, so a seed gives the same speckle on
// canvases of equal size.
void Grain(Canvas& c, std::uint32_t seed, float amount) {
    Rng rng(seed);
    for (int y = 0; y < c.Height(); ++y) {
        for (int x = 0; x < c.Width(); ++x) {
            const float n = static_cast<float>(rng.Unit() - 0.5) * 2.0f * amount;
            Px& p = c.At(x, y);
            // One n for all three channels shifts brightness alone. Scaling by alpha and clamping
            // to it keeps the pixel validly premultiplied, and empty pixels stay empty.
            p.r = std::clamp(p.r + n * p.a, 0.0f, p.a);
            p.g = std::clamp(p.g + n * p.a, 0.0f, p.a);
            p.b = std::clamp(p.b + n * p.a, 0.0f, p.a);
        }
    }
}

void BrushTexture(Canvas& c, std::uint32_t seed, float amount, float scale, float angle) {
    const Noise marks(seed);
    Noise::Walker noise(marks);
    scale *= c.Density();
    const float ca = std::cos(angle), sa = std::sin(angle);
    for (int y = 0; y < c.Height(); ++y) {
        for (int x = 0; x < c.Width(); ++x) {
            // Long along the stroke, short across it.
            const float u =
                (static_cast<float>(x) * ca + static_cast<float>(y) * sa) / (scale * 6.0f);
            // At angle 0 and a scaled width of 1.5, one noise unit spans 9 pixels along x but 1.5
            // along y.
            const float v = (static_cast<float>(-x) * sa + static_cast<float>(y) * ca) / scale;
            const float n = noise.Fractal(u, v, 3);
            const float f = 1.0f + amount * n;
            Px& p = c.At(x, y);
            p.r = std::clamp(p.r * f, 0.0f, p.a);
            p.g = std::clamp(p.g * f, 0.0f, p.a);
            p.b = std::clamp(p.b * f, 0.0f, p.a);
        }
    }
}

void Vignette(Canvas& c, float amount) {
    const float cx = static_cast<float>(c.Width()) / 2.0f,
                cy = static_cast<float>(c.Height()) / 2.0f;
    const float rmax = std::hypot(cx, cy);
    for (int y = 0; y < c.Height(); ++y) {
        for (int x = 0; x < c.Width(); ++x) {
            const float d =
                std::hypot(static_cast<float>(x) + 0.5f - cx, static_cast<float>(y) + 0.5f - cy) /
                rmax;
            // d is 0 at the centre and nearly 1 in the corners. With amount 0.45 the factor is
            // 0.8875 halfway out and about 0.55 at a corner. Amounts above 1 would turn corner
            // colours negative.
            const float f = 1.0f - amount * d * d;
            Px& p = c.At(x, y);
            p.r *= f;
            p.g *= f;
            p.b *= f;
        }
    }
}

}  // namespace assetgen
