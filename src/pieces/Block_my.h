// Block_my: one square piece of the level's picture; lies in a board cell or a tray slot, is
// pressed, dragged, dropped and exchanged, glides to its new place and turns in quarter turns.
#pragma once

#include <deque>
#include <string>

#include "game/Item.h"

namespace pellmark {

class Board;
class Board_PlaceOnBlock;
class BlockBorder;

class Block_my : public Item {
public:
    enum RotQueue { LEFT = 0, RIGHT = 1 };

    Block_my(Game* game, Board* board, int id, BlockBorder* border, std::string textureName,
             Vector2 correctPosOnBoard, BlockRotation rotation, int blockSize);

    // Starts a glide to `pos` at 150 ms per 100 pixels, drawn above the pieces at rest.
    void SetPositionWithAnim(Vector2 pos);

    // Sets the rotation at once, without a turn.
    void SetRotation(BlockRotation rot);
    BlockRotation GetRotation() const { return m_rotInEnum; }
    // 0 for ROT_0 and anything outside ROT_90 … ROT_270.
    static float GetRotationInRadians(BlockRotation rot);

    int GetId() const { return m_id; }
    Vector2 GetCorrectPosOnBoard() const { return m_correctPosOnBoard; }

private:
    int blockSize;
    int m_id;
    Vector2 m_correctPosOnBoard;
    Board* board;
    BlockBorder* m_border;
    Vector2 m_newPosWithAnim;
    int m_newPos_animTimer = 0;
    int m_newPos_animTimer_wholeTime = 0;
    static constexpr int m_newPos_animTimeFor100px = 150;

    BlockRotation m_rotInEnum = ROT_0;
    float m_rotationInRad = 0.0f;
    float m_actualRotInDeg = 0.0f;
    float m_targetRotInDeg = 0.0f;
    float m_startingRotInDeg = 0.0f;
    static constexpr int m_animTime = 200;
    int m_animTimer = 0;
    std::deque<RotQueue> m_rotationQueue;
};

}  // namespace pellmark
