// Gui: the immediate-mode drawing calls that items and windows make in every GUI pass.
#pragma once

#include <string>

#include "platform/Geometry.h"
#include "platform/Resources.h"

namespace pellmark {

enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight,
};

const char* TextAnchorName(TextAnchor anchor);

// How a label is drawn. A null font means the platform's default font.
struct LabelStyle {
    const Font* font = nullptr;
    int fontSize = 14;
    TextAnchor alignment = TextAnchor::UpperLeft;
    Color textColor = Color::White();
    friend bool operator==(const LabelStyle&, const LabelStyle&) = default;
};

// A 2D affine transform of the GUI: p' = (a·x + c·y + tx, b·x + d·y + ty).
struct GuiTransform {
    float a = 1.0f, b = 0.0f, c = 0.0f, d = 1.0f, tx = 0.0f, ty = 0.0f;

    Vector2 Apply(Vector2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    // Rotation about an absolute pivot, in degrees, positive turning clockwise on screen, applied
    // after this transform.
    GuiTransform RotatedAbout(float degrees, Vector2 pivot) const;
    bool IsIdentity() const {
        return a == 1.0f && b == 0.0f && c == 0.0f && d == 1.0f && tx == 0.0f && ty == 0.0f;
    }
    friend bool operator==(const GuiTransform&, const GuiTransform&) = default;
};

class IGui {
public:
    virtual ~IGui() = default;

    // The tint multiplied into every texture drawn.
    virtual Color GetColor() const = 0;
    virtual void SetColor(Color color) = 0;

    // Draws the texture stretched into the rectangle; a null texture draws nothing.
    virtual void DrawTexture(const Rect& rect, const Texture* texture) = 0;

    // Save and restore the transform by value; rotate about an absolute pivot in degrees.
    virtual GuiTransform GetTransform() const = 0;
    virtual void SetTransform(const GuiTransform& transform) = 0;
    virtual void RotateAroundPivot(float degrees, Vector2 pivot) = 0;

    virtual void Label(const Rect& rect, const std::string& text, const LabelStyle& style) = 0;
    void Label(const Rect& rect, const std::string& text) {
        Label(rect, text, DefaultLabelStyle());
    }
    virtual LabelStyle DefaultLabelStyle() const = 0;
};

}  // namespace pellmark
