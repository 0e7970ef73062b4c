// CSlidingStrip: a horizontal strip of pictures that follows a held finger, flicks on by one
// picture or slides back on release, and wraps around by moving a picture from one end to the
// other; every movement eases in over up to three seconds and snaps home in the last pixels.
#pragma once

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "foundation/ScreenSize.h"
#include "menu/CMenuBtn.h"

namespace pellmark {

// One picture of a strip: a nameless button that the strip moves along.
class CStripPicture : public CMenuBtn {
public:
    CStripPicture(Platform& platform, int lvlId)
        : CMenuBtn(platform, "", nullptr, nullptr), m_lvlId(lvlId) {}

    Vector2 GetPos() const { return {m_rect.x, m_rect.y}; }
    int GetLevelId() const { return m_lvlId; }
    // Moves the picture and its frame right by transX pixels.
    void AddTrans(float transX) {
        m_rect.x += transX;
        m_rectFrame.x += transX;
    }

protected:
    // Where the picture's frame is drawn; it moves with the picture.
    Rect m_rectFrame;
    // The level the picture shows; in the other-games strip, the id that the get-now button's log
    // line carries.
    int m_lvlId;
};

template <class TPanel>
class CSlidingStrip {
public:
    virtual ~CSlidingStrip() = default;
    CSlidingStrip(const CSlidingStrip&) = delete;
    CSlidingStrip& operator=(const CSlidingStrip&) = delete;

    // The slide: each frame covers timer / 3 of the distance left, the timer counting up from
    // where the movement (re)started; under 10 pixels left it jumps to half way up the ramp, under
    // 5 to its end, which covers the rest at once.
    void Update() {
        if (m_remainingTrans == 0.0f) {
            m_makedTrans = 0.0f;
            if (m_makedTrans2 != 0.0f) {
                if (!m_blockNewFlick) {
                    return;
                }
                m_makedTrans2 = 0.0f;
                OnRestAfterRelease();
            }
            m_blockNewFlick = false;
            return;
        }
        const float r = m_remainingTrans;
        if (std::abs(r) < 5.0f) {
            m_transTimer = m_transSpeed;
        } else if (std::abs(r) < 10.0f) {
            m_transTimer = m_transSpeed * 0.5f;
        }
        m_transTimer = std::clamp(m_transTimer + m_platform.clock.DeltaTime(), 0.0f, m_transSpeed);
        // At the ramp's end the whole rest is covered exactly, so the strip does come to rest.
        const float step = m_transTimer >= m_transSpeed ? r : m_transTimer * r / m_transSpeed;
        m_remainingTrans = r - step;
        for (auto& panel : m_levelsPanels) {
            panel->AddTrans(step);
        }
        m_makedTrans += step;
        m_makedTrans2 += step;
    }

    // A hold drags the strip along; its release flicks on by one picture after more than 200
    // pixels of drag in one direction in the flick area, and otherwise sends the strip back to
    // where it belongs. Until the strip has settled after a release, new drags do not move it.
    void onTouchEvent(MyTouchEventType type, Vector2 pos, float flickLength) {
        if (PicturesTakeTouches()) {
            for (auto& panel : m_levelsPanels) {
                panel->onTouchEvent(type, pos);
            }
        }
        if (m_blockNewFlick) {
            return;
        }
        const bool sameDirection = (flickLength < 0.0f && m_transToRelease < 0.0f) ||
                                   (flickLength > 0.0f && m_transToRelease > 0.0f);
        if (IsFlickInCorrectPos(pos) && (sameDirection || m_transToRelease == 0.0f)) {
            m_transToRelease += flickLength;
        }
        if (type == MyTouchEventType::RELEASED) {
            m_blockNewFlick = true;
            if (std::abs(m_transToRelease) > 200.0f) {
                InitTransToNextLevel();
            } else if (m_transToRelease != 0.0f || IsOffItsPlace()) {
                InitTransToCurrent();
            }
            m_transToRelease = 0.0f;
        } else if (flickLength != 0.0f) {
            m_transTimer = 0.0f;
            m_remainingTrans += flickLength;
        }
    }

    // Only drags above y = 600 of the 480-pixel design count towards a flick and towards the
    // 60 pixels after which the pictures stop seeing a hold. The limit grows with the screen:
    // unscaled, it would cut through the pictures of a big screen, and a swipe over their lower
    // part would count as a tap that starts a level.
    bool IsFlickInCorrectPos(Vector2 pos) const { return pos.y < 600.0f * ScreenSize::Scale(); }

    void DrawGui() {
        for (auto& panel : m_levelsPanels) {
            panel->DrawGui();
        }
    }

    // Moves on by one picture in the direction the strip is sliding (or, at rest, the direction it
    // was dragged), wrapping around at the ends.
    virtual void InitTransToNextLevel() = 0;

