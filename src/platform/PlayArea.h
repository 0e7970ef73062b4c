// PlayArea: the part of a display that the game plays on: the whole of a phone's screen held
// upright, a column in the middle of a wider one.
#pragma once

namespace pellmark {

// Every layout is made for a screen held upright, from 480 × 800 phones to 3:4 tablets, and
// every picture is painted for screens up to 1440 wide. A display that is wider than 3/4 of its
// height (a tablet or a phone turned sideways, a desktop window) or wider than 1440 gets a
// column as tall as itself and as wide as both allow, in its middle; the sides stay black. So
// the layout fits on every display, and no picture is enlarged past the densest set's pixels.
struct PlayArea {
    // The widest screen the pictures are painted for: 3 × the 480-pixel design width.
    static constexpr int kWidest = 1440;

    int x = 0;  // left edge on the display
    int width = 0;
    int height = 0;

    static PlayArea On(int displayWidth, int displayHeight);

    bool operator==(const PlayArea&) const = default;
};

}  // namespace pellmark
