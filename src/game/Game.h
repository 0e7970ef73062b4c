// Game: the controller of one level of the game scene: its item list, frame step and GUI pass.
#pragma once

#include <memory>
#include <vector>

#include "foundation/Enums.h"
#include "platform/Platform.h"

namespace pellmark {

class GamePage;

class Game {
public:
    Game(int levelId, GamePage* gamePage);

    Platform& GetPlatform() const;

private:
    GamePage* gamePage;
    int actualLevelId;
};

}  // namespace pellmark
