// RateAppPanel: showing the panel.
#include "panels/RateAppPanel.h"

namespace pellmark {

RateAppPanel::RateAppPanel(Game* game, Board* levelBoard)
    : Item(game, RATE_APP_BGD, std::nullopt, {0.0f, 0.0f}), board(levelBoard) {}

void RateAppPanel::ShowPanel() {
    SetHide(false);
}

void RateAppPanel::onTouchEvent(MyTouchEventType, Vector2) {}

}  // namespace pellmark
