// Widgets: buttons, panels, badges and symbols in the game's interface palette.
#include "Widgets.h"

#include <cmath>

#include "Filters.h"

namespace assetgen {

// Paints interface pictures as stacked shapes, where each later fill covers the earlier ones, so
// the order of the calls matters. ButtonPicture creates its canvas, draws side, face and shading,
// then hands the canvas to a callback for whatever sits on the face; LabelButton supplies a
// callback that writes text. PanelShape and the icons draw through a painter they are given, and
// LevelBadge combines text and icons on an existing canvas. Shapes are distance functions,
// negative inside, so sd::Intersect and plain lambdas can cut them.
Canvas ButtonPicture(int w, int h, const ButtonLook& look, bool pressed, const FaceContent& content,
                     float density) {
    Canvas c(w, h, kClear, density);
    Painter p(c);
    // A depth of 0 is derived from the height: 60 gives 4.8, rounded to 5, while 30 gives 2,
    // raised to the minimum of 3.
    const float depth =
        look.depth > 0 ? look.depth : std::max(3.0f, std::round(static_cast<float>(h) * 0.08f));
    const float r = std::min(look.radius, static_cast<float>(h) * 0.45f);
    const float faceH = static_cast<float>(h - 2) - depth;
    // With h 60 and depth 5 the face is 53 high and starts at 1 when raised, 4 when pressed. The
    // outline's lower edge stays at h - 1 in both states, so only the face seems to move.
    const float faceY = pressed ? depth - 1 : 1;
    // Outline and the side of the button below its face.
    p.Fill(p.All(),
           sd::Box(0.5f, faceY - 0.5f, static_cast<float>(w) - 1.0f,
                   static_cast<float>(h) - faceY - 0.5f, r + 0.5f),
           look.edge);
    const Color top = pressed ? look.face.Shade(-0.16f) : look.face.Shade(0.1f);
    const Color bottom = pressed ? look.face.Shade(-0.3f) : look.face.Shade(-0.14f);
    p.Fill(p.All(), sd::Box(2, faceY + 1, static_cast<float>(w) - 4.0f, faceH - 2, r - 1),
           Gradient({top, bottom}, 0, faceY, 0, faceY + faceH));
    // Both shadings subtract a copy of a box shifted downwards, which leaves a thin strip along
    // the top. The shadow's copy is also taller, so nothing remains at the bottom.
    if (pressed) {
        // A shadow inside the top edge: the face is pushed in.
        p.Fill(p.All(),
               sd::Subtract(sd::Box(2, faceY + 1, static_cast<float>(w) - 4.0f, faceH - 2, r - 1),
                            sd::Box(2, faceY + 4, static_cast<float>(w) - 4.0f, faceH + 2, r - 1)),
               look.edge.WithAlpha(0.45f), 2.0f);
    } else {
        // A highlight along the top of the face.
        p.Fill(p.All(),
               sd::Subtract(
                   sd::Box(3, faceY + 2, static_cast<float>(w) - 6.0f, faceH * 0.5f, r - 2),
                   sd::Box(3, faceY + 4.5f, static_cast<float>(w) - 6.0f, faceH * 0.5f, r - 2)),
               kWhite.WithAlpha(0.35f), 1.0f);
    }
    // An empty std::function would throw when called, so a button without content passes through
    // here.
    if (content) {
        content(c, static_cast<float>(w) / 2.0f, faceY + faceH / 2.0f);
    }
    return c;
}

Canvas LabelButton(TextPainter& text, int w, int h, const ButtonLook& look, bool pressed,
                   const std::string& label, int fontSize, float density) {
    return ButtonPicture(
        w, h, look, pressed,
        [&](Canvas& c, float cx, float cy) {
            // The shadow is drawn first and 1.5 lower, so the label covers all but its lower rim.
            // Capturing by reference works because ButtonPicture calls this before it returns.
            const TextStyle shadow{fontSize, true, look.edge.WithAlpha(0.55f)};
            text.DrawCentered(c, label, cx, cy + 1.5f, shadow);
            text.DrawCentered(c, label, cx, cy,
                              {fontSize, true, pressed ? ui::kCream.Shade(-0.1f) : ui::kCream});
        },
        density);
}

// Each layer is inset by 2 and its radius reduced by 2, which keeps the rim evenly thick round the
// corners; radius should be at least 4.
void PanelShape(Painter& p, float x, float y, float w, float h, float radius) {
    p.Fill({x, y, x + w, y + h}, sd::Box(x, y, w, h, radius), ui::kGoldDark);
    p.Fill({x, y, x + w, y + h}, sd::Box(x + 2, y + 2, w - 4, h - 4, radius - 2), ui::kGold);
    p.Fill({x, y, x + w, y + h}, sd::Box(x + 4, y + 4, w - 8, h - 8, radius - 4),
           Gradient({ui::kSurfaceLight, ui::kSurface, ui::kInk}, 0, y, 0, y + h));
}

void LevelBadge(Canvas& c, TextPainter& text, int boardSize, bool rotation, bool resolved) {
    Painter p(c);
    const std::string label = std::to_string(boardSize) + "\xC3\x97" + std::to_string(boardSize);
    const TextStyle style{20, true, ui::kCream};
    const float textW = static_cast<float>(text.Measure(label, style).first);
    const float h = 34;
    // The width is needed first because the badge is anchored at its bottom right corner. The sums
    // must match the cursor steps below: with text 40 wide and both symbols, 10 + 28 + 40 + 4 + 22
    // + 10 makes 114.
    const float w = textW + 20 + (rotation ? 26 : 0) + (resolved ? 28 : 0);
    const float x = static_cast<float>(c.DesignWidth() - 34) - w,
                y = static_cast<float>(c.DesignHeight() - 34) - h;
    p.Fill({x, y, x + w, y + h}, sd::Box(x, y, w, h, h / 2), ui::kInk.WithAlpha(0.78f));
    p.Fill({x, y, x + w, y + h},
           sd::Subtract(sd::Box(x, y, w, h, h / 2),
                        sd::Box(x + 1.5f, y + 1.5f, w - 3, h - 3, h / 2 - 1.5f)),
           ui::kGold.WithAlpha(0.9f));
    float cursor = x + 10;
    if (resolved) {
        icon::Tick(p, cursor + 11, y + h / 2, 20, ui::kGold);
        cursor += 28;
    }
    // Same baseline rule as TextPainter::DrawCentered, repeated here because the label starts at
    // the cursor and is not centred on it.
    text.Draw(c, label, cursor,
              y + h / 2 - static_cast<float>(text.Ascent(style)) +
                  0.729f * static_cast<float>(style.size) / 2,
              style, Align::Left);
    cursor += textW + 4;
    if (rotation) {
        icon::Turn(p, cursor + 11, y + h / 2, 18, ui::kCream, true, 2.6f);
    }
}

namespace icon {

void Speaker(Painter& p, float cx, float cy, float s, Color c, bool on) {
    const float u = s / 24;
    // The body sits 6 units left of centre to make room for the waves or the cross.
    const float x = cx - 6 * u;
    p.Rect(x - 5 * u, cy - 4 * u, 5 * u, 8 * u, c, 1 * u);
    p.Polygon({{x - 1 * u, cy - 4 * u},
               {x + 6 * u, cy - 10 * u},
               {x + 6 * u, cy + 10 * u},
               {x - 1 * u, cy + 4 * u}},
              c);
    if (on) {
        for (int i = 0; i < 2; ++i) {
            const float r = (6.5f + 4.5f * static_cast<float>(i)) * u;
            // The second shape is negative where the height is under 1.2 times the distance to the
            // right, which keeps a wedge of about 50 degrees above and below the axis.
            p.Fill(Bounds::Around(x + 7 * u, cy, r + 2 * u),
                   sd::Intersect(sd::Ring(x + 7 * u, cy, r - 1.1f * u, r + 1.1f * u),
                                 [=](float px, float py) {
                                     // Only the right-hand arc.
                                     return std::abs(py - cy) - (px - (x + 7 * u)) * 1.2f;
                                 }),
                   c);
        }
    } else {
        const float ox = x + 13 * u;
        p.Line(ox - 3.5f * u, cy - 3.5f * u, ox + 3.5f * u, cy + 3.5f * u, 2.4f * u, c);
        p.Line(ox - 3.5f * u, cy + 3.5f * u, ox + 3.5f * u, cy - 3.5f * u, 2.4f * u, c);
    }
}

void Note(Painter& p, float cx, float cy, float s, Color c, bool on) {
    const float u = s / 24;
    // Two joined quavers.
    p.Ellipse(cx - 6 * u, cy + 7 * u, 4 * u, 3 * u, c);
    p.Ellipse(cx + 6 * u, cy + 5 * u, 4 * u, 3 * u, c);
    p.Line(cx - 2.6f * u, cy + 7 * u, cx - 2.6f * u, cy - 8 * u, 2 * u, c);
    p.Line(cx + 9.4f * u, cy + 5 * u, cx + 9.4f * u, cy - 10 * u, 2 * u, c);
    p.Polygon({{cx - 3.6f * u, cy - 9 * u},
               {cx + 10.4f * u, cy - 12 * u},
               {cx + 10.4f * u, cy - 7.5f * u},
               {cx - 3.6f * u, cy - 4.5f * u}},
              c);
    if (!on) {
        // The wider dark stroke goes underneath and leaves one unit on either side, so the slash
        // stands apart from the note.
        p.Line(cx - 11 * u, cy - 11 * u, cx + 11 * u, cy + 11 * u, 4.2f * u, ui::kInk);
        p.Line(cx - 11 * u, cy - 11 * u, cx + 11 * u, cy + 11 * u, 2.2f * u, c);
    }
}

void Turn(Painter& p, float cx, float cy, float s, Color c, bool clockwise, float width) {
    const float r = s * 0.36f;
    const float gapA = clockwise ? -1.2f : 1.2f;  // where the arrow head sits
    // A three-quarter arc.
    p.Fill(
        Bounds::Around(cx, cy, r + width),
        [=](float x, float y) {
            const float ring = std::abs(std::hypot(x - cx, y - cy) - r) - width / 2;
            float a = std::atan2(y - cy, x - cx);
            // The remainder wraps the difference into -pi to pi, so the gap is measured correctly
            // across the seam of atan2: 3.0 against -1.2 gives -2.08, not 4.2.
            float d = std::remainder(a - gapA, 6.2831853f);
            const float gap = 0.9f - std::abs(d);  // positive inside the gap
            // The larger value keeps only points in the ring and outside the gap. Multiplying by r
            // turns radians into arc length, the same unit as ring.
            return std::max(ring, gap * r);
        },
        c);
    // Arrow head at the arc's end, pointing along the turn.
    const float end = gapA + (clockwise ? -0.9f : 0.9f);
    const float ex = cx + std::cos(end) * r, ey = cy + std::sin(end) * r;
    const float tx = clockwise ? -std::sin(end) : std::sin(end);
    const float ty = clockwise ? std::cos(end) : -std::cos(end);
    const float nx = std::cos(end), ny = std::sin(end);
    const float hl = width * 2.2f + s * 0.08f;
    p.Polygon({{ex + tx * hl, ey + ty * hl},
               {ex + nx * hl * 0.85f, ey + ny * hl * 0.85f},
               {ex - nx * hl * 0.85f, ey - ny * hl * 0.85f}},
              c);
}

void Padlock(Painter& p, float cx, float cy, float s, Color body, Color shackle) {
    const float u = s / 24;
    p.Fill(Bounds::Around(cx, cy - 5 * u, 9 * u),
           sd::Intersect(sd::Ring(cx, cy - 3 * u, 5 * u, 7.5f * u),
                         [=](float, float y) { return y - (cy - 1 * u); }),
           shackle);
    p.Line(cx - 6.25f * u, cy - 3 * u, cx - 6.25f * u, cy + 1 * u, 2.5f * u, shackle);
    p.Line(cx + 6.25f * u, cy - 3 * u, cx + 6.25f * u, cy + 1 * u, 2.5f * u, shackle);
    // Drawn after the shackle so that the body hides the ends of its legs, which reach one unit
    // below the body's top.
    p.Rect(cx - 10 * u, cy, 20 * u, 14 * u, body, 2.5f * u);
    p.Circle(cx, cy + 6 * u, 2.2f * u, shackle.Shade(-0.5f));
    p.Line(cx, cy + 6 * u, cx, cy + 10 * u, 1.8f * u, shackle.Shade(-0.5f));
}

void Star(Painter& p, float cx, float cy, float s, Color c) {
    std::vector<Vec2> pts;
    for (int i = 0; i < 10; ++i) {
        // Starts straight up and steps 36 degrees, alternating tips and notches: size 20 gives
        // radii of 10 and 4.2.
        const float a = -1.5707963f + static_cast<float>(i) * 3.14159265f / 5;
        const float r = (i % 2 == 0) ? s / 2 : s * 0.21f;
        pts.push_back({cx + std::cos(a) * r, cy + std::sin(a) * r});
    }
    p.Polygon(pts, c);
}

void Tick(Painter& p, float cx, float cy, float s, Color c) {
    const float u = s / 24;
    // The two strokes share the point (-2.5, 6) in units, which joins them at the corner.
    p.Line(cx - 8 * u, cy + 0.5f * u, cx - 2.5f * u, cy + 6 * u, 3.6f * u, c);
    p.Line(cx - 2.5f * u, cy + 6 * u, cx + 9 * u, cy - 7 * u, 3.6f * u, c);
}

void Arrow(Painter& p, float cx, float cy, float s, Color c, bool right) {
    // The sign of u mirrors the arrow horizontally, while a keeps widths and heights positive. The
    // shaft runs 4 units into the head, so no gap shows between them.
    const float u = (right ? 1.0f : -1.0f) * s / 24;
    const float a = std::abs(u);
    p.Line(cx - 9 * u, cy, cx + 5 * u, cy, 3.6f * a, c);
    p.Polygon({{cx + 10 * u, cy}, {cx + 1 * u, cy - 8 * a}, {cx + 1 * u, cy + 8 * a}}, c);
}

}  // namespace icon
}  // namespace assetgen
