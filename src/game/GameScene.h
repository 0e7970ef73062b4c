// GameScene: builds the objects and components of the game scene ("GameScene").
#pragma once

#include "foundation/SceneHandOver.h"
#include "platform/Platform.h"

namespace pellmark {

void BuildGameScene(Scene& scene, Platform& platform);

}  // namespace pellmark
