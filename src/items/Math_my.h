// Math_my: the two geometric helpers the items share.
#pragma once

#include "platform/Geometry.h"

namespace pellmark {

class Math_my {
public:
    // Inclusive on all four edges.
    static bool IsVectorInsideBox(Vector2 boxPos, Vector2 boxSize, Vector2 v) {
        return boxPos.x <= v.x && v.x <= boxPos.x + boxSize.x && boxPos.y <= v.y &&
               v.y <= boxPos.y + boxSize.y;
    }

    static Rect GetRect(Vector2 pos, Vector2 size, float scale) {
        return {pos.x, pos.y, size.x * scale, size.y * scale};
    }
};

}  // namespace pellmark
