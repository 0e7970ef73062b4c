// RateAppPanel: the panel below the board that asks the player to rate the app after some
// resolved levels; either answer fades it out and brings up the next-level panel.
#pragma once

#include "foundation/ScreenSize.h"
#include "panels/PanelPicture.h"
#include "pieces/LevelItem.h"

namespace pellmark {

class Board;
class Button;

class RateAppPanel : public LevelItem {
public:
    // The panel starts hidden and transparent.
    RateAppPanel(IGame* game, Board* board);

    bool Hide() const override { return hide; }
    // Hides or shows both buttons and the request picture with the panel.
    void SetHide(bool h) override;
    // The area below the board, down to the bottom of the screen.
    Vector2 TextureSize() const override;
    // The fade-in after a short wait, or the fade-out that ends hidden.
    void Update(TimeSpan elapsedTime) override;
    // Loads the background and places the panel directly below the board.
    void LoadContent() override;

    // Shows the panel and lays it out; the fade-in starts after the wait.
    void ShowPanel();
    // Rate now records the choice, opens the store page and closes the panel at once; later
    // closes it once the fade-in has begun. Either fires on a release or a slide over it.
    void onTouchEvent(MyTouchEventType type, Vector2 pos);

    const Button& RateNowButton() const { return *btnRateNow; }
    const Button& MaybeLaterButton() const { return *btnMaybeLater; }
    const Item& TextPicture() const { return *m_imgText; }
    int SleepTimeToChangeDimness() const { return sleepTimeToChangeDimness; }
    bool HideWithAnim() const { return hideWithAnim; }
    // The fade-in is under way and no fade-out has started: "later" takes a press.
    bool FadingIn() const { return sleepTimeToChangeDimness == kFadingIn; }

private:
    // -1 once the fade-in is under way and no fade-out has started.
    static constexpr int kFadingIn = -1;

    void GiveColorToParts();
    void RateNow();
    void StartHiding();

    Button* btnRateNow;
    Button* btnMaybeLater;
    // Milliseconds until the fade-in starts, then kFadingIn; reset to the full wait when the
    // fade-out starts.
    int sleepTimeToChangeDimness = Const::TimeSleepToShowDimnessAndNextLevelPanel;
    // Fading out; hidden once the fade-out ends.
    bool hideWithAnim = false;
    // The picture with the request's words.
    PanelPicture* m_imgText;
    Board* board;
};

}  // namespace pellmark
