// GameScenes: registers the menu and the game scene by their names.
#include "app/GameScenes.h"

#include "foundation/Textures.h"
#include "game/GamePage.h"
#include "game/GameScene.h"
#include "menu/MenuScene.h"
#include "session/ProcessState.h"

namespace pellmark::app {
namespace {

// Supplies a run with its session state, its two scene builders, the level to play and a backdrop;
// the caller owns the returned state, and destroying it also destroys the ProcessState inside.
struct BoundState final : GameContent::SessionState {
    explicit BoundState(Platform& platform) : state(platform) {}
    ProcessState state;
};

}  // namespace

std::unique_ptr<GameContent::SessionState> GameScenes::BindSession(Platform& platform) const {
    return std::make_unique<BoundState>(platform);
}

void GameScenes::RegisterScenes(Engine& engine) const {
    engine.RegisterScene(kMenuSceneName, BuildMenuScene);
    engine.RegisterScene(kGameSceneName, BuildGameScene);
}

void GameScenes::BeforeStart(const LaunchOptions& options) const {
    if (options.level) {
        // Without a level option the field keeps its earlier value; `--level 5` sets it to 5.
        GamePage::selectedLevelId = *options.level;
    }
}

std::string GameScenes::BackdropPicture() const {
    return Textures::BoardBgd;
}

}  // namespace pellmark::app
