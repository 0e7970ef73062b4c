// MenuScene: the "Game" object carries the menu's host and sound component, "SongsPlayer" the
// audio source of the songs.
#include "menu/MenuScene.h"

#include "audio/SoundManager_SceneObject.h"
#include "foundation/AppIdentifier.h"
#include "foundation/ScreenSize.h"

namespace pellmark {

void BuildMenuScene(Scene& scene, Platform& platform) {
    ScreenSize::Bind(&platform.screen);
    AppIdentifier::Bind(&platform.app);
    SceneObject& game = scene.AddObject("Game", platform.audio.CreateSource());
    game.AddComponent<SoundManager_SceneObject>(platform, false);
    scene.AddObject("SongsPlayer", platform.audio.CreateSource());
}

}  // namespace pellmark
