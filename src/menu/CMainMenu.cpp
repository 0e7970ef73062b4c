// CMainMenu: layout, switches and clicks of the main menu.
#include "menu/CMainMenu.h"

#include "audio/SoundManager.h"
#include "data/XML_Manager.h"
#include "foundation/ScreenSize.h"
#include "menu/CWindowsManager.h"
#include "menu/MenuTextures.h"
#include "services/GameAnalytics.h"

namespace pellmark {
namespace {

// Lays out the main menu's two central buttons and two corner switches, and turns their clicks
// into window changes or changed settings. Init copies the saved settings into both the sound
// manager and the switches' pictures, so all three start out equal. After that a click flips each
// of them separately: OnClick here changes the record and the sound manager, while the switch
// flips its own picture once its listeners have returned. Touches go to the buttons, which report
// back by name, and those names must match the strings that OnClick compares.
const Texture* Load(Platform& platform, const char* path) {
    return platform.resources.LoadTexture(path);
}

}  // namespace

CMainMenu::CMainMenu(Platform& platform)
    : CWindow_base(platform, EWindowName::MainMenu, MenuTextures::MainMenu_Bgd),
      m_btnPlay(platform, "play", Load(platform, MenuTextures::MainMenu_Play),
                Load(platform, MenuTextures::MainMenu_PlayPressed)),
      m_btnOntherGames(platform, "otherGames", Load(platform, MenuTextures::MainMenu_OtherGames),
                       Load(platform, MenuTextures::MainMenu_OtherGamesPressed)),
      m_btnSound(platform, "sound", Load(platform, MenuTextures::MainMenu_SoundOn),
                 Load(platform, MenuTextures::MainMenu_SoundOff)),
      m_btnMusic(platform, "music", Load(platform, MenuTextures::MainMenu_MusicOn),
                 Load(platform, MenuTextures::MainMenu_MusicOff)) {
    // The buttons are members of this window, so the pointer they keep does not outlive it.
    m_btnMusic.AddListener(this);
    m_btnSound.AddListener(this);
    m_btnPlay.AddListener(this);
    m_btnOntherGames.AddListener(this);
}

void CMainMenu::Init() {
    const float w = static_cast<float>(ScreenSize::Width());
    const float h = static_cast<float>(ScreenSize::Height());
    const float s = ScreenSize::Scale();
    // On a screen wider than 3 : 5 the background is drawn at the width's scale and runs past
    // the bottom, which brings its divider down onto the buttons: there they stand in the
    // middle of what the divider leaves below it.
    float playTop = h * 0.65f;
    const Rect& bgd = BackgroundRect();
    const float dividerBottom = bgd.y + kDividerBottomRow * bgd.height / 800.0f;
    // With h = 800, s = 1.25 and a background 1000 high from y = 0, the divider ends at 572.5.
    // Play's usual 520 is less than 602.5, so it moves: for an other-games button 75 high, pair is
    // 175 and playTop becomes 572.5 + 26.25 = 598.75.
    if (playTop < dividerBottom + kLeastGapBelowDivider * s) {
        // The 80 has to match the distance between the two buttons set below, or the pair would no
        // longer stand in the middle.
        const float pair = 80.0f * s + m_btnOntherGames.GetTextureSize().y;
        playTop = dividerBottom + (h - dividerBottom - pair) * 0.5f;
    }
    m_btnPlay.SetPos((w - m_btnPlay.GetTextureSize().x) * 0.5f, playTop);
    m_btnOntherGames.SetPos((w - m_btnOntherGames.GetTextureSize().x) * 0.5f, playTop + 80.0f * s);
    const float soundWidth = m_btnSound.GetTextureSize().x;
    // Sound sits flush with the right edge and music directly to its left, so music's place
    // depends on both widths.
    m_btnSound.SetPos(w - soundWidth, 0.0f);
    m_btnMusic.SetPos(w - soundWidth - m_btnMusic.GetTextureSize().x, 0.0f);

    const SaveData& record = XML_Manager::Instance().LoadSavedData();
    SoundManager& sounds = SoundManager::Instance();
    // The record stores "enabled" and the sound manager takes "disabled", hence the negation here
    // and in OnClick.
    sounds.SetDisableSound(!record.isSoundEnabled);
    sounds.SetDisableMusic(!record.isMusicEnabled);
    m_btnSound.SetIsTextureEnabled(record.isSoundEnabled);
    m_btnMusic.SetIsTextureEnabled(record.isMusicEnabled);
}

void CMainMenu::DrawGui() {
    // The base class draws first, so that the buttons lie on top of whatever it paints.
    CWindow_base::DrawGui();
    m_btnPlay.DrawGui();
    m_btnOntherGames.DrawGui();
    m_btnSound.DrawGui();
    m_btnMusic.DrawGui();
}

// Each button gets every event, even one over another button, because a pressed button lets go
// only when it sees the finger elsewhere.
void CMainMenu::onTouchEvent(MyTouchEventType type, Vector2 pos, float /*flickLength*/) {
    m_btnPlay.onTouchEvent(type, pos);
    m_btnOntherGames.onTouchEvent(type, pos);
    m_btnSound.onTouchEvent(type, pos);
    m_btnMusic.onTouchEvent(type, pos);
}

void CMainMenu::OnBackKeyPressed() {
    // Nothing needs saving here, as a click on a switch writes the record at once.
    m_platform.app.Quit();
}

void CMainMenu::OnClick(const std::string& btnName) {
    if (btnName == "play") {
        CWindowsManager::Find(m_platform).ShowWindow(EWindowName::Levels);
    } else if (btnName == "otherGames") {
        CWindowsManager::Find(m_platform).ShowWindow(EWindowName::OtherGames);
        GameAnalytics::LogOpenOtherPuzzles(m_platform);
    } else if (btnName == "sound") {
        // A reference, so the flip changes the manager's own record, which SaveSwitches then
        // fetches again and writes.
        SaveData& record = XML_Manager::Instance().LoadSavedData();
        record.isSoundEnabled = !record.isSoundEnabled;
        SoundManager::Instance().SetDisableSound(!record.isSoundEnabled);
        SaveSwitches("sound");
    } else if (btnName == "music") {
        SaveData& record = XML_Manager::Instance().LoadSavedData();
        record.isMusicEnabled = !record.isMusicEnabled;
        SoundManager::Instance().SetDisableMusic(!record.isMusicEnabled);
        SaveSwitches("music");
    }
}

void CMainMenu::SaveSwitches(const char* which) {
    XML_Manager& xml = XML_Manager::Instance();
    // The listeners run before the switch flips its picture, so an exception escaping from here
    // would skip that flip and leave the picture at odds with the setting.
    try {
        xml.SaveData(xml.LoadSavedData());
    } catch (const std::exception& e) {
        m_platform.log.Write(
            std::string("the ") + which +
            " switch holds until the game ends, but could not be saved: " + e.what());
    }
}

}  // namespace pellmark
