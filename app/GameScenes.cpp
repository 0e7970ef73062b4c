// GameScenes: registers the menu and the game scene by their names.
#include "app/GameScenes.h"

#include "game/GamePage.h"
#include "game/GameScene.h"
#include "menu/MenuScene.h"

namespace pellmark::app {

void GameScenes::RegisterScenes(Engine& engine) const {
    engine.RegisterScene(kMenuSceneName, BuildMenuScene);
    engine.RegisterScene(kGameSceneName, BuildGameScene);
}

void GameScenes::BeforeStart(const LaunchOptions& options) const {
    if (options.level) {
        GamePage::selectedLevelId = *options.level;
    }
}

}  // namespace pellmark::app
