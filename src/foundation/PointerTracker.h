// PointerTracker: the held pointer as both scene hosts follow it from frame to frame: the first
// frame of a press only records where it is, a pointer off the screen ends the press, one that
// stayed put sends nothing, one that moved sends its sideways step, and so does a release that
// moved it. It also turns the platform's pointer into the screen coordinates both hosts deliver.
#pragma once

#include "platform/Geometry.h"
#include "platform/Input.h"

namespace pellmark {

class PointerTracker {
public:
    enum class Step { Recorded, LeftScreen, Stayed, Moved };

    // The platform's pointer position (origin bottom left, y up) in screen coordinates (origin
    // top left, y down): x and the third component unchanged, y = the screen's height - y.
    static Vector3 ConvertMousePos(Vector3 mousePos);
    // Strictly inside the screen, in screen coordinates.
    static bool IsMouseOnScreen(Vector3 mousePos);
    // Where `input`'s pointer is, in screen coordinates.
    static Vector2 ScreenPointer(const IInput& input);

    // One frame of a held pointer at `pos` (screen coordinates), inside the screen or not.
    Step Follow(Vector2 pos, bool onScreen);
    // One frame of the held pointer of `input`, converted, off the screen unless strictly inside.
    Step Follow(const IInput& input);
    // The frame of the release: one last Follow of `input`, then the press is over. True when the
    // release moved the pointer since the last step (it carries its own position: a script's
    // `up X Y`, a touch lifted where it has just moved); StepX() is then that movement, which
    // the host hands on as the hold's last one before the release. A release off the screen, or
    // with no press followed, moves nothing.
    bool FollowRelease(const IInput& input);
    // The sideways movement of the last Moved step, in pixels.
    float StepX() const { return m_stepX; }
    // The press is over: the next one starts with a recording frame.
    void Forget() { m_following = false; }

private:
    // A press is followed: its first frame has been recorded.
    bool m_following = false;
    // Where the pointer was at the last frame of the press.
    Vector2 m_mousePrevPos;
    float m_stepX = 0.0f;
};

}  // namespace pellmark
