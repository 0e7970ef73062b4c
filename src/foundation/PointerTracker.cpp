// PointerTracker: one frame of a held pointer.
#include "foundation/PointerTracker.h"

namespace pellmark {

// Compares the pointer with its remembered position, which changes just on the first frame of a
// press and on a move.
PointerTracker::Step PointerTracker::Follow(Vector2 pos, bool onScreen) {
    if (m_mousePrevPos == Vector2{0.0f, 0.0f}) {
        m_mousePrevPos = pos;
        return Step::Recorded;
    }
    if (!onScreen) {
        return Step::LeftScreen;
    }
    if (pos == m_mousePrevPos) {
        return Step::Stayed;
    }
    // Must precede the update below: from x 100 to 112 the step is 12.
    m_stepX = pos.x - m_mousePrevPos.x;
    m_mousePrevPos = pos;
    return Step::Moved;
}

}  // namespace pellmark
