// PromptDialog: the level's hint, shown over the game screen when the level starts until the
// first press closes it.
#pragma once

#include <string>

#include "items/Item.h"

namespace pellmark {

class IGame;
class Text;

class PromptDialog : public Item {
public:
    // `text` is the level's hint; a backslash-n in it is a line break.
    PromptDialog(IGame* game, std::string text);

    // A tap closes the dialog only once this is true, a little after 800 ms.
    bool AllowClose() const { return allowClose; }
    const std::string& PromptText() const { return m_prompt; }
    const Text* GetText() const { return m_text; }

    bool Hide() const override { return hide; }
    // Hides or shows the text with the dialog.
    void SetHide(bool h) override;
    Vector2 Position() const override { return position; }
    // Moves the text along, a little left of and above the dialog's corner.
    void SetPosition(Vector2 v) override;
    // Counts the time the dialog has existed, hidden or not.
    void Update(TimeSpan elapsedTime) override;
    // Hides a dialog without text; centres it horizontally, 80 scaled pixels above the middle.
    void Init() override;

private:
    std::string m_prompt;
    Text* m_text;
    // Milliseconds the dialog has been shown; a press closes it only after minShowTime.
    float showTimer = 0.0f;
    static constexpr float minShowTime = 800.0f;
    bool allowClose = false;
};

}  // namespace pellmark
