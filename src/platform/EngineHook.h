// EngineHook: a back-end service that runs beside the scenes and over them, such as a stand-in
// for the ad service: it does its work at the start of every frame, may take a press or the back
// key before the scene sees it, and draws over the scene in every GUI pass.
#pragma once

#include <string>

#include "platform/Geometry.h"
#include "platform/Gui.h"

namespace pellmark {

class EngineHook {
public:
    virtual ~EngineHook() = default;

    // At the start of every frame, after the clock has advanced and before the scene's calls.
    virtual void BeginFrame() {}
    // A press at `pos` (screen pixels from the top left). True takes it: the scene's components
    // hear neither this press nor its release.
    virtual bool TakePress(Vector2 /*pos*/) { return false; }
    // The release of a press this hook took.
    virtual void Release(Vector2 /*pos*/) {}
    // The back key went down. True takes it: the scene sees the key as not held until it has
    // been let go, so that no back action of the scene comes of it.
    virtual bool TakeBackKey() { return false; }
    // The back key this hook took was let go.
    virtual void ReleaseBackKey() {}
    // After the scene's GUI pass, so that it lies over everything the scene drew.
    virtual void DrawOver(IGui& /*gui*/) {}
    // A switch to the scene `next` is due at the end of this frame. True holds it: the current
    // scene runs on and the switch is offered again at the end of the next frame (a back-end
    // that fetches files, for one, holds it until what the next scene reads is there).
    virtual bool HoldSceneSwitch(const std::string& /*next*/) { return false; }
};

}  // namespace pellmark
