// PanelPicture: a picture of a level-end panel that is drawn at a share of its scaled size, so
// that the panel's content fits an area shorter than designed.
#pragma once

#include "items/Item.h"

namespace pellmark {

class PanelPicture : public Item {
public:
    using Item::Item;

    // The item's drawn size times the share; the share is 1 until set.
    Vector2 TextureSize() const override;
    void SetContentScale(float scale) { m_contentScale = scale; }

private:
    float m_contentScale = 1.0f;
};

}  // namespace pellmark
