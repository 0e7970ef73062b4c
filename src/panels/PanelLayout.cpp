// PanelLayout: placement below the board, row tops and fades.
#include "panels/PanelLayout.h"

#include <algorithm>
#include <cmath>

#include "foundation/ScreenSize.h"
#include "items/Button.h"
#include "items/Item.h"
#include "pieces/Board.h"

namespace pellmark {

// The edge is measured from the screen's top, so the board is taken to start at y = 0.
float PanelLayout::TopBelowBoard(const Board& board) {
    return static_cast<float>(board.cellsCount_Y * board.cellsWidthAndHeight);
}

Vector2 PanelLayout::AreaBelowBoard(const Board& board) {
    return {static_cast<float>(ScreenSize::Width()),
            static_cast<float>(ScreenSize::Height()) - TopBelowBoard(board)};
}

// Truncating the parts separately can differ by a pixel from truncating the sum: top 480.9, height
// 312 and fraction 0.6 give 480 + 187 = 667, while the sum 668.1 would give 668.
float PanelLayout::RowTop(float top, float height, double fraction) {
    return static_cast<float>(std::trunc(static_cast<double>(top)) +
                              std::trunc(static_cast<double>(height) * fraction));
}

// The cap at 1 means a taller area never enlarges the content; at screen scale 1, an area 250 high
// gives 250 / 312, about 0.8.
float PanelLayout::ContentScale(const Board& board) {
    const float designed = kDesignAreaHeight * ScreenSize::Scale();
    return std::min(1.0f, AreaBelowBoard(board).y / designed);
}

PanelLayout::ButtonsRow PanelLayout::ButtonsRowFor(const Board& board) {
    const float top = TopBelowBoard(board);
    const float height = AreaBelowBoard(board).y;
    if (ContentScale(board) >= 1.0f) {
        return {RowTop(top, height, 0.6), 1.0f};
    }
    const float buttonHeight = Item::ScaledLength(kButtonRows);
    const float textBottom =
        top + Item::ScaledLength(kRequestRows) * kRequestTextBottomRow / kRequestRows;
    // What is left between the end of the request's text and the screen's bottom.
    const float room = top + height - textBottom;
    const float gap = kButtonsGap * ScreenSize::Scale();
    // With lengths unscaled, a room of 84 gives (84 - 12) / 90 = 0.8, so the button is 72 high
    // with 6 free above and below. The lower bound keeps the scale positive even when the room is
    // smaller than the two gaps.
    const float scale = std::clamp((room - 2.0f * gap) / buttonHeight, 0.1f, 1.0f);
    return {textBottom + (room - buttonHeight * scale) * 0.5f, scale};
}

float PanelLayout::ContentLeft(float contentScale) {
    if (contentScale >= 1.0f) {
        return 0.0f;
    }
    const float width = static_cast<float>(ScreenSize::Width());
    return (width - width * contentScale) * 0.5f;
}

void PanelLayout::FitButton(Button& button, float scale) {
    button.SetTextureScale(scale);
    // The hit box is measured from the drawn size when the button is turned.
    button.SetRotationInDeg(0.0f);
}

// The upper bound lets alpha land on exactly 1, the value RateAppPanel::Update compares with to
// end its fade-in.
Color PanelLayout::Brighter(Color c, float amount) {
    auto up = [amount](float v) { return std::clamp(v + amount, 0.0f, 1.0f); };
    return {up(c.r), up(c.g), up(c.b), up(c.a)};
}

// Alpha may drop below zero, so the end of a fade-out has to be tested with <= 0, as
// RateAppPanel::Update does.
Color PanelLayout::Dimmer(Color c, float amount) {
    return {c.r - amount, c.g - amount, c.b - amount, c.a - amount};
}

// Both operands are converted first, since an integer division would give 0 for a frame shorter
// than the whole fade.
float PanelLayout::FadeStep(int ms) {
    return static_cast<float>(ms) / static_cast<float>(Const::TimeToShowNextLevelBtn);
}

Rect PanelLayout::HitRect(const Button& button) {
    const Vector2 p = button.Position();
    const Vector2 size = button.TextureSize();
    return {p.x, p.y, size.x, size.y};
}

}  // namespace pellmark
