// Widgets: the look shared by every interface picture: the palette, raised and pressed buttons,
// panels, badges and the small symbols drawn on them.
#pragma once

#include <functional>
#include <string>

#include "Canvas.h"
#include "Painter.h"
#include "TextPainter.h"

namespace assetgen {

namespace ui {
// Deep plum surfaces, gold trim, coral for the main action, teal for the others.
inline constexpr Color kInk = Color::Hex(0x231d2b);
inline constexpr Color kSurface = Color::Hex(0x342b3f);
inline constexpr Color kSurfaceLight = Color::Hex(0x4a3d59);
inline constexpr Color kGold = Color::Hex(0xe0b054);
inline constexpr Color kGoldDark = Color::Hex(0x9c7230);
inline constexpr Color kCream = Color::Hex(0xfff4e0);
inline constexpr Color kCoral = Color::Hex(0xe8715a);
inline constexpr Color kCoralDark = Color::Hex(0xb94a3b);
inline constexpr Color kTeal = Color::Hex(0x2f8b8f);
inline constexpr Color kTealDark = Color::Hex(0x1d5f66);
inline constexpr Color kGreen = Color::Hex(0x5aa05a);
inline constexpr Color kGrey = Color::Hex(0x6f6a75);
}  // namespace ui

struct ButtonLook {
    Color face;  // the top of the face; the bottom is a shade darker
    Color edge;  // the side seen below the face, and the outline
    float radius = 12.0f;
    // Height of the side seen below the face; 0 picks one from the button's height.
    float depth = 0.0f;
};

inline ButtonLook CoralButton() {
    return {ui::kCoral, ui::kCoralDark.Shade(-0.35f), 14.0f};
}
inline ButtonLook TealButton() {
    return {ui::kTeal, ui::kTealDark.Shade(-0.35f), 14.0f};
}

// Draws what sits on a button face; cy is the middle of the face, which moves down when pressed.
using FaceContent = std::function<void(Canvas& c, float cx, float cy)>;

// A raised button filling the canvas; pressed, its face sits lower and darker.
Canvas ButtonPicture(int w, int h, const ButtonLook& look, bool pressed, const FaceContent& content,
                     float density = 1.0f);

// A button with a bold centred label.
Canvas LabelButton(TextPainter& text, int w, int h, const ButtonLook& look, bool pressed,
                   const std::string& label, int fontSize, float density = 1.0f);

// A dark rounded panel with a gold rim.
void PanelShape(Painter& p, float x, float y, float w, float h, float radius);

// The small corner mark on a level's carousel picture: board size, a turn symbol for levels
// whose pieces are turned, and a tick once resolved.
void LevelBadge(Canvas& c, TextPainter& text, int boardSize, bool rotation, bool resolved);

namespace icon {
// Symbols drawn in a box of the given size centred on (cx, cy).
void Speaker(Painter& p, float cx, float cy, float size, Color c, bool on);
void Note(Painter& p, float cx, float cy, float size, Color c, bool on);
void Turn(Painter& p, float cx, float cy, float size, Color c, bool clockwise, float width);
void Padlock(Painter& p, float cx, float cy, float size, Color body, Color shackle);
void Star(Painter& p, float cx, float cy, float size, Color c);
void Tick(Painter& p, float cx, float cy, float size, Color c);
void Arrow(Painter& p, float cx, float cy, float size, Color c, bool right);
}  // namespace icon

}  // namespace assetgen
