// Color: straight (not premultiplied) RGBA colours in 0..1 and the few operations the painters use.
#pragma once

#include <algorithm>
#include <cstdint>

namespace assetgen {

struct Color {
    float r = 0.0f, g = 0.0f, b = 0.0f, a = 1.0f;

    // 0xRRGGBB.
    static constexpr Color Hex(std::uint32_t rgb, float alpha = 1.0f) {
        return {static_cast<float>((rgb >> 16) & 0xFF) / 255.0f,
                static_cast<float>((rgb >> 8) & 0xFF) / 255.0f,
                static_cast<float>(rgb & 0xFF) / 255.0f, alpha};
    }
    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    // Towards white (t > 0) or black (t < 0).
    Color Shade(float t) const {
        const float k = std::clamp(t, -1.0f, 1.0f);
        if (k >= 0.0f) {
            return {r + (1 - r) * k, g + (1 - g) * k, b + (1 - b) * k, a};
        }
        return {r * (1 + k), g * (1 + k), b * (1 + k), a};
    }
    float Luma() const { return 0.299f * r + 0.587f * g + 0.114f * b; }
};

inline Color Mix(const Color& x, const Color& y, float t) {
    return {x.r + (y.r - x.r) * t, x.g + (y.g - x.g) * t, x.b + (y.b - x.b) * t,
            x.a + (y.a - x.a) * t};
}

// Hue in turns (0..1), saturation and value in 0..1.
Color Hsv(float h, float s, float v, float a = 1.0f);

inline constexpr Color kWhite{1, 1, 1, 1};
inline constexpr Color kBlack{0, 0, 0, 1};
inline constexpr Color kClear{0, 0, 0, 0};

}  // namespace assetgen
