// A curve kept per pixel column gives exactly the curve's own values, so that a painting filled
// through it has the same bits as one that asks the curve at every pixel.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include "Painter.h"

namespace pellmark::test {
namespace {

using assetgen::Canvas;
using assetgen::Painter;

// A wavy horizon that is costly enough to be worth keeping.
float Horizon(float x) {
    return 60 + 25 * std::sin(x * 0.037f) + 9 * std::cos(x * 0.21f + 1.3f);
}

bool SameBits(const Canvas& a, const Canvas& b) {
    if (a.Width() != b.Width() || a.Height() != b.Height()) {
        return false;
    }
    for (int y = 0; y < a.Height(); ++y) {
        for (int x = 0; x < a.Width(); ++x) {
            if (std::memcmp(&a.At(x, y), &b.At(x, y), sizeof(assetgen::Px)) != 0) {
                return false;
            }
        }
    }
    return true;
}

TEST(ColumnCurve, AFillThroughItMatchesTheCurveAskedAtEveryPixel) {
    // Units of the picture sets, and of a painting whose side is not a multiple of 480.
    for (const int side : {120, 180, 270, 360, 1078 / 4}) {
        const float unit = static_cast<float>(side) / 120.0f;
        Canvas direct(side, side, assetgen::kBlack);
        Canvas kept(side, side, assetgen::kBlack);
        Painter pd(direct, unit);
        Painter pk(kept, unit);
        const assetgen::Color sea = assetgen::Color::Hex(0x2f6aa0, 0.8f);
        pd.Fill(pd.All(), assetgen::sd::Below(Horizon), sea);
        pk.Fill(pk.All(), assetgen::sd::Below(pk.Columns(Horizon)), sea);
        EXPECT_TRUE(SameBits(direct, kept)) << "side " << side;
    }
}

TEST(ColumnCurve, BetweenAndBeyondTheColumnsItAsksTheCurve) {
    Canvas c(270, 10);
    const Painter p(c, 2.25f);
    const auto kept = p.Columns(Horizon);
    // Slope probes beside a column, the edges, and points outside the canvas.
    for (const float x :
         {0.0f, 0.2f, 2.0f + 0.5f / 2.25f, 37.7f, 119.9f, 120.0f, 131.0f, -0.1f, -4.0f}) {
        EXPECT_EQ(kept(x), Horizon(x)) << "x " << x;
    }
}

}  // namespace
}  // namespace pellmark::test
