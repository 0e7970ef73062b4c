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

// One sample of the noise; inlined into Fractal so that the processor works on its octaves side by
// side.
[[gnu::always_inline]] inline float Sample(std::uint32_t seed, float x, float y) {
    // Eight gradient directions.
    static constexpr float kGx[8] = {1, -1, 0, 0, 0.7071f, -0.7071f, 0.7071f, -0.7071f};
    static constexpr float kGy[8] = {0, 0, 1, -1, 0.7071f, 0.7071f, -0.7071f, -0.7071f};
    auto gradient = [seed](int ix, int iy, float dx, float dy) {
        const std::uint32_t h = Hash(seed, ix, iy) & 7u;
        return kGx[h] * dx + kGy[h] * dy;
    };
    const int ix = FloorToInt(x);
    const int iy = FloorToInt(y);
    const float fx = x - ix, fy = y - iy;
    const float u = Fade(fx), v = Fade(fy);
    const float n00 = gradient(ix, iy, fx, fy);
    const float n10 = gradient(ix + 1, iy, fx - 1, fy);
    const float n01 = gradient(ix, iy + 1, fx, fy - 1);
    const float n11 = gradient(ix + 1, iy + 1, fx - 1, fy - 1);
    const float a = n00 + (n10 - n00) * u;
    const float b = n01 + (n11 - n01) * u;
    return (a + (b - a) * v) * 1.41f;
}

}  // namespace

float Noise::At(float x, float y) const {
    return Sample(m_seed, x, y);
}

float Noise::Fractal(float x, float y, int octaves) const {
    float sum = 0.0f, amp = 0.5f, norm = 0.0f;
    for (int i = 0; i < octaves; ++i) {
        sum += amp * Sample(m_seed, x, y);
        norm += amp;
        x = x * 2.03f + 17.1f;
        y = y * 2.03f - 9.7f;
        amp *= 0.5f;
    }
    return sum / norm;
}

}  // namespace assetgen
