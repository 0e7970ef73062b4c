// PaintKit: shared motifs.
#include "PaintKit.h"

#include <cmath>

namespace assetgen {

// Draws small scene motifs as stacks of filled shapes, each laid over the ones before it, on the
// painter it is given. In the trees and the puffy cloud, positions and radii are fractions of one
// size argument, so they keep their proportions at any size. Y grows downwards, so subtracting
// from the ground height goes up. The motifs that take an Rng draw from it in a fixed order, and
// an added or moved draw changes whatever the caller paints next with that generator.
void RoundTree(Painter& p, Rng& rng, float x, float groundY, float size, Color crown, Color trunk) {
    p.Line(x, groundY, x, groundY - size * 0.9f, size * 0.16f, trunk);
    const int blobs = 5;
    for (int i = 0; i < blobs; ++i) {
        const float a = static_cast<float>(i) * 6.2831853f / blobs + rng.Range(-0.3f, 0.3f);
        const float r = size * rng.Range(0.32f, 0.42f);
        const float cx = x + std::cos(a) * size * 0.28f;
        const float cy = groundY - size * 1.1f + std::sin(a) * size * 0.22f;
        p.Circle(cx, cy, r, crown.Shade(rng.Range(-0.12f, 0.08f)));
    }
    // Light from the upper left.
    p.Circle(x - size * 0.15f, groundY - size * 1.25f, size * 0.2f,
             crown.Shade(0.18f).WithAlpha(0.7f), size * 0.1f);
}

void Cypress(Painter& p, float x, float groundY, float height, Color color) {
    const float w = height * 0.17f;
    p.Ellipse(x, groundY - height * 0.5f, w, height * 0.5f, color);
    p.Ellipse(x - w * 0.3f, groundY - height * 0.58f, w * 0.45f, height * 0.33f, color.Shade(0.12f),
              1.0f);
}

// Each tier starts below the tip of the one beneath it, so no sky shows between them. With height
// 100 the tiers span 12 to 57, 37 to 84 and 62 to 111 above the ground, so the tree stands a
// little taller than its height argument.
void Fir(Painter& p, float x, float groundY, float height, Color color) {
    p.Line(x, groundY, x, groundY - height * 0.2f, height * 0.07f, color.Shade(-0.3f));
    for (int i = 0; i < 3; ++i) {
        const float top =
            groundY - height * (0.45f + 0.27f * static_cast<float>(i)) - height * 0.12f;
        const float bottom = groundY - height * (0.12f + 0.25f * static_cast<float>(i));
        const float half = height * (0.32f - 0.07f * static_cast<float>(i));
        p.Polygon({{x, top}, {x + half, bottom}, {x - half, bottom}},
                  color.Shade(0.06f * static_cast<float>(i)));
    }
}

void Bird(Painter& p, float x, float y, float span, Color color) {
    const float w = std::max(1.2f, span * 0.12f);
    p.Line(x - span / 2, y - span * 0.18f, x, y + span * 0.06f, w, color);
    p.Line(x, y + span * 0.06f, x + span / 2, y - span * 0.22f, w, color);
}

void CloudStreaks(Painter& p, Rng& rng, int count, float y0, float y1, Color color) {
    for (int i = 0; i < count; ++i) {
        const float x = rng.Range(-40.0f, p.Width() + 40.0f);
        const float y = rng.Range(y0, y1);
        const float rx = rng.Range(50.0f, 130.0f);
        const float ry = rng.Range(4.0f, 10.0f);
        // The random factor scales the alpha passed in, so the caller's alpha is the upper limit
        // for a streak.
        p.Ellipse(x, y, rx, ry, color.WithAlpha(color.a * rng.Range(0.5f, 1.0f)), 5.0f);
    }
}

void PuffCloud(Painter& p, Rng& rng, float x, float y, float width, Color light, Color shade) {
    p.Ellipse(x, y + width * 0.08f, width * 0.55f, width * 0.12f, shade, 2.0f);
    for (int i = 0; i < 6; ++i) {
        const float t = (static_cast<float>(i) + 0.5f) / 6.0f;
        const float cx = x - width * 0.45f + t * width * 0.9f;
        // The sine makes the middle discs largest: before the random factor, 0.16 of the width at
        // the ends and 0.27 near the centre.
        const float r = width * (0.12f + 0.16f * std::sin(t * 3.14159f)) * rng.Range(0.85f, 1.1f);
        p.Circle(cx, y - r * 0.4f, r, light, 1.0f);
    }
}

void Stars(Painter& p, Rng& rng, int count, float y1, Color color) {
    for (int i = 0; i < count; ++i) {
        const float x = rng.Range(0.0f, p.Width());
        const float y = rng.Range(0.0f, y1);
        const float r = rng.Range(0.6f, 1.8f);
        p.Circle(x, y, r, color.WithAlpha(rng.Range(0.5f, 1.0f)));
        // Larger stars also get a faint halo four times their radius.
        if (r > 1.5f) {
            p.Circle(x, y, r * 4, color.WithAlpha(0.12f), r * 3);
        }
    }
}

}  // namespace assetgen
