// Preview: lays out the generated pictures by the game's own formulas (texture sizes times the
// screen scale, the tray at 93 % of the height, the panels below the board, the level buttons'
// rows, the carousel), for screens of 480, 720 and 1080 pixels' width.
#include "Preview.h"

#include <cmath>
#include <map>
#include <string>

#include <pugixml.hpp>

#include "AssetTree.h"
#include "ImageFile.h"
#include "Levels.h"
#include "Painter.h"
#include "Rng.h"

namespace assetgen {
namespace {

namespace fs = std::filesystem;

// All measures scale with the width alone: S() is 1 at 480, 1.5 at 720 and 2.25 at 1080. The
// height only matters where a layout asks for it.
struct Screen {
    int w, h;
    float S() const { return static_cast<float>(w) / 480.0f; }
};

// Gives the scene functions their pictures and text. It keeps a reference to the text painter,
// which must outlive it, and Tex fills the cache without a lock, so a Composer belongs to one
// thread at a time.
class Composer {
public:
    Composer(fs::path assets, TextPainter& text) : m_assets(std::move(assets)), m_text(text) {}

    const Canvas& Tex(const std::string& key) {
        auto it = m_cache.find(key);
        if (it == m_cache.end()) {
            // The picture is loaded before emplace runs, so a load that throws leaves no entry
            // behind and the next request tries again.
            it = m_cache.emplace(key, LoadPicture(PictureFile(m_assets, key))).first;
        }
        return it->second;
    }

    // The drawn size of an item's texture: scaled, truncated, plus one unless a multiple of 100.
    static float ItemSize(int pixels, float scale) {
        // The test for a multiple of 100 is made on the untruncated value. 333 pixels at 1.5 give
        // 499.5, truncated to 499 and drawn at 500; 200 pixels at 1.5 give exactly 300 and stay
        // 300; 100.5 becomes 101.
        const float v = scale * static_cast<float>(pixels);
        const float t = std::trunc(v);
        return t + (std::fmod(v, 100.0f) != 0.0f ? 1.0f : 0.0f);
    }

    // The size is in final screen pixels and the picture's own proportions are not kept here, so
    // callers work out both w and h, mostly through ItemSize.
    void Draw(Canvas& c, const std::string& key, float x, float y, float w, float h,
              float alpha = 1.0f) {
        c.DrawScaled(Tex(key), x, y, w, h, alpha);
    }

    // A label in a rectangle: lines each centred, the block at the top or in the middle.
    void Label(Canvas& c, const std::string& text, float x, float y, float w, float h, int size,
               bool middle, Color color = kWhite) {
        std::vector<std::string> lines = PromptLines(text);
        const TextStyle style{size, false, color};
        const float skip = static_cast<float>(m_text.LineSkip(style));
        // Two lines with a skip of 30 in a height of 100 start 20 below y. A block taller than the
        // rectangle starts above y when it is in the middle, and runs out below it when it is at
        // the top, since nothing here cuts or shrinks the text.
        float top = middle ? y + (h - skip * static_cast<float>(lines.size())) / 2 : y;
        for (const auto& line : lines) {
            m_text.Draw(c, line, x + w / 2, top, style, Align::Center);
            top += skip;
        }
    }

