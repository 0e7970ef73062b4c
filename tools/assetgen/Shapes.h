// Shapes: signed distance functions (negative inside) of the shapes the painters fill, and ways to
// combine them. Coordinates are design pixels.
#pragma once

#include <algorithm>
#include <cmath>
#include <vector>

namespace assetgen {

struct Vec2 {
    float x = 0.0f, y = 0.0f;
};

namespace sd {

inline auto Circle(float cx, float cy, float r) {
    return [=](float x, float y) { return std::hypot(x - cx, y - cy) - r; };
}

// First-order distance to an ellipse: exact on the axes, close enough elsewhere for edges.
inline auto Ellipse(float cx, float cy, float rx, float ry) {
    return [=](float x, float y) {
        const float nx = (x - cx) / rx, ny = (y - cy) / ry;
        const float k = std::hypot(nx, ny);
        if (k < 1e-4f) {
            return -std::min(rx, ry);
        }
        const float grad = std::hypot(nx / rx, ny / ry) / k;
        return (k - 1.0f) / grad;
    };
}

// Axis-aligned box with rounded corners.
inline auto Box(float x, float y, float w, float h, float radius = 0.0f) {
    const float cx = x + w / 2, cy = y + h / 2;
    const float hx = w / 2 - radius, hy = h / 2 - radius;
    return [=](float px, float py) {
        const float qx = std::abs(px - cx) - hx, qy = std::abs(py - cy) - hy;
        const float outside = std::hypot(std::max(qx, 0.0f), std::max(qy, 0.0f));
        return outside + std::min(std::max(qx, qy), 0.0f) - radius;
    };
}

// A thick line with round ends.
inline auto Segment(float ax, float ay, float bx, float by, float halfWidth) {
    return [=](float x, float y) {
        const float px = x - ax, py = y - ay, dx = bx - ax, dy = by - ay;
        const float len2 = dx * dx + dy * dy;
        const float t = len2 > 0 ? std::clamp((px * dx + py * dy) / len2, 0.0f, 1.0f) : 0.0f;
        return std::hypot(px - dx * t, py - dy * t) - halfWidth;
    };
}

// Exact distance to a simple polygon.
inline auto Polygon(std::vector<Vec2> v) {
    return [v = std::move(v)](float x, float y) {
        float d = (x - v[0].x) * (x - v[0].x) + (y - v[0].y) * (y - v[0].y);
        float s = 1.0f;
        for (size_t i = 0, j = v.size() - 1; i < v.size(); j = i, ++i) {
            const float ex = v[j].x - v[i].x, ey = v[j].y - v[i].y;
            const float wx = x - v[i].x, wy = y - v[i].y;
            const float t = std::clamp((wx * ex + wy * ey) / (ex * ex + ey * ey), 0.0f, 1.0f);
            const float bx = wx - ex * t, by = wy - ey * t;
            d = std::min(d, bx * bx + by * by);
            const bool c1 = y >= v[i].y, c2 = y<v[j].y, c3 = ex * wy> ey * wx;
            if ((c1 && c2 && c3) || (!c1 && !c2 && !c3)) {
                s = -s;
            }
        }
        return s * std::sqrt(d);
    };
}

// The region below the curve y = f(x) (screen y grows downwards).
template <class F>
auto Below(F f) {
    return [=](float x, float y) { return f(x) - y; };
}

// The region above the curve y = f(x).
template <class F>
auto Above(F f) {
    return [=](float x, float y) { return y - f(x); };
}

// Ring between radii r0 < r1.
inline auto Ring(float cx, float cy, float r0, float r1) {
    return [=](float x, float y) {
        const float d = std::hypot(x - cx, y - cy);
        return std::max(r0 - d, d - r1);
    };
}

template <class A, class B>
auto Union(A a, B b) {
    return [=](float x, float y) { return std::min(a(x, y), b(x, y)); };
}

template <class A, class B>
auto Intersect(A a, B b) {
    return [=](float x, float y) { return std::max(a(x, y), b(x, y)); };
}

template <class A, class B>
auto Subtract(A a, B b) {
    return [=](float x, float y) { return std::max(a(x, y), -b(x, y)); };
}

}  // namespace sd
}  // namespace assetgen
