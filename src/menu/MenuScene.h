// MenuScene: builds the objects and components of the menu scene ("MenuScene").
#pragma once

#include "platform/Platform.h"

namespace pellmark {

inline constexpr const char* kMenuSceneName = "MenuScene";

void BuildMenuScene(Scene& scene, Platform& platform);

}  // namespace pellmark
