// PanelLayout: the placement below the board, the row arithmetic and the tint fades that the
// level-end panels share.
#pragma once

#include "platform/Geometry.h"

namespace pellmark {

class Board;
class Button;

struct PanelLayout {
    // Every part of a level-end panel starts as transparent black and fades in from there.
    static constexpr Color Transparent{0.0f, 0.0f, 0.0f, 0.0f};

    // The top edge of the area below the board: the board's rows times its cell size.
    static float TopBelowBoard(const Board& board);
    // The size of the area below the board: the screen's width and what is left of its height.
    static Vector2 AreaBelowBoard(const Board& board);
    // trunc(top) + trunc(height × fraction), the product in double precision; both parts are
    // truncated towards zero separately.
    static float RowTop(float top, float height, double fraction);

    // The panels' pictures and offsets are designed for the area that a 480 × 800 screen leaves
    // under its tallest board: 312 pixels, 312 × scale on a wider screen.
    static constexpr float kDesignAreaHeight = 312.0f;
    // The share of their scaled size that the panels' buttons, pictures and offsets are drawn at:
    // 1 where the area below the board is at least as high as designed, less on screens that are
    // wider than 3 : 5 (768 × 1024), where the buttons would end below the screen's bottom and
    // the rating request would run under its buttons.
    static float ContentScale(const Board& board);
    // Where the panels' buttons stand, and the share of their scaled size they are drawn at.
    struct ButtonsRow {
        float top = 0.0f;
        float scale = 1.0f;
    };
    // At 60 % of the area below the board and full size where the area is as high as designed.
    // On a shorter one (screens wider than 3 : 5) they stand in the middle of what the rating
    // request's text leaves below it, over the plain foot of the request's box, shrunk only as
    // far as a small gap above and below them needs. Both panels use it, so that the next-level
    // panel's buttons take the places of the rating request's.
    static ButtonsRow ButtonsRowFor(const Board& board);
    // The rating request's picture: its rows, the row its text ends at, and the buttons' height,
    // in 480-wide design pixels; the least gap around the buttons on a short area.
    static constexpr int kRequestRows = 185;
    static constexpr float kRequestTextBottomRow = 146.0f;
    static constexpr int kButtonRows = 90;
    static constexpr float kButtonsGap = 6.0f;
    // The left edge of the panel's content at that share: shrunk, it stands in the middle.
    static float ContentLeft(float contentScale);
    // Draws the button at `scale` times its scaled size, and takes presses on that size.
    static void FitButton(Button& button, float scale);

    // Every channel raised by `amount`, each kept within 0 … 1.
    static Color Brighter(Color c, float amount);
    // Every channel lowered by `amount`, without a lower bound.
    static Color Dimmer(Color c, float amount);
    // The share of a fade that a frame of `ms` milliseconds covers.
    static float FadeStep(int ms);

    // A button's hit rectangle as a scripted run sees it.
    static Rect HitRect(const Button& button);
};

}  // namespace pellmark