    // Slides back so that the centred picture stands centred again.
    void InitTransToCurrent() {
        m_transTimer = 0.0f;
        m_remainingTrans = CentringTrans(CentredIndex());
        m_makedTrans2 = 0.0f;
    }

    // The first picture goes to the far right, one spacing beyond the picture now before it.
    void MoveFirstPanelToTheEnd() {
        if (m_levelsPanels.empty()) {
            return;
        }
        m_currentLevelIdx = static_cast<int>(m_levelsPanels.size()) - 1;
        std::rotate(m_levelsPanels.begin(), m_levelsPanels.begin() + 1, m_levelsPanels.end());
        TPanel& moved = *m_levelsPanels.back();
        const TPanel& neighbour =
            m_levelsPanels.size() > 1 ? *m_levelsPanels[m_levelsPanels.size() - 2] : moved;
        moved.SetPos(neighbour.GetPos().x + distanceBetweenTwo, moved.GetPos().y);
    }

    // The last picture goes to the far left, one spacing before the picture now after it.
    void MoveLastLevelToBegining() {
        if (m_levelsPanels.empty()) {
            return;
        }
        m_currentLevelIdx = 0;
        std::rotate(m_levelsPanels.rbegin(), m_levelsPanels.rbegin() + 1, m_levelsPanels.rend());
        TPanel& moved = *m_levelsPanels.front();
        const TPanel& neighbour = m_levelsPanels.size() > 1 ? *m_levelsPanels[1] : moved;
        moved.SetPos(neighbour.GetPos().x - distanceBetweenTwo, moved.GetPos().y);
    }

    // The pictures in their left-to-right order on the strip.
    const std::vector<std::unique_ptr<TPanel>>& Panels() const { return m_levelsPanels; }
    int CurrentLevelIdx() const { return m_currentLevelIdx; }
    float RemainingTrans() const { return m_remainingTrans; }
    float DistanceBetweenTwo() const { return distanceBetweenTwo; }
    bool IsMoving() const { return m_remainingTrans != 0.0f; }
    // The picture that stands (or is on its way to stand) in the middle; null without pictures.
    const TPanel* CentredPanel() const {
        const int i = CentredIndex();
        return i >= 0 && i < static_cast<int>(m_levelsPanels.size())
                   ? m_levelsPanels[static_cast<size_t>(i)].get()
                   : nullptr;
    }

protected:
    explicit CSlidingStrip(Platform& platform) : m_platform(platform) {}

    // Whether the pictures see this touch event.
    virtual bool PicturesTakeTouches() const = 0;
    // The list index of the picture that belongs in the middle.
    virtual int CentredIndex() const = 0;
    // The strip has come to rest after a release that moved it.
    virtual void OnRestAfterRelease() {}

    // How far the strip must slide for picture i to stand centred; 0 without such a picture.
    float CentringTrans(int i) const {
        if (i < 0 || i >= static_cast<int>(m_levelsPanels.size())) {
            return 0.0f;
        }
        const TPanel& panel = *m_levelsPanels[static_cast<size_t>(i)];
        return (static_cast<float>(ScreenSize::Width()) - panel.GetTextureSize().x) * 0.5f -
               panel.GetPos().x;
    }
    // Which way a release flicks: the way the strip still slides, else the way it was dragged.
    bool IsHeadingLeft() const {
        return m_remainingTrans != 0.0f ? m_remainingTrans < 0.0f : m_transToRelease < 0.0f;
    }
    // A centred picture more than half a pixel away from the middle.
    bool IsOffItsPlace() const { return std::abs(CentringTrans(CentredIndex())) > 0.5f; }

    Platform& m_platform;
    std::vector<std::unique_ptr<TPanel>> m_levelsPanels;
    // The slide's ramp in seconds: each frame covers timer / 3 of the distance left.
    static constexpr float m_transSpeed = 3.0f;
    // Seconds since the slide (re)started, up to m_transSpeed.
    float m_transTimer = 0.0f;
    // Pixels the strip has still to slide; negative to the left.
    float m_remainingTrans = 0.0f;
    // How far this hold has dragged the strip in one direction inside the flick area; the release
    // decides on it.
    float m_transToRelease = 0.0f;
    // From a release until the strip has settled; drags do not move it meanwhile.
    bool m_blockNewFlick = false;
    // How far the strip has slid since it last stood still.
    float m_makedTrans = 0.0f;
    // How far it has slid since a release; not 0 while that slide has yet to be reported settled.
    float m_makedTrans2 = 0.0f;
    // Index in the strip of the centred picture.
    int m_currentLevelIdx = 0;
    // The spacing from one picture's left edge to the next one's.
    float distanceBetweenTwo = 0.0f;
};

}  // namespace pellmark
