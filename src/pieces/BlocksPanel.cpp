// BlocksPanel: tray layout, the first fill, the lift-or-scroll decision, the ring's glide and
// closing up after a piece leaves.
#include "pieces/BlocksPanel.h"

#include <algorithm>
#include <cmath>

#include "foundation/ScreenSize.h"
#include "foundation/Textures.h"
#include "items/Math_my.h"
#include "pieces/Block_my.h"
#include "pieces/BlocksManager.h"
#include "pieces/IGame.h"
#include "pieces/PlaceOnBlocksPanel.h"

namespace pellmark {
namespace {

float Margin() {
    return static_cast<float>(Const::PlaceOnBlockPanel_BoardWdth());
}

// Movements shorter than this from the press point move neither the tray nor a piece.
constexpr float kDeadZone = 40.0f;
// A press that moved further down than this scrolls, even when it began on a piece.
constexpr float kDownwardsLimit = 10.0f;

}  // namespace

BlocksPanel::BlocksPanel(IGame* owner, std::string textureFile, int boardCellCount, int, int)
    : LevelItem(owner, EDrawPriority::BLOCK_PANEL_BGD, std::move(textureFile), {0.0f, 0.0f}),
      m_boardCellCount(boardCellCount),
      m_rand(owner->GetPlatform().random.NewRandom()) {}

void BlocksPanel::AddPlacesForBlocks_GameBegining(IGame* owner, int boardCellCount) {
    m_boardCellCount = boardCellCount;
    for (int k = 0; k < boardCellCount * boardCellCount; ++k) {
        PlaceOnBlocksPanel* slot = owner->Create<PlaceOnBlocksPanel>(
            this, Textures::BlocksPanel_BlockBgd, false, owner->BlockSize());
        slot->SetPosition(Position());
        m_playcesOnBlocks.push_back(slot);
    }
    m_playcesOnBlocks_ToReorganize = m_playcesOnBlocks;
}

void BlocksPanel::PreInit() {
    AddPlacesForBlocks_GameBegining(game, m_boardCellCount);
}

void BlocksPanel::OnGameStart(int, const std::vector<Block_my*>& blocks) {
    SetStartPosition();
    FillBlocksPanel_GameBegining(blocks);
}

void BlocksPanel::LoadContent() {
    Item::LoadContent();
    position = {position.x, static_cast<float>(ScreenSize::Height()) * 0.93f - TextureSize().y};
}

void BlocksPanel::Init() {
    if (m_playcesOnBlocks.empty()) {
        return;
    }
    const Item* frame = game->PreviewBgd();
    const float frameHeight = frame != nullptr ? frame->TextureSize().y : 0.0f;
    const float c = position.y + (TextureSize().y - frameHeight) * 0.5f;
    // The slots' bottom edges line up with the bottom of the frame, centred in the tray.
    m_playesOnBlocksPosY = static_cast<int>(c - m_playcesOnBlocks.front()->TextureSize().y) +
                           static_cast<int>(frameHeight);
}

void BlocksPanel::SetStartPosition() {
    float x = position.x;
    for (PlaceOnBlocksPanel* slot : m_playcesOnBlocks) {
        slot->SetPosition({x, static_cast<float>(m_playesOnBlocksPosY)});
        x += static_cast<float>(slot->SlotWidth()) - Margin();
    }
}

int BlocksPanel::GetRandomIndexAndDeleteIt(std::vector<int>& list) {
    // The upper bound leaves the last entry out until it is the only one left.
    const int k = m_rand.Next(0, static_cast<int>(list.size()) - 1);
    const int value = list[static_cast<size_t>(k)];
    list.erase(list.begin() + k);
    return value;
}

void BlocksPanel::FillBlocksPanel_GameBegining(const std::vector<Block_my*>& blocks) {
    std::vector<int> indices;
    for (size_t i = 0; i < blocks.size() && i < m_playcesOnBlocks.size(); ++i) {
        indices.push_back(static_cast<int>(i));
    }
    for (Block_my* block : blocks) {
        if (indices.empty()) {
            break;
        }
        const int index = GetRandomIndexAndDeleteIt(indices);
        block->MoveToBlockPanel(m_playcesOnBlocks[static_cast<size_t>(index)],
                                {.withoutAnim = true});
    }
}

bool BlocksPanel::InBand(Vector2 pos) const {
    return position.y < pos.y && pos.y < position.y + Item::TextureSize().y;
}

bool BlocksPanel::onTouchEvent(MyTouchEventType type, Vector2 pos, float) {
    // Only a press that begins in the band is followed, and every release ends it, wherever the
    // finger is then.
    if (type == MyTouchEventType::RELEASED || (type == MyTouchEventType::PRESSED && !InBand(pos))) {
        m_pressPos = {0.0f, 0.0f};
        m_lastFingerPos = {0.0f, 0.0f};
        m_pressScrolls = false;
    }
    if (!InBand(pos)) {
        return false;
    }
    BlocksManager& manager = *game->BlockManager();
    switch (type) {
        case MyTouchEventType::PRESSED:
            m_pressPos = pos;
            m_lastFingerPos = pos;
            m_pressScrolls = false;
            m_bLastClickWasFlick = false;
            break;
        case MyTouchEventType::RELEASED:
            manager.SetAllowToMoveBlockFromBLockPanel(true);
            break;
        case MyTouchEventType::DRAG: {
            if (m_pressPos == Vector2{0.0f, 0.0f}) {
                break;
            }
            if (!m_pressScrolls && !DecideScroll(manager, pos)) {
                break;
            }
            m_bLastClickWasFlick = true;
            const float dx = pos.x - m_lastFingerPos.x;
            m_lastFingerPos = pos;
            m_flickLength += dx;
            m_flickInRight = m_flickLength < 0.0f;
            break;
        }
        default:
            break;
    }
    return false;
}

bool BlocksPanel::DecideScroll(BlocksManager& manager, Vector2 pos) {
    if ((pos - m_pressPos).Length() < kDeadZone) {
        manager.SetAllowToMoveBlockFromBLockPanel(false);
        return false;
    }
    // Decided once, for the rest of the press. The piece the press holds, not whatever the row
    // has carried under the press point since.
    const Block_my* held = manager.HeldBlock();
    if (held != nullptr && held->PlaceOnBlockPanel() != nullptr) {
        const bool sideways =
            std::fabs(m_pressPos.y - pos.y) * 3.0f < std::fabs(m_pressPos.x - pos.x);
        if (!sideways && pos.y - m_pressPos.y <= kDownwardsLimit) {
            // A lift: the rest of this press belongs to the piece.
            manager.SetAllowToMoveBlockFromBLockPanel(true);
            m_pressPos = {0.0f, 0.0f};
            return false;
        }
        // The piece stays in its slot and goes along with the row.
        manager.SetAllowToMoveBlockFromBLockPanel(false);
    }
    m_pressScrolls = true;
    return true;
}

void BlocksPanel::Update(TimeSpan elapsedTime) {
    const float t = static_cast<float>(elapsedTime.TotalMilliseconds()) / 1000.0f;
    if (m_flickLength == 0.0f) {
        return;
    }
    const float d = m_flickLength * 10.0f * 0.5f * t;
    UpdatePos(d);
    WrapAround();
    m_flickLength -= d * 0.5f;
    if ((!m_flickInRight && m_flickLength < m_flickTime) ||
        (m_flickInRight && m_flickLength > -m_flickTime)) {
        m_flickLength = 0.0f;
        m_bLastClickWasFlick = false;
    } else if (m_flickLength == 0.0f) {
        m_bLastClickWasFlick = false;
    }
}

void BlocksPanel::UpdatePos(float dx) {
    for (PlaceOnBlocksPanel* slot : m_playcesOnBlocks) {
        const Vector2 p = slot->Position();
        slot->SetPosition({p.x + dx, p.y});
    }
}

void BlocksPanel::WrapAround() {
    if (m_playcesOnBlocks.empty()) {
        return;
    }
    // As many moves as the row needs, however far one frame carried it: each move shifts the
    // row's end by one slot, so both loops end. First until a slot lies wholly past the left
    // edge, then until one begins past the right edge, as long as the left one stays hidden (a
    // row too short for both keeps its left end covered).
    const float width = static_cast<float>(m_playcesOnBlocks.front()->SlotWidth());
    while (m_playcesOnBlocks.front()->Position().x > -width) {
        MoveBlockToLeft();
    }
    while (m_playcesOnBlocks.size() > 1 &&
           m_playcesOnBlocks.back()->Position().x < static_cast<float>(ScreenSize::Width()) &&
           m_playcesOnBlocks[1]->Position().x <= -width) {
        MoveBlockToRight();
    }
}

void BlocksPanel::MoveBlockToLeft() {
    PlaceOnBlocksPanel* last = m_playcesOnBlocks.back();
    const PlaceOnBlocksPanel* first = m_playcesOnBlocks.front();
    last->SetPosition({first->Position().x - static_cast<float>(last->SlotWidth()) + Margin(),
                       static_cast<float>(m_playesOnBlocksPosY)});
    std::rotate(m_playcesOnBlocks.begin(), m_playcesOnBlocks.end() - 1, m_playcesOnBlocks.end());
}

void BlocksPanel::MoveBlockToRight() {
    PlaceOnBlocksPanel* first = m_playcesOnBlocks.front();
    const PlaceOnBlocksPanel* last = m_playcesOnBlocks.back();
    first->SetPosition({last->Position().x + static_cast<float>(first->SlotWidth()) - Margin(),
                        static_cast<float>(m_playesOnBlocksPosY)});
    std::rotate(m_playcesOnBlocks.begin(), m_playcesOnBlocks.begin() + 1, m_playcesOnBlocks.end());
}

void BlocksPanel::ReorganizeBlocksPos(bool withoutAnim) {
    const auto& slots = m_playcesOnBlocks_ToReorganize;
    for (size_t k = 0; k + 1 < slots.size(); ++k) {
        Block_my* next = slots[k + 1]->GetBlock();
        if (slots[k]->GetBlock() == nullptr && next != nullptr) {
            // With the animation this starts a full pass of its own before this one goes on.
            next->MoveToBlockPanel(slots[k], {.withoutAnim = withoutAnim});
        }
    }
}

PlaceOnBlocksPanel* BlocksPanel::GetPlaceOnBlockNearestToVector(Vector2 point) const {
    for (PlaceOnBlocksPanel* slot : m_playcesOnBlocks) {
        if (Math_my::IsVectorInsideBox(slot->Position(), slot->TextureSize(), point)) {
            return slot;
        }
    }
    return nullptr;
}

PlaceOnBlocksPanel* BlocksPanel::GetPlaceOnBlockWithTheMinXPos() const {
    return m_playcesOnBlocks.empty() ? nullptr : m_playcesOnBlocks.front();
}

PlaceOnBlocksPanel* BlocksPanel::GetPlaceOnBlockWithTheMaxXPos() const {
    return m_playcesOnBlocks.empty() ? nullptr : m_playcesOnBlocks.back();
}

}  // namespace pellmark
