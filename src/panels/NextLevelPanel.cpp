// NextLevelPanel: parts, layout, fade-in, buttons and the scripted run's view.
#include "panels/NextLevelPanel.h"

#include "foundation/AppIdentifier.h"
#include "foundation/ScreenSize.h"
#include "foundation/Textures.h"
#include "items/Button.h"
#include "items/Text.h"
#include "panels/PanelLayout.h"
#include "pieces/IGame.h"
#include "platform/AppSettings.h"
#include "services/GameAnalytics.h"

namespace pellmark {
namespace {

// Builds the panel shown when a level is solved, fades it in and turns touches into a move to the
// next level or out of the game page. The constructor creates the parts transparent and hidden,
// with no preview path when the next level's id is -1. Show reveals and places them, Update
// brightens the panel's colour and copies it to the parts, and onTouchEvent stays deaf until the
// fade has come far enough to clear m_startShowing.
std::optional<std::string> PreviewOf(const IGame& game, int nextLevelId) {
    if (nextLevelId == -1) {
        return std::nullopt;
    }
    return IGame::PreviewPath(game.ActualDillLevelId(), nextLevelId);
}

// Kestrin points players to the maker's other apps after its third and sixth levels.
bool OpensDeveloperPage(int resolvedLevelId) {
    return AppIdentifier::currentApp() == AppIdentifier::AppId::Kestrin &&
           (resolvedLevelId == 2 || resolvedLevelId == 5);
}

}  // namespace

NextLevelPanel::NextLevelPanel(IGame* owner, int nextLevelId, std::string author,
                               std::string paintingName, Board* levelBoard)
    : FinishGamePanel(owner, levelBoard, Textures::NextLevel_Bgd),
      btnNextLevel(owner->Create<Button>(EDrawPriority::NEXT_LEVEL_BUTTONS,
                                         std::string(Textures::NextLevel_BtnNextLevel),
                                         std::string(Textures::NextLevel_BtnNextLevelPressed),
                                         Vector2{0.0f, 0.0f}, PanelLayout::Transparent)),
      m_nextLevelPreview(owner->Create<Button>(
          EDrawPriority::NEXT_LEVEL_PREVIEW, PreviewOf(*owner, nextLevelId),
          PreviewOf(*owner, nextLevelId), Vector2{0.0f, 0.0f}, PanelLayout::Transparent)),
      m_text_author(owner->Create<Text>(EDrawPriority::NEXT_LEVEL_BUTTONS, author, 34.0f,
                                        PanelLayout::Transparent)),
      m_text_paintingName(owner->Create<Text>(EDrawPriority::NEXT_LEVEL_BUTTONS, paintingName,
                                              23.0f, PanelLayout::Transparent)) {
    m_nextLevelPreview->SetTextureScale(kPreviewScale);
    // This comes last because SetHide reaches through the pointers of all the parts, which must
    // exist by then.
    SetHide(true);
}

void NextLevelPanel::SetHide(bool h) {
    FinishGamePanel::SetHide(h);
    btnNextLevel->SetHide(h);
    m_nextLevelPreview->SetHide(h);
    m_text_author->SetHide(h);
    m_text_paintingName->SetHide(h);
}

Vector2 NextLevelPanel::TextureSize() const {
    return PanelLayout::AreaBelowBoard(*board);
}

void NextLevelPanel::Show(bool existNextLevel) {
    // Everything is revealed first; the branch without a next level hides two parts again further
    // down, so this call cannot move below it.
    SetHide(false);
    m_startShowing = true;
    m_existNextLevel = existNextLevel;

    const float x = Position().x;
    const float y = Position().y;
    const float h = TextureSize().y;
    const float textTop = PanelLayout::RowTop(y, h, 0.15);
    // As large and in the same places as the rating request's.
    const PanelLayout::ButtonsRow row = PanelLayout::ButtonsRowFor(*board);
    const float buttonsTop = row.top;
    const float fit = row.scale;
    // Offsets in the buttons' row are design pixels times s. With a screen scale of 1.5 and a fit
    // of 0.8, s is 1.2: the next button stands 249.6 right of `left`, the back button 42, and the
    // preview 192 right of the next button and 10.8 below its top.
    const float s = ScreenSize::Scale() * fit;
    const float left = x + PanelLayout::ContentLeft(fit);
    PanelLayout::FitButton(*btnNextLevel, fit);
    PanelLayout::FitButton(*btnBack, fit);
    PanelLayout::FitButton(*m_nextLevelPreview, kPreviewScale * fit);

    if (existNextLevel) {
        btnNextLevel->SetPosition({left + 208.0f * s, buttonsTop});
        m_nextLevelPreview->SetPosition(btnNextLevel->Position() + Vector2{160.0f * s, 9.0f * s});
        btnBack->SetPosition({left + 35.0f * s, buttonsTop});
    } else {
        // Hiding the next button also takes it out of onTouchEvent, which checks Hide before the
        // finger's position.
        m_nextLevelPreview->SetHide(true);
        btnNextLevel->SetHide(true);
        // Alone, the back button sits in the middle of the buttons' row.
        btnBack->SetPosition({x + (TextureSize().x - btnBack->TextureSize().x) / 2.0f, buttonsTop});
    }
    // The texts keep their font size, and so their spacing, on every screen.
    const float textScale = ScreenSize::Scale();
    m_text_author->SetPosition({0.0f, textTop - 15.0f * textScale});
    m_text_paintingName->SetPosition({0.0f, textTop + 30.0f * textScale});
}

void NextLevelPanel::Update(TimeSpan elapsedTime) {
    const int ms = elapsedTime.TotalMilliseconds();
    if (!Hide() && color.a != 1.0f) {
        // The delay counts down and stays below zero once crossed, so later frames go on
        // brightening until alpha is exactly 1. With 40 ms left and frames of 16 ms it goes 24, 8,
        // -8, and the third frame makes the first step.
        sleepTimeToChangeDimness -= ms;
        if (sleepTimeToChangeDimness < 0) {
            color = PanelLayout::Brighter(color, PanelLayout::FadeStep(ms));
            GiveColorToParts();
        }
    }
    // The next button's red serves as the measure of the fade: touches count once it is above one
    // half. GiveColorToParts colours this button even while it is hidden, so the test also works
    // when the back button stands alone.
    if (btnNextLevel->GetColor().r > 0.5f) {
        m_startShowing = false;
    }
}

void NextLevelPanel::GiveColorToParts() {
    btnNextLevel->SetColor(color);
    btnBack->SetColor(color);
    m_nextLevelPreview->SetColor(color);
    m_text_author->SetColor(color);
    m_text_paintingName->SetColor(color);
}

int NextLevelPanel::LevelToStart() const {
    // While level 4 is the current one this gives 5, or -1 when Show was told that no level
    // follows.
    return m_existNextLevel ? game->ActualLevelId() + 1 : -1;
}

void NextLevelPanel::onTouchEvent(MyTouchEventType type, Vector2 pos) {
    if (Hide() || m_startShowing) {
        return;
    }
    // A DRAG event sets off the button under the finger just as a release does; other types are
    // only passed on to the button.
    const bool fires = type == MyTouchEventType::RELEASED || type == MyTouchEventType::DRAG;
    if (!btnNextLevel->Hide() && btnNextLevel->IsFingerOnIt(pos)) {
        // The button gets the event first: starting the next level drops this panel with the
        // rest of the level's items.
        btnNextLevel->onTouchEvent(type, pos);
        if (fires) {
            // The level id is read, the page opened and the event logged before NextLevel, because
            // that call drops this panel. Nothing after it may touch a member.
            if (OpensDeveloperPage(game->ActualLevelId())) {
                game->GetPlatform().app.OpenURL(settings::DeveloperPageUrl);
                GameAnalytics::LogKestrinDisplayOtherPuzzles(game->GetPlatform());
            }
            game->NextLevel();
        }
        // Leaving here keeps one touch from reaching the back button as well.
        return;
    }
    if (btnBack->IsFingerOnIt(pos)) {
        btnBack->onTouchEvent(type, pos);
        if (fires) {
            // Like NextLevel above, this is the last thing done with the event, so no member is
            // read after the game page is told to close.
            game->ExitGamePage();
        }
    }
}

}  // namespace pellmark
