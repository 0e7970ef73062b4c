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
    ColumnCurve(int columns, float unit, F f)
        : m_f(std::move(f)), m_unit(unit), m_limit(columns / unit) {
        auto values = std::make_shared<std::vector<float>>(static_cast<size_t>(columns));
        for (int px = 0; px < columns; ++px) {
            (*values)[px] = m_f((px + 0.5f) / m_unit);
        }
        m_values = std::move(values);
    }

    // f(x): the stored value where x is a column's own x, else f itself (between columns, or
    // outside the canvas), so that the answer never depends on the cache.
    float operator()(float x) const {
        if (x >= 0.0f && x < m_limit) {
            const int px = static_cast<int>(x * m_unit);
            if (px < static_cast<int>(m_values->size()) && (px + 0.5f) / m_unit == x) {
                return (*m_values)[px];
            }
        }
        return m_f(x);
    }

private:
    F m_f;
    float m_unit;
    float m_limit;
    // Shared, so that the shapes and paints that capture the curve by value copy it cheaply.
    std::shared_ptr<const std::vector<float>> m_values;
};

}  // namespace assetgen
