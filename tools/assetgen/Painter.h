// Painter: fills shapes given as distance functions into a canvas, with smooth edges, in design
// pixels that are scaled to the canvas by a unit factor.
#pragma once

#include <algorithm>
#include <cmath>
#include <type_traits>
#include <utility>
#include <vector>

#include "Canvas.h"
#include "ColumnCurve.h"
#include "Shapes.h"

namespace assetgen {

// A rectangle in design pixels: the part of the canvas a fill can touch.
struct Bounds {
    float x0, y0, x1, y1;
    static Bounds Around(float cx, float cy, float r) { return {cx - r, cy - r, cx + r, cy + r}; }
};

class Painter {
public:
    // In the canvas's own design pixels, or in units of the given number of pixels.
    explicit Painter(Canvas& canvas) : m_canvas(canvas), m_unit(canvas.Density()) {}
    Painter(Canvas& canvas, float unit) : m_canvas(canvas), m_unit(unit) {}

    Canvas& Target() { return m_canvas; }
    float Unit() const { return m_unit; }
    // The canvas size in design pixels.
    float Width() const { return static_cast<float>(m_canvas.Width()) / m_unit; }
    float Height() const { return static_cast<float>(m_canvas.Height()) / m_unit; }
    Bounds All() const { return {0, 0, Width(), Height()}; }
    // The curve y = f(x) worked out once per pixel column, for the shapes and paints that ask it
    // at every pixel.
    template <class F>
    ColumnCurve<F> Columns(F f) const {
        return ColumnCurve<F>(m_canvas.Width(), m_unit, std::move(f));
    }
    // A curve already kept per column stays as it is.
    template <class F>
    ColumnCurve<F> Columns(ColumnCurve<F> curve) const {
        return curve;
    }

    // Fills where sdf(x, y) < 0. paint is a Color or a function (x, y) -> Color. softness widens
    // the edge (design pixels) for blurred shapes such as glows and shadows.
    template <class Sdf, class Paint>
    void Fill(Bounds b, Sdf sdf, const Paint& paint, float softness = 0.0f) {
        const float edge = std::max(1.0f, softness * m_unit);
        const float pad = edge / m_unit + 1.0f;
        const int x0 = std::max(0, static_cast<int>(std::floor((b.x0 - pad) * m_unit)));
        const int y0 = std::max(0, static_cast<int>(std::floor((b.y0 - pad) * m_unit)));
        const int x1 =
            std::min(m_canvas.Width(), static_cast<int>(std::ceil((b.x1 + pad) * m_unit)));
        const int y1 =
            std::min(m_canvas.Height(), static_cast<int>(std::ceil((b.y1 + pad) * m_unit)));
        for (int py = y0; py < y1; ++py) {
            const float y = (static_cast<float>(py) + 0.5f) / m_unit;
            for (int px = x0; px < x1; ++px) {
                const float x = (static_cast<float>(px) + 0.5f) / m_unit;
                const float d = sdf(x, y) * m_unit;
                const float cover = std::clamp(0.5f - d / edge, 0.0f, 1.0f);
                if (cover <= 0.0f) {
                    continue;
                }
                if constexpr (std::is_same_v<Paint, Color>) {
                    m_canvas.Blend(px, py, paint, cover);
                } else {
                    m_canvas.Blend(px, py, paint(x, y), cover);
                }
            }
        }
    }

    // Paints every pixel.
    template <class Paint>
    void FillAll(const Paint& paint) {
        Fill(
            All(), [](float, float) { return -1e9f; }, paint);
    }

    void Circle(float cx, float cy, float r, Color c, float softness = 0.0f) {
        Fill(Bounds::Around(cx, cy, r), sd::Circle(cx, cy, r), c, softness);
    }
    void Ellipse(float cx, float cy, float rx, float ry, Color c, float softness = 0.0f) {
        Fill({cx - rx, cy - ry, cx + rx, cy + ry}, sd::Ellipse(cx, cy, rx, ry), c, softness);
    }
    void Rect(float x, float y, float w, float h, Color c, float radius = 0.0f) {
        Fill({x, y, x + w, y + h}, sd::Box(x, y, w, h, radius), c);
    }
    void Line(float ax, float ay, float bx, float by, float width, Color c) {
        const float r = width / 2;
        Fill({std::min(ax, bx) - r, std::min(ay, by) - r, std::max(ax, bx) + r,
              std::max(ay, by) + r},
             sd::Segment(ax, ay, bx, by, r), c);
    }
    void Polygon(const std::vector<Vec2>& pts, Color c) {
        Bounds b{1e9f, 1e9f, -1e9f, -1e9f};
        for (const auto& p : pts) {
            b = {std::min(b.x0, p.x), std::min(b.y0, p.y), std::max(b.x1, p.x),
                 std::max(b.y1, p.y)};
        }
        Fill(b, sd::Polygon(pts), c);
    }

private:
    Canvas& m_canvas;
    float m_unit;
};

// Colour along a line from (x0, y0) to (x1, y1) through evenly spaced stops.
class Gradient {
public:
    Gradient(std::vector<Color> stops, float x0, float y0, float x1, float y1)
        : m_stops(std::move(stops)), m_x0(x0), m_y0(y0), m_dx(x1 - x0), m_dy(y1 - y0) {}
    Color operator()(float x, float y) const {
        const float len2 = m_dx * m_dx + m_dy * m_dy;
        const float t = std::clamp(((x - m_x0) * m_dx + (y - m_y0) * m_dy) / len2, 0.0f, 1.0f);
        return At(t);
    }
    Color At(float t) const {
        const float k = std::clamp(t, 0.0f, 1.0f) * static_cast<float>(m_stops.size() - 1);
        const size_t i = std::min(static_cast<size_t>(k), m_stops.size() - 2);
        return Mix(m_stops[i], m_stops[i + 1], k - static_cast<float>(i));
    }

private:
    std::vector<Color> m_stops;
    float m_x0, m_y0, m_dx, m_dy;
};

}  // namespace assetgen
