// PointerTracker: the held pointer as both scene hosts follow it from frame to frame: the first
// frame of a press only records where it is, a pointer off the screen ends the press, one that
// stayed put sends nothing, and one that moved sends its sideways step.
#pragma once

#include "platform/Geometry.h"

namespace pellmark {

class PointerTracker {
public:
    enum class Step { Recorded, LeftScreen, Stayed, Moved };

    // One frame of a held pointer at `pos` (screen coordinates), inside the screen or not.
    Step Follow(Vector2 pos, bool onScreen);
    // The sideways movement of the last Moved step, in pixels.
    float StepX() const { return m_stepX; }
    // The press is over: the next one starts with a recording frame.
    void Forget() { m_mousePrevPos = {0.0f, 0.0f}; }

private:
    // Where the pointer was at the last frame of the press; (0, 0) before the first.
    Vector2 m_mousePrevPos;
    float m_stepX = 0.0f;
};

}  // namespace pellmark
