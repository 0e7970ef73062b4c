// GameContent: what the game brings to a run, whatever the back-end: its scenes, registered with
// the engine, and the launch options it takes before the first scene starts. The program's
// composition root provides it, so that a back-end names no scene of its own.
#pragma once

#include "platform/Engine.h"
#include "platform/LaunchOptions.h"

namespace pellmark {

class GameContent {
public:
    virtual ~GameContent() = default;

    // Every scene a run can load.
    virtual void RegisterScenes(Engine& engine) const = 0;
    // What the game reads from the command line, taken just before the first scene starts.
    virtual void BeforeStart(const LaunchOptions& options) const = 0;
};

}  // namespace pellmark
