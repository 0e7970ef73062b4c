// CGoToMarket_ApsPanel: the promoted apps' pictures, their layout and the strip's flick.
#include "menu/CGoToMarket_ApsPanel.h"

#include "menu/MenuTextures.h"
#include "platform/AppSettings.h"

namespace pellmark {
namespace {

// The number each picture carries into the get-now button's log line, by first strip order.
constexpr int kPictureIds[] = {0, 1, 0, 1, 0, 1, 1, 1};

}  // namespace

CApsPanel::CApsPanel(Platform& platform, int number, int id, const Texture* img)
    : CStripPicture(platform, id), m_img(img), m_number(number) {}

Vector2 CApsPanel::GetTextureSize() const {
    return ScaledSize(m_img);
}

void CApsPanel::SetPos(float x, float y) {
    const Vector2 size = GetTextureSize();
    m_rect = {x, y, size.x, size.y};
}

void CApsPanel::OnClick() {
    CMenuBtn::OnClick();
    m_platform.app.OpenURL(settings::DeveloperPageUrl);
}

void CApsPanel::DrawGui() {
    m_platform.gui.DrawTexture(m_rect, m_img);
}

CGoToMarket_ApsPanel::CGoToMarket_ApsPanel(Platform& platform) : CSlidingStrip(platform) {}

// CreatePanels must come first because SetPos reads panels 0 and 1. The two moves then bring the
// last two pictures to the front, so the picture laid out in the centre goes from index 0 to index
// 2, which m_centredIdx records.
void CGoToMarket_ApsPanel::Init() {
    CreatePanels();
    SetPos();
    MoveLastLevelToBegining();
    MoveLastLevelToBegining();
    m_centredIdx = 2;
}

void CGoToMarket_ApsPanel::CreatePanels() {
    for (size_t i = 0; i < MenuTextures::OtherGames_Pictures.size(); ++i) {
        // The ids repeat, so i goes along as the picture's own number. kPictureIds has eight
        // entries, so the picture list must not be longer than that.
        m_levelsPanels.push_back(std::make_unique<CApsPanel>(
            m_platform, static_cast<int>(i), kPictureIds[i],
            m_platform.resources.LoadTexture(MenuTextures::OtherGames_Pictures[i])));
    }
}

void CGoToMarket_ApsPanel::SetPos() {
    const float w = static_cast<float>(ScreenSize::Width());
    const Vector2 size = m_levelsPanels[0]->GetTextureSize();
    for (size_t i = 0; i < m_levelsPanels.size(); ++i) {
        // The first picture's width serves for the whole row. On a screen 480 wide with pictures
        // 200 wide, the left edges are at 140, 390, 640 and so on, 250 apart; the 50-pixel gap is
        // not scaled.
        m_levelsPanels[i]->SetPos((w - size.x) * 0.5f + (size.x + 50.0f) * static_cast<float>(i),
                                  topMargin);
    }
    distanceBetweenTwo = std::abs(m_levelsPanels[0]->GetPos().x - m_levelsPanels[1]->GetPos().x);
    height = size.y;
}

void CGoToMarket_ApsPanel::InitTransToNextLevel() {
    if (IsHeadingLeft()) {
        MoveFirstPanelToTheEnd();
    } else {
        MoveLastLevelToBegining();
    }
    // Measured after the rotation, because m_centredIdx now stands for a different picture, the
    // one that has to slide into the centre.
    m_remainingTrans = CentringTrans(m_centredIdx);
    m_transTimer = 0.0f;
}

int CGoToMarket_ApsPanel::GetCurretLevelId() const {
    const float w = static_cast<float>(ScreenSize::Width());
    for (const auto& panel : m_levelsPanels) {
        const float x = panel->GetPos().x;
        // Both bounds are strict, so a left edge at exactly 0 does not count. With edges at -110,
        // 140 and 390 on a 480-wide screen, the picture at 140 is chosen.
        if (x > 0.0f && x < w) {
            return panel->GetLevelId();
        }
    }
    return 0;
}

bool CGoToMarket_ApsPanel::PicturesTakeTouches() const {
    return m_remainingTrans < 20.0f && std::abs(m_transToRelease) < 60.0f;
}

}  // namespace pellmark
