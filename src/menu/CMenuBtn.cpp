// CMenuBtn: press, release and click of a menu button.
#include "menu/CMenuBtn.h"

#include "audio/SoundManager.h"
#include "foundation/ScreenSize.h"

namespace pellmark {

// Turns touch events into a press state and clicks for one rectangle on screen. SetPos sizes that
// rectangle from the pressed picture, onTouchEvent tests each event against it, and OnClick plays
// the sound and tells the listeners. DrawGui picks the picture from the same press state. Until
// SetPos has run, the button has no place of its own.
CMenuBtn::CMenuBtn(Platform& platform, std::string name, const Texture* textureReleased,
                   const Texture* texturePressed)
    : m_platform(platform),
      m_textureReleased(textureReleased),
      m_texturePressed(texturePressed),
      m_name(std::move(name)) {}

Vector2 CMenuBtn::ScaledSize(const Texture* texture) {
    if (texture == nullptr) {
        return {};
    }
    const float s = ScreenSize::Scale();
    return {static_cast<float>(texture->Width()) * s, static_cast<float>(texture->Height()) * s};
}

Vector2 CMenuBtn::GetTextureSize() const {
    return ScaledSize(m_texturePressed);
}

void CMenuBtn::SetPos(float x, float y) {
    const Vector2 size = GetTextureSize();
    // A missing pressed picture gives a size of 0 × 0, and the strict edge tests in IsFingerOnIt
    // then let no touch hit the button.
    m_rect = {x, y, size.x, size.y};
}

void CMenuBtn::onTouchEvent(MyTouchEventType type, Vector2 pos) {
    if (!IsFingerOnIt(pos)) {
        m_isPressed = false;
        return;
    }
    if (type == MyTouchEventType::RELEASED) {
        if (m_isPressed) {
            // Cleared before the listeners run, so they find the button released.
            m_isPressed = false;
            OnClick();
        }
    } else if (type == MyTouchEventType::PRESSED) {
        // A drag also arrives as PRESSED, so a finger that slides onto the button presses it too.
        m_isPressed = true;
    }
}

void CMenuBtn::OnClick() {
    SoundManager::Instance().Play(SOUND_NAME::BUTTON_CLICK);
    for (IMenuButton* listener : m_btnListeners) {
        listener->OnClick(m_name);
    }
}

void CMenuBtn::DrawGui() {
    m_platform.gui.DrawTexture(m_rect, m_isPressed ? m_texturePressed : m_textureReleased);
}

bool CMenuBtn::IsFingerOnIt(Vector2 p) const {
    return m_rect.x < p.x && p.x < m_rect.x + m_rect.width && m_rect.y < p.y &&
           p.y < m_rect.y + m_rect.height;
}

}  // namespace pellmark
