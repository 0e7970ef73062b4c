// CBtnSoundMusic: an on/off switch of the main menu; its two pictures are the on and the off
// state, and a click flips which one shows.
#pragma once

#include "menu/CMenuBtn.h"

namespace pellmark {

class CBtnSoundMusic : public CMenuBtn {
public:
    CBtnSoundMusic(Platform& platform, std::string name, const Texture* textureOn,
                   const Texture* textureOff)
        : CMenuBtn(platform, std::move(name), textureOn, textureOff) {}

    void SetIsTextureEnabled(bool enabled) { m_isTextureEnabled = enabled; }
    bool IsTextureEnabled() const { return m_isTextureEnabled; }

    // The click sound and the listeners first, so that switching sound off still clicks.
    void OnClick() override;
    // The on or the off picture; being pressed does not show.
    void DrawGui() override;

private:
    bool m_isTextureEnabled = false;
};

}  // namespace pellmark
