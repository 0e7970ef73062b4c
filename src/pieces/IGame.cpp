// IGame: the picture path of a level's solution.
#include "pieces/IGame.h"

namespace pellmark {

std::string IGame::PreviewPath(int difficultLevelId, int levelId) {
    return "Images/diff_" + std::to_string(difficultLevelId + 1) + "/lvl" +
           std::to_string(levelId + 1) + "/preview";
}

}  // namespace pellmark
