// CMainMenu: the window after the splash: play, the other-games window, and the switches for
// sound effects and music in the top right corner, kept in the progress record.
#pragma once

#include "menu/CBtnSoundMusic.h"
#include "menu/CMenuBtn.h"
#include "menu/CWindow_base.h"
#include "menu/IMenuButton.h"

namespace pellmark {

class CMainMenu : public CWindow_base, public IMenuButton {
public:
    explicit CMainMenu(Platform& platform);

    // Lays out the buttons and applies the saved switches to the sound manager and the switches'
    // pictures.
    void Init() override;
    void DrawGui() override;
    void onTouchEvent(MyTouchEventType type, Vector2 pos, float flickLength) override;
    // Ends the application.
    void OnBackKeyPressed() override;
    // "play" opens the levels window, "otherGames" the other-games window; "sound" and "music"
    // flip their switch in the progress record and the sound manager, and save the record.
    void OnClick(const std::string& btnName) override;

    const CMenuBtn& PlayButton() const { return m_btnPlay; }
    const CMenuBtn& OtherGamesButton() const { return m_btnOntherGames; }
    const CBtnSoundMusic& SoundSwitch() const { return m_btnSound; }
    const CBtnSoundMusic& MusicSwitch() const { return m_btnMusic; }

private:
    // Writes the switched record; a failed write is logged and the switch holds for this run.
    void SaveSwitches(const char* which);

    // The row under the gold divider of the 800-row background picture, and the least gap, in
    // 480-wide design pixels, that the Play button keeps below it.
    static constexpr float kDividerBottomRow = 458.0f;
    static constexpr float kLeastGapBelowDivider = 24.0f;

    CMenuBtn m_btnPlay;
    CMenuBtn m_btnOntherGames;
    CBtnSoundMusic m_btnSound;
    CBtnSoundMusic m_btnMusic;
};

}  // namespace pellmark
