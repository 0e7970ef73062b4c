// FrameInput: press and release edges per frame.
#include "platform/FrameInput.h"

namespace pellmark {

void FrameInput::Press() {
    if (m_held) {
        return;
    }
    m_held = true;
    m_wentDown = true;
}

void FrameInput::Release() {
    if (!m_held) {
        return;
    }
    // The pointer stays held for the rest of this frame; EndFrame then makes the release.
    if (m_wentDown) {
        m_releasePending = true;
        return;
    }
    m_held = false;
    m_wentUp = true;
}

void FrameInput::EndFrame() {
    m_wentDown = false;
    m_wentUp = false;
    // This runs after the edges are cleared, so the delayed release shows throughout the next
    // frame.
    if (m_releasePending) {
        m_releasePending = false;
        m_held = false;
        m_wentUp = true;
    }
}

// On a screen 800 high, y 100 becomes 700.
Vector3 FrameInput::MousePosition() const {
    return {m_position.x, static_cast<float>(m_screen.Height()) - m_position.y, 0.0f};
}

}  // namespace pellmark
