// CLevelsPanels: the carousel of level pictures, one screen width apart, over the levels window's
// buttons; a tap on a playable picture starts its level in the game scene.
#pragma once

#include "menu/CSlidingStrip.h"

namespace pellmark {

class CLevelsWindow;

class CLevelPanel : public CStripPicture {
public:
    struct SharedTextures {
        const Texture* locked = nullptr;
        const Texture* unactive = nullptr;
        const Texture* loading = nullptr;
        const Texture* frame = nullptr;
        const Texture* resolvedShadow = nullptr;
    };

    // Loads the level's own two pictures and takes its state from the progress record.
    CLevelPanel(Platform& platform, int id, const SharedTextures& shared);

    // The loading mask's size, scaled: every level picture has that size.
    Vector2 GetTextureSize() const override;
    // Draws the picture and its frame `fit` times their size on this screen (1 at first), for a
    // screen whose height cannot hold them at full size; SetPos places them anew after it.
    void SetFitScale(float fit);
    // The picture at (x, y) and its frame around it.
    void SetPos(float x, float y) override;
    // A locked or held-back picture does not react.
    void onTouchEvent(MyTouchEventType type, Vector2 pos) override;
    // Starts the level: both click sounds, the song's position carried, the loading mask, the
    // level remembered for the game scene and for the way back, and the switch to "GameScene".
    void OnClick() override;
    void DrawGui() override;
    void SetState();

    bool IsLocked() const { return m_isLocked; }
    bool IsResolved() const { return m_isResolved; }
    bool IsUnactive() const { return m_isUnactive; }
    bool IsLoading() const { return m_isLoading; }
    bool IsPlayable() const { return !m_isLocked && !m_isUnactive; }
    const Rect& FrameRect() const { return m_rectFrame; }

private:
    // The frame's offset and growth and the shine's offset for pictures drawn at `scale`.
    void ScaleFrame(float scale);

    const Texture* m_textureUnresolved;
    const Texture* m_textureResolved;
    SharedTextures m_shared;
    // Offsets from the picture's top-left corner of its frame and of the resolved level's shadow.
    Vector2 m_trans_frame;
    Vector2 m_trans_resolvedShadow;
    // How much larger than the picture its frame is, in both directions.
    float m_frameGrowth;
    // The share of the screen's scale that the picture is drawn at.
    float m_fit = 1.0f;
    bool m_isLocked = false;
    bool m_isResolved = false;
    bool m_isLoading = false;
    bool m_isUnactive = false;
    bool m_drawResolvedShadow = false;
};

class CLevelsPanels : public CSlidingStrip<CLevelPanel> {
public:
    explicit CLevelsPanels(Platform& platform, CLevelsWindow* levelsWindow);

    // Both steps of setting up: the pictures, then their places.
    void Init();
    // One picture per level of the catalogue's first world; none (and the log line "null")
    // without such a world.
    void CreatePanels();
    // Picture i at i screen widths right of the centre, in the space above the level buttons. On
    // a screen wider than 3 : 5 whose room between the window's title and the buttons cannot
    // hold a framed picture, the pictures shrink to fit that room and stand in its middle.
    void SetPos();
    // Slides (or, without `inTime`, jumps in the next frame) to the picture of level `id`;
    // nothing for an id without a picture.
    void TransToId(int id, bool inTime);
    // Keeps the level buttons in step as it goes.
    void InitTransToNextLevel() override;

protected:
    // Pictures stop seeing a hold once it has dragged 60 pixels, so a drag never starts a level.
    bool PicturesTakeTouches() const override;
    int CentredIndex() const override { return m_currentLevelIdx; }
    void OnRestAfterRelease() override;

private:
    // How far down the background's title reaches: 90 pixels of the 480 × 800 design.
    float TitleBottom() const;

    CLevelsWindow* m_levelsWindow;
};

}  // namespace pellmark
