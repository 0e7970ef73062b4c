// FinishGamePanel: the background below the board and the back button of a level-end panel; the
// base of NextLevelPanel.
#pragma once

#include <string>

#include "pieces/LevelItem.h"

namespace pellmark {

class Board;
class Button;

class FinishGamePanel : public LevelItem {
public:
    // The panel item with the given background, transparent, and its back button.
    FinishGamePanel(IGame* game, Board* board, std::string textureName);

    bool Hide() const override { return hide; }
    // Hides or shows the back button with the panel.
    void SetHide(bool h) override;
    void Init() override;
    // Loads the background and places the panel directly below the board.
    void LoadContent() override;

    const Button& BackButton() const { return *btnBack; }

protected:
    // The back button centred on the screen, 256 pixels below the panel's top edge.
    void SetComponentsPosition();

    Button* btnBack;
    Board* board;
};

}  // namespace pellmark
