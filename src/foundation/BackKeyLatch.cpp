// BackKeyLatch: the hold timer and the release edge of the back key.
#include "foundation/BackKeyLatch.h"

namespace pellmark {

bool BackKeyLatch::Update(float deltaTime, bool keyHeld) {
    if (m_backButton_pressed) {
        m_backButton_timer += deltaTime;
        if (m_backButton_timer > m_backButton_time) {
            m_backButton_pressed = false;
            m_backButton_timer = 0.0f;
        }
    }
    if (keyHeld) {
        m_backButton_pressed = true;
        return false;
    }
    if (m_backButton_pressed) {
        m_backButton_pressed = false;
        m_backButton_timer = 0.0f;
        return true;
    }
    return false;
}

}  // namespace pellmark
