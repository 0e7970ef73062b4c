// COtherGames: the window that promotes the maker's other apps: a strip of their pictures and a
// get-now button, both leading to the maker's page in the store.
#pragma once

#include <memory>

#include "menu/CGoToMarket_ApsPanel.h"
#include "menu/CMenuBtn.h"
#include "menu/CWindow_base.h"
#include "menu/IMenuButton.h"

namespace pellmark {

class COtherGames : public CWindow_base, public IMenuButton {
public:
    explicit COtherGames(Platform& platform);
    ~COtherGames() override;

    // The strip, then the button centred in the space below the pictures.
    void Init() override;
    void Update() override;
    void DrawGui() override;
    // The strip first, then the button.
    void onTouchEvent(MyTouchEventType type, Vector2 pos, float flickLength) override;
    // Back to the main menu.
    void OnBackKeyPressed() override;
    // The get-now button: the maker's store page, and a log line with the id of the first picture
    // on screen.
    void OnClick(const std::string& btnName) override;

    CGoToMarket_ApsPanel& GetPanel() { return *m_panel; }
    const CMenuBtn& GetNowButton() const { return m_btnGetNow; }

private:
    std::unique_ptr<CGoToMarket_ApsPanel> m_panel;
    CMenuBtn m_btnGetNow;
};

}  // namespace pellmark
