// ScreenCase: a screen for the tests that run on several, shown and named as its width x height.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <string>

namespace pellmark::test {

struct ScreenCase {
    int width;
    int height;
    // The random source's seed of a run on it, for tests that vary the shuffle too.
    std::uint64_t seed = 1;
};

void PrintTo(const ScreenCase& screen, std::ostream* os);
// "WIDTHxHEIGHT", for a parameterised test's names.
std::string ScreenName(const ::testing::TestParamInfo<ScreenCase>& info);

}  // namespace pellmark::test
