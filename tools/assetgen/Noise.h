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

    // The same values for samples taken one after another across a picture, such as once per
    // pixel along its rows: neighbouring pixels mostly fall in the cell of the one before, so the
    // gradients at the last cell's corners are kept, one cell for each octave. Not to be shared
    // between threads.
    class Walker {
    public:
        explicit Walker(const Noise& noise) : m_seed(noise.m_seed) {}
        float At(float x, float y);
        float Fractal(float x, float y, int octaves);

        // The gradient directions at a cell's four corners, (ix, iy), (ix + 1, iy), (ix, iy + 1)
        // and (ix + 1, iy + 1).
        struct Cell {
            int ix = 0, iy = 0;
            bool known = false;
            std::uint8_t corners[4] = {};
        };

    private:
        static constexpr int kOctaves = 6;
        std::uint32_t m_seed;
        Cell m_cells[kOctaves];
    };

private:
    std::uint32_t m_seed;
};

}  // namespace assetgen
