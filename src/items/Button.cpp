// Button: hit box, press state, release countdown and rotated drawing.
#include "items/Button.h"

#include "audio/SoundManager.h"
#include "items/ItemOwner.h"
#include "items/Math_my.h"

namespace pellmark {

// Keeps a hit box apart from the drawn picture, so that a turned button is still tested against an
// upright rectangle. Loading the content fetches the textures and sets the angle to 0, which gives
// the box its first real size; position and rotation changes then move its far corner. Touch
// events set or clear the pressed flag, and Update clears it once a tap's countdown has run out.
// Drawing turns the whole GUI about the pivot and then puts it back.
Button::Button(ItemOwner* owner, EDrawPriority priority, std::optional<std::string> released,
               std::optional<std::string> pressed, Vector2 pos, std::optional<Color> tint)
    : Item(owner, priority, std::move(released), pos, tint),
      texturePressedName(std::move(pressed)) {}

Vector2 Button::TextureSize() const {
    // The scale is applied after the base class has made whole pixels, so the result may be
    // fractional: 61 at scale 0.5 gives 30.5.
    return Item::TextureSize() * m_textureScale;
}

void Button::SetPosition(Vector2 p) {
    Item::SetPosition(p);
    // The hit test reads this stored corner, so it has to follow each move.
    m_rightCorner = position + 2.0f * m_przesunieciePos;
}

void Button::SetRotationInDeg(float deg) {
    m_rotation = deg * 0.017453292f;
    const Vector2 half = TextureSize() * 0.5f;
    // Only these four exact values resize the box; another angle, even 360, keeps the previous
    // extent. A 100 by 60 button at 90 degrees gets the half extent (30, 50), so its corner lies
    // at the position plus (60, 100).
    if (deg == 0.0f || deg == 180.0f) {
        m_przesunieciePos = half;
    } else if (deg == 90.0f || deg == 270.0f) {
        m_przesunieciePos = {half.y, half.x};
    }
    m_rightCorner = position + 2.0f * m_przesunieciePos;
    // A quarter turn about this pivot lays the picture exactly over the swapped hit box, so the
    // button is drawn where it is pressed. The pivot of any other angle only matters for 0.
    const Vector2 drawn = TextureSize();
    // For a 100 by 60 picture the pivot is (30, 30) here and (50, 50) at 270 degrees.
    if (deg == 90.0f) {
        m_origin = {0.5f * drawn.y, 0.5f * drawn.y};
    } else if (deg == 270.0f) {
        m_origin = {0.5f * drawn.x, 0.5f * drawn.x};
    } else {
        const Vector2 unscaled = Item::TextureSize();
        m_origin = {0.7f * unscaled.x, 0.1f * unscaled.y};
    }
}

MyTouchEventType Button::onTouchEvent(MyTouchEventType type, Vector2 pos) {
    switch (type) {
        case MyTouchEventType::PRESSED:
            if (IsFingerOnIt(pos)) {
                isPressed = true;
                // A hidden button still becomes pressed, silently.
                if (!hide) {
                    SoundManager::Instance().Play(SOUND_NAME::BUTTON_CLICK);
                }
            }
            break;
        case MyTouchEventType::TAP:
            if (IsFingerOnIt(pos)) {
                isPressed = true;
                // Each tap restarts the full countdown; with updates of 16 ms, 400 ms run out on
                // the 25th.
                m_releaseTimer = m_releaseTime;
            }
            break;
        case MyTouchEventType::RELEASED:
        case MyTouchEventType::DRAG:
            isPressed = false;
            break;
        default:
            break;
    }
    return MyTouchEventType::NOTHING;
}

void Button::Update(TimeSpan elapsed) {
    if (m_releaseTimer > 0) {
        m_releaseTimer -= elapsed.TotalMilliseconds();
        if (m_releaseTimer <= 0) {
            m_releaseTimer = 0;
            isPressed = false;
        }
    }
}

void Button::LoadContent() {
    Item::LoadContent();
    if (texturePressedName) {
        texturePressed = game->GetPlatform().resources.LoadTexture(*texturePressedName);
    }
    // Must follow the texture loading, as the box is computed from the texture's size. It also
    // discards an earlier angle, so a turn has to be set after loading.
    SetRotationInDeg(0.0f);
}

void Button::Draw() {
    if (texture == nullptr || hide) {
        return;
    }
    // Recomputed at each draw because SetPosition leaves m_pivot alone.
    m_pivot = m_origin + position;
    IGui& gui = game->GetPlatform().gui;
    const Color previousTint = gui.GetColor();
    gui.SetColor(color);
    const GuiTransform previousTransform = gui.GetTransform();
    gui.RotateAroundPivot(m_rotation * 57.29578f, m_pivot);
    gui.DrawTexture(Math_my::GetRect(position, TextureSize(), 1.0f), texture);
    // Without this, whatever is drawn next would be turned too.
    gui.SetTransform(previousTransform);
    gui.SetColor(previousTint);
}

bool Button::IsFingerOnIt(Vector2 p) const {
    return position.x < p.x && p.x < m_rightCorner.x && position.y < p.y && p.y < m_rightCorner.y;
}

}  // namespace pellmark
