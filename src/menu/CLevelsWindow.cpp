// CLevelsWindow: set-up, event order, drawing and state of the levels window.
#include "menu/CLevelsWindow.h"

#include <nlohmann/json.hpp>

#include "data/XML_Manager.h"
#include "menu/CWindowsManager.h"
#include "menu/MenuTextures.h"
#include "platform/StateReport.h"

namespace pellmark {

CLevelsWindow::CLevelsWindow(Platform& platform)
    : CWindow_base(platform, EWindowName::Levels, MenuTextures::Levels_Bgd),
      m_levelsBtns(std::make_unique<CLevelBtns>(platform)),
      m_levelsPanels(std::make_unique<CLevelsPanels>(platform, this)) {}

CLevelsWindow::~CLevelsWindow() = default;

void CLevelsWindow::Init() {
    m_levelsBtns->Init();
    m_levelsPanels->Init();
    if (m_prevLevelIdOnScreen != -1) {
        m_levelsPanels->TransToId(m_prevLevelIdOnScreen, false);
        m_levelsBtns->SetSelectedBtn(m_prevLevelIdOnScreen, false);
    }
    m_levelsBtns->SetLevelsPanels(m_levelsPanels.get());
}

void CLevelsWindow::Update() {
    m_levelsPanels->Update();
}

void CLevelsWindow::DrawGui() {
    CWindow_base::DrawGui();
    m_levelsBtns->DrawGui();
    m_levelsPanels->DrawGui();
}

void CLevelsWindow::onTouchEvent(MyTouchEventType type, Vector2 pos, float flickLength) {
    m_levelsBtns->onTouchEvent(type, pos);
    m_levelsPanels->onTouchEvent(type, pos, flickLength);
}

void CLevelsWindow::OnBackKeyPressed() {
    CWindowsManager::Find(m_platform).ShowWindow(EWindowName::MainMenu);
}

void CLevelsWindow::DescribeState(nlohmann::json& state) const {
    const XML_Manager* xml = XML_Manager::InstanceIfCreated();
    const SaveData* record = xml != nullptr ? xml->SavedDataIfLoaded() : nullptr;
    nlohmann::json buttons = nlohmann::json::array();
    for (const auto& btn : m_levelsBtns->Buttons()) {
        const int id = btn->GetId();
        const char* saved = record != nullptr ? ToString(record->WorldAt(0).LevelAt(id).state) : "";
        buttons.push_back({{"index", id},
                           {"state", saved},
                           {"unactive", btn->IsUnactive()},
                           {"enlarged", btn->IsNowSelected()}});
        AddClickable(state, "level-" + std::to_string(id), btn->GetRect());
    }
    const CLevelPanel* centred = m_levelsPanels->CentredPanel();
    state["levels"] = {{"carousel", centred != nullptr ? centred->GetLevelId() : -1},
                       {"moving", m_levelsPanels->IsMoving()},
                       {"buttons", std::move(buttons)}};
    if (centred != nullptr && centred->IsPlayable() && !centred->IsLoading() &&
        !m_levelsPanels->IsMoving()) {
        AddClickable(state, "picture", centred->GetRect());
    }
}

}  // namespace pellmark
