// BlocksManager: piece creation, touch routing and the save records.
#include "pieces/BlocksManager.h"

namespace pellmark {

BlocksManager::BlocksManager(Game* owner, Board* levelBoard) : game(owner), board(levelBoard) {}

}  // namespace pellmark
