// CBtnSoundMusic: the switch's click and picture.
#include "menu/CBtnSoundMusic.h"

namespace pellmark {

void CBtnSoundMusic::OnClick() {
    CMenuBtn::OnClick();
    m_isTextureEnabled = !m_isTextureEnabled;
}

void CBtnSoundMusic::DrawGui() {
    m_platform.gui.DrawTexture(m_rect, m_isTextureEnabled ? m_textureReleased : m_texturePressed);
}

}  // namespace pellmark
