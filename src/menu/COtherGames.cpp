// COtherGames: layout, events, clicks and state of the other-games window.
#include "menu/COtherGames.h"

#include <nlohmann/json.hpp>

#include "foundation/ScreenSize.h"
#include "menu/CWindowsManager.h"
#include "menu/MenuTextures.h"
#include "platform/AppSettings.h"
#include "platform/StateReport.h"

namespace pellmark {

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
    m_btnGetNow.SetPos((w - button.x) * 0.5f,
                       top + pictures - button.y * 0.5f + (h - top - pictures) * 0.5f);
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
    const int id = m_panel->GetCurretLevelId();
    m_platform.app.OpenURL(settings::DeveloperPageUrl);
    m_platform.log.Write(std::to_string(id));
}

void COtherGames::DescribeState(nlohmann::json& state) const {
    nlohmann::json order = nlohmann::json::array();
    for (const auto& panel : m_panel->Panels()) {
        order.push_back(panel->Number());
    }
    const CApsPanel* centred = m_panel->CentredPanel();
    state["otherGames"] = {{"centre", centred != nullptr ? centred->Number() : -1},
                           {"order", std::move(order)},
                           {"moving", m_panel->IsMoving()}};
    AddClickable(state, "get-now", m_btnGetNow.GetRect());
    if (m_panel->IsMoving()) {
        return;
    }
    // The part of each picture that lies on the screen, where a press reaches it.
    const float w = static_cast<float>(ScreenSize::Width());
    for (const auto& panel : m_panel->Panels()) {
        const Rect& r = panel->GetRect();
        const float left = std::max(r.x, 0.0f);
        const float right = std::min(r.x + r.width, w);
        if (right > left) {
            AddClickable(state, "promo-" + std::to_string(panel->Number()),
                         {left, r.y, right - left, r.height});
        }
    }
}

}  // namespace pellmark
