// CLevelsWindow: where the player picks a level: the carousel of level pictures over two rows of
// level buttons, kept in step; it opens at the level played last.
#pragma once

#include <memory>

#include "foundation/SceneHandOver.h"
#include "menu/CLevelBtns.h"
#include "menu/CLevelsPanels.h"
#include "menu/CWindow_base.h"

namespace pellmark {

class CLevelsWindow : public CWindow_base {
public:
    explicit CLevelsWindow(Platform& platform);
    ~CLevelsWindow() override;

    // The level whose picture was tapped last, kept across scene switches; -1 for none.
    static inline int& m_prevLevelIdOnScreen = SceneHandOver::m_prevLevelIdOnScreen;

    // Lays out buttons and carousel; after a level was played both stand at it at once.
    void Init() override;
    void Update() override;
    void DrawGui() override;
    // The buttons first, then the carousel.
    void onTouchEvent(MyTouchEventType type, Vector2 pos, float flickLength) override;
    // Back to the main menu.
    void OnBackKeyPressed() override;

    CLevelBtns& GetLevelsBtns() { return *m_levelsBtns; }
    CLevelsPanels& GetLevelsPanel() { return *m_levelsPanels; }

private:
    std::unique_ptr<CLevelBtns> m_levelsBtns;
    std::unique_ptr<CLevelsPanels> m_levelsPanels;
};

}  // namespace pellmark
