// GamePictures: the game scene's interface, in the plum-and-gold look of the whole game.
#include "GamePictures.h"

#include <cmath>
#include "foundation/Textures.h"

#include "Filters.h"
#include "Levels.h"
#include "Noise.h"
#include "Parallel.h"
#include "Widgets.h"

namespace assetgen {
namespace {

using pellmark::Textures;
using namespace game_size;

// Dark linen: the backdrop that makes the paintings glow.
Canvas Backdrop(int w, int h, float d) {
    Canvas c(w, h, kClear, d);
    Painter p(c);
    p.FillAll(Gradient({Color::Hex(0x3a3046), Color::Hex(0x2a2333), Color::Hex(0x1d1824)}, 0, 0, 0,
                       static_cast<float>(h)));
    const Noise threads(41), blotchNoise(42);
    // The warp and the weft sample the same noise in cells of their own.
    Noise::Walker warpThreads(threads), weftThreads(threads), blotch(blotchNoise);
    c.MapColor([&](int px, int py, Color col) {
        // The weave is laid out in design pixels, the same at every density.
        const float x = static_cast<float>(px) / d, y = static_cast<float>(py) / d;
        const float warp = 0.5f + 0.5f * warpThreads.At(x * 0.9f, y * 0.05f);
        const float weft = 0.5f + 0.5f * weftThreads.At(x * 0.05f + 50, y * 0.9f);
        const float cloud = blotch.Fractal(x * 0.006f, y * 0.006f, 4);
        return col.Shade(0.05f * (warp + weft - 1.0f) + 0.06f * cloud);
    });
    Vignette(c, 0.45f);
    Grain(c, 43, 0.01f);
    return c;
}

Canvas BoardCell(float d) {
    Canvas c(96, 96, kClear, d);
    Painter p(c);
    p.Rect(0, 0, 96, 96, ui::kInk.WithAlpha(0.5f));
    p.Rect(1, 1, 94, 94, Color::Hex(0x3e3449, 0.35f), 3);
    // Edges: neighbouring cells draw a double line between them.
    p.Fill(p.All(), sd::Subtract(sd::Box(0, 0, 96, 96), sd::Box(1.5f, 1.5f, 93, 93, 2)),
           ui::kGold.WithAlpha(0.28f));
    // A faint cross mark in the middle, so an empty cell reads as a place to fill.
    p.Line(44, 48, 52, 48, 1.5f, ui::kGold.WithAlpha(0.22f));
    p.Line(48, 44, 48, 52, 1.5f, ui::kGold.WithAlpha(0.22f));
    return c;
}

Canvas Tray(float d) {
    Canvas c(kTrayWidth, kTrayHeight, kClear, d);
    Painter p(c);
    const float w = kTrayWidth + 20.0f;  // runs on past the right edge of the screen
    p.Fill(p.All(), sd::Box(0, 0, w, kTrayHeight, 16), ui::kGoldDark);
    p.Fill(p.All(), sd::Box(1.5f, 1.5f, w, kTrayHeight - 3.0f, 15), ui::kGold.Shade(-0.1f));
    p.Fill(p.All(), sd::Box(4, 4, w, kTrayHeight - 8.0f, 13),
           Gradient({Color::Hex(0x2b2434), Color::Hex(0x1b1620)}, 0, 4, 0, kTrayHeight - 4.0f));
    Grain(c, 51, 0.012f);
    return c;
}

Canvas TraySlot(float d) {
    Canvas c(96, 96, kClear, d);
    Painter p(c);
    p.Rect(1, 1, 94, 94, Color::Hex(0x120e16, 0.8f), 6);
    p.Fill(p.All(), sd::Subtract(sd::Box(1, 1, 94, 94, 6), sd::Box(1, 5, 94, 94, 6)),
           kBlack.WithAlpha(0.5f), 2);
    p.Fill(p.All(), sd::Subtract(sd::Box(1, 1, 94, 94, 6), sd::Box(1.5f, 1.5f, 93, 93, 5.5f)),
           ui::kGold.WithAlpha(0.25f));
    return c;
}

// A gilded frame with a dark mount, opaque so that the tray's pieces slide under it.
Canvas PreviewFrame(float d) {
    const float s = kPreviewFrame;
    Canvas c(kPreviewFrame, kPreviewFrame, kClear, d);
    Painter p(c);
    p.Rect(0, 0, s, s, ui::kGoldDark.Shade(-0.3f), 6);
    p.Fill(p.All(), sd::Box(1.5f, 1.5f, s - 3, s - 3, 5),
           Gradient({Color::Hex(0xf3d488), ui::kGold, ui::kGoldDark, Color::Hex(0xc99a48)}, 0, 0, s,
                    s));
    p.Fill(p.All(), sd::Box(6, 6, s - 12, s - 12, 2), ui::kGoldDark.Shade(-0.2f));
    p.Rect(8, 8, s - 16, s - 16, ui::kInk);
    BrushTexture(c, 52, 0.08f, 1.5f, 0.785f);
    return c;
}

Canvas SelectionFrame(float d) {
    Canvas c(100, 100, kClear, d);
    Painter p(c);
    p.Fill(p.All(), sd::Subtract(sd::Box(0, 0, 100, 100, 5), sd::Box(4, 4, 92, 92, 2)), ui::kGold);
    p.Fill(p.All(), sd::Subtract(sd::Box(0, 0, 100, 100, 5), sd::Box(1, 1, 98, 98, 4.5f)),
           ui::kGoldDark);
    return c;
}

Canvas PieceShadow(float d) {
    Canvas c(120, 120, kClear, d);
    Painter p(c);
    p.Rect(16, 18, 88, 88, kBlack.WithAlpha(0.55f), 4);
    Blur(c, 8);
    return c;
}

// A tall button beside the selection frame; turned a quarter it lies below the frame.
Canvas RotateButton(bool clockwise, bool pressed, float d) {
    ButtonLook look = CoralButton();
    look.radius = 12;
    look.depth = 4;
    return ButtonPicture(
        45, 100, look, pressed,
        [&](Canvas& c, float cx, float cy) {
            Painter p(c);
            icon::Turn(p, cx, cy, 34, ui::kCream, clockwise, 4.5f);
        },
        d);
}

// The dark dialog behind a level's hint; the text itself is drawn by the game.
Canvas HintDialog(TextPainter& text, float d) {
    Canvas c(kDialogWidth, kDialogHeight, kClear, d);
    Painter p(c);
    PanelShape(p, 0, 0, kDialogWidth, kDialogHeight, 18);
    // A rule above the footer, which is flanked by two small stars.
    p.Line(40, kDialogHeight - 40.0f, kDialogWidth - 40.0f, kDialogHeight - 40.0f, 1.5f,
           ui::kGold.WithAlpha(0.5f));
    text.DrawCentered(c, "Tap to start", kDialogWidth / 2.0f, kDialogHeight - 21.0f,
                      {16, false, ui::kGold.Shade(0.3f)});
    icon::Star(p, kDialogWidth / 2.0f - 70, kDialogHeight - 21.0f, 12, ui::kGold);
    icon::Star(p, kDialogWidth / 2.0f + 70, kDialogHeight - 21.0f, 12, ui::kGold);
    return c;
}

// The level-end panels' ground: dark, with a gold rule along the top. The rate request is drawn
// over the panel's top in the same colours, so the two must start alike.
Canvas PanelGround(int height, float d) {
    Canvas c(480, height, kClear, d);
    Painter p(c);
    p.FillAll(
        Gradient({Color::Hex(0x3d3249), Color::Hex(0x2a2233), Color::Hex(0x1e1925)}, 0, 0, 0, 420));
    p.Rect(0, 0, 480, 3, ui::kGoldDark);
    p.Rect(0, 3, 480, 1.5f, ui::kGold);
    return c;
}

// The opaque area below the board on level end; tall enough for long screens.
Canvas LevelEndPanel(TextPainter& text, float d) {
    Canvas c = PanelGround(600, d);
    Painter p(c);
    text.DrawCentered(c, "Painting complete", 240, 30, {20, true, ui::kGold});
    icon::Star(p, 112, 30, 14, ui::kGold);
    icon::Star(p, 368, 30, 14, ui::kGold);
    Grain(c, 61, 0.01f);
    return c;
}

// The rate request, drawn over the top of the level-end panel in the same colours.
Canvas RateDialog(TextPainter& text, float d) {
    Canvas c = PanelGround(185, d);
    Painter p(c);
    for (int i = 0; i < 5; ++i) {
        icon::Star(p, 176 + static_cast<float>(i) * 32.0f, 40, 26, ui::kGold);
    }
    text.DrawCentered(c, "Enjoying the paintings?", 240, 92, {26, true, ui::kCream});
    text.DrawCentered(c, "A rating helps us paint more of them.", 240, 130,
                      {18, false, ui::kCream.Shade(-0.15f)});
    Grain(c, 62, 0.01f);
    return c;
}

ButtonLook PanelLook(ButtonLook look) {
    look.depth = 4;
    return look;
}

// The next-level button keeps a dark window on its right for the next level's picture, which the
// game draws at (160, 9) × 72.
Canvas NextLevelButton(TextPainter& text, bool pressed, float d) {
    return ButtonPicture(
        kWideButtonWidth, kPanelButtonHeight, PanelLook(CoralButton()), pressed,
        [&](Canvas& c, float, float cy) {
            Painter p(c);
            const float dy = cy - 43;  // the face's offset when pressed
            p.Rect(156, 5 + dy, 80, 80, ui::kCoralDark.Shade(-0.45f), 4);
            p.Rect(159, 8 + dy, 74, 74, ui::kInk, 2);
            text.DrawCentered(c, "Next", 80, cy - 14, {24, true, ui::kCream});
            text.DrawCentered(c, "level", 80, cy + 15, {24, true, ui::kCream});
        },
        d);
}

Canvas IconLabelButton(TextPainter& text, const ButtonLook& look, int w, bool pressed,
                       const std::string& label, void (*draw)(Painter&, float, float), float d) {
    return ButtonPicture(
        w, kPanelButtonHeight, PanelLook(look), pressed,
        [&](Canvas& c, float cx, float cy) {
            Painter p(c);
            const TextStyle style{24, true, ui::kCream};
            const float tw = static_cast<float>(text.Measure(label, style).first);
            const float left = cx - (tw + 30) / 2;
            draw(p, left + 11, cy);
            text.Draw(c, label, left + 30,
                      cy - static_cast<float>(text.Ascent(style)) + 0.729f * 12, style,
                      Align::Left);
        },
        d);
}

}  // namespace

void GenerateGamePictures(AssetTree& tree, TextPainter& text, float d, int threads) {
    // Gathered first, then painted and written on the threads.
    JobList jobs;
    auto put = [&](const char* key, auto make) {
        if (tree.Wants(key)) {
            jobs.Add([&tree, key, make] {
                const Canvas picture = make();
                tree.Picture(key, picture, picture.DesignWidth(), picture.DesignHeight());
            });
        }
    };
    put(Textures::BoardBgd, [&] { return Backdrop(480, 800, d); });
    put(Textures::Board_net, [&] { return BoardCell(d); });
    put(Textures::BlocksPanel_bgd, [&] { return Tray(d); });
    put(Textures::BlocksPanel_BlockBgd, [&] { return TraySlot(d); });
    put(Textures::BlocksPanel_PreviewBgd, [&] { return PreviewFrame(d); });
    put(Textures::Block_ActiveBorder, [&] { return SelectionFrame(d); });
    put(Textures::Block_Shadow, [&] { return PieceShadow(d); });
    // The left-named pictures belong to the button at the frame's left, which turns clockwise.
    put(Textures::Block_RotateLeft_Released, [&] { return RotateButton(true, false, d); });
    put(Textures::Block_RotateLeft_Pressed, [&] { return RotateButton(true, true, d); });
    put(Textures::Block_RotateRight_Released, [&] { return RotateButton(false, false, d); });
    put(Textures::Block_RotateRight_Pressed, [&] { return RotateButton(false, true, d); });
    put(Textures::PromptPanel_Bgd, [&] { return HintDialog(text, d); });
    put(Textures::NextLevel_Bgd, [&] { return LevelEndPanel(text, d); });
    put(Textures::NextLevel_BtnNextLevel, [&] { return NextLevelButton(text, false, d); });
    put(Textures::NextLevel_BtnNextLevelPressed, [&] { return NextLevelButton(text, true, d); });
    auto back = [](Painter& p, float x, float y) { icon::Arrow(p, x, y, 22, ui::kCream, false); };
    auto star = [](Painter& p, float x, float y) { icon::Star(p, x, y, 24, ui::kCream); };
    auto later = [](Painter& p, float x, float y) {
        p.Circle(x, y, 10, ui::kCream);
        p.Circle(x, y, 7.5f, ui::kTeal);
        p.Line(x, y, x, y - 5, 2, ui::kCream);
        p.Line(x, y, x + 4, y + 2, 2, ui::kCream);
    };
    put(Textures::NextLevel_BtnBack, [&] {
        return IconLabelButton(text, TealButton(), kNarrowButtonWidth, false, "Back", back, d);
    });
    put(Textures::NextLevel_BtnBackPressed, [&] {
        return IconLabelButton(text, TealButton(), kNarrowButtonWidth, true, "Back", back, d);
    });
    put(Textures::RateTheApp_Bgd, [&] { return RateDialog(text, d); });
    put(Textures::RateTheApp_BtnRate, [&] {
        return IconLabelButton(text, CoralButton(), kWideButtonWidth, false, "Rate now", star, d);
    });
    put(Textures::RateTheApp_BtnRatePressed, [&] {
        return IconLabelButton(text, CoralButton(), kWideButtonWidth, true, "Rate now", star, d);
    });
    put(Textures::RateTheApp_BtnDontRate, [&] {
        return IconLabelButton(text, TealButton(), kNarrowButtonWidth, false, "Later", later, d);
    });
    put(Textures::RateTheApp_BtnDontRate_Pressed, [&] {
        return IconLabelButton(text, TealButton(), kNarrowButtonWidth, true, "Later", later, d);
    });
    jobs.Run(threads);
}

}  // namespace assetgen
