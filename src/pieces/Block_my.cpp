// Block_my: the piece's touch handling, its moves between cells and slots, the glide, the
// selection, the quarter turns and the drawing.
#include "pieces/Block_my.h"

#include <cmath>

#include "audio/SoundManager.h"
#include "foundation/ScreenSize.h"
#include "items/Button.h"
#include "items/Math_my.h"
#include "pieces/BlockBorder.h"
#include "pieces/BlocksManager.h"
#include "pieces/BlocksPanel.h"
#include "pieces/Board.h"
#include "pieces/IGame.h"
#include "pieces/PlaceOnBlocksPanel.h"

namespace pellmark {
namespace {

Vector2 Margin() {
    const float w = static_cast<float>(Const::PlaceOnBlockPanel_BoardWdth());
    return {w, w};
}

}  // namespace

Block_my::Block_my(IGame* owner, Board* levelBoard, int id, BlockBorder* border,
                   std::string textureFile, Vector2 correctPosOnBoard, BlockRotation rotation,
                   int size)
    : LevelItem(owner, EDrawPriority::BLOCK_BGD, std::move(textureFile), {0.0f, 0.0f}),
      blockSize(size),
      m_id(id),
      m_correctPosOnBoard(correctPosOnBoard),
      board(levelBoard),
      m_border(border) {
    SetRotation(rotation);
}

BlocksManager& Block_my::Manager() const {
    return *game->BlockManager();
}

BlocksPanel& Block_my::Tray() const {
    return *game->BlocksPanel();
}

void Block_my::SetPosition(Vector2 v) {
    position = v;
    const BlocksManager* manager = game->BlockManager();
    if (manager != nullptr && manager->BlockActualMarked() == this) {
        PlaceBorderAtPiece();
    }
}

void Block_my::PlaceBorderAtPiece() {
    m_border->SetPosition(position - Margin());
}

Vector2 Block_my::GetPosOnBoard() const {
    return m_placeOnBoard != nullptr ? m_placeOnBoard->GetPosOnBoard() : Vector2{0.0f, 0.0f};
}

bool Block_my::onTouchEventForBorder(MyTouchEventType type, Vector2 pos) {
    return m_border->onTouchEvent(type, pos);
}

bool Block_my::onTouchEvent(MyTouchEventType type, Vector2 pos) {
    switch (type) {
        case MyTouchEventType::PRESSED:
            return OnPressed(pos);
        case MyTouchEventType::TAP:
            return OnTapped(pos);
        case MyTouchEventType::DRAG:
            OnDragged(pos);
            return false;
        case MyTouchEventType::RELEASED:
            OnReleased(pos);
            return false;
        default:
            return false;
    }
}

bool Block_my::OnPressed(Vector2 pos) {
    if (!IsFingerOnIt(pos)) {
        return false;
    }
    if (m_placeOnBlocksPanel == nullptr) {
        Tray().SetLastClickWasFlick(false);
    }
    Manager().SetAnyBlockWasBrabbed(true);
    // A finger takes the piece where it is, also in the middle of a glide.
    StopGlide();
    m_hold = Hold{.grabOffset = pos - Position()};
    Manager().SetAnyBlockIsHolded(true);
    return true;
}

bool Block_my::OnTapped(Vector2 pos) {
    // A tap ends a press on this piece: one that began elsewhere (on the solution picture, on an
    // empty cell, or one let go off the screen) selects nothing.
    if (!m_hold || !IsFingerOnIt(pos)) {
        return false;
    }
    if (!m_hold->lifted && !m_bIsMarked) {
        OnTap(true);
    }
    // A piece in the tray never stays selected.
    if (m_placeOnBlocksPanel != nullptr) {
        SetMarked(false);
    }
    return true;
}

void Block_my::OnDragged(Vector2 pos) {
    if (!m_hold) {
        return;
    }
    // A piece in the tray waits for the tray to decide that the press lifts it; one pressed
    // outside the band (taken while it glided into a slot) follows at once.
    if (m_placeOnBlocksPanel != nullptr && Tray().FollowsPress()) {
        return;
    }
    if (!m_hold->lifted) {
        Lift();
    }
    // Under the finger where it was pressed, from the first step on: a tray piece that the row
    // carried on while the tray decided comes back under it.
    SetPosition(pos - m_hold->grabOffset);
}

void Block_my::Lift() {
    m_hold->lifted = true;
    SetMarked(true);
    OnTap(true);
    m_border->SetHide(false);
    m_border->BlockShadow()->SetHide(true);
}

void Block_my::OnReleased(Vector2 pos) {
    // Every piece the release is routed to runs this, also one it is not on. A press that did
    // not take the piece along turns it, unless it scrolled the tray.
    if (m_hold && !m_hold->lifted && Manager().AllowToMoveBlockFromBLockPanel() &&
        !Tray().LastClickWasFlick() && Manager().BlockCanBeRotated()) {
        RotateToRight();
    }
    if (m_hold) {
        m_border->BlockShadow()->SetHide(true);
    }
    if (m_bIsMarked) {
        // The selected piece is dropped, also by a release with no piece held.
        if (m_hold) {
            m_hold->lifted = false;
        }
        AdjustPosAfterDrop();
        if (m_placeOnBlocksPanel != nullptr) {
            SetMarked(false);
        }
        if (IsFingerOnIt(pos)) {
            SoundManager::Instance().Play(SOUND_NAME::PUT_BLOCK);
        }
    } else if (m_hold) {
        // Not dropped: a press that stopped a glide sends the piece on to its place.
        SettleOnPlace();
    }
    m_hold.reset();
    Manager().SetAnyBlockIsHolded(false);
}

void Block_my::AdjustPosAfterDrop() {
    const float half = static_cast<float>(blockSize / 2);
    const Vector2 c = Position() + Vector2{half, half};
    const Vector2 left = board->PosOfLeftCorner();
    const Vector2 right = board->PosOfRightCorner();
    if (Math_my::IsVectorInsideBox(left, right - left, c)) {
        if (Board_PlaceOnBlock* cell = board->GetPlaceOnBlockNearestToVector(c)) {
            if (cell->GetBlock() != nullptr) {
                ChangePosWithBlock(cell->GetBlock());
            } else {
                MoveToBoard(cell, BoardMove{});
            }
            return;
        }
    } else if (m_placeOnBlocksPanel != nullptr) {
        // Taken from the tray and dropped off the board: straight back into its own slot.
        SetPosition(m_placeOnBlocksPanel->Position() + Margin());
        return;
    } else {
        BlocksPanel& tray = Tray();
        if (Math_my::IsVectorInsideBox(tray.Position(), tray.Item::TextureSize(), c)) {
            if (PlaceOnBlocksPanel* slot = tray.GetPlaceOnBlockNearestToVector(c)) {
                if (slot->GetBlock() != nullptr) {
                    ChangePosWithBlock(slot->GetBlock());
                } else {
                    MoveToBlockPanel(slot, PanelMove{});
                }
                return;
            }
        }
    }
    // No target: back onto the place it is linked to, at once. (Where the drag began is not
    // that place when the piece was taken in the middle of a glide.)
    SetPosition(RestPosition());
}

void Block_my::ChangePosWithBlock(Block_my* b) {
    if (m_placeOnBoard != nullptr && b->m_placeOnBoard != nullptr) {
        // Cell to cell (also onto its own cell): the other piece glides to the freed cell.
        Board_PlaceOnBlock* p = m_placeOnBoard;
        Board_PlaceOnBlock* q = b->m_placeOnBoard;
        m_placeOnBoard = nullptr;
        b->MoveToBoard(p, {.withBlockChangePosAnim = true});
        MoveToBoard(q, BoardMove{});
    } else if (m_placeOnBoard != nullptr && b->m_placeOnBlocksPanel != nullptr) {
        // Cell to tray piece: the tray piece glides to the cell, the tray is not compacted.
        Board_PlaceOnBlock* p = m_placeOnBoard;
        PlaceOnBlocksPanel* s = b->m_placeOnBlocksPanel;
        m_placeOnBoard = nullptr;
        b->m_placeOnBlocksPanel = nullptr;
        b->MoveToBoard(p, {.withoutAnim = true, .withBlockChangePosAnim = true});
        MoveToBlockPanel(s, {.withoutAnim = true});
    } else if (m_placeOnBlocksPanel != nullptr && b->m_placeOnBoard != nullptr) {
        // Tray piece to cell: the board piece glides into the emptied slot.
        PlaceOnBlocksPanel* s = m_placeOnBlocksPanel;
        Board_PlaceOnBlock* q = b->m_placeOnBoard;
        m_placeOnBlocksPanel = nullptr;
        b->MoveToBlockPanel(s, {.withoutAnim = true, .newPosWithAnim = true});
        MoveToBoard(q, {.withoutAnim = true});
    }
}

void Block_my::MoveToBoard(Board_PlaceOnBlock* place, BoardMove how) {
    // Every move to a place ends the glide that headed for the place before.
    StopGlide();
    if (!how.withBlockChangePosAnim) {
        position = place->Position();
    }
    if (m_placeOnBoard != nullptr) {
        m_placeOnBoard->SetBlock(nullptr, false);
    }
    m_placeOnBoard = place;
    place->SetBlock(this, how.withBlockChangePosAnim);
    if (m_placeOnBlocksPanel != nullptr) {
        m_placeOnBlocksPanel->SetBlock(nullptr, false);
        m_placeOnBlocksPanel->GetBlocksPanel()->ReorganizeBlocksPos(how.withoutAnim);
        m_placeOnBlocksPanel = nullptr;
    }
    board->CheckIfLevelIsResolved();
}

void Block_my::MoveToBlockPanel(PlaceOnBlocksPanel* place, PanelMove how) {
    StopGlide();
    if (m_placeOnBlocksPanel != nullptr) {
        m_placeOnBlocksPanel->SetBlock(nullptr, false);
    }
    m_placeOnBlocksPanel = place;
    place->SetBlock(this, !how.withoutAnim, how.overrideStartingPos, how.startingAnimXpos,
                    how.newPosWithAnim);
    if (!how.withoutAnim) {
        place->GetBlocksPanel()->ReorganizeBlocksPos(false);
    }
    if (m_placeOnBoard != nullptr) {
        m_placeOnBoard->SetBlock(nullptr, false);
        m_placeOnBoard = nullptr;
    }
}

void Block_my::SetPositionWithAnim(Vector2 pos, const Item* carrier) {
    m_newPosWithAnim = pos;
    m_glideCarrier = carrier;
    if (carrier != nullptr) {
        m_glideOffset = pos - carrier->Position();
    }
    const int t = static_cast<int>((pos - Position()).Length() *
                                   static_cast<float>(m_newPos_animTimeFor100px) / 100.0f);
    m_newPos_animTimer = t;
    m_newPos_animTimer_wholeTime = t;
    SetDrawPriority(EDrawPriority::BLOCK_SHADOW);
}

void Block_my::StopGlide() {
    m_newPos_animTimer = 0;
    m_glideCarrier = nullptr;
    if (DrawPriority() == EDrawPriority::BLOCK_SHADOW) {
        SetDrawPriority(m_bIsMarked ? EDrawPriority::ACTUAL_BLOCK_BGD : EDrawPriority::BLOCK_BGD);
    }
}

Vector2 Block_my::RestPosition() const {
    if (m_placeOnBlocksPanel != nullptr) {
        return m_placeOnBlocksPanel->Position() + Margin();
    }
    if (m_placeOnBoard != nullptr) {
        return m_placeOnBoard->Position();
    }
    return position;
}

void Block_my::SettleOnPlace() {
    const Vector2 rest = RestPosition();
    if (IsGliding() || position == rest) {
        return;
    }
    SetPositionWithAnim(rest, m_placeOnBlocksPanel);
    if (!IsGliding()) {
        // Too close for a glide of a millisecond.
        StopGlide();
        SetPosition(rest);
    }
}

void Block_my::LetGo() {
    if (!m_hold) {
        return;
    }
    m_hold.reset();
    SettleOnPlace();
}

void Block_my::UpdatePositionWithAnim(int frameTime) {
    if (m_newPos_animTimer < 1) {
        return;
    }
    if (m_glideCarrier != nullptr) {
        // The target is a slot of the tray, which may have scrolled since the glide began.
        m_newPosWithAnim = m_glideCarrier->Position() + m_glideOffset;
    }
    m_newPos_animTimer -= frameTime;
    if (m_newPos_animTimer <= 0) {
        m_newPos_animTimer = 0;
        m_glideCarrier = nullptr;
        SetDrawPriority(EDrawPriority::BLOCK_BGD);
    }
    const int whole = m_newPos_animTimer_wholeTime;
    const float share = static_cast<float>(whole - m_newPos_animTimer) / static_cast<float>(whole);
    SetPosition(Position() + (m_newPosWithAnim - Position()) * share);
}

void Block_my::SetMarked(bool marked) {
    BlocksManager& manager = Manager();
    Block_my* current = manager.BlockActualMarked();
    if (marked) {
        // One piece is selected at a time: selecting this one unselects the one before.
        if (current != nullptr && current != this) {
            current->SetMarked(false);
        }
        m_bIsMarked = true;
        manager.SetBlockActualMarked(this);
        SetDrawPriority(EDrawPriority::ACTUAL_BLOCK_BGD);
        return;
    }
    m_bIsMarked = false;
    SetDrawPriority(EDrawPriority::BLOCK_BGD);
    // Unselecting a piece that is not the selected one leaves the selection and its frame.
    if (current == nullptr || current == this) {
        manager.SetBlockActualMarked(nullptr);
        m_border->SetHide(true);
    }
}

void Block_my::OnTap(bool playSound) {
    SetMarked(true);
    if (m_placeOnBlocksPanel != nullptr) {
        m_border->SetHide(true);
    } else {
        m_border->SetHide(false);
        m_border->BlockShadow()->SetHide(true);
        PlaceBorderAtPiece();
    }
    if (playSound) {
        SoundManager::Instance().Play(SOUND_NAME::PICK_UP_BLOCK);
    }
}

float Block_my::GetRotationInRadians(BlockRotation rot) {
    switch (rot) {
        case BlockRotation::ROT_90:
            return 1.5707964f;
        case BlockRotation::ROT_180:
            return 3.1415927f;
        case BlockRotation::ROT_270:
            return 4.712389f;
        default:
            return 0.0f;
    }
}

void Block_my::SetRotation(BlockRotation rot) {
    m_rotInEnum = rot;
    m_rotationInRad = GetRotationInRadians(rot);
    m_actualRotInDeg = m_rotationInRad * 57.29578f;
    m_targetRotInDeg = m_actualRotInDeg;
}

void Block_my::MakeRotateToRight() {
    StartTurn(90.0f);
}

void Block_my::MakeRotateToLeft() {
    StartTurn(-90.0f);
}

void Block_my::StartTurn(float degrees) {
    if (game->IsLevelResolved()) {
        return;
    }
    // A turned piece counts as touched, so its place is saved on leaving.
    Manager().SetAnyBlockWasBrabbed(true);
    m_startingRotInDeg = m_actualRotInDeg;
    m_animTimer += m_animTime;
    m_targetRotInDeg += degrees;
    UpdateRotationInEnum();
}

void Block_my::UpdateRotationInEnum() {
    float a = std::fmod(m_targetRotInDeg, 360.0f);
    if (a < 0.0f) {
        a += 360.0f;
    }
    if (a == 90.0f) {
        m_rotInEnum = BlockRotation::ROT_90;
    } else if (a == 180.0f) {
        m_rotInEnum = BlockRotation::ROT_180;
    } else if (a == 270.0f) {
        m_rotInEnum = BlockRotation::ROT_270;
    } else {
        m_rotInEnum = BlockRotation::ROT_0;
    }
}

void Block_my::UpdateRotation(int time) {
    if (m_animTimer >= 1) {
        m_animTimer -= time;
        if (m_animTimer <= 0) {
            m_animTimer = 0;
            board->CheckIfLevelIsResolved();
        }
        const float p = static_cast<float>(m_animTime - m_animTimer) / m_animTime;
        m_actualRotInDeg = m_startingRotInDeg + (m_targetRotInDeg - m_startingRotInDeg) * p;
        m_rotationInRad = m_actualRotInDeg * 0.017453292f;
        if (m_animTimer != 0) {
            return;
        }
    }
    if (!m_rotationQueue.empty()) {
        // Taken off the queue even when the level's end keeps the turn from starting.
        const RotQueue next = m_rotationQueue.front();
        m_rotationQueue.pop_front();
        if (next == RotQueue::RIGHT) {
            MakeRotateToRight();
        } else {
            MakeRotateToLeft();
        }
    }
}

void Block_my::Update(TimeSpan elapsedTime) {
    const int ms = elapsedTime.TotalMilliseconds();
    UpdateRotation(ms);
    UpdatePositionWithAnim(ms);
}

void Block_my::LoadContent() {
    Item::LoadContent();
    m_origin = TextureSize() * 0.5f;
    m_pivot = Position() + m_origin;
}

Vector2 Block_my::TextureSize() const {
    // Also without its picture: a piece whose picture is missing draws nothing, but stays where
    // it can be pressed, so that the level can still be finished.
    const float side = static_cast<float>(blockSize);
    return {side, side};
}

bool Block_my::IsFingerOnIt(Vector2 clickPos) const {
    // The drawn square, not the picture's own scaled size: where the block size is limited by
    // the screen's height the picture is larger than the square it is drawn into.
    return Math_my::IsVectorInsideBox(position, TextureSize(), clickPos);
}

void Block_my::Draw() {
    m_pivot = Position() + m_origin;
    if (texture == nullptr) {
        return;
    }
    IGui& gui = game->GetPlatform().gui;
    const GuiTransform saved = gui.GetTransform();
    gui.RotateAroundPivot(CurrentRotationInDeg(), m_pivot);
    const float side = static_cast<float>(blockSize);
    gui.DrawTexture({position.x, position.y, side, side}, texture);
    gui.SetTransform(saved);
}

}  // namespace pellmark
