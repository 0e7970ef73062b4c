// Canvas: pixel storage, compositing, cropping, resizing and turning.
#include "Canvas.h"

#include <cmath>

namespace assetgen {

// Stores pictures as premultiplied pixels and composites, crops, resizes and turns them. Colours
// enter through the constructors and Set, which multiply by alpha, and leave through Get, which
// divides it out; the other methods work on the stored values directly. Draw and DrawScaled change
// the canvas they are called on, while Crop, Resized and Rotated return a new one. At does no
// range check, so Draw and Crop do their own clipping.
Color Hsv(float h, float s, float v, float a) {
    // Hue is counted in turns and wraps: 1.25 and 0.25 are the same, and -0.25 becomes 0.75.
    h = h - std::floor(h);
    const float k = h * 6.0f;
    // A tiny negative hue can round up to exactly 1 above, which makes k 6; the remainder brings
    // it back to sector 0. With h = 0.5 and s = v = 1, k is 3 and the result is (0, 1, 1).
    const int i = static_cast<int>(k) % 6;
    const float f = k - std::floor(k);
    const float p = v * (1 - s), q = v * (1 - s * f), t = v * (1 - s * (1 - f));
    switch (i) {
        case 0:
            return {v, t, p, a};
        case 1:
            return {q, v, p, a};
        case 2:
            return {p, v, t, a};
        case 3:
            return {p, q, v, a};
        case 4:
            return {t, p, v, a};
        default:
            return {v, p, q, a};
    }
}

Canvas::Canvas(int width, int height, Color fill)
    : m_w(width), m_h(height), m_designW(width), m_designH(height) {
    m_px.assign(static_cast<size_t>(width) * static_cast<std::size_t>(height),
                Px{fill.r * fill.a, fill.g * fill.a, fill.b * fill.a, fill.a});
}

Canvas::Canvas(int width, int height, Color fill, float density)
    : Canvas(static_cast<int>(std::lround(static_cast<float>(width) * density)),
             static_cast<int>(std::lround(static_cast<float>(height) * density)), fill) {
    // The delegated constructor took the pixel size as the design size, so both are set again
    // here. A width of 480 at density 2.25 has 1080 pixels but stays 480 in design units.
    m_density = density;
    m_designW = width;
    m_designH = height;
}

Canvas Canvas::AtDensity(Canvas pixels, float density) {
    pixels.m_density = density;
    pixels.m_designW = static_cast<int>(std::lround(static_cast<float>(pixels.m_w) / density));
    pixels.m_designH = static_cast<int>(std::lround(static_cast<float>(pixels.m_h) / density));
    return pixels;
}

Color Canvas::Get(int x, int y) const {
    const Px& p = At(x, y);
    // This avoids a division by zero. A fully transparent pixel holds no colour to recover, so
    // whatever colour was Set with alpha 0 is lost.
    if (p.a <= 0.0f) {
        return {0, 0, 0, 0};
    }
    return {p.r / p.a, p.g / p.a, p.b / p.a, p.a};
}

void Canvas::Set(int x, int y, Color c) {
    At(x, y) = Px{c.r * c.a, c.g * c.a, c.b * c.a, c.a};
}

void Canvas::Draw(const Canvas& src, int x0, int y0, float opacity) {
    for (int y = 0; y < src.m_h; ++y) {
        const int ty = y0 + y;
        if (ty < 0 || ty >= m_h) {
            continue;
        }
        for (int x = 0; x < src.m_w; ++x) {
            const int tx = x0 + x;
            if (tx < 0 || tx >= m_w) {
                continue;
            }
            const Px& s = src.At(x, y);
            Px& d = At(tx, ty);
            // Opacity scales the source's colour and alpha alike, as premultiplied values need. An
            // opaque source at 0.5 over an opaque target gives alpha 0.5 + 0.5 = 1.
            const float k = 1.0f - s.a * opacity;
            d.r = s.r * opacity + d.r * k;
            d.g = s.g * opacity + d.g * k;
            d.b = s.b * opacity + d.b * k;
            d.a = s.a * opacity + d.a * k;
        }
    }
}

void Canvas::DrawScaled(const Canvas& src, float x, float y, float w, float h, float opacity) {
    const int iw = static_cast<int>(std::lround(w));
    const int ih = static_cast<int>(std::lround(h));
    // A side under half a pixel rounds to 0 and draws nothing, which also keeps empty sizes out of
    // Resized.
    if (iw <= 0 || ih <= 0) {
        return;
    }
    const Canvas scaled = (iw == src.m_w && ih == src.m_h) ? src : src.Resized(iw, ih);
    Draw(scaled, static_cast<int>(std::lround(x)), static_cast<int>(std::lround(y)), opacity);
}

Canvas Canvas::Crop(int x0, int y0, int w, int h) const {
    Canvas out(w, h);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            const int sx = x0 + x, sy = y0 + y;
            // The rectangle may reach past the picture, even to negative positions; pixels out
            // there keep the new canvas's default fill.
            if (sx >= 0 && sy >= 0 && sx < m_w && sy < m_h) {
                out.At(x, y) = At(sx, sy);
            }
        }
    }
    return out;
}

