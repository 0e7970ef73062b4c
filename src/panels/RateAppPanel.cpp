// RateAppPanel: parts, layout, the two fades, the two buttons and the scripted run's view.
#include "panels/RateAppPanel.h"

#include "data/XML_Manager.h"
#include "foundation/AppIdentifier.h"
#include "foundation/Textures.h"
#include "items/Button.h"
#include "panels/PanelLayout.h"
#include "panels/PanelPicture.h"
#include "pieces/IGame.h"

namespace pellmark {

RateAppPanel::RateAppPanel(IGame* owner, Board* levelBoard)
    : LevelItem(owner, EDrawPriority::RATE_APP_BGD, std::string(Textures::NextLevel_Bgd),
                {0.0f, 0.0f}, PanelLayout::Transparent),
      btnRateNow(owner->Create<Button>(EDrawPriority::RATE_APP_BUTTONS,
                                       std::string(Textures::RateTheApp_BtnRate),
                                       std::string(Textures::RateTheApp_BtnRatePressed),
                                       Vector2{0.0f, 0.0f}, PanelLayout::Transparent)),
      btnMaybeLater(owner->Create<Button>(EDrawPriority::RATE_APP_BUTTONS,
                                          std::string(Textures::RateTheApp_BtnDontRate),
                                          std::string(Textures::RateTheApp_BtnDontRate_Pressed),
                                          Vector2{0.0f, 0.0f}, PanelLayout::Transparent)),
      m_imgText(owner->Create<PanelPicture>(EDrawPriority::RATE_APP_TEXT,
                                            std::string(Textures::RateTheApp_Bgd),
                                            Vector2{0.0f, 0.0f}, PanelLayout::Transparent)),
      board(levelBoard) {
    SetHide(true);
}

void RateAppPanel::SetHide(bool h) {
    hide = h;
    btnRateNow->SetHide(h);
    btnMaybeLater->SetHide(h);
    m_imgText->SetHide(h);
}

Vector2 RateAppPanel::TextureSize() const {
    return PanelLayout::AreaBelowBoard(*board);
}

void RateAppPanel::LoadContent() {
    Item::LoadContent();
    SetPosition({0.0f, PanelLayout::TopBelowBoard(*board)});
}

void RateAppPanel::ShowPanel() {
    SetHide(false);
    const Vector2 p = Position();
    // The request spans the panel's width as designed, its lighter box from edge to edge.
    m_imgText->SetPosition({0.0f, p.y});
    const PanelLayout::ButtonsRow row = PanelLayout::ButtonsRowFor(*board);
    const float buttonsTop = row.top;
    const float fit = row.scale;
    const float s = ScreenSize::Scale() * fit;
    const float left = p.x + PanelLayout::ContentLeft(fit);
    PanelLayout::FitButton(*btnRateNow, fit);
    PanelLayout::FitButton(*btnMaybeLater, fit);
    btnRateNow->SetPosition({left + 208.0f * s, buttonsTop});
    btnMaybeLater->SetPosition({left + 35.0f * s, buttonsTop});
    // The tint and the wait keep their values: transparent and the full wait on a first show.
    hideWithAnim = false;
}

void RateAppPanel::Update(TimeSpan elapsedTime) {
    const int ms = elapsedTime.TotalMilliseconds();
    if (!Hide() && color.a != 1.0f && !hideWithAnim) {
        sleepTimeToChangeDimness -= ms;
        if (sleepTimeToChangeDimness < 0) {
            sleepTimeToChangeDimness = kFadingIn;
            color = PanelLayout::Brighter(color, PanelLayout::FadeStep(ms));
            GiveColorToParts();
        }
    } else if (hideWithAnim && !Hide()) {
        if (color.a > 0.0f) {
            color = PanelLayout::Dimmer(color, PanelLayout::FadeStep(ms));
            GiveColorToParts();
        }
        // A panel closed before it had begun to show has nothing to fade and goes at once;
        // left up, its invisible buttons would still take presses.
        if (color.a <= 0.0f) {
            SetHide(true);
        }
    }
}

void RateAppPanel::GiveColorToParts() {
    btnRateNow->SetColor(color);
    btnMaybeLater->SetColor(color);
    m_imgText->SetColor(color);
}

void RateAppPanel::onTouchEvent(MyTouchEventType type, Vector2 pos) {
    const bool fires = type == MyTouchEventType::RELEASED || type == MyTouchEventType::DRAG;
    if (!btnRateNow->Hide() && btnRateNow->IsFingerOnIt(pos)) {
        btnRateNow->onTouchEvent(type, pos);
        // Once the panel is closing, a slide over the button must not open the store page and
        // write the progress file again.
        if (fires && !hideWithAnim) {
            RateNow();
        }
    } else if (!btnMaybeLater->Hide() && btnMaybeLater->IsFingerOnIt(pos)) {
        btnMaybeLater->onTouchEvent(type, pos);
        if (fires && sleepTimeToChangeDimness == kFadingIn) {
            StartHiding();
        }
    }
}

void RateAppPanel::RateNow() {
    Platform& platform = game->GetPlatform();
    XML_Manager& xml = XML_Manager::Instance();
    pellmark::SaveData& data = xml.LoadSavedData();
    data.appRated = true;
    try {
        xml.SaveData(data);
    } catch (const std::exception& e) {
        // The record keeps the choice, so the next write of the progress file stores it; the
        // player still gets the store page and the next level.
        platform.log.Write(std::string("the rating choice was not saved: ") + e.what());
    }
    platform.app.OpenURL(AppIdentifier::RateAppPanelUrl());
    StartHiding();
}

void RateAppPanel::StartHiding() {
    sleepTimeToChangeDimness = Const::TimeSleepToShowDimnessAndNextLevelPanel;
    hideWithAnim = true;
    game->ShowNextLevelPanel();
}

}  // namespace pellmark
