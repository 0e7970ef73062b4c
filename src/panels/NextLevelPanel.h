// NextLevelPanel: the panel below the board once a level is resolved. It names the picture's
// author and title, previews the next level with a button to play it and offers a way back to
// the levels window; after the world's last level it shows only the way back.
#pragma once

#include <string>

#include "foundation/ScreenSize.h"
#include "panels/FinishGamePanel.h"

namespace pellmark {

class Text;

class NextLevelPanel : public FinishGamePanel {
public:
    // `nextLevelId` is -1 when no level follows; the preview then has no picture. The panel
    // starts hidden.
    NextLevelPanel(IGame* game, int nextLevelId, std::string author, std::string paintingName,
                   Board* board);

    bool Hide() const override { return hide; }
    // Hides or shows every part with the panel.
    void SetHide(bool h) override;
    // The area below the board, down to the bottom of the screen.
    Vector2 TextureSize() const override;
    // Waits, then fades the panel and its parts in; touches are taken once the next-level
    // button is more than half lit.
    void Update(TimeSpan elapsedTime) override;

    // Shows the panel transparent and lays it out, with or without the next-level button.
    void Show(bool existNextLevel);
    // The next-level button starts the next level, the back button leaves for the levels window;
    // either fires on a release or a slide over it. Ignored while hidden or still too faint.
    void onTouchEvent(MyTouchEventType type, Vector2 pos);

    const Button& NextLevelButton() const { return *btnNextLevel; }
    // False after the world's last level: the panel then offers only the way back.
    bool ExistNextLevel() const { return m_existNextLevel; }
    // The level the next-level button starts: the one after the level just resolved; -1 when
    // the panel offers none.
    int LevelToStart() const;
    const Button& NextLevelPreview() const { return *m_nextLevelPreview; }
    const Text& AuthorText() const { return *m_text_author; }
    const Text& PaintingNameText() const { return *m_text_paintingName; }
    int SleepTimeToChangeDimness() const { return sleepTimeToChangeDimness; }
    // Shown but not yet taking touches.
    bool StartShowing() const { return m_startShowing; }

private:
    // The next level's picture is drawn at this share of its size, on the next-level button.
    static constexpr float kPreviewScale = 0.36f;

    void GiveColorToParts();

    Button* btnNextLevel;
    // Milliseconds until the fade-in starts.
    int sleepTimeToChangeDimness = Const::TimeSleepToShowDimnessAndNextLevelPanel;
    Button* m_nextLevelPreview;
    Text* m_text_author;
    Text* m_text_paintingName;
    bool m_startShowing = false;
    bool m_existNextLevel = false;
};

}  // namespace pellmark
