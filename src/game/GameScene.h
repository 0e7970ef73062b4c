// GameScene: builds the objects and components of the game scene ("GameScene").
#pragma once

#include "platform/Platform.h"

namespace pellmark {

inline constexpr const char* kGameSceneName = "GameScene";

void BuildGameScene(Scene& scene, Platform& platform);

}  // namespace pellmark
