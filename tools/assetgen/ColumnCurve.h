// ColumnCurve: a curve y = f(x) worked out once for every pixel column of a canvas, so that a fill
// over the whole picture asks a costly ridge or wave crest once per column instead of per pixel.
#pragma once

#include <memory>
#include <utility>
#include <vector>

namespace assetgen {

template <class F>
class ColumnCurve {
public:
    // columns pixels across, unit pixels to a design pixel: the x of column px is the painter's
    // (px + 0.5) / unit, worked out the same way so that the stored value is exactly f's.
    ColumnCurve(int columns, float unit, F f) : m_f(std::move(f)), m_unit(unit) {
        auto samples = std::make_shared<std::vector<Sample>>(static_cast<size_t>(columns));
        for (int px = 0; px < columns; ++px) {
            const float x = (static_cast<float>(px) + 0.5f) / m_unit;
            (*samples)[static_cast<std::size_t>(px)] = {x, m_f(x)};
        }
        m_samples = std::move(samples);
    }

    // f(x): the stored value where x is a column's own x, else f itself (between columns, or
    // outside the canvas), so that the answer never depends on the cache.
    float operator()(float x) const {
        const float column = x * m_unit;
        if (column >= 0.0f && column < static_cast<float>(m_samples->size())) {
            const Sample& s = (*m_samples)[static_cast<size_t>(column)];
            if (s.x == x) {
                return s.y;
            }
        }
        return m_f(x);
    }

private:
    struct Sample {
        float x, y;
    };
    F m_f;
    float m_unit;
    // Shared, so that the shapes and paints that capture the curve by value copy it cheaply.
    std::shared_ptr<const std::vector<Sample>> m_samples;
};

}  // namespace assetgen
