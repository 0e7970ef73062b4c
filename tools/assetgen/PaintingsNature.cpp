// PaintingsNature: landscapes and scenes, each with its own palette.
#include <cmath>

#include "Filters.h"
#include "PaintKit.h"
#include "Paintings.h"

namespace assetgen {
namespace {

constexpr float kPi = 3.14159265f;
Color H(std::uint32_t rgb, float a = 1.0f) {
    return Color::Hex(rgb, a);
}

}  // namespace

void FinishPainting(Painter& p, std::uint32_t seed, float brushAmount, float brushAngle) {
    BrushTexture(p.Target(), seed, brushAmount, 2.2f * p.Unit(), brushAngle);
    Grain(p.Target(), seed + 1, 0.014f);
}

void PaintEveningHills(Painter& p, Rng& rng) {
    p.FillAll(
        Gradient({H(0x2b1f4f), H(0x66396b), H(0xc2566c), H(0xee8a58), H(0xf8d38b)}, 0, 0, 0, 300));
    CloudStreaks(p, rng, 9, 40, 210, H(0xf3a3a0, 0.55f));
    // The sun and its glow.
    p.Circle(322, 252, 140, H(0xffd98a, 0.22f), 110);
    p.Circle(322, 252, 44, H(0xfff3c8));
    CloudStreaks(p, rng, 4, 215, 245, H(0xe9777a, 0.6f));

    const Ridge far(rng.Next(), 285, 28, 0.006f);
    Ground(p, far, Gradient({H(0x8a6a9c), H(0x5c4a78)}, 0, 250, 0, 360));
    const Ridge mid(rng.Next(), 330, 34, 0.009f);
    Ground(p, mid, Gradient({H(0x7b3f63), H(0x4b2b4f)}, 0, 290, 0, 420));
    // Cypresses and round trees along the middle ridge.
    for (float x = 30; x < 470; x += rng.Range(38, 70)) {
        const float gy = mid(x) + 4;
        if (rng.Chance(0.5)) {
            Cypress(p, x, gy, rng.Range(40, 70), H(0x2e1d3a));
        } else {
            RoundTree(p, rng, x, gy, rng.Range(16, 24), H(0x3a2446), H(0x24172c));
        }
    }
    const Ridge nearR(rng.Next(), 390, 26, 0.005f);
    // A ploughed field in perspective, furrows running to a point on the horizon.
    const Color furrowA = H(0x3b2a3f), furrowB = H(0x6a4450);
    Ground(p, nearR, [&](float x, float y) {
        const float a = std::atan2(x - 260, y - 300);
        const float s = 0.5f + 0.5f * std::sin(a * 46);
        const float depth = std::clamp((y - 380) / 100, 0.0f, 1.0f);
        return Mix(Mix(furrowB, furrowA, s * 0.8f), H(0x2a1d2e), depth * 0.4f);
    });
    // A path winding down to the viewer.
    p.Fill(
        p.All(),
        [&](float x, float y) {
            if (y < nearR(x) + 2) {
                return 1.0f;
            }
            const float t = (y - 390) / 90;
            const float cx = 200 + 60 * std::sin(t * 2.4f) - 20 * t;
            return std::abs(x - cx) - (3 + 22 * t * t);
        },
        Gradient({H(0xd98f6a), H(0xb46a55)}, 0, 390, 0, 480));
    RoundTree(p, rng, 420, nearR(420) + 6, 42, H(0x2a1b30), H(0x1b1120));
    for (int i = 0; i < 5; ++i) {
        Bird(p, rng.Range(80, 260), rng.Range(70, 170), rng.Range(8, 14), H(0x2b1f3f, 0.85f));
    }
    FinishPainting(p, static_cast<std::uint32_t>(rng.Next()), 0.07f, 0.25f);
}

}  // namespace assetgen
