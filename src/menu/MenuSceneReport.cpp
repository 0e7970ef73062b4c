// MenuSceneReport: the menu scene's `state` object, built from the host's and the windows' public
// getters.
#include "menu/MenuSceneReport.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "audio/SoundState.h"
#include "data/XML_Manager.h"
#include "foundation/ScreenSize.h"
#include "menu/CLevelsWindow.h"
#include "menu/CMainMenu.h"
#include "menu/COtherGames.h"
#include "menu/CWindowsManager.h"
#include "platform/StateReport.h"

namespace pellmark {
namespace {

// Clickables "play", "other-games", "sound", "music".
void DescribeMainMenu(const CMainMenu& menu, nlohmann::json& state) {
    AddClickable(state, "play", menu.PlayButton().GetRect());
    AddClickable(state, "other-games", menu.OtherGamesButton().GetRect());
    AddClickable(state, "sound", menu.SoundSwitch().GetRect());
    AddClickable(state, "music", menu.MusicSwitch().GetRect());
}

// "levels": the centred level, whether the carousel moves, and every button's level state;
// clickables "level-<index>" and, when it can be tapped, "picture".
void DescribeLevelsWindow(CLevelsWindow& window, nlohmann::json& state) {
    const XML_Manager* xml = XML_Manager::InstanceIfCreated();
    const SaveData* record = xml != nullptr ? xml->SavedDataIfLoaded() : nullptr;
    const CLevelsPanels& carousel = window.GetLevelsPanel();
    nlohmann::json buttons = nlohmann::json::array();
    for (const auto& btn : window.GetLevelsBtns().Buttons()) {
        const int id = btn->GetId();
        const char* saved = record != nullptr ? ToString(record->WorldAt(0).LevelAt(id).state) : "";
        buttons.push_back({{"index", id},
                           {"state", saved},
                           {"unactive", btn->IsUnactive()},
                           {"enlarged", btn->IsNowSelected()}});
        AddClickable(state, "level-" + std::to_string(id), btn->GetRect());
    }
    const CLevelPanel* centred = carousel.CentredPanel();
    state["levels"] = {{"carousel", centred != nullptr ? centred->GetLevelId() : -1},
                       {"moving", carousel.IsMoving()},
                       {"buttons", std::move(buttons)}};
    if (centred != nullptr && centred->IsPlayable() && !centred->IsLoading() &&
        !carousel.IsMoving()) {
        AddClickable(state, "picture", centred->GetRect());
    }
}

// "otherGames": the centred picture, the strip's order and whether it moves; clickables "get-now"
// and, while the strip rests, "promo-<number>" for each picture on screen.
void DescribeOtherGames(COtherGames& window, nlohmann::json& state) {
    const CGoToMarket_ApsPanel& strip = window.GetPanel();
    nlohmann::json order = nlohmann::json::array();
    for (const auto& panel : strip.Panels()) {
        order.push_back(panel->Number());
    }
    const CApsPanel* centred = strip.CentredPanel();
    state["otherGames"] = {{"centre", centred != nullptr ? centred->Number() : -1},
                           {"order", std::move(order)},
                           {"moving", strip.IsMoving()}};
    AddClickable(state, "get-now", window.GetNowButton().GetRect());
    if (strip.IsMoving()) {
        return;
    }
    // The part of each picture that lies on the screen, where a press reaches it.
    const float w = static_cast<float>(ScreenSize::Width());
    for (const auto& panel : strip.Panels()) {
        const Rect& r = panel->GetRect();
        const float left = std::max(r.x, 0.0f);
        const float right = std::min(r.x + r.width, w);
        if (right > left) {
            AddClickable(state, "promo-" + std::to_string(panel->Number()),
                         {left, r.y, right - left, r.height});
        }
    }
}

// What a scripted run sees of a window while it shows; the splash adds nothing.
void DescribeWindow(CWindow_base& window, nlohmann::json& state) {
    if (const auto* menu = dynamic_cast<const CMainMenu*>(&window)) {
        DescribeMainMenu(*menu, state);
    } else if (auto* levels = dynamic_cast<CLevelsWindow*>(&window)) {
        DescribeLevelsWindow(*levels, state);
    } else if (auto* otherGames = dynamic_cast<COtherGames*>(&window)) {
        DescribeOtherGames(*otherGames, state);
    }
}

}  // namespace

void MenuSceneReport::DescribeScene(nlohmann::json& state) const {
    if (const CWindowsManager* host = Owner()->GetComponent<CWindowsManager>()) {
        state["window"] = ToString(host->CurrentWindow());
        for (const auto& window : host->Windows()) {
            if (window->IsVisible()) {
                DescribeWindow(*window, state);
            }
        }
    }
    DescribeSounds(state);
}

}  // namespace pellmark
