// CSplashScreen: the first window of a run: one picture for 1.5 seconds, then the main menu.
#pragma once

#include "menu/CWindow_base.h"

namespace pellmark {

class CSplashScreen : public CWindow_base {
public:
    explicit CSplashScreen(Platform& platform);

    // Counts the time shown and opens the main menu once it is over.
    void Update() override;
    // The backdrop where the picture leaves the screen's sides free, then the picture.
    void DrawGui() override;

    // Where the splash picture stands on a screen of `width` × `height`: as the other windows'
    // backgrounds on screens up to 3 : 5 wide; on wider ones whole, as high as the screen and
    // in its middle, since everything on it (the title at the top, the studio's name at the
    // bottom) would not fit the screen at the width's scale.
    static Rect PictureRectFor(int width, int height);

    float Timer() const { return m_timer; }

private:
    static constexpr float m_time = 1.5f;
    float m_timer = 0.0f;
    const Texture* m_backdrop;
};

}  // namespace pellmark
