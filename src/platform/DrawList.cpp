// DrawList: recording of GUI passes; transforms are reduced to a rotation about a pivot.
#include "platform/DrawList.h"

#include <cmath>
#include <numbers>

namespace pellmark {

const char* TextAnchorName(TextAnchor anchor) {
    switch (anchor) {
        case TextAnchor::UpperLeft:
            return "UpperLeft";
        case TextAnchor::UpperCenter:
            return "UpperCenter";
        case TextAnchor::UpperRight:
            return "UpperRight";
        case TextAnchor::MiddleLeft:
            return "MiddleLeft";
        case TextAnchor::MiddleCenter:
            return "MiddleCenter";
        case TextAnchor::MiddleRight:
            return "MiddleRight";
        case TextAnchor::LowerLeft:
            return "LowerLeft";
        case TextAnchor::LowerCenter:
            return "LowerCenter";
        case TextAnchor::LowerRight:
            return "LowerRight";
    }
    return "UpperLeft";
}

GuiTransform GuiTransform::RotatedAbout(float degrees, Vector2 pivot) const {
    // Screen y grows downwards, so a positive angle turns clockwise as seen by the player.
    const double rad = degrees * std::numbers::pi / 180.0;
    const float cs = static_cast<float>(std::cos(rad));
    const float sn = static_cast<float>(std::sin(rad));
    // R maps p to pivot + rot(p - pivot), with rot = [cs -sn; sn cs].
    const GuiTransform r{cs,
                         sn,
                         -sn,
                         cs,
                         pivot.x - cs * pivot.x + sn * pivot.y,
                         pivot.y - sn * pivot.x - cs * pivot.y};
    // Result = R ∘ this.
    return GuiTransform{r.a * a + r.c * b, r.b * a + r.d * b,          r.a * c + r.c * d,
                        r.b * c + r.d * d, r.a * tx + r.c * ty + r.tx, r.b * tx + r.d * ty + r.ty};
}

void RecordingGui::BeginPass() {
    m_list.Clear();
    m_tint = Color::White();
    m_transform = GuiTransform{};
}

void RecordingGui::DrawBackdrop(const Rect& display, const Texture* texture) {
    if (texture != nullptr) {
        m_list.commands.emplace_back(TextureDraw{texture, display, {}, 0.0f, {}, true});
    }
}

void RecordingGui::DrawTexture(const Rect& rect, const Texture* texture) {
    if (texture == nullptr) {
        return;
    }
    TextureDraw draw{texture, rect, m_tint, 0.0f, {}};
    if (!m_transform.IsIdentity()) {
        // A rigid GUI transform is a rotation about one fixed point (or a plain shift).
        const float angle = std::atan2(m_transform.b, m_transform.a);
        draw.rotation = static_cast<float>(angle * 180.0 / std::numbers::pi);
        const float cs = m_transform.a;
        const float sn = m_transform.b;
        const float det = (1.0f - cs) * (1.0f - cs) + sn * sn;
        if (det > 1e-9f) {
            // Solve (I - rot) p = t for the fixed point p.
            const float tx = m_transform.tx;
            const float ty = m_transform.ty;
            draw.pivot = {((1.0f - cs) * tx - sn * ty) / det, (sn * tx + (1.0f - cs) * ty) / det};
        } else {
            draw.rotation = 0.0f;
            draw.rect.x += m_transform.tx;
            draw.rect.y += m_transform.ty;
        }
    }
    m_list.commands.emplace_back(draw);
}

void RecordingGui::RotateAroundPivot(float degrees, Vector2 pivot) {
    m_transform = m_transform.RotatedAbout(degrees, pivot);
}

void RecordingGui::Label(const Rect& rect, const std::string& text, const LabelStyle& style) {
    m_list.commands.emplace_back(LabelDraw{text, rect, style, m_tint});
}

}  // namespace pellmark
