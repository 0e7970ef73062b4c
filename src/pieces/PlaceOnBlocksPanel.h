// PlaceOnBlocksPanel: one slot of the tray; holds a piece and glides a piece taken in along the
// row, the long way round the ring when it comes from the left.
#pragma once

#include <string>

#include "items/Item.h"

namespace pellmark {

class Block_my;
class BlocksPanel;
class IGame;

class PlaceOnBlocksPanel : public Item {
public:
    // The slot is the block size plus the frame margin on both sides wide.
    PlaceOnBlocksPanel(IGame* game, BlocksPanel* blocksPanel, std::string textureName,
                       bool blockBegining, int blockSize);

    // Takes `block` in (null empties the slot). Without `withAnim` the piece jumps to its rest
    // place, or glides there on its own with `newPosWithAnim`. With it the piece drops to the
    // row's height at once (from `startingAnimXpos` when `overrideStartingPos`) and the slot
    // glides it in.
    void SetBlock(Block_my* block, bool withAnim, bool overrideStartingPos = false,
                  float startingAnimXpos = 0.0f, bool newPosWithAnim = false);
    Block_my* GetBlock() const { return m_block; }
    BlocksPanel* GetBlocksPanel() const { return m_blocksPanel; }
    // The designed width: block size + 2 × the frame margin.
    int SlotWidth() const { return m_blockSize; }
    bool IsGliding() const { return m_animRunning; }

    Vector2 TextureSize() const override;
    Vector2 Position() const override { return position; }
    // Carries a resting piece along; a piece in the slot's glide, in its own glide or dragged is
    // left where it is.
    void SetPosition(Vector2 v) override;
    // The slot's glide.
    void Update(TimeSpan elapsedTime) override;
    void LoadContent() override;
    // Untinted and whatever the hide flag says.
    void Draw() override;

private:
    int m_blockSize;
    float m_scale = 1.0f;
    Block_my* m_block = nullptr;
    BlocksPanel* m_blocksPanel;
    int m_animTimer = 0;
    // A glide is under way: it runs while the timer is positive and finishes in the frame step
    // after the timer has reached 0 or below.
    bool m_animRunning = false;
    static constexpr int m_animTime = 700;
    static constexpr int m_animTime_twoStepAnim = 400;
    // The glide goes the long way: to the row's left end, then in from the right.
    bool m_twoStepAnim = false;
    // The x the piece's glide heads for in this frame.
    float m_targetBlockXPosInAnim = 0.0f;
};

}  // namespace pellmark
