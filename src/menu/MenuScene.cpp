// MenuScene: the "Game" object carries the menu's host and sound component, "SongsPlayer" the
// audio source of the songs.
#include "menu/MenuScene.h"

#include "foundation/AppIdentifier.h"
#include "foundation/ScreenSize.h"

namespace pellmark {

void BuildMenuScene(Scene& scene, Platform& platform) {
    ScreenSize::Bind(&platform.screen);
    AppIdentifier::Bind(&platform.app);
    scene.AddObject("Game", platform.audio.CreateSource());
    scene.AddObject("SongsPlayer", platform.audio.CreateSource());
}

}  // namespace pellmark
