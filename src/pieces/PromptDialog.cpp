// PromptDialog: layout, the closing delay and the text that goes with the dialog.
#include "pieces/PromptDialog.h"

#include "foundation/ScreenSize.h"
#include "foundation/Textures.h"
#include "items/Text.h"
#include "pieces/IGame.h"

namespace pellmark {

// Shows a panel with a text that is a separate item made through the controller, so hiding or
// moving the dialog must be passed on to it by hand. Init centres the pair, and Update counts the
// time shown until closing is allowed.
PromptDialog::PromptDialog(IGame* owner, std::string text)
    : Item(owner, EDrawPriority::YES_NO_WINDOW_BGD, std::string(Textures::PromptPanel_Bgd),
           {0.0f, 0.0f}),
      m_prompt(std::move(text)),
      m_text(owner->Create<Text>(EDrawPriority::YES_NO_WINDOW_BTN, m_prompt, 24.0f)) {
    m_text->SetAlignment(TextAnchor::UpperCenter);
}

void PromptDialog::SetHide(bool h) {
    hide = h;
    m_text->SetHide(h);
}

void PromptDialog::SetPosition(Vector2 v) {
    position = v;
    m_text->SetPosition(v + Vector2{-60.0f, -45.0f} * ScreenSize::Scale());
}

void PromptDialog::Update(TimeSpan elapsedTime) {
    // The test runs before the addition, so closing is allowed one update after the timer has
    // passed the minimum.
    if (!allowClose && showTimer > minShowTime) {
        allowClose = true;
    } else {
        showTimer += static_cast<float>(elapsedTime.TotalMilliseconds());
    }
}

void PromptDialog::Init() {
    // An empty prompt hides both items, yet the layout below still runs.
    if (m_prompt.empty()) {
        SetHide(true);
    }
    const Vector2 size = TextureSize();
    const float scale = ScreenSize::Scale();
    SetPosition({(static_cast<float>(ScreenSize::Width()) - size.x) * 0.5f,
                 (static_cast<float>(ScreenSize::Height()) - size.y) * 0.5f - 80.0f * scale});
}

}  // namespace pellmark
