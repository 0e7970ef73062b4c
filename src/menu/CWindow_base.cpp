// CWindow_base: the background rectangle and its drawing.
#include "menu/CWindow_base.h"

#include <cstdlib>

#include "foundation/ScreenSize.h"

namespace pellmark {

// Loads a window's background picture and fits its rectangle once, from the screen size at
// construction, for DrawGui to use.
CWindow_base::CWindow_base(Platform& platform, EWindowName name, const char* textureBgd)
    : m_platform(platform),
      m_textureBgd(platform.resources.LoadTexture(textureBgd)),
      m_bgdRect(BackgroundRectFor(ScreenSize::Width(), ScreenSize::Height())),
      m_name(name) {}

Rect CWindow_base::BackgroundRectFor(int w, int h) {
    if (static_cast<float>(h) / static_cast<float>(w) > 1.6666666f) {
        // Multiplies before dividing, since 480 / 800 alone is 0 in integers. At 600 × 1200, a =
        // (600 - 720) / 2 = -60, so the picture is 720 wide and loses 60 pixels on each side.
        const int a = (w - h * 480 / 800) / 2;
        return {static_cast<float>(a), 0.0f, static_cast<float>(w - 2 * a), static_cast<float>(h)};
    }
    // At 600 × 800, c = 800 - 1000 = -200 and b = 200, so the height becomes 1000 and the lowest
    // 200 pixels fall off the screen.
    const int c = h - w * 800 / 480;
    const int b = 2 * (std::abs(c) / 2);
    return {0.0f, 0.0f, static_cast<float>(w), static_cast<float>(h + b)};
}

void CWindow_base::DrawGui() {
    m_platform.gui.DrawTexture(m_bgdRect, m_textureBgd);
}

}  // namespace pellmark
