// BlocksManager: the pieces of the level on screen; creates them, routes touches to the selection
// frame and the pieces, and turns their places into save records and back.
#pragma once

namespace pellmark {

class Board;
class Game;

class BlocksManager {
public:
    BlocksManager(Game* game, Board* board);

private:
    Game* game;
    Board* board;
};

}  // namespace pellmark
