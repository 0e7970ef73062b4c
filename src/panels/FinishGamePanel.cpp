// FinishGamePanel: the back button and the placement below the board.
#include "panels/FinishGamePanel.h"

#include "foundation/ScreenSize.h"
#include "foundation/Textures.h"
#include "items/Button.h"
#include "panels/PanelLayout.h"
#include "pieces/IGame.h"

namespace pellmark {

// Pairs a background with a back button and keeps the two together: they start transparent, hide
// together and are placed in two steps. LoadContent puts the panel below the board, and Init then
// derives the button's place from the panel's position, so it needs that position to be set
// already.
FinishGamePanel::FinishGamePanel(IGame* owner, Board* levelBoard, std::string textureFile)
    : LevelItem(owner, EDrawPriority::NEXT_LEVEL_BGD, std::move(textureFile), {0.0f, 0.0f},
                PanelLayout::Transparent),
      btnBack(owner->Create<Button>(EDrawPriority::NEXT_LEVEL_BUTTONS,
                                    std::string(Textures::NextLevel_BtnBack),
                                    std::string(Textures::NextLevel_BtnBackPressed),
                                    Vector2{0.0f, 0.0f}, PanelLayout::Transparent)),
      board(levelBoard) {}

void FinishGamePanel::SetHide(bool h) {
    hide = h;
    btnBack->SetHide(h);
}

void FinishGamePanel::Init() {
    SetComponentsPosition();
}

void FinishGamePanel::SetComponentsPosition() {
    // With a screen 480 wide, a button 100 wide and the panel's top at 500, the button lands at
    // (190, 756).
    const float x = (static_cast<float>(ScreenSize::Width()) - btnBack->TextureSize().x) / 2.0f;
    btnBack->SetPosition({x, position.y + 256.0f});
}

void FinishGamePanel::LoadContent() {
    Item::LoadContent();
    SetPosition({0.0f, PanelLayout::TopBelowBoard(*board)});
}

}  // namespace pellmark
