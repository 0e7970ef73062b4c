// PlayArea: the part of a display that the game plays on: the whole of a phone's screen held
// upright, an upright area in the middle of a wider, taller or notched one.
#pragma once

namespace pellmark {

// The strips along a display's edges that a notch, rounded corners or the system's bars cover,
// in the display's pixels.
struct SafeInsets {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    bool operator==(const SafeInsets&) const = default;
};

// Every layout is made for a screen held upright, from 3:4 tablets to 9:16 phones, and every
// picture is painted for screens up to 1440 wide. A display wider than 3/4 of its height (a
// tablet or a phone turned sideways, a desktop window) or wider than 1440 gets an area as tall
// as itself and as wide as both allow; one taller than 16/9 of its width (today's tall phones)
// gets an area of 9:16, so that board and tray, the menus' art and their buttons stand together
// as on the phones they were made for. The area stands in the display's middle, kept clear of the
// display's insets on both sides of each axis, and the back-end fills the rest of the display
// with the game's backdrop. So the layout fits on every display, and no picture is enlarged past
// the densest set's pixels.
struct PlayArea {
    // The widest screen the pictures are painted for: 3 × the 480-pixel design width.
    static constexpr int kWidest = 1440;

    int x = 0;  // left edge on the display
    int width = 0;
    int height = 0;
    int y = 0;  // top edge on the display

    static PlayArea On(int displayWidth, int displayHeight, SafeInsets insets = {});

    bool operator==(const PlayArea&) const = default;
};

}  // namespace pellmark
