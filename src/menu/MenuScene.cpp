// MenuScene: the "Game" object carries the menu's host, its sound component and the audio source
// of the sound effects; "SongsPlayer" carries the audio source of the songs.
#include "menu/MenuScene.h"

#include "audio/SoundManager_SceneObject.h"
#include "data/SaveRetry.h"
#include "menu/CWindowsManager.h"
#include "menu/MenuSceneReport.h"

namespace pellmark {

void BuildMenuScene(Scene& scene, Platform& platform) {
    SceneObject& game = scene.AddObject("Game", platform.audio.CreateSource());
    game.AddComponent<MenuSceneReport>(platform);
    game.AddComponent<CWindowsManager>(platform);
    game.AddComponent<SoundManager_SceneObject>(platform, false);
    game.AddComponent<SaveRetry>(platform);
    scene.AddObject("SongsPlayer", platform.audio.CreateSource());
}

}  // namespace pellmark
