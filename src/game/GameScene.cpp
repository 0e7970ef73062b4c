// GameScene: the "Game" object carries GamePage and the sound component, "SongsPlayer" the
// audio source of the songs.
#include "game/GameScene.h"

#include "audio/SoundManager_SceneObject.h"
#include "foundation/AppIdentifier.h"
#include "foundation/ScreenSize.h"
#include "game/GamePage.h"

namespace pellmark {

void BuildGameScene(Scene& scene, Platform& platform) {
    ScreenSize::Bind(&platform.screen);
    AppIdentifier::Bind(&platform.app);
    SceneObject& game = scene.AddObject("Game", platform.audio.CreateSource());
    game.AddComponent<GamePage>(platform);
    game.AddComponent<SoundManager_SceneObject>(platform, true);
    scene.AddObject("SongsPlayer", platform.audio.CreateSource());
}

}  // namespace pellmark
