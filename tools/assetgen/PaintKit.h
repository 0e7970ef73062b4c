// PaintKit: motifs that several paintings share: skies, rolling ground, trees, birds and stars.
#pragma once

#include <functional>
#include <vector>

#include "Noise.h"
#include "Painter.h"
#include "Rng.h"

namespace assetgen {

// A curve y = base + amplitude × noise(x × frequency), for hills, dunes and shores.
class Ridge {
public:
    Ridge(std::uint32_t seed, float base, float amplitude, float frequency, int octaves = 3)
        : m_noise(seed), m_base(base), m_amp(amplitude), m_freq(frequency), m_oct(octaves) {}
    float operator()(float x) const {
        return m_base + m_amp * m_noise.Fractal(x * m_freq + 3.7f, 1.3f, m_oct);
    }

private:
    Noise m_noise;
    float m_base, m_amp, m_freq;
    int m_oct;
};

// Fills the ground below a ridge (any curve y = f(x)) with a paint.
template <class Curve, class Paint>
void Ground(Painter& p, const Curve& ridge, const Paint& paint) {
    p.Fill(p.All(), sd::Below(p.Columns(ridge)), paint);
}

// A round-crowned tree standing on (x, groundY).
void RoundTree(Painter& p, Rng& rng, float x, float groundY, float size, Color crown, Color trunk);
// A tall narrow tree.
void Cypress(Painter& p, float x, float groundY, float height, Color color);
// A fir tree of stacked triangles.
void Fir(Painter& p, float x, float groundY, float height, Color color);
// A small flying bird, a shallow "v".
void Bird(Painter& p, float x, float y, float span, Color color);
// Soft horizontal cloud streaks.
void CloudStreaks(Painter& p, Rng& rng, int count, float y0, float y1, Color color);
// A puffy cloud of overlapping discs.
void PuffCloud(Painter& p, Rng& rng, float x, float y, float width, Color light, Color shade);
// Small stars of varying brightness above y1.
void Stars(Painter& p, Rng& rng, int count, float y1, Color color);

}  // namespace assetgen
