// Random: the pseudo-random generator that the game's shuffles and starting rotations draw from.
#pragma once

#include <cstdint>
#include <random>

namespace pellmark {

class Random {
public:
    explicit Random(std::uint64_t seed) : m_engine(seed) {}

    // A value in [minInclusive, maxExclusive); minInclusive when the range is empty.
    int Next(int minInclusive, int maxExclusive);
    // A value in [0, maxExclusive).
    int Next(int maxExclusive) { return Next(0, maxExclusive); }
    // A value in [0, 1).
    double NextDouble();

private:
    std::mt19937_64 m_engine;
};

// Hands out generators. Seeded from the clock, or from a fixed seed for repeatable runs; with a
// fixed seed the n-th generator of a run always gets the same sequence.
class RandomSource {
public:
    static RandomSource FromClock();
    static RandomSource FromSeed(std::uint64_t seed) { return RandomSource(seed); }

    Random NewRandom();

private:
    explicit RandomSource(std::uint64_t seed) : m_seed(seed) {}
    std::uint64_t m_seed;
    std::uint64_t m_handedOut = 0;
};

}  // namespace pellmark
