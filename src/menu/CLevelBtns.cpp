// CLevelBtns: level buttons' layout, states, labels and selection.
#include "menu/CLevelBtns.h"

#include <cmath>

#include "audio/SoundManager.h"
#include "data/XML_Manager.h"
#include "foundation/ScreenSize.h"
#include "menu/CLevelsPanels.h"
#include "menu/MenuTextures.h"

namespace pellmark {

// Builds one numbered button per level of the first world, lays them out in two centred rows and
// keeps the enlarged one in step with the carousel. A tap goes from the button to its level
// listeners, so to the group's OnClick, which plays the click sound, enlarges the button and sends
// the carousel to that level. When the carousel moves by itself, the same selection code runs
// without sending it on again. A button's id is also its index in the list, which the selection
// and drawing code relies on. The places must be laid out before a button is enlarged, because
// enlarging only switches between two stored rectangles.
CLevelBtns::CLevelBtn::CLevelBtn(Platform& platform, int id)
    : CMenuBtn(platform, "lvlBtn_" + std::to_string(id), nullptr, nullptr),
      m_textureUnactive(platform.resources.LoadTexture(MenuTextures::LevelBtn_Unactive)),
      m_textureResolved(platform.resources.LoadTexture(MenuTextures::LevelBtn_Resolved)),
      m_textureUnresolved(platform.resources.LoadTexture(MenuTextures::LevelBtn_Unresolved)),
      m_id(id) {}

Vector2 CLevelBtns::CLevelBtn::GetTextureSize() const {
    return ScaledSize(m_textureUnactive);
}

void CLevelBtns::CLevelBtn::SetPos(float x, float y) {
    const float s = ScreenSize::Scale();
    const float w = m_textureUnactive ? static_cast<float>(m_textureUnactive->Width()) : 0.0f;
    const float h = m_textureUnactive ? static_cast<float>(m_textureUnactive->Height()) : 0.0f;
    m_rectOrg = {x, y, s * w, s * h};
    m_rect = m_rectOrg;
    // Both corners move by the amount computed from the width.
    const float d = (s * w - m_scaleBig * w * s) * 0.5f;
    // With w = 50 and s = 1, d is -7.5 and the enlarged width 65, so the picture reaches 7.5
    // pixels past the normal one on the left and on the right.
    m_rectBig = {x + d, y + d, s * m_scaleBig * w, m_scaleBig * h * s};
}

// Copies one of the two rectangles that SetPos worked out, so SetPos has to run first. The flag
// also picks the label's font size in DrawGui.
void CLevelBtns::CLevelBtn::SetScaledUp(bool scaled) {
    m_rect = scaled ? m_rectBig : m_rectOrg;
    m_isNowSelected = scaled;
}

void CLevelBtns::CLevelBtn::OnClick() {
    // The base class's OnClick is not called, so listeners registered by button name hear nothing
    // from here.
    for (ILevelButton* listener : m_listeners) {
        listener->OnClick(m_id);
    }
}

void CLevelBtns::CLevelBtn::DrawGui() {
    IGui& gui = m_platform.gui;
    // Resolved is tested first and wins if both flags are set; with neither set the unresolved
    // picture shows.
    gui.DrawTexture(m_rect, m_resolved   ? m_textureResolved
                            : m_unactive ? m_textureUnactive
                                         : m_textureUnresolved);
    LabelStyle style = gui.DefaultLabelStyle();
    style.alignment = TextAnchor::MiddleCenter;
    // A copy, so that shifting the number below leaves the button's own rectangle where it is.
    Rect label = m_rect;
    // The numbers are sized for the 480-pixel design and grow with the buttons, so that they
    // fill the same share of a button on every screen.
    const float s = ScreenSize::Scale();
    if (m_isNowSelected) {
        style.fontSize = static_cast<int>(std::lround(25.0f * s));
    } else {
        // The smaller numbers sit a little left of the middle, one-digit numbers more so.
        style.fontSize = static_cast<int>(std::lround(17.0f * s));
        // The label shows m_id + 1, so ids 0 to 8 are the one-digit numbers 1 to 9 and id 9 is
        // already "10".
        label.x -= (m_id < 9 ? 2.0f : 1.0f) * s;
    }
    gui.Label(label, std::to_string(m_id + 1), style);
}

CLevelBtns::CLevelBtns(Platform& platform) : m_platform(platform) {
    const auto& worlds = XML_Manager::Instance().DifficultLevelsList();
    const int count = worlds.empty() ? 0 : static_cast<int>(worlds[0].levels.size());
    for (int id = 0; id < count; ++id) {
        m_btns.push_back(std::make_unique<CLevelBtn>(platform, id));
    }
    for (auto& btn : m_btns) {
        // CLevelBtn has two AddListener overloads; the cast names the one that reports ids. The
        // plain pointer stays valid because this object owns the buttons.
        btn->AddListener(static_cast<ILevelButton*>(this));
    }
    m_btnMargin = static_cast<float>(ScreenSize::Height()) - 200.0f * ScreenSize::Scale();
    // Integer division: an odd button goes to the second row, so 15 buttons make rows of 7 and 8.
    m_btnsInOneRow = static_cast<int>(m_btns.size()) / 2;
}

void CLevelBtns::Init() {
    if (m_btns.empty()) {
        return;
    }
    const float w = static_cast<float>(ScreenSize::Width());
    const float s = ScreenSize::Scale();
    const int n = static_cast<int>(m_btns.size());
    const int k = m_btnsInOneRow;
    // Neighbours overlap by one pixel.
    const float step = m_btns[0]->GetTextureSize().x - 1.0f;
    // Each row is centred by its own count. With w = 480, step = 49 and k = 5 the first button
    // starts at (480 - 245) / 2 = 117.5 and the fifth at 313.5.
    for (int i = 0; i < k; ++i) {
        m_btns[static_cast<size_t>(i)]->SetPos(
            (w - step * static_cast<float>(k)) * 0.5f + step * static_cast<float>(i), m_btnMargin);
    }
    for (int i = k; i < n; ++i) {
        m_btns[static_cast<size_t>(i)]->SetPos(
            (w - step * static_cast<float>(n - k)) * 0.5f + step * static_cast<float>(i - k),
            m_btnMargin + 50.0f * s);
    }
    // Has to follow the SetPos calls, which fill in the enlarged rectangle and put the button back
    // to its normal one.
    m_btns[0]->SetScaledUp(true);
    m_currentActiveId = 0;
    SetBtnsState();
}

// Only ever sets flags and clears none, so a repeated call can add a state but not take one back.
// A level that is neither resolved nor open and kept locked leaves its button as it was.
void CLevelBtns::SetBtnsState() {
    XML_Manager& xml = XML_Manager::Instance();
    const auto& world = xml.LoadSavedData().WorldAt(0);
    for (auto& btn : m_btns) {
        const LevelSaveDataState state = world.LevelAt(btn->GetId()).state;
        if (state == LevelSaveDataState::OPEN && xml.getLevel(0, btn->GetId()).stayLocked) {
            btn->SetUnactive();
        } else if (state == LevelSaveDataState::RESOLVED) {
            btn->SetResolved();
        }
    }
}

void CLevelBtns::onTouchEvent(MyTouchEventType type, Vector2 pos) {
    for (auto& btn : m_btns) {
        btn->onTouchEvent(type, pos);
    }
}

void CLevelBtns::DrawGui() {
    for (auto& btn : m_btns) {
        btn->DrawGui();
    }
    if (m_currentActiveId >= 0 && m_currentActiveId < static_cast<int>(m_btns.size())) {
        m_btns[static_cast<size_t>(m_currentActiveId)]->DrawGui();
    }
}

void CLevelBtns::OnClick(int id) {
    SoundManager::Instance().Play(SOUND_NAME::BUTTON_CLICK);
    SetSelectedBtn(id, true);
}

// Shared by taps and by the carousel. Shrinking all the buttons before enlarging one means the
// previous selection need not be known, and choosing the same id again does no harm.
void CLevelBtns::SetSelectedBtn(int id, bool initTrans) {
    if (id < 0 || id >= static_cast<int>(m_btns.size())) {
        return;
    }
    m_currentActiveId = id;
    for (auto& btn : m_btns) {
        btn->SetScaledUp(false);
    }
    m_btns[static_cast<size_t>(id)]->SetScaledUp(true);
    // The carousel passes false through SetCurrentActiveFromLevelsPanel, since it is already
    // moving and must not be sent off again. The pointer is null until SetLevelsPanels is called.
    if (initTrans && m_levelsPanels != nullptr) {
        m_levelsPanels->TransToId(id, true);
    }
}

void CLevelBtns::SetCurrentActiveFromLevelsPanel(int trans) {
    const int n = static_cast<int>(m_btns.size());
    if (n == 0) {
        return;
    }
    int next;
    // Any value other than -1 counts as a step forward. With 10 buttons, back from 0 gives 9 and
    // forward from 9 gives 0.
    if (trans == -1) {
        next = m_currentActiveId <= 0 ? n - 1 : m_currentActiveId - 1;
    } else {
        next = m_currentActiveId >= n - 1 ? 0 : m_currentActiveId + 1;
    }
    SetSelectedBtn(next, false);
}

}  // namespace pellmark
