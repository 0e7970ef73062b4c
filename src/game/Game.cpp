// Game: level controller.
#include "game/Game.h"

#include "game/GamePage.h"

namespace pellmark {

Game::Game(int levelId, GamePage* page) : gamePage(page), actualLevelId(levelId) {}

Platform& Game::GetPlatform() const { return gamePage->GetPlatform(); }

}  // namespace pellmark
