// MenuScene: builds the objects and components of the menu scene ("MenuScene").
#pragma once

#include "foundation/SceneHandOver.h"
#include "platform/Platform.h"

namespace pellmark {

void BuildMenuScene(Scene& scene, Platform& platform);

}  // namespace pellmark
