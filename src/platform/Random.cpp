// Random: uniform draws over a 64-bit Mersenne twister; seeds split with splitmix64.
#include "platform/Random.h"

#include <chrono>

namespace pellmark {

int Random::Next(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) {
        return minInclusive;
    }
    std::uniform_int_distribution<int> dist(minInclusive, maxExclusive - 1);
    return dist(m_engine);
}

double Random::NextDouble() {
    std::uniform_real_distribution<double> dist(0.0, 1.0);
    return dist(m_engine);
}

RandomSource RandomSource::FromClock() {
    const auto now = std::chrono::high_resolution_clock::now().time_since_epoch().count();
    return RandomSource(static_cast<std::uint64_t>(now));
}

Random RandomSource::NewRandom() {
    // splitmix64 of seed + counter, so consecutive generators are unrelated.
    std::uint64_t z = m_seed + 0x9E3779B97F4A7C15ull * (++m_handedOut);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return Random(z ^ (z >> 31));
}

}  // namespace pellmark
