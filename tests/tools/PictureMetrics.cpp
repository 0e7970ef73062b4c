// PictureMetrics: the coarse grid and its comparisons.
#include "tools/PictureMetrics.h"

#include <cmath>

namespace pellmark::test {

// Shrinking to the grid leaves one pixel per cell. Cells are stored row by row with three floats
// each, so cell (2, 1) starts at (1 × 8 + 2) × 3 = 30.
Glance::Glance(const assetgen::Canvas& picture) {
    const assetgen::Canvas small = picture.Resized(kGrid, kGrid);
    for (int y = 0; y < kGrid; ++y) {
        for (int x = 0; x < kGrid; ++x) {
            const assetgen::Color c = small.Get(x, y);
            float* cell = &m_cells[static_cast<std::size_t>((y * kGrid + x) * 3)];
            // Transparent parts count as black, which is how they look over a dark screen.
            cell[0] = c.r * c.a;
            cell[1] = c.g * c.a;
            cell[2] = c.b * c.a;
        }
    }
}

float Glance::Spread() const {
    constexpr int n = kGrid * kGrid;
    float sum = 0.0f, sum2 = 0.0f;
    for (int i = 0; i < n; ++i) {
        const float l = 0.299f * m_cells[static_cast<std::size_t>(i * 3)] +
                        0.587f * m_cells[static_cast<std::size_t>(i * 3 + 1)] +
                        0.114f * m_cells[static_cast<std::size_t>(i * 3 + 2)];
        sum += l;
        sum2 += l * l;
    }
    const float mean = sum / n;
    // The variance is the mean square less the squared mean: half the cells at 0 and half at 1
    // give √(0.5 − 0.25) = 0.5. For a flat picture rounding can make it slightly negative, and the
    // clamp keeps the root from becoming NaN.
    return std::sqrt(std::max(0.0f, sum2 / n - mean * mean));
}

float Glance::DifferenceTo(const Glance& other) const {
    float sum = 0.0f;
    for (size_t i = 0; i < m_cells.size(); ++i) {
        sum += std::abs(m_cells[i] - other.m_cells[i]);
    }
    return sum / static_cast<float>(m_cells.size());
}

Glance Glance::Turned(int quarterTurns) const {
    Glance out = *this;
    // Brings any count into 0 … 3, negative ones included: -1 becomes 3.
    const int q = ((quarterTurns % 4) + 4) % 4;
    for (int t = 0; t < q; ++t) {
        // Each turn fills a fresh grid, because turning in place would overwrite cells not yet
        // read.
        Glance step;
        for (int y = 0; y < kGrid; ++y) {
            for (int x = 0; x < kGrid; ++x) {
                // Clockwise: the cell at (x, y) moves to (n - 1 - y, x).
                const int tx = kGrid - 1 - y, ty = x;
                for (int c = 0; c < 3; ++c) {
                    step.m_cells[static_cast<std::size_t>((ty * kGrid + tx) * 3 + c)] =
                        out.m_cells[static_cast<std::size_t>((y * kGrid + x) * 3 + c)];
                }
            }
        }
        out = step;
    }
    return out;
}

Palette::Palette(const assetgen::Canvas& picture) {
    const float n = static_cast<float>(picture.Width()) * static_cast<float>(picture.Height());
    for (int y = 0; y < picture.Height(); ++y) {
        for (int x = 0; x < picture.Width(); ++x) {
            const assetgen::Color c = picture.Get(x, y);
            // Cuts a channel into four equal boxes; the limit puts a full 1.0, which would give 4,
            // into box 3. Colour (1, 0.5, 0) lands at 3 × 16 + 2 × 4 + 0 = 56. Alpha is ignored
            // here, unlike in Glance.
            auto box = [](float v) { return std::min(3, static_cast<int>(v * 4)); };
            m_share[static_cast<std::size_t>(box(c.r) * 16 + box(c.g) * 4 + box(c.b))] += 1.0f / n;
        }
    }
}

float Palette::DistanceTo(const Palette& other) const {
    float sum = 0.0f;
    for (size_t i = 0; i < m_share.size(); ++i) {
        sum += std::abs(m_share[i] - other.m_share[i]);
    }
    // A share that sits in a different box is counted twice, once where it is missing and once
    // where it is extra, hence the half.
    return sum / 2;
}

}  // namespace pellmark::test
