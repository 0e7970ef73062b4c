// Noise: hashed-gradient noise with a quintic fade.
#include "Noise.h"

namespace assetgen {
namespace {

std::uint32_t Hash(std::uint32_t seed, int x, int y) {
    std::uint32_t h = seed ^ (static_cast<std::uint32_t>(x) * 0x8DA6B343u) ^
                      (static_cast<std::uint32_t>(y) * 0xD8163841u);
    h ^= h >> 15;
    h *= 0x2C1B3C6Du;
    h ^= h >> 12;
    h *= 0x297A2D39u;
    h ^= h >> 15;
    return h;
}

// floor, as an integer: without the processor's rounding instruction (the default target has
// none) std::floor costs more than the rest of a noise sample. Exact for every int-sized x.
int FloorToInt(float x) {
    const int i = static_cast<int>(x);
    return x < static_cast<float>(i) ? i - 1 : i;
}

float Fade(float t) {
    return t * t * t * (t * (t * 6 - 15) + 10);
}

// Eight gradient directions.
constexpr float kGx[8] = {1, -1, 0, 0, 0.7071f, -0.7071f, 0.7071f, -0.7071f};
constexpr float kGy[8] = {0, 0, 1, -1, 0.7071f, 0.7071f, -0.7071f, -0.7071f};

using Cell = Noise::Walker::Cell;

void FindCorners(std::uint32_t seed, Cell& cell) {
    cell.corners[0] = static_cast<std::uint8_t>(Hash(seed, cell.ix, cell.iy) & 7u);
    cell.corners[1] = static_cast<std::uint8_t>(Hash(seed, cell.ix + 1, cell.iy) & 7u);
    cell.corners[2] = static_cast<std::uint8_t>(Hash(seed, cell.ix, cell.iy + 1) & 7u);
    cell.corners[3] = static_cast<std::uint8_t>(Hash(seed, cell.ix + 1, cell.iy + 1) & 7u);
    cell.known = true;
}

// One sample in a cell whose corners are known; inlined into Fractal so that the processor works
// on its octaves side by side.
[[gnu::always_inline]] inline float Blend(const Cell& cell, float x, float y) {
    auto gradient = [](std::uint8_t h, float dx, float dy) { return kGx[h] * dx + kGy[h] * dy; };
    const float fx = x - static_cast<float>(cell.ix), fy = y - static_cast<float>(cell.iy);
    const float u = Fade(fx), v = Fade(fy);
    const float n00 = gradient(cell.corners[0], fx, fy);
    const float n10 = gradient(cell.corners[1], fx - 1, fy);
    const float n01 = gradient(cell.corners[2], fx, fy - 1);
    const float n11 = gradient(cell.corners[3], fx - 1, fy - 1);
    const float a = n00 + (n10 - n00) * u;
    const float b = n01 + (n11 - n01) * u;
    return (a + (b - a) * v) * 1.41f;
}

[[gnu::always_inline]] inline float Sample(std::uint32_t seed, float x, float y) {
    Cell cell;
    cell.ix = FloorToInt(x);
    cell.iy = FloorToInt(y);
    FindCorners(seed, cell);
    return Blend(cell, x, y);
}

// The cell of (x, y), from the one kept when the point is still in it.
[[gnu::always_inline]] inline const Cell& Enter(std::uint32_t seed, Cell& kept, float x, float y) {
    const int ix = FloorToInt(x), iy = FloorToInt(y);
    if (!kept.known || kept.ix != ix || kept.iy != iy) {
        kept.ix = ix;
        kept.iy = iy;
        FindCorners(seed, kept);
    }
    return kept;
}

// Octaves, each twice as fine and half as strong; sample(octave, x, y) gives one.
template <class SampleFn>
float Octaves(float x, float y, int octaves, SampleFn sample) {
    float sum = 0.0f, amp = 0.5f, norm = 0.0f;
    for (int i = 0; i < octaves; ++i) {
        sum += amp * sample(i, x, y);
        norm += amp;
        x = x * 2.03f + 17.1f;
        y = y * 2.03f - 9.7f;
        amp *= 0.5f;
    }
    return sum / norm;
}

}  // namespace

float Noise::At(float x, float y) const {
    return Sample(m_seed, x, y);
}

float Noise::Fractal(float x, float y, int octaves) const {
    return Octaves(x, y, octaves,
                   [this](int, float sx, float sy) { return Sample(m_seed, sx, sy); });
}

float Noise::Walker::At(float x, float y) {
    return Blend(Enter(m_seed, m_cells[0], x, y), x, y);
}

float Noise::Walker::Fractal(float x, float y, int octaves) {
    return Octaves(x, y, octaves, [this](int octave, float sx, float sy) {
        // Octaves past the kept ones share the last cell: still exact, only not kept as long.
        Cell& kept = m_cells[octave < kOctaves ? octave : kOctaves - 1];
        return Blend(Enter(m_seed, kept, sx, sy), sx, sy);
    });
}

}  // namespace assetgen
