// PlaceOnBlocksPanel: taking a piece in, carrying it along, and the slot's glide.
#include "pieces/PlaceOnBlocksPanel.h"

#include "foundation/ScreenSize.h"
#include "items/Math_my.h"
#include "pieces/Block_my.h"
#include "pieces/BlocksPanel.h"
#include "pieces/IGame.h"

namespace pellmark {
namespace {

float Margin() {
    return static_cast<float>(Const::PlaceOnBlockPanel_BoardWdth());
}

}  // namespace

PlaceOnBlocksPanel::PlaceOnBlocksPanel(IGame* owner, BlocksPanel* blocksPanel,
                                       std::string textureFile, bool /*blockBegining*/,
                                       int blockSize)
    : Item(owner, EDrawPriority::BLOCK_PANEL_PLACE_FOR_BLOCK, std::move(textureFile), {0.0f, 0.0f}),
      m_blockSize(blockSize + 2 * Const::PlaceOnBlockPanel_BoardWdth()),
      m_blocksPanel(blocksPanel) {}

Vector2 PlaceOnBlocksPanel::TextureSize() const {
    return Item::TextureSize() * m_scale;
}

void PlaceOnBlocksPanel::SetPosition(Vector2 v) {
    position = v;
    // A piece gliding in on its own heads for this slot wherever it moves, so it is left to its
    // glide like a dragged one.
    if (m_block != nullptr && !m_animRunning && !m_block->IsDraged() && !m_block->IsGliding()) {
        m_block->SetPosition(v + Vector2{Margin(), Margin()});
    }
}

void PlaceOnBlocksPanel::SetBlock(Block_my* block, bool withAnim, bool overrideStartingPos,
                                  float startingAnimXpos, bool newPosWithAnim) {
    m_block = block;
    if (block == nullptr) {
        return;
    }
    const Vector2 target = position + Vector2{Margin(), Margin()};
    if (!withAnim) {
        if (newPosWithAnim) {
            block->SetPositionWithAnim(target, this);
        } else {
            block->SetPosition(target);
        }
        return;
    }
    m_animRunning = true;
    m_animTimer = m_animTime;
    // From the left the piece goes the long way: to the row's left end, then in from the right.
    m_twoStepAnim = block->Position().x < position.x;
    if (m_twoStepAnim) {
        m_animTimer = m_animTime_twoStepAnim;
    }
    block->SetPosition({overrideStartingPos ? startingAnimXpos : block->Position().x, target.y});
}

void PlaceOnBlocksPanel::Update(TimeSpan elapsedTime) {
    if (!m_animRunning) {
        return;
    }
    if (m_block != nullptr && m_block->IsHolded()) {
        // A finger took the piece: the glide stops where it is.
        m_animTimer = 0;
        m_animRunning = false;
        return;
    }
    if (m_animTimer > 0) {
        if (m_block != nullptr) {
            const int total = m_twoStepAnim ? m_animTime_twoStepAnim : m_animTime;
            const PlaceOnBlocksPanel* towards =
                m_twoStepAnim ? m_blocksPanel->GetPlaceOnBlockWithTheMinXPos() : this;
            m_targetBlockXPosInAnim = towards->Position().x + Margin();
            Vector2 p = m_block->Position();
            p.x += (m_targetBlockXPosInAnim - p.x) * static_cast<float>(total - m_animTimer) /
                   static_cast<float>(total);
            m_block->SetPosition(p);
        }
        m_animTimer -= elapsedTime.TotalMilliseconds();
        return;
    }
    m_animTimer = 0;
    m_animRunning = false;
    if (m_block != nullptr && !m_twoStepAnim) {
        // The glide ends on the slot, also after a frame long enough to skip its last steps.
        m_block->SetPosition(position + Vector2{Margin(), Margin()});
    }
    if (m_twoStepAnim && m_block != nullptr) {
        // Second leg: reappear at the row's right end and glide in from there.
        m_twoStepAnim = false;
        m_block->SetPosition(
            {m_blocksPanel->GetPlaceOnBlockWithTheMaxXPos()->Position().x, position.y + Margin()});
        m_animTimer = m_animTime;
        m_animRunning = true;
    }
}

void PlaceOnBlocksPanel::LoadContent() {
    Item::LoadContent();
    const float width = Item::TextureSize().x;
    m_scale = width > 0.0f ? static_cast<float>(m_blockSize) / width : 1.0f;
}

void PlaceOnBlocksPanel::Draw() {
    if (texture == nullptr) {
        return;
    }
    game->GetPlatform().gui.DrawTexture(Math_my::GetRect(position, TextureSize(), 1.0f), texture);
}

}  // namespace pellmark
