// Text: a label item drawn with the game's font across a screen-wide strip.
#pragma once

#include "items/Item.h"
#include "platform/Gui.h"

namespace pellmark {

class Text : public Item {
public:
    // A backslash followed by the letter n in the given text becomes a line break.
    Text(ItemOwner* game, EDrawPriority priority, const std::string& text, float size,
         std::optional<Color> color = std::nullopt);

    Color GetColor() const override { return color; }
    // Sets the tint and the text colour of the style.
    void SetColor(Color c) override;
    void Init() override {}
    void LoadContent() override {}
    // Drawn in (x, y, screen width, 100) with the style's colour; the tint is not used.
    void Draw() override;

    void SetAlignment(TextAnchor a) { m_style.alignment = a; }
    // Sets the size only; the style's font size stays as the constructor set it.
    void SetSize(float s) { size = s; }
    // The text shown (a getter; "Textt" is the system's name for it).
    const std::string& Textt() const { return text; }
    void SetText(const std::string& t) { text = t; }
    const LabelStyle& Style() const { return m_style; }
    float Size() const { return size; }

private:
    std::string text;
    // The font size, scaled to the screen.
    float size;
    LabelStyle m_style;
};

}  // namespace pellmark