    TextPainter& Text() { return m_text; }

private:
    fs::path m_assets;
    TextPainter& m_text;
    // The scene functions hold a reference from Tex while they ask for further pictures. A
    // std::map never moves its entries on insertion, so those references stay good; a vector or
    // other container that moves its elements would break them.
    std::map<std::string, Canvas> m_cache;
};

// Takes indices from zero and writes them from one: level 0, column 2, row 0 gives
// Images/diff_1/lvl1/k31. The column i comes first, as it does in the drawing loops.
std::string PiecePath(int level, int i, int j) {
    return "Images/diff_1/lvl" + std::to_string(level + 1) + "/k" + std::to_string(i + 1) +
           std::to_string(j + 1);
}
std::string PreviewPath(int level) {
    return "Images/diff_1/lvl" + std::to_string(level + 1) + "/preview";
}

// Measures in screen pixels, worked out once by Layout. The board's are whole numbers so that its
// cells meet without gaps; the tray's stay fractional until they are drawn.
struct GameLayout {
    int n, block, border, boardLeft;
    float trayX, trayY, trayW, trayH, frameY, frameW, frameH, slotW, slotH, slotY;
};

GameLayout Layout(Composer& k, const Screen& s, int n) {
    GameLayout l{};
    l.n = n;
    // The board is as wide as the screen unless 65 % of the height is less. At 480 × 800 the
    // height would allow 520, so the width decides.
    const int a = std::min(s.w, static_cast<int>(s.h * 0.65));
    const int b = a / n;
    // The same rule as ItemSize, here in whole numbers. A board of 4 on 480 pixels has cells of
    // 121 instead of 120.
    l.block = b % 100 != 0 ? b + 1 : b;
    l.border = static_cast<int>(s.S() * 3);
    // Rounding the cells up can make the board wider than the screen, and this then goes negative:
    // 4 cells of 121 make 484, so the board starts at -2 and loses 2 pixels on each side.
    l.boardLeft = (s.w - l.block * n) / 2;
    const Canvas& tray = k.Tex("BlocksPanel/bgd");
    l.trayW = Composer::ItemSize(tray.Width(), s.S());
    l.trayH = Composer::ItemSize(tray.Height(), s.S());
    l.trayX = 170 * s.S();
    // It is the tray's bottom edge that lies at 93 % of the height, 744 on a screen of 800; the
    // top follows from the scaled picture.
    l.trayY = static_cast<float>(s.h) * 0.93f - l.trayH;
    const Canvas& frame = k.Tex("BlocksPanel/preview_bgd");
    l.frameW = Composer::ItemSize(frame.Width(), s.S());
    l.frameH = Composer::ItemSize(frame.Height(), s.S());
    l.frameY = l.trayY + (l.trayH - l.frameH) * 0.5f;
    const Canvas& slot = k.Tex("BlocksPanel/blockPanel_bgd");
    l.slotW = static_cast<float>(l.block + 2 * l.border);
    // A slot must hold one cell and a border on either side, so its picture is stretched to that
    // width and its height follows by the same factor.
    const float scale = l.slotW / Composer::ItemSize(slot.Width(), s.S());
    l.slotH = Composer::ItemSize(slot.Height(), s.S()) * scale;
    // Puts the slot's bottom edge level with the preview frame's, to within the pixels lost by
    // truncating the two parts separately. Truncating the sum instead could shift the slots by a
    // pixel.
    l.slotY = std::trunc(l.frameY - l.slotH) + std::trunc(l.frameH);
    return l;
}

// The game scene part way through a level: some pieces on the board, the rest in the tray, one
// piece selected (with its rotate buttons in a level that turns pieces), and the hint if any.
Canvas GameScreen(Composer& k, const Screen& s, const LevelSpec& level, int index, bool hint) {
    Canvas c(s.w, s.h, kBlack);
    const Canvas& bg = k.Tex("board/tlo");
    // The larger of the two ratios makes the background fill the screen both ways. It is drawn
    // from the top left corner, so what is left over falls off the right or the bottom.
    const float cover = std::max(static_cast<float>(s.w) / static_cast<float>(bg.Width()),
                                 static_cast<float>(s.h) / static_cast<float>(bg.Height()));
    k.Draw(c, "board/tlo", 0, 0, cover * static_cast<float>(bg.Width()),
           cover * static_cast<float>(bg.Height()));
    const GameLayout l = Layout(k, s, level.boardSize);
    const int n = l.n;
    const Canvas& net = k.Tex("board/board_net");
    for (int i = 0; i < n; ++i) {
        for (int j = 0; j < n; ++j) {
            k.Draw(c, "board/board_net", static_cast<float>(l.boardLeft + l.block * i),
                   static_cast<float>(l.block * j), static_cast<float>(l.block),
                   static_cast<float>(l.block) * static_cast<float>(net.Height()) /
                       static_cast<float>(net.Width()));
        }
    }
    k.Draw(c, "BlocksPanel/bgd", l.trayX, l.trayY, l.trayW, l.trayH);
    // Pieces: the left columns and a few more are placed; the others wait in the tray.
    std::vector<std::pair<int, int>> tray;
    // Seeded from the level's index, so the hint picture of a level shows the same tray as its
    // plain one. The shuffle draws first and the turns of the pieces after it; an extra draw in
    // between changes every turn that follows.
    Rng rng(static_cast<std::size_t>(99 + index));
    for (int i = 0; i < n; ++i) {
        for (int j = 0; j < n; ++j) {
            // With a board of 4, columns 0 and 1 are full and column 2 has its upper two pieces:
            // 10 placed, 6 in the tray. The drawing loop for the board repeats this condition, and
            // the two must agree or a piece would show twice or not at all.
            const bool placed = i < n / 2 || (i == n / 2 && j < n / 2);
            if (!placed) {
                tray.push_back({i, j});
            }
        }
    }
    // Shuffles in place by swapping each entry with one at or before its own position. A tray of
    // no or one piece is left as it is.
    for (size_t q = 1; q < tray.size(); ++q) {
        std::swap(tray[q], tray[static_cast<std::size_t>(rng.Below(static_cast<int>(q) + 1))]);
    }
    // Neighbouring slots share one border, so the step is a cell plus a border. At 480 with cells
    // of 121 the slots start at 170, 294 and 418; the next would start at 542, past the edge, so
    // pieces after the third are not drawn.
    for (size_t q = 0; static_cast<float>(q) * (l.slotW - static_cast<float>(l.border)) + l.trayX <
                           static_cast<float>(s.w) &&
                       q < tray.size();
         ++q) {
        const float x = l.trayX + static_cast<float>(q) * (l.slotW - static_cast<float>(l.border));
        k.Draw(c, "BlocksPanel/blockPanel_bgd", x, l.slotY, l.slotW, l.slotH);
        // A copy, because the piece may be turned below and the cached picture has to stay upright
        // for the other scenes.
        Canvas piece = k.Tex(PiecePath(index, tray[q].first, tray[q].second));
        if (level.withRotation) {
            piece = piece.Rotated(rng.Below(4));
        }
        c.DrawScaled(piece, x + static_cast<float>(l.border),
                     l.slotY + static_cast<float>(l.border), static_cast<float>(l.block),
                     static_cast<float>(l.block));
    }
    // Stays at -1 in a level without rotation, and then no rotate buttons are drawn.
    int selI = -1, selJ = -1;
    for (int i = 0; i < n; ++i) {
        for (int j = 0; j < n; ++j) {
            const bool placed = i < n / 2 || (i == n / 2 && j < n / 2);
            if (placed) {
                Canvas piece = k.Tex(PiecePath(index, i, j));
                // Picks the lowest placed piece of the partly filled column, (2, 1) on a board of
                // 4, and shows it turned, as a piece the player still has to set right.
                if (level.withRotation && i == n / 2 && j == n / 2 - 1) {
                    piece = piece.Rotated(1);
                    selI = i;
                    selJ = j;
                }
                c.DrawScaled(piece, static_cast<float>(l.boardLeft + l.block * i),
                             static_cast<float>(l.block * j), static_cast<float>(l.block),
                             static_cast<float>(l.block));
            }
        }
    }
    k.Draw(c, "BlocksPanel/preview_bgd", 0, l.frameY, l.frameW, l.frameH);
    // The preview is taken as square: its width at three quarters of the drawn size serves for
    // both sides and for centring it in the frame.
    const float pw = Composer::ItemSize(k.Tex(PreviewPath(index)).Width(), s.S()) * 0.75f;
    k.Draw(c, PreviewPath(index), (l.frameW - pw) / 2, l.frameY + (l.frameH - pw) / 2, pw, pw);
    if (selI >= 0) {
        const Canvas& frame = k.Tex("block/block_activeBorder");
        const float fw = static_cast<float>(l.block + 2 * l.border);
        // The factor that fits the border picture around a cell is used for the buttons too, so
        // they keep their proportion to the cell whatever the board size.
        const float scale = fw / Composer::ItemSize(frame.Width(), s.S());
        const float fh = Composer::ItemSize(frame.Height(), s.S()) * scale;
        const float fx = static_cast<float>(l.boardLeft + l.block * selI - l.border);
        const float fy = static_cast<float>(l.block * selJ - l.border);
        const Canvas& btn = k.Tex("block/block_rotateLeft_released");
        const float bw = Composer::ItemSize(btn.Width(), s.S()) * scale;
        const float bh = Composer::ItemSize(btn.Height(), s.S()) * scale;
        // The left button ends where the border area begins and the right one starts where it
        // ends, both level with its top.
        k.Draw(c, "block/block_rotateLeft_released", fx - bw, fy, bw, bh);
        k.Draw(c, "block/block_rotateRight_released", fx + fw, fy, bw, bh);
        (void)fh;
    }
    // Drawn last so that the dialog covers board and tray. A level with an empty prompt gets no
    // dialog even when a hint is asked for.
    if (hint && !level.prompt.empty()) {
        const Canvas& dlg = k.Tex("promptDialog");
        const float w = Composer::ItemSize(dlg.Width(), s.S());
        const float h = Composer::ItemSize(dlg.Height(), s.S());
        const float x = (static_cast<float>(s.w) - w) * 0.5f,
                    y = (static_cast<float>(s.h) - h) * 0.5f - 80 * s.S();
        k.Draw(c, "promptDialog", x, y, w, h);
        // The text is centred on a rectangle as wide as the screen but moved with the dialog, so
        // its middle is not the dialog's. The height of 100 has no effect, as the block is placed
        // at the top.
        k.Label(c, level.prompt, x - 60 * s.S(), y - 45 * s.S(), static_cast<float>(s.w), 100,
                static_cast<int>(s.S() * 24), false);
    }
    return c;
}

// The solved level with the next-level panel (or the rate-app panel) faded in.
Canvas LevelEndScreen(Composer& k, const Screen& s, const std::vector<LevelSpec>& levels, int index,
                      bool rate) {
    Canvas c(s.w, s.h, kBlack);
    const LevelSpec& level = levels[static_cast<std::size_t>(index)];
    const Canvas& bg = k.Tex("board/tlo");
    const float cover = std::max(static_cast<float>(s.w) / static_cast<float>(bg.Width()),
                                 static_cast<float>(s.h) / static_cast<float>(bg.Height()));
    k.Draw(c, "board/tlo", 0, 0, cover * static_cast<float>(bg.Width()),
           cover * static_cast<float>(bg.Height()));
    const GameLayout l = Layout(k, s, level.boardSize);
    for (int i = 0; i < l.n; ++i) {
        for (int j = 0; j < l.n; ++j) {
            k.Draw(c, PiecePath(index, i, j), static_cast<float>(l.boardLeft + l.block * i),
                   static_cast<float>(l.block * j), static_cast<float>(l.block),
                   static_cast<float>(l.block));
        }
    }
    // The panel begins right under the last row of cells. With 4 cells of 121 on a height of 800,
    // y is 484 and h is 316, which puts textTop at 531 and buttonsTop at 673.
    const float y = static_cast<float>(l.n * l.block);
    const float h = static_cast<float>(s.h) - y;
    const Canvas& panel = k.Tex("nextLevelPanel/nextLevelPanel_bgd");
    k.Draw(c, "nextLevelPanel/nextLevelPanel_bgd", 0, y, Composer::ItemSize(panel.Width(), s.S()),
           Composer::ItemSize(panel.Height(), s.S()));
    const float textTop = static_cast<float>(std::trunc(y) + std::trunc(h * 0.15));
    const float buttonsTop = static_cast<float>(std::trunc(y) + std::trunc(h * 0.6));
    auto button = [&](const std::string& key, float x) {
        const Canvas& t = k.Tex(key);
        const float w = Composer::ItemSize(t.Width(), s.S()),
                    bh = Composer::ItemSize(t.Height(), s.S());
        k.Draw(c, key, x, buttonsTop, w, bh);
    };
    // The rate dialog goes over the next-level panel already drawn, and the early return leaves
    // out the author, the painting's name and the next-level buttons.
    if (rate) {
        const Canvas& t = k.Tex("rateAppPanel/rate_dialog");
        k.Draw(c, "rateAppPanel/rate_dialog", 0, y, Composer::ItemSize(t.Width(), s.S()),
               Composer::ItemSize(t.Height(), s.S()));
        button("rateAppPanel/btn_rate_released", 208 * s.S());
        button("rateAppPanel/btn_later_released", 35 * s.S());
        return c;
    }
    // The size is checked first, which keeps the subscript in range for the last level. A
    // following level that is held back counts as no next level.
    const bool next = index + 1 < static_cast<int>(levels.size()) &&
                      !levels[static_cast<std::size_t>(index + 1)].stayLocked;
    if (next) {
        button("nextLevelPanel/nextLevelPanel_btnNextLevel_released", 208 * s.S());
        const float pw = Composer::ItemSize(k.Tex(PreviewPath(index + 1)).Width(), s.S()) * 0.36f;
        // Drawn after the button so that the small preview of the next level lies on top of it.
        k.Draw(c, PreviewPath(index + 1), 208 * s.S() + 160 * s.S(), buttonsTop + 9 * s.S(), pw,
               pw);
        button("nextLevelPanel/nextLevelPanel_btnBack_released", 35 * s.S());
    } else {
        const Canvas& t = k.Tex("nextLevelPanel/nextLevelPanel_btnBack_released");
        const float w = Composer::ItemSize(t.Width(), s.S());
        // With no next level the back button stands alone, centred on the panel's width rather
        // than the screen's.
        button("nextLevelPanel/nextLevelPanel_btnBack_released",
               (Composer::ItemSize(panel.Width(), s.S()) - w) / 2);
    }
    // Both labels are centred in boxes 100 pixels high whose tops differ by 45 scaled pixels, so
    // the author stands above the painting's name.
    k.Label(c, level.author, 0, textTop - 15 * s.S(), static_cast<float>(s.w), 100,
            static_cast<int>(s.S() * 34), true);
    k.Label(c, level.paintingName, 0, textTop + 30 * s.S(), static_cast<float>(s.w), 100,
            static_cast<int>(s.S() * 23), true);
    return c;
}

// Where a menu window's 480 × 800 background is drawn.
void MenuBackground(Composer& k, Canvas& c, const Screen& s, const std::string& key) {
    const int W = s.w, H = s.h;
    // Screens taller than 5:3 fill the height and cut the sides equally: at 720 × 1280 the picture
    // is 768 wide and starts at -24. 480 × 800 is not above the limit and takes the other branch,
    // where d is 0 and the picture fits exactly.
    if (static_cast<float>(H) / static_cast<float>(W) > 1.6666666f) {
        const int a = (W - H * 480 / 800) / 2;
        k.Draw(c, key, static_cast<float>(a), 0, static_cast<float>(W - 2 * a),
               static_cast<float>(H));
    } else {
        // For wider screens the picture grows downwards from the top: 600 × 800 gives d = -200 and
        // a height of 1000. Multiplying before dividing matters, since 800 / 480 in whole numbers
        // would be 1.
        const int d = H - W * 800 / 480;
        const int b = 2 * (std::abs(d) / 2);
        k.Draw(c, key, 0, 0, static_cast<float>(W), static_cast<float>(H + b));
    }
}

// Menu pictures are simply scaled, without ItemSize's truncation and extra pixel.
void MenuButton(Composer& k, Canvas& c, const Screen& s, const std::string& key, float x, float y) {
    const Canvas& t = k.Tex(key);
    k.Draw(c, key, x, y, static_cast<float>(t.Width()) * s.S(),
           static_cast<float>(t.Height()) * s.S());
}

Canvas MainMenu(Composer& k, const Screen& s, bool soundOn) {
    Canvas c(s.w, s.h, kBlack);
    MenuBackground(k, c, s, "Menu/MainWindow/menu");
    const std::string base = "Menu/MainWindow/";
    const float S = s.S();
    const float pw = static_cast<float>(k.Tex(base + "play_puszczony").Width()) * S;
    MenuButton(k, c, s, base + "play_puszczony", (static_cast<float>(s.w) - pw) * 0.5f,
               static_cast<float>(s.h) * 0.65f);
    const float ow = static_cast<float>(k.Tex(base + "checkOther_wcisniety").Width()) * S;
    MenuButton(k, c, s, base + "checkOther_wcisniety", (static_cast<float>(s.w) - ow) * 0.5f,
               static_cast<float>(s.h) * 0.65f + 80 * S);
    const std::string sound = base + (soundOn ? "przycisk_wlaczonego_dzwieku_puszczony"
                                              : "przycisk_wylaczonego_dzwieku_puszczony");
    const std::string music = base + (soundOn ? "przycisk_wlaczonego_muzyki_puszczony"
                                              : "przycisk_wylaczonego_muzyki_puszczony");
    const float sw = static_cast<float>(k.Tex(sound).Width()) * S,
                mw = static_cast<float>(k.Tex(music).Width()) * S;
    // The sound button sits in the top right corner and the music button directly to its left, so
    // the second position needs both widths.
    MenuButton(k, c, s, sound, static_cast<float>(s.w) - sw, 0);
    MenuButton(k, c, s, music, static_cast<float>(s.w) - sw - mw, 0);
    return c;
}

Canvas Splash(Composer& k, const Screen& s) {
    Canvas c(s.w, s.h, kBlack);
    MenuBackground(k, c, s, "SplashScreenImage");
    return c;
}

// The levels window with level `shown` on the carousel; states: resolved below `open`, the open
// level playable, later ones locked, and stayLocked ones held back.
Canvas LevelsWindow(Composer& k, const Screen& s, const std::vector<LevelSpec>& levels, int shown,
                    int open, bool moravelFrame) {
    Canvas c(s.w, s.h, kBlack);
    const float S = s.S();
    MenuBackground(k, c, s, "Menu/LevelsPage/bgd");
    const std::string btn = "Menu/LevelsPage/LevelsBtns/";
    // With an odd number of levels the lower row takes the extra one: 19 levels make rows of 9 and
    // 10.
    const int n = static_cast<int>(levels.size()), row = n / 2;
    const float bw = static_cast<float>(k.Tex(btn + "btn_unactive").Width()) * S,
                bh = static_cast<float>(k.Tex(btn + "btn_unactive").Height()) * S;
    const float step = bw - 1;
    const float margin = static_cast<float>(s.h) - 200 * S;
    // The order of the tests matters: a held-back level counts as such only after the open one,
    // while before it or at it, stayLocked is ignored. 2 is the open level and 0 a locked one.
    auto state = [&](int i) {
        if (i < open) {
            return 3;  // resolved
        }
        if (i == open) {
            return 2;
        }
        return levels[static_cast<std::size_t>(i)].stayLocked ? 1 : 0;
    };
    auto drawButton = [&](int i, bool big) {
        // Each row is centred by its own number of buttons. The step is a pixel less than the
        // width, so that neighbours overlap by one.
        const float x =
            i < row ? (static_cast<float>(s.w) - step * static_cast<float>(row)) * 0.5f +
                          step * static_cast<float>(i)
                    : (static_cast<float>(s.w) - step * static_cast<float>(n - row)) * 0.5f +
                          step * static_cast<float>(i - row);
        const float y = i < row ? margin : margin + 50 * S;
        // Negative for the big button: half of the added 30 % of the width, so that it grows
        // around the middle of the small one. A width of 40 becomes 52 and starts 6 further left.
        const float d = big ? (bw - 1.3f * bw) * 0.5f : 0.0f;
        const float w = big ? bw * 1.3f : bw, h = big ? bh * 1.3f : bh;
        const int st = state(i);
        // Held-back levels show the unactive picture only once open; here they are still locked.
        const std::string key = btn + (st == 3   ? "btn_resolved"
                                       : st == 1 ? "btn_unactive"
                                                 : "btn_unresolved");
        k.Draw(c, key, x + d, y + d, w, h);
        const int size = big ? 25 : 17;
        // Small labels are nudged left, by 2 pixels for the numbers 1 to 9 and by 1 for longer
        // ones.
        const float move = big ? 0 : (i < 9 ? 2 : 1);
        k.Label(c, std::to_string(i + 1), x + d - move, y + d, w, h, size, true);
    };
    for (int i = 0; i < n; ++i) {
        drawButton(i, false);
    }
    // Drawn a second time after the whole row, so that the enlarged button covers its neighbours
    // instead of being covered by the next one.
    drawButton(shown, true);
    const std::string pics = "Menu/LevelsPage/LevelsPictures/";
    // Only measured, never drawn: its size is used for every carousel picture, whatever the size
    // of the picture itself.
    const Canvas& mask = k.Tex(pics + "mask_loading");
    const float w = static_cast<float>(mask.Width()) * S, h = static_cast<float>(mask.Height()) * S;
    for (int offset = -1; offset <= 1; ++offset) {
        // Wraps round at both ends: with 19 levels and level 0 shown, the left neighbour is 18.
        // Neighbours lie a full screen width away, as the carousel has them at rest.
        const int i = (shown + offset + n) % n;
        const float x = (static_cast<float>(s.w) - w) * 0.5f + static_cast<float>(s.w * offset);
        const float y = (static_cast<float>(s.h) - 200 * S - h) * 0.5f;
        const int st = state(i);
        std::string key;
        if (st == 3) {
            key = pics + "lvl" + std::to_string(i + 1) + "_resolved";
        } else if (st == 2) {
            key = pics + "lvl" + std::to_string(i + 1) + "_stucked";
        } else if (st == 1) {
            key = pics + "level_unactive";
        } else {
            key = pics + "level_locked";
        }
        k.Draw(c, key, x, y, w, h);
        // The shadow goes over the picture and reaches beyond it on all sides. At scale 1 the
        // first set extends 40 left, 25 up, 25 right and 40 down; the second 22, 3, 8 and 27.
        const float fx = moravelFrame ? -40 * S : -22 * S, fy = moravelFrame ? -25 * S : -3 * S;
        const float g = moravelFrame ? 65 * S : 30 * S;
        k.Draw(c, pics + "picture_shadow", x + fx, y + fy, w + g, h + g);
    }
    return c;
}

Canvas OtherGames(Composer& k, const Screen& s) {
    Canvas c(s.w, s.h, kBlack);
    MenuBackground(k, c, s, "board/tlo");
    const float S = s.S();
    const Canvas& first = k.Tex("OtherGames/1");
    const float w = static_cast<float>(first.Width()) * S,
                h = static_cast<float>(first.Height()) * S;
    // The row starts two places left of the middle, so this order puts picture 1 in the centre
    // with 8 and 7 to its left, as if the list wrapped round. All take the size of picture 1.
    const int order[8] = {7, 8, 1, 2, 3, 4, 5, 6};
    for (int i = 0; i < 8; ++i) {
        const float x = (static_cast<float>(s.w) - w) * 0.5f + (w + 50) * static_cast<float>(i - 2);
        k.Draw(c, "OtherGames/" + std::to_string(order[i]), x, 70, w, h);
    }
    const Canvas& b = k.Tex("OtherGames/BtnGetNow_puszczony");
    const float bw = static_cast<float>(b.Width()) * S, bh = static_cast<float>(b.Height()) * S;
    // Centres the button in the space between the pictures' bottom edge and the bottom of the
    // screen.
    k.Draw(c, "OtherGames/BtnGetNow_puszczony", (static_cast<float>(s.w) - bw) * 0.5f,
           70 + h - bh * 0.5f + (static_cast<float>(s.h - 70) - h) * 0.5f, bw, bh);
    return c;
}

}  // namespace

void ComposePreviews(const fs::path& assets, const fs::path& out, TextPainter& text) {
    // One Composer serves all screens, so each asset is read from disk once; the pictures must
    // already have been written under assets.
    Composer k(assets, text);
    const auto& levels = Levels();
    const Screen screens[] = {{480, 800}, {720, 1280}, {1080, 1920}};
    AssetTree sheet(out, {});
    for (const Screen& s : screens) {
        const std::string tag = std::to_string(s.w) + "x" + std::to_string(s.h);
        sheet.Png("splash_" + tag, Splash(k, s));
        sheet.Png("menu_" + tag, MainMenu(k, s, true));
        sheet.Png("menu_off_" + tag, MainMenu(k, s, false));
        // Levels 0, 3, 6 and 18 are shown with level 3 open, so the first is resolved, the second
        // playable and the others still closed. The fixed indices here and below need a list of at
        // least 19 levels.
        sheet.Png("levels_" + tag, LevelsWindow(k, s, levels, 0, 3, true));
        sheet.Png("levels_open_" + tag, LevelsWindow(k, s, levels, 3, 3, false));
        sheet.Png("levels_locked_" + tag, LevelsWindow(k, s, levels, 6, 3, true));
        sheet.Png("levels_soon_" + tag, LevelsWindow(k, s, levels, 18, 3, false));
        sheet.Png("othergames_" + tag, OtherGames(k, s));
        for (int i = 0; i < static_cast<int>(levels.size()); ++i) {
            // The 480 screen gets every level. The wider ones only repeat the first level and
            // those with rotation or a prompt, which add something to the scene.
            if (s.w != 480 && !levels[static_cast<std::size_t>(i)].withRotation &&
                levels[static_cast<std::size_t>(i)].prompt.empty() && i != 0) {
                continue;
            }
            sheet.Png("game_" + tag + "_lvl" + std::to_string(i + 1),
                      GameScreen(k, s, levels[static_cast<std::size_t>(i)], i, false));
            if (!levels[static_cast<std::size_t>(i)].prompt.empty()) {
                sheet.Png("hint_" + tag + "_lvl" + std::to_string(i + 1),
                          GameScreen(k, s, levels[static_cast<std::size_t>(i)], i, true));
            }
        }
        sheet.Png("end_" + tag + "_lvl1", LevelEndScreen(k, s, levels, 0, false));
        sheet.Png("end_" + tag + "_lvl18", LevelEndScreen(k, s, levels, 17, false));
        sheet.Png("rate_" + tag + "_lvl6", LevelEndScreen(k, s, levels, 5, true));
    }
}

}  // namespace assetgen
