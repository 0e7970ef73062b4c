// CGoToMarket_ApsPanel: the strip of the maker's other apps near the top of the other-games
// window. Every flick moves the picture leaving on one side to the far end of the other, so the
// centred picture keeps its place in the list; a tap on a picture opens the maker's store page.
#pragma once

#include "menu/CSlidingStrip.h"

namespace pellmark {

class CApsPanel : public CStripPicture {
public:
    // `number`: the picture's place in the first order of the strip, from 0; `id`: the number
    // the get-now button logs while the picture is the first on screen.
    CApsPanel(Platform& platform, int number, int id, const Texture* img);

    Vector2 GetTextureSize() const override;
    void SetPos(float x, float y) override;
    // The click sound, then the maker's page in the store.
    void OnClick() override;
    void DrawGui() override;

    int Number() const { return m_number; }

private:
    const Texture* m_img;
    // The picture's place in the strip's first order; the `state` output names the pictures by it.
    int m_number;
};

class CGoToMarket_ApsPanel : public CSlidingStrip<CApsPanel> {
public:
    explicit CGoToMarket_ApsPanel(Platform& platform);

    // The eight pictures with picture 1 centred and the last two to its left.
    void Init();
    void CreatePanels();
    // Picture i at i spacings right of the centre; a spacing is a picture's width and 50 pixels.
    void SetPos();
    // Always rotates the list, so the centred picture stays at the same index.
    void InitTransToNextLevel() override;
    // The id of the first picture, in strip order, whose left edge lies on the screen; 0 for none.
    int GetCurretLevelId() const;

    // The top of every picture, and the first picture's height.
    static constexpr float topMargin = 70.0f;
    float Height() const { return height; }

protected:
    // Pictures ignore touches while the strip slides right by 20 pixels or more, and once a hold
    // has dragged 60 pixels, so that a flick never opens the store.
    bool PicturesTakeTouches() const override;
    int CentredIndex() const override { return m_centredIdx; }

private:
    // The first picture's height in pixels, taken at layout.
    float height = 0.0f;
    // The list index of the centred picture: the number of pictures placed left of it.
    int m_centredIdx = 0;
};

}  // namespace pellmark
