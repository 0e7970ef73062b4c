// CLevelsPanels: the level pictures' states, layout, drawing and start of a level, and the
// carousel's own flick and jump.
#include "menu/CLevelsPanels.h"

#include "audio/SoundManager.h"
#include "audio/SoundManager_SceneObject.h"
#include "data/XML_Manager.h"
#include "foundation/AppIdentifier.h"
#include "foundation/SceneHandOver.h"
#include "menu/CLevelBtns.h"
#include "menu/CLevelsWindow.h"
#include "menu/MenuTextures.h"

namespace pellmark {

// Shows the first world's levels as framed pictures one screen width apart and starts the level
// whose picture is tapped. CLevelsPanels loads the textures common to all pictures once, creates a
// CLevelPanel per level and places them, shrinking them where title and buttons leave too little
// room. Flicks and taps on the level buttons both end in a new m_remainingTrans and m_transTimer,
// which describe the slide still to be made. The list can be rotated by flicks, so a level is
// found by its id and not by its index.
CLevelPanel::CLevelPanel(Platform& platform, int id, const SharedTextures& shared)
    : CStripPicture(platform, id),
      m_textureUnresolved(platform.resources.LoadTexture(MenuTextures::LevelPictureUnresolved(id))),
      m_textureResolved(platform.resources.LoadTexture(MenuTextures::LevelPictureResolved(id))),
      m_shared(shared) {
    ScaleFrame(ScreenSize::Scale());
    SetState();
    m_drawResolvedShadow = m_shared.frame == nullptr;
}

void CLevelPanel::ScaleFrame(float s) {
    const bool moravel = AppIdentifier::currentApp() == AppIdentifier::AppId::Moravel;
    // The frame starts up and left of the picture, and the growth covers both sides. At scale 1,
    // the offset (-22, -3) with growth 30 leaves 22 pixels on the left, 8 on the right, 3 above
    // and 27 below; (-40, -25) with 65 leaves 40, 25, 25 and 40.
    m_trans_frame = moravel ? Vector2{-40.0f, -25.0f} * s : Vector2{-22.0f, -3.0f} * s;
    m_trans_resolvedShadow = Vector2{100.0f, 100.0f} * s;
    m_frameGrowth = (moravel ? 65.0f : 30.0f) * s;
}

void CLevelPanel::SetFitScale(float fit) {
    m_fit = fit;
    // Computed afresh from the screen's scale, so repeated calls replace the earlier fit and do
    // not multiply with it.
    ScaleFrame(ScreenSize::Scale() * fit);
}

void CLevelPanel::SetState() {
    const LevelSaveDataState state =
        XML_Manager::Instance().LoadSavedData().WorldAt(0).LevelAt(m_lvlId).state;
    if (state == LevelSaveDataState::RESOLVED) {
        m_isResolved = true;
    } else if (state == LevelSaveDataState::LOCKED) {
        m_isLocked = true;
    } else if (XML_Manager::Instance().getLevel(0, m_lvlId).stayLocked) {
        m_isUnactive = true;
    }
}

Vector2 CLevelPanel::GetTextureSize() const {
    return ScaledSize(m_shared.loading) * m_fit;
}

void CLevelPanel::SetPos(float x, float y) {
    const Vector2 size = GetTextureSize();
    m_rect = {x, y, size.x, size.y};
    m_rectFrame = {x + m_trans_frame.x, y + m_trans_frame.y, size.x + m_frameGrowth,
                   size.y + m_frameGrowth};
}

void CLevelPanel::onTouchEvent(MyTouchEventType type, Vector2 pos) {
    if (IsPlayable()) {
        CMenuBtn::onTouchEvent(type, pos);
    }
}

void CLevelPanel::OnClick() {
    SoundManager& sounds = SoundManager::Instance();
    sounds.Play(SOUND_NAME::WORLD_CLICK);
    // The song's position and both level ids are stored before LoadScene, because the game scene
    // and the way back to this window depend on them.
    SoundManager_SceneObject::SetCurrentSongProgress(sounds.GetCurrentSongProgress());
    CMenuBtn::OnClick();
    if (!m_isUnactive) {
        m_isLoading = true;
    }
    SceneHandOver::selectedLevelId = m_lvlId;
    CLevelsWindow::m_prevLevelIdOnScreen = m_lvlId;
    m_platform.scenes.LoadScene(kGameSceneName);
}

void CLevelPanel::DrawGui() {
    IGui& gui = m_platform.gui;
    // The first match wins: a held-back level shows its picture whatever the other flags say, and
    // a locked one comes before a resolved one.
    const Texture* picture = m_isUnactive   ? m_shared.unactive
                             : m_isLocked   ? m_shared.locked
                             : m_isResolved ? m_textureResolved
                                            : m_textureUnresolved;
    gui.DrawTexture(m_rect, picture);
    if (m_isLoading) {
        gui.DrawTexture(m_rect, m_shared.loading);
    }
    // The shine stands in for the frame when no frame texture was loaded, and it is drawn whether
    // or not the level is resolved.
    if (m_drawResolvedShadow) {
        const float s = ScreenSize::Scale() * m_fit;
        gui.DrawTexture({m_rect.x + m_trans_resolvedShadow.x, m_rect.y + m_trans_resolvedShadow.y,
                         m_rect.width * s, m_rect.height * s},
                        m_shared.resolvedShadow);
    } else {
        gui.DrawTexture(m_rectFrame, m_shared.frame);
    }
}

CLevelsPanels::CLevelsPanels(Platform& platform, CLevelsWindow* levelsWindow)
    : CSlidingStrip(platform), m_levelsWindow(levelsWindow) {}

void CLevelsPanels::Init() {
    CreatePanels();
    SetPos();
}

void CLevelsPanels::CreatePanels() {
    IResources& resources = m_platform.resources;
    // Loaded once and handed to the panels as pointers; the panels do not own the textures.
    const CLevelPanel::SharedTextures shared{
        resources.LoadTexture(MenuTextures::LevelPicture_Locked),
        resources.LoadTexture(MenuTextures::LevelPicture_Unactive),
        resources.LoadTexture(MenuTextures::LevelPicture_Loading),
        resources.LoadTexture(MenuTextures::LevelPicture_Frame),
        resources.LoadTexture(MenuTextures::LevelPicture_ResolvedShine),
    };
    const auto& worlds = XML_Manager::Instance().DifficultLevelsList();
    if (worlds.empty()) {
        m_platform.log.Write("null");
        return;
    }
    const int count = static_cast<int>(worlds[0].levels.size());
    for (int id = 0; id < count; ++id) {
        m_levelsPanels.push_back(std::make_unique<CLevelPanel>(m_platform, id, shared));
    }
}

void CLevelsPanels::SetPos() {
    if (m_levelsPanels.empty()) {
        return;
    }
    const float w = static_cast<float>(ScreenSize::Width());
    const float h = static_cast<float>(ScreenSize::Height());
    const float s = ScreenSize::Scale();
    CLevelPanel& first = *m_levelsPanels[0];
    Vector2 size = first.GetTextureSize();
    const float buttonsTop = h - 200.0f * s;
    float y = (buttonsTop - size.y) * 0.5f;
    // Where the background runs past the bottom it is drawn at the width's scale, so its title
    // reaches as far down as on the design, while the buttons stand as high above the bottom:
    // the room between them is less than the design's, and a full-size frame covers the title.
    if (m_levelsWindow->BackgroundRect().height > h) {
        const float titleBottom = TitleBottom();
        // A trial placement at full size, needed to learn where the frame would reach. The loop at
        // the end places the pictures for good.
        first.SetPos((w - size.x) * 0.5f, y);
        const Rect frame = first.FrameRect();
        if (frame.y < titleBottom || frame.y + frame.height > buttonsTop) {
            const float room = buttonsTop - titleBottom;
            // With the title ending at 90 and the buttons starting at 400, the room is 310, so a
            // frame 400 high gets a fit of 0.775. If the frame would fit but merely stands too
            // high or too low, the fit stays 1 and only y changes.
            const float fit = std::min(1.0f, room / frame.height);
            const float frameAbove = y - frame.y;
            for (auto& panel : m_levelsPanels) {
                panel->SetFitScale(fit);
            }
            // Read again because the width has shrunk too, and the centring below depends on it.
            size = first.GetTextureSize();
            // Centres the frame, not the picture, then steps down by the part of the frame above
            // the picture, which shrinks with the fit.
            y = titleBottom + (room - fit * frame.height) * 0.5f + fit * frameAbove;
        }
    }
    for (size_t i = 0; i < m_levelsPanels.size(); ++i) {
        m_levelsPanels[i]->SetPos((w - size.x) * 0.5f + w * static_cast<float>(i), y);
    }
    // With a single level there is no neighbour to measure; the spacing is the screen width.
    distanceBetweenTwo =
        m_levelsPanels.size() > 1
            ? std::abs(m_levelsPanels[0]->GetPos().x - m_levelsPanels[1]->GetPos().x)
            : w;
}

float CLevelsPanels::TitleBottom() const {
    const Rect& bgd = m_levelsWindow->BackgroundRect();
    // The share follows the drawn height: a background 1000 high starting at y = 0 has its title
    // end at 112.5.
    return bgd.y + 90.0f * bgd.height / 800.0f;
}

void CLevelsPanels::TransToId(int id, bool inTime) {
    for (size_t i = 0; i < m_levelsPanels.size(); ++i) {
        if (m_levelsPanels[i]->GetLevelId() == id) {
            m_remainingTrans = CentringTrans(static_cast<int>(i));
            m_currentLevelIdx = static_cast<int>(i);
            // Starting the timer at m_transSpeed makes the slide count as already run out, which
            // turns it into a jump.
            m_transTimer = inTime ? 0.0f : m_transSpeed;
            return;
        }
    }
}

void CLevelsPanels::InitTransToNextLevel() {
    if (m_levelsPanels.empty()) {
        return;
    }
    const int last = static_cast<int>(m_levelsPanels.size()) - 1;
    if (IsHeadingLeft()) {
        // Stepping past either end rotates the list so that a neighbour exists there. This has to
        // come before CentringTrans, which needs the index to be that of a picture in the list.
        if (++m_currentLevelIdx > last) {
            MoveFirstPanelToTheEnd();
        }
        m_levelsWindow->GetLevelsBtns().SetCurrentActiveFromLevelsPanel(1);
    } else {
        if (--m_currentLevelIdx < 0) {
            MoveLastLevelToBegining();
        }
        m_levelsWindow->GetLevelsBtns().SetCurrentActiveFromLevelsPanel(-1);
    }
    m_remainingTrans = CentringTrans(m_currentLevelIdx);
    m_transTimer = 0.0f;
}

bool CLevelsPanels::PicturesTakeTouches() const {
    // 60 screen pixels on every screen, not scaled: a finger that slips while tapping moves a few
    // pixels whatever the screen, and on a big screen a scaled guard (135 pixels at 1080 wide)
    // would let a drag that visibly pulled the picture aside still start its level on release.
    return std::abs(m_transToRelease) < 60.0f;
}

void CLevelsPanels::OnRestAfterRelease() {
    m_platform.log.Write("zero update");
}

}  // namespace pellmark
