// PanelPicture: the drawn size at the panel's share.
#include "panels/PanelPicture.h"

namespace pellmark {

Vector2 PanelPicture::TextureSize() const {
    return Item::TextureSize() * m_contentScale;
}

}  // namespace pellmark
