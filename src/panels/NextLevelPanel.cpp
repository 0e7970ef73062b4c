// NextLevelPanel: showing the panel.
#include "panels/NextLevelPanel.h"

namespace pellmark {

NextLevelPanel::NextLevelPanel(Game* game, int nextLevelId, std::string author,
                               std::string paintingName, Board* levelBoard)
    : Item(game, NEXT_LEVEL_BGD, std::nullopt, {0.0f, 0.0f}),
      m_nextLevelId(nextLevelId),
      m_author(std::move(author)),
      m_paintingName(std::move(paintingName)),
      board(levelBoard) {}

void NextLevelPanel::Show(bool withNextLevelButton) {
    m_withNextLevelButton = withNextLevelButton;
    SetHide(false);
}

void NextLevelPanel::onTouchEvent(MyTouchEventType, Vector2) {}

}  // namespace pellmark
