// Noise: seeded 2D gradient noise and its fractal sum, for painterly texture and natural shapes.
#pragma once

#include <cstdint>

namespace assetgen {

class Noise {
public:
    explicit Noise(std::uint32_t seed) : m_seed(seed) {}
    // Smooth noise in about [-1, 1] with features one unit apart.
    float At(float x, float y) const;
    // Sum of octaves, each twice as fine and half as strong; about [-1, 1].
    float Fractal(float x, float y, int octaves) const;

private:
    std::uint32_t m_seed;
};

}  // namespace assetgen
