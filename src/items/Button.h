// Button: a pressable item, optionally drawn turned about a pivot; the game scene always shows its
// released picture.
#pragma once

#include "items/Item.h"

namespace pellmark {

class Button : public Item {
public:
    Button(ItemOwner* game, EDrawPriority priority, std::optional<std::string> textureReleasedName,
           std::optional<std::string> texturePressedName, Vector2 position,
           std::optional<Color> color = std::nullopt);

    // The hit box keeps its size until the next SetRotationInDeg.
    void SetTextureScale(float scale) { m_textureScale = scale; }
    void SetRotationInDeg(float rotInDeg);
    // Presses on PRESSED or TAP inside the hit box, releases on RELEASED or DRAG anywhere.
    // Always returns NOTHING.
    MyTouchEventType onTouchEvent(MyTouchEventType type, Vector2 pos);

    bool IsPressed() const { return isPressed; }
    void OnPressed() { isPressed = true; }
    void OnReleased() { isPressed = false; }

    Vector2 TextureSize() const override;
    Vector2 Position() const override { return Item::Position(); }
    void SetPosition(Vector2 p) override;
    // Runs the release countdown that a TAP starts.
    void Update(TimeSpan elapsedTime) override;
    void LoadContent() override;
    void Draw() override;
    // Strict on all four edges of the hit box.
    bool IsFingerOnIt(Vector2 clickPos) const override;

    float Rotation() const { return m_rotation; }
    Vector2 Pivot() const { return m_origin + position; }

protected:
    bool isPressed = false;
    const Texture* texturePressed = nullptr;
    std::optional<std::string> texturePressedName;
    float m_textureScale = 1.0f;
    // The turn in radians.
    float m_rotation = 0.0f;
    // The point the button turns round, from its position; m_pivot is that point on the screen.
    Vector2 m_origin;
    // The hit box's half extent: half the drawn size, its sides swapped after a quarter turn.
    Vector2 m_przesunieciePos;
    // The hit box's bottom-right corner (its top left is the position).
    Vector2 m_rightCorner;
    // Milliseconds left until a pressed button shows its released picture again.
    int m_releaseTimer = 0;
    static constexpr int m_releaseTime = 400;
    Vector2 m_pivot;
};

}  // namespace pellmark
