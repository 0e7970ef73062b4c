// PictureMetrics: how different pictures look at a glance, from an 8 × 8 grid of average colours
// (which ignores grain and fine texture and keeps what a player sees), and which colours a picture
// is painted in, wherever they are.
#pragma once

#include <array>

#include "Canvas.h"

namespace pellmark::test {

class Glance {
public:
    static constexpr int kGrid = 8;

    explicit Glance(const assetgen::Canvas& picture);

    // Standard deviation of the cells' brightness: how much there is to see.
    float Spread() const;
    // Mean absolute difference of the cells' colours, 0 … 1.
    float DifferenceTo(const Glance& other) const;
    // The same picture turned a number of quarter turns clockwise.
    Glance Turned(int quarterTurns) const;

private:
    Glance() = default;
    std::array<float, kGrid * kGrid * 3> m_cells{};
};

// How much of the picture falls into each of 4 × 4 × 4 colour boxes.
class Palette {
public:
    explicit Palette(const assetgen::Canvas& picture);
    // Half the sum of absolute differences of the shares: 0 for the same colours, 1 for none
    // shared.
    float DistanceTo(const Palette& other) const;

private:
    std::array<float, 64> m_share{};
};

}  // namespace pellmark::test
