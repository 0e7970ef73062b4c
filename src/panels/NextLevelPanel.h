// NextLevelPanel: the panel below the board once a level is resolved, naming the picture and
// offering the next level.
#pragma once

#include <string>

#include "game/Item.h"

namespace pellmark {

class Board;

class NextLevelPanel : public Item {
public:
    // `nextLevelId` is -1 when no level follows.
    NextLevelPanel(Game* game, int nextLevelId, std::string author, std::string paintingName,
                   Board* board);

    void Show(bool withNextLevelButton);
    void onTouchEvent(MyTouchEventType type, Vector2 pos);

private:
    int m_nextLevelId;
    std::string m_author;
    std::string m_paintingName;
    Board* board;
    bool m_withNextLevelButton = false;
};

}  // namespace pellmark
