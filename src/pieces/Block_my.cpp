// Block_my: the piece's moves, gliding, selection and drawing.
#include "pieces/Block_my.h"

namespace pellmark {

Block_my::Block_my(Game* game, Board* levelBoard, int id, BlockBorder* border,
                   std::string textureName, Vector2 correctPosOnBoard, BlockRotation rotation,
                   int size)
    : Item(game, BLOCK_BGD, std::move(textureName), {0.0f, 0.0f}),
      blockSize(size),
      m_id(id),
      m_correctPosOnBoard(correctPosOnBoard),
      board(levelBoard),
      m_border(border) {
    SetRotation(rotation);
}

void Block_my::SetPositionWithAnim(Vector2 pos) {
    m_newPosWithAnim = pos;
    const int t = static_cast<int>((pos - Position()).Length() *
                                   static_cast<float>(m_newPos_animTimeFor100px) / 100.0f);
    m_newPos_animTimer = t;
    m_newPos_animTimer_wholeTime = t;
    SetDrawPriority(BLOCK_SHADOW);
}

float Block_my::GetRotationInRadians(BlockRotation rot) {
    switch (rot) {
        case ROT_90:
            return 1.5707964f;
        case ROT_180:
            return 3.1415927f;
        case ROT_270:
            return 4.712389f;
        default:
            return 0.0f;
    }
}

void Block_my::SetRotation(BlockRotation rot) {
    m_rotInEnum = rot;
    m_rotationInRad = GetRotationInRadians(rot);
    m_actualRotInDeg = m_rotationInRad * 57.29578f;
    m_targetRotInDeg = m_actualRotInDeg;
}

}  // namespace pellmark
