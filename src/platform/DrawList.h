// DrawList: one GUI pass recorded as plain data, and the IGui that records it.
// Headless runs, screenshots, the windowed renderer and the unit tests all read this list.
#pragma once

#include <string>
#include <variant>
#include <vector>

#include "platform/Gui.h"

namespace pellmark {

struct TextureDraw {
    const Texture* texture = nullptr;
    Rect rect;
    Color tint;
    // Rotation of the GUI transform when drawn: degrees clockwise about an absolute pivot.
    float rotation = 0.0f;
    Vector2 pivot;
    // The backdrop of a display larger than the play area: drawn over the whole display, centred
    // and as large as it takes to cover it, under everything else; `rect` is the display's
    // extent in the play area's pixels.
    bool backdrop = false;
    friend bool operator==(const TextureDraw&, const TextureDraw&) = default;
};

struct LabelDraw {
    std::string text;
    Rect rect;
    LabelStyle style;
    Color tint;
    friend bool operator==(const LabelDraw&, const LabelDraw&) = default;
};

using DrawCommand = std::variant<TextureDraw, LabelDraw>;

struct DrawList {
    std::vector<DrawCommand> commands;
    void Clear() { commands.clear(); }
    // Two lists are equal when they draw the same commands in the same order: the same picture.
    friend bool operator==(const DrawList&, const DrawList&) = default;
};

// An IGui that keeps every call of a GUI pass in a DrawList. BeginPass starts a new pass with
// a white tint and the identity transform.
class RecordingGui : public IGui {
public:
    explicit RecordingGui(LabelStyle defaultStyle = {}) : m_defaultStyle(defaultStyle) {}

    void BeginPass();
    const DrawList& Recorded() const { return m_list; }

    Color GetColor() const override { return m_tint; }
    void SetColor(Color color) override { m_tint = color; }
    void DrawTexture(const Rect& rect, const Texture* texture) override;
    // Records the backdrop under the play area: `display` is the whole display in the play
    // area's pixels. Only the engine draws it; the game sees the play area alone.
    void DrawBackdrop(const Rect& display, const Texture* texture);
    GuiTransform GetTransform() const override { return m_transform; }
    void SetTransform(const GuiTransform& transform) override { m_transform = transform; }
    void RotateAroundPivot(float degrees, Vector2 pivot) override;
    using IGui::Label;
    void Label(const Rect& rect, const std::string& text, const LabelStyle& style) override;
    LabelStyle DefaultLabelStyle() const override { return m_defaultStyle; }

private:
    DrawList m_list;
    Color m_tint;
    GuiTransform m_transform;
    LabelStyle m_defaultStyle;
};

}  // namespace pellmark
