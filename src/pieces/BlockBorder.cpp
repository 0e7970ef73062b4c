// BlockBorder: the rotate buttons' placement and touch handling, and the shadow.
#include "pieces/BlockBorder.h"

#include <algorithm>

#include "audio/SoundManager.h"
#include "foundation/ScreenSize.h"
#include "foundation/Textures.h"
#include "items/Button.h"
#include "pieces/Block_my.h"
#include "pieces/BlocksManager.h"
#include "pieces/IGame.h"

namespace pellmark {
namespace {

// The frame's overhang on each side of the piece. Block_my subtracts the same constant from its
// position to place the frame, so the two must stay equal.
float Margin() {
    return static_cast<float>(Const::PlaceOnBlockPanel_BoardWdth());
}

}  // namespace

BlockBorder::BlockBorder(IGame* owner, int blockSize)
    : LevelItem(owner, EDrawPriority::ACTUAL_BLOCK_BORDER,
                std::string(Textures::Block_ActiveBorder), {0.0f, 0.0f}),
      m_blockSize(static_cast<float>(blockSize)),
      m_blockShadow(owner->Create<Button>(EDrawPriority::BLOCK_SHADOW,
                                          std::string(Textures::Block_Shadow), std::nullopt,
                                          Vector2{0.0f, 0.0f})) {
    // Rotation is looked up once, here: the manager must already be set on the game, with its
    // rotation setting known, or this border stays without rotate buttons for good.
    const BlocksManager* manager = owner->BlockManager();
    if (manager != nullptr && manager->BlockCanBeRotated()) {
        // The clockwise button shows the left-named pictures and sits at the frame's left.
        m_btnRotateRight = owner->Create<Button>(
            EDrawPriority::BLOCK_ROTATE_BUTTON, std::string(Textures::Block_RotateLeft_Released),
            std::string(Textures::Block_RotateLeft_Pressed), Vector2{0.0f, 0.0f});
        m_btnRotateLeft = owner->Create<Button>(
            EDrawPriority::BLOCK_ROTATE_BUTTON, std::string(Textures::Block_RotateRight_Released),
            std::string(Textures::Block_RotateRight_Pressed), Vector2{0.0f, 0.0f});
        m_btnRotateRight->SetHide(true);
        m_btnRotateLeft->SetHide(true);
    }
}

// Showing the frame shows the shadow too, so Block_my hides the shadow again after its calls that
// show the frame.
void BlockBorder::SetHide(bool h) {
    hide = h;
    m_blockShadow->SetHide(h);
    if (HasRotateButtons()) {
        m_btnRotateRight->SetHide(h);
        m_btnRotateLeft->SetHide(h);
    }
}

// Unscaled until LoadContent has set m_scale, so places worked out from this size before then are
// provisional.
Vector2 BlockBorder::TextureSize() const {
    return Item::TextureSize() * m_scale;
}

void BlockBorder::SetPosition(Vector2 v) {
    position = v;
    // Centred on the piece's square.
    const Vector2 square{m_blockSize, m_blockSize};
    // The frame's corner plus the margin is the piece's corner; half the excess size is then taken
    // off. With a margin of 5, a piece of 100 and a shadow of 120, the shadow starts at v + 5 -
    // 10, that is 5 before the frame's corner.
    m_blockShadow->SetPosition(v + Vector2{Margin(), Margin()} -
                               (m_blockShadow->TextureSize() - square) * 0.5f);
    if (HasRotateButtons()) {
        SetRotateBtnPos();
    }
}

void BlockBorder::LoadContent() {
    Item::LoadContent();
    // The base class's size is read because this class's override already multiplies by m_scale,
    // which is only now being worked out.
    const float width = Item::TextureSize().x;
    if (width > 0.0f) {
        // A piece of 100 with margins of 5 and a picture 55 wide gives 110 / 55 = 2. A width of
        // zero skips the division and leaves the scale at 1.
        m_scale = (m_blockSize + 2.0f * Margin()) / width;
    }
    if (HasRotateButtons()) {
        // The buttons take the frame's scale before they are placed, because the placement reads
        // their drawn size.
        m_btnRotateRight->SetTextureScale(m_scale);
        m_btnRotateLeft->SetTextureScale(m_scale);
        SetRotateBtnPos();
    }
    if (width > 0.0f) {
        // The divisor is the frame picture's width, not the shadow's own, so the shadow's drawn
        // width depends on how the two pictures compare.
        m_blockShadow->SetTextureScale(m_blockSize / width);
    }
    m_blockShadow->SetHide(true);
}

// Uses the rotate buttons without checking that they exist, so callers test HasRotateButtons
// first. It has to run again whenever the frame's position or scale changes.
void BlockBorder::SetRotateBtnPos() {
    const Vector2 frame = TextureSize();
    const float x = position.x;
    const float y = position.y;
    const float width = static_cast<float>(ScreenSize::Width());
    const float height = static_cast<float>(ScreenSize::Height());
    // The clockwise button's size stands for both buttons.
    const Vector2 button = m_btnRotateRight->TextureSize();
    // Beside the frame where the button fits between the frame and the screen's edge, level with
    // the frame but not above the screen's top. Where it does not (the outer columns), the
    // button lies turned under the piece, kept on the screen.
    const float besideY = std::max(y, 0.0f);
    // A quarter turn swaps the sides, so button.y limits the horizontal place and button.x the
    // vertical one. On a screen 480 wide, a button 40 by 100 under a frame at x = 420 is moved
    // left to 380. The inner max keeps the upper bound from falling below the lower one, which
    // std::clamp does not allow.
    const Vector2 turned{std::clamp(x, 0.0f, std::max(0.0f, width - button.y)),
                         std::min(y + frame.y, height - button.x)};
    // SetPosition before the turn: the turn measures the hit box from the new position.
    if (x - button.x < 0.0f) {
        m_btnRotateRight->SetPosition(turned);
        m_btnRotateRight->SetRotationInDeg(270.0f);
    } else {
        m_btnRotateRight->SetPosition({x - button.x, besideY});
        m_btnRotateRight->SetRotationInDeg(0.0f);
    }
    // With a frame at x = 400 that is 110 wide and a button of 40, the right edge would be at 550,
    // past a width of 480, so the button goes below.
    if (x + frame.x + button.x > width) {
        m_btnRotateLeft->SetPosition(turned);
        m_btnRotateLeft->SetRotationInDeg(90.0f);
    } else {
        m_btnRotateLeft->SetPosition({x + frame.x, besideY});
        m_btnRotateLeft->SetRotationInDeg(0.0f);
    }
}

bool BlockBorder::onTouchEvent(MyTouchEventType type, Vector2 pos) {
    if (!HasRotateButtons() || m_btnRotateRight->Hide() || m_btnRotateLeft->Hide()) {
        return false;
    }
    // The manager needs no null check here: rotate buttons exist only if it was there at
    // construction. The selected piece may still be null, in which case a release frees the button
    // and turns nothing.
    Block_my* selected = game->BlockManager()->BlockActualMarked();
    switch (type) {
        case MyTouchEventType::PRESSED:
            // The clockwise button is tested first, so it takes a press where the two overlap.
            if (m_btnRotateRight->IsFingerOnIt(pos)) {
                m_btnRotateRight->OnPressed();
            } else if (m_btnRotateLeft->IsFingerOnIt(pos)) {
                m_btnRotateLeft->OnPressed();
            } else {
                return false;
            }
            // Reached only after a hit, since a press beside both buttons has already returned
            // false.
            SoundManager::Instance().Play(SOUND_NAME::BUTTON_CLICK);
            return true;
        // A tap is claimed but changes nothing; the turn itself waits for the release.
        case MyTouchEventType::TAP:
            return m_btnRotateRight->IsPressed() || m_btnRotateRight->IsFingerOnIt(pos) ||
                   m_btnRotateLeft->IsPressed() || m_btnRotateLeft->IsFingerOnIt(pos);
        case MyTouchEventType::RELEASED:
            // The pressed state decides, not the finger's position, so a release over a button
            // that was not pressed is left unclaimed.
            if (m_btnRotateRight->IsPressed()) {
                m_btnRotateRight->OnReleased();
                if (selected != nullptr) {
                    selected->RotateToRight();
                }
                return true;
            }
            if (m_btnRotateLeft->IsPressed()) {
                m_btnRotateLeft->OnReleased();
                if (selected != nullptr) {
                    selected->RotateToLeft();
                }
                return true;
            }
            return false;
        // Drags are not claimed, even while a button is held down.
        default:
            return false;
    }
}

}  // namespace pellmark