namespace {

// Weights of source cells [0, n) that cover target cell i of m, for an area-average resize.
struct Span {
    int first;
    std::vector<float> weights;
};

// Each weight is the share of the target cell that a source cell covers, so the weights of a cell
// add up to 1. From 3 cells to 2 the ratio is 1.5: target 0 takes 2/3 of cell 0 and 1/3 of cell 1,
// and target 1 takes 1/3 of cell 1 and 2/3 of cell 2.
std::vector<Span> Spans(int n, int m) {
    std::vector<Span> spans(static_cast<std::size_t>(m));
    const double ratio = static_cast<double>(n) / m;
    for (int i = 0; i < m; ++i) {
        const double lo = i * ratio, hi = (i + 1) * ratio;
        const int first = static_cast<int>(std::floor(lo));
        // Rounding can push hi slightly past n, and the limit keeps the last index inside the
        // source.
        const int last = std::min(n - 1, static_cast<int>(std::ceil(hi)) - 1);
        spans[static_cast<std::size_t>(i)].first = first;
        for (int s = first; s <= last; ++s) {
            const double a = std::max(lo, static_cast<double>(s));
            const double b = std::min(hi, static_cast<double>(s + 1));
            spans[static_cast<std::size_t>(i)].weights.push_back(
                static_cast<float>((b - a) / ratio));
        }
    }
    return spans;
}

}  // namespace

// Averaging premultiplied values lets transparent pixels add no colour of their own to the edges.
// Splitting the work into two passes adds the two spans' costs per pixel where a single pass would
// multiply them.
Canvas Canvas::Resized(int w, int h) const {
    const auto xs = Spans(m_w, w);
    const auto ys = Spans(m_h, h);
    // Horizontal pass, then vertical.
    Canvas mid(w, m_h);
    for (int y = 0; y < m_h; ++y) {
        for (int x = 0; x < w; ++x) {
            Px acc;
            const Span& s = xs[static_cast<std::size_t>(x)];
            for (size_t k = 0; k < s.weights.size(); ++k) {
                const Px& p = At(s.first + static_cast<int>(k), y);
                acc.r += p.r * s.weights[k];
                acc.g += p.g * s.weights[k];
                acc.b += p.b * s.weights[k];
                acc.a += p.a * s.weights[k];
            }
            mid.At(x, y) = acc;
        }
    }
    Canvas out(w, h);
    for (int y = 0; y < h; ++y) {
        const Span& s = ys[static_cast<std::size_t>(y)];
        for (int x = 0; x < w; ++x) {
            Px acc;
            for (size_t k = 0; k < s.weights.size(); ++k) {
                const Px& p = mid.At(x, s.first + static_cast<int>(k));
                acc.r += p.r * s.weights[k];
                acc.g += p.g * s.weights[k];
                acc.b += p.b * s.weights[k];
                acc.a += p.a * s.weights[k];
            }
            out.At(x, y) = acc;
        }
    }
    return out;
}

Canvas Canvas::Rotated(int quarterTurns) const {
    // The remainder of a negative number is negative in C++, so 4 is added: -1 becomes 3, one turn
    // the other way.
    const int q = ((quarterTurns % 4) + 4) % 4;
    if (q == 0) {
        return *this;
    }
    // Odd turns swap width and height. For a 3 × 2 picture and one turn the result is 2 × 3, and
    // the top-left pixel lands at (1, 0), the top right.
    Canvas out(q == 2 ? m_w : m_h, q == 2 ? m_h : m_w);
    for (int y = 0; y < m_h; ++y) {
        for (int x = 0; x < m_w; ++x) {
            int tx = x, ty = y;
            if (q == 1) {
                tx = m_h - 1 - y;
                ty = x;
            } else if (q == 2) {
                tx = m_w - 1 - x;
                ty = m_h - 1 - y;
            } else {
                tx = y;
                ty = m_w - 1 - x;
            }
            out.At(tx, ty) = At(x, y);
        }
    }
    return out;
}

}  // namespace assetgen
