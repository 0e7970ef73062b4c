// GameContent: what the game brings to a run, whatever the back-end: its process-wide state, bound
// to the run's platform, its scenes, registered with the engine, and the launch options it takes
// before the first scene starts. The program's
// composition root provides it, so that a back-end names no scene of its own.
#pragma once

#include <memory>
#include <string>

#include "platform/Engine.h"
#include "platform/LaunchOptions.h"

namespace pellmark {

class GameContent {
public:
    virtual ~GameContent() = default;

    // What the game keeps for the length of a session; the session drops it after its engine.
    class SessionState {
    public:
        virtual ~SessionState() = default;
    };
    // Binds the game's process-wide state to the session's platform, before any scene exists.
    virtual std::unique_ptr<SessionState> BindSession(Platform& platform) const = 0;

    // Every scene a run can load.
    virtual void RegisterScenes(Engine& engine) const = 0;
    // What the game reads from the command line, taken just before the first scene starts.
    virtual void BeforeStart(const LaunchOptions& options) const = 0;
    // The picture that fills a display around the play area (see PlayArea), by resource path;
    // empty leaves it black.
    virtual std::string BackdropPicture() const { return ""; }
};

}  // namespace pellmark
