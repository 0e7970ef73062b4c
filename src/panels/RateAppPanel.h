// RateAppPanel: the panel below the board that asks the player to rate the app after some
// resolved levels.
#pragma once

#include "game/Item.h"

namespace pellmark {

class Board;

class RateAppPanel : public Item {
public:
    RateAppPanel(Game* game, Board* board);

    void ShowPanel();
    void onTouchEvent(MyTouchEventType type, Vector2 pos);

private:
    Board* board;
};

}  // namespace pellmark
