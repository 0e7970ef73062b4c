// GameScene: the "Game" object carries GamePage and the sound component, "SongsPlayer" the
// audio source of the songs.
#include "game/GameScene.h"

#include "audio/SoundManager_SceneObject.h"
#include "data/SaveRetry.h"
#include "game/GamePage.h"
#include "game/GameSceneReport.h"

namespace pellmark {

void BuildGameScene(Scene& scene, Platform& platform) {
    SceneObject& game = scene.AddObject("Game", platform.audio.CreateSource());
    game.AddComponent<GameSceneReport>(platform);
    game.AddComponent<GamePage>(platform);
    game.AddComponent<SoundManager_SceneObject>(platform, true);
    game.AddComponent<SaveRetry>(platform);
    scene.AddObject("SongsPlayer", platform.audio.CreateSource());
}

}  // namespace pellmark
