// COtherGames: layout, events and clicks of the other-games window.
#include "menu/COtherGames.h"

#include "foundation/ScreenSize.h"
#include "menu/CWindowsManager.h"
#include "menu/MenuTextures.h"
#include "platform/AppSettings.h"

namespace pellmark {

// Joins a strip of pictures and one button into a window and passes frames, touches and drawing on
// to them. Init sets up the strip first and then uses its height to place the button below it. A
// click opens the developer page and logs the strip's current id, while the back key returns to
// the main menu through CWindowsManager.
COtherGames::COtherGames(Platform& platform)
    : CWindow_base(platform, EWindowName::OtherGames, MenuTextures::OtherGames_Bgd),
      m_panel(std::make_unique<CGoToMarket_ApsPanel>(platform)),
      m_btnGetNow(platform, "getNow",
                  platform.resources.LoadTexture(MenuTextures::OtherGames_GetNow),
                  platform.resources.LoadTexture(MenuTextures::OtherGames_GetNowPressed)) {}

COtherGames::~COtherGames() = default;

void COtherGames::Init() {
    m_panel->Init();
    const float w = static_cast<float>(ScreenSize::Width());
    const float h = static_cast<float>(ScreenSize::Height());
    const float top = CGoToMarket_ApsPanel::topMargin;
    const float pictures = m_panel->Height();
    const Vector2 button = m_btnGetNow.GetTextureSize();
    // Half the free space below the pictures, less half the button. With h = 800, top = 100,
    // pictures = 500 and an 80-pixel button, y = 600 - 40 + 100 = 660, leaving 60 pixels above and
    // below.
    m_btnGetNow.SetPos((w - button.x) * 0.5f,
                       top + pictures - button.y * 0.5f + (h - top - pictures) * 0.5f);
    // Registered here and not in the constructor, so a second Init would make one click count
    // twice.
    m_btnGetNow.AddListener(this);
}

void COtherGames::Update() {
    m_panel->Update();
}

void COtherGames::DrawGui() {
    CWindow_base::DrawGui();
    m_panel->DrawGui();
    m_btnGetNow.DrawGui();
}

void COtherGames::onTouchEvent(MyTouchEventType type, Vector2 pos, float flickLength) {
    m_panel->onTouchEvent(type, pos, flickLength);
    m_btnGetNow.onTouchEvent(type, pos);
}

void COtherGames::OnBackKeyPressed() {
    CWindowsManager::Find(m_platform).ShowWindow(EWindowName::MainMenu);
}

void COtherGames::OnClick(const std::string& /*btnName*/) {
    // The name is not checked, because this window listens to just one button of its own.
    const int id = m_panel->GetCurretLevelId();
    m_platform.app.OpenURL(settings::DeveloperPageUrl);
    m_platform.log.Write(std::to_string(id));
}

}  // namespace pellmark
