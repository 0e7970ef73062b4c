// PointerTracker: one frame of a held pointer.
#include "foundation/PointerTracker.h"

#include "foundation/ScreenSize.h"

namespace pellmark {

// Converts the platform's pointer to screen coordinates and follows it through a press. Follow on
// an IInput converts and tests the position, then passes both to the overload that holds the
// state; FollowRelease takes that step once more before Forget.
Vector3 PointerTracker::ConvertMousePos(Vector3 mousePos) {
    return ScreenSize::FromPointer(mousePos);
}

bool PointerTracker::IsMouseOnScreen(Vector3 mousePos) {
    return ScreenSize::Contains(mousePos);
}

Vector2 PointerTracker::ScreenPointer(const IInput& input) {
    const Vector3 p = ConvertMousePos(input.MousePosition());
    return {p.x, p.y};
}

PointerTracker::Step PointerTracker::Follow(const IInput& input) {
    const Vector3 p = ConvertMousePos(input.MousePosition());
    return Follow({p.x, p.y}, IsMouseOnScreen(p));
}

bool PointerTracker::FollowRelease(const IInput& input) {
    const bool moved = Follow(input) == Step::Moved;
    Forget();
    return moved;
}

PointerTracker::Step PointerTracker::Follow(Vector2 pos, bool onScreen) {
    // Comes before the screen test, so a press that begins off the screen is recorded too.
    if (!m_following) {
        m_following = true;
        m_mousePrevPos = pos;
        return Step::Recorded;
    }
    if (!onScreen) {
        return Step::LeftScreen;
    }
    if (pos == m_mousePrevPos) {
        return Step::Stayed;
    }
    // From x 100 to 130 the step is 30; a purely vertical move gives Moved with step 0.
    m_stepX = pos.x - m_mousePrevPos.x;
    m_mousePrevPos = pos;
    return Step::Moved;
}

}  // namespace pellmark
