// BlockBorder: the frame of the selected piece with its two rotate buttons and a shadow; draws
// nothing itself, only places, shows and hides its buttons.
#pragma once

#include "pieces/LevelItem.h"

namespace pellmark {

class Button;

class BlockBorder : public LevelItem {
public:
    // The rotate buttons exist only when the level's pieces can be turned; they start hidden.
    BlockBorder(IGame* game, int blockSize);

    // Places the buttons beside the frame, or below it, turned, where the frame meets a
    // screen edge.
    void SetRotateBtnPos();
    // True when the event was for a rotate button: a press marks the button (and clicks), the
    // release turns the selected piece, wherever the finger is then.
    bool onTouchEvent(MyTouchEventType type, Vector2 pos);

    Button* BlockShadow() const { return m_blockShadow; }
    // The button that turns the piece clockwise, and the one that turns it back; null in a level
    // without rotation.
    Button* RotateRightButton() const { return m_btnRotateRight; }
    Button* RotateLeftButton() const { return m_btnRotateLeft; }

    bool Hide() const override { return hide; }
    // Shows or hides the shadow and the rotate buttons with the frame.
    void SetHide(bool h) override;
    // Block size + 2 × the frame margin wide; as high as the picture's aspect ratio gives.
    Vector2 TextureSize() const override;
    Vector2 Position() const override { return position; }
    // Moves the shadow and the buttons along.
    void SetPosition(Vector2 v) override;
    void LoadContent() override;
    void Draw() override {}

private:
    bool HasRotateButtons() const { return m_btnRotateRight != nullptr; }

    float m_blockSize;
    float m_scale = 1.0f;
    Button* m_btnRotateRight = nullptr;
    Button* m_btnRotateLeft = nullptr;
    Button* m_blockShadow;
};

}  // namespace pellmark
