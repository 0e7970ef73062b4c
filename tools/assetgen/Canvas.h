// Canvas: a floating-point RGBA picture (premultiplied alpha) that the generator paints into.
#pragma once

#include <vector>

#include "Color.h"

namespace assetgen {

// One premultiplied pixel.
struct Px {
    float r = 0.0f, g = 0.0f, b = 0.0f, a = 0.0f;
};

class Canvas {
public:
    Canvas() = default;
    Canvas(int width, int height, Color fill = kClear);
    // A picture of width × height design pixels (480 across the layout) drawn at a density:
    // density × the size in pixels, rounded. Painters, text and filters that are handed it draw
    // in design pixels at that resolution.
    Canvas(int width, int height, Color fill, float density);
    // The same pixels taken as drawn at a density, their design size rounded from it.
    static Canvas AtDensity(Canvas pixels, float density);

    int Width() const { return m_w; }
    int Height() const { return m_h; }
    float Density() const { return m_density; }
    // The size in design pixels: the size this picture has at 1×.
    int DesignWidth() const { return m_designW; }
    int DesignHeight() const { return m_designH; }
    Px& At(int x, int y) {
        return m_px[static_cast<size_t>(y) * static_cast<std::size_t>(m_w) +
                    static_cast<std::size_t>(x)];
    }
    const Px& At(int x, int y) const {
        return m_px[static_cast<size_t>(y) * static_cast<std::size_t>(m_w) +
                    static_cast<std::size_t>(x)];
    }
    Color Get(int x, int y) const;
    void Set(int x, int y, Color c);

    // Paints c over the pixel with the given coverage (0..1).
    void Blend(int x, int y, Color c, float coverage = 1.0f) {
        const float a = c.a * coverage;
        if (a <= 0.0f) {
            return;
        }
        Px& d = At(x, y);
        const float k = 1.0f - a;
        d.r = c.r * a + d.r * k;
        d.g = c.g * a + d.g * k;
        d.b = c.b * a + d.b * k;
        d.a = a + d.a * k;
    }

    // Paints another canvas over this one with its top-left corner at (x, y).
    void Draw(const Canvas& src, int x, int y, float opacity = 1.0f);
    // Paints another canvas stretched into the rectangle (area-averaged).
    void DrawScaled(const Canvas& src, float x, float y, float w, float h, float opacity = 1.0f);

    Canvas Crop(int x, int y, int w, int h) const;
    // Area-averaging resize, good for shrinking.
    Canvas Resized(int w, int h) const;
    // Quarter turns clockwise.
    Canvas Rotated(int quarterTurns) const;

    // Multiplies every pixel's colour (not alpha) by f(x, y, colour) in place.
    template <class F>
    void MapColor(F f) {
        for (int y = 0; y < m_h; ++y) {
            for (int x = 0; x < m_w; ++x) {
                Set(x, y, f(x, y, Get(x, y)));
            }
        }
    }

private:
    int m_w = 0;
    int m_h = 0;
    float m_density = 1.0f;
    int m_designW = 0;
    int m_designH = 0;
    std::vector<Px> m_px;
};

}  // namespace assetgen
