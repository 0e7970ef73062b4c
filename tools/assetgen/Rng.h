// Rng: a small seeded random generator whose sequence is the same on every machine and library.
#pragma once

#include <cstdint>

namespace assetgen {

// SplitMix64. The standard library's distributions differ between implementations, so every
// mapping to a range is done here to keep the generated files identical everywhere.
//
// Take every value in a statement of its own, never two in the arguments of one call: the order
// in which a call's arguments are evaluated is the compiler's choice (gcc and clang differ), and
// the pictures must come out the same from either. The painters that once took their values in
// the arguments now take them last argument first, the order gcc used, so that the pictures
// stayed as they were.
class Rng {
public:
    explicit Rng(std::uint64_t seed) : m_state(seed) {}

    std::uint64_t Next() {
        std::uint64_t z = (m_state += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    // Uniform in [0, 1).
    double Unit() { return static_cast<double>(Next() >> 11) * (1.0 / 9007199254740992.0); }
    float Range(float lo, float hi) { return lo + static_cast<float>(Unit()) * (hi - lo); }
    // Uniform integer in [0, n).
    int Below(int n) { return static_cast<int>(Unit() * n); }
    bool Chance(double p) { return Unit() < p; }
    // Roughly bell-shaped in [-1, 1].
    float Bell() { return static_cast<float>(Unit() + Unit() + Unit() - 1.5) / 1.5f; }

private:
    std::uint64_t m_state;
};

}  // namespace assetgen
