// The pictures' sizes make the game's screens fit together: the layout multiplies them by the
// screen's scale and places them by fixed design positions, so a picture of the wrong size shows
// up as an overlap, a gap or something cut off. Checked at the three screens the game is tried on.
#include <gtest/gtest.h>

#include <cmath>

#include "TextPainter.h"
#include "foundation/Textures.h"
#include "tools/AssetFiles.h"
#include "tools/GameResources.h"

namespace pellmark::test {
namespace {

struct Screen {
    int w, h;
    // The design is 480 wide, so the scale is 1 at 480, 1.5 at 720 and 2.25 at 1080. The height
    // plays no part in it, which is why vertical room has to be checked on every screen.
    float S() const { return static_cast<float>(w) / 480.0f; }
};

// GoogleTest finds this by argument-dependent lookup and names the screen in failure messages, for
// example "720x1280".
void PrintTo(const Screen& s, std::ostream* os) {
    *os << s.w << "x" << s.h;
}

// Each TEST_P on this fixture runs once for every screen in the instantiation below. The helpers
// turn a picture's own pixels into its size on that screen.
class LayoutFit : public ::testing::TestWithParam<Screen> {
protected:
    const Screen s = GetParam();
    float Width(const std::string& key) const { return ItemSize(Picture(key).Width(), s.S()); }
    float Height(const std::string& key) const { return ItemSize(Picture(key).Height(), s.S()); }
    // Menu buttons and pictures are scaled without the game scene's rounding.
    float MenuWidth(const std::string& key) const {
        return static_cast<float>(Picture(key).Width()) * s.S();
    }
    float MenuHeight(const std::string& key) const {
        return static_cast<float>(Picture(key).Height()) * s.S();
    }
};

TEST_P(LayoutFit, TrayFrameAndSlotsHoldEveryBoardSize) {
    const float trayX = 170 * s.S();
    const float trayH = Height(Textures::BlocksPanel_bgd);
    // The tray's bottom edge lies at 93% of the screen height: at 800 that is 744, and its top is
    // 744 less its height.
    const float trayY = static_cast<float>(s.h) * 0.93f - trayH;
    EXPECT_GE(trayX + Width(Textures::BlocksPanel_bgd), s.w) << "the tray stops short of the edge";
    // The frame covers the slots that scroll past the tray's left end.
    const float frameW = Width(Textures::BlocksPanel_PreviewBgd);
    const float frameH = Height(Textures::BlocksPanel_PreviewBgd);
    // The frame starts at the screen's left edge, so it must be at least as wide as the tray's
    // offset of 170 design pixels to leave no gap before the tray.
    EXPECT_GE(frameW, trayX);
    EXPECT_LE(frameH, trayH);
    const float frameTop = trayY + (trayH - frameH) * 0.5f;
    // The solution picture is drawn at three quarters of its size. The two checks below keep the
    // total gap to the frame's shorter side between 12 and 30 design pixels, that is 6 to 15 on
    // each side when centred.
    const float previewW = Width(LevelFolder(0) + "/preview") * 0.75f;
    EXPECT_LE(previewW + 12 * s.S(), std::min(frameW, frameH)) << "no margin around the picture";
    EXPECT_GE(previewW + 30 * s.S(), std::min(frameW, frameH))
        << "the picture is lost in its frame";

    const auto& slot = Picture(Textures::BlocksPanel_BlockBgd);
    // The cast drops the fraction, so the border is 3, 4 and 6 pixels at scales 1, 1.5 and 2.25.
    const int border = static_cast<int>(s.S() * 3);
    for (const auto& level : ShippedLevels()) {
        const int block = BlockSize(s.w, s.h, level.boardSize);
        const float slotW = static_cast<float>(block + 2 * border);
        // The slot is stretched to the width of the piece plus both borders, and its height
        // follows in the picture's own proportions; a slot picture that is too flat would fail the
        // next check. One pixel is allowed there for rounding.
        const float slotH = ItemSize(slot.Height(), s.S()) * slotW / ItemSize(slot.Width(), s.S());
        EXPECT_GE(slotH, block + 2 * border - 1) << "a piece sticks out of its slot";
        // Slots stand on the frame's bottom edge and must not rise above the frame.
        EXPECT_LE(slotH, frameH) << level.boardSize << "x" << level.boardSize;
        // The board starts at the top of the screen, so its bottom edge is the board size times
        // the block.
        EXPECT_GE(trayY, level.boardSize * block) << "the tray covers the board";
        EXPECT_GE(frameTop, level.boardSize * block);
    }
}

TEST_P(LayoutFit, RotateButtonsAreAsTallAsTheSelectionFrame) {
    const auto& frame = Picture(Textures::Block_ActiveBorder);
    EXPECT_EQ(frame.Width(), frame.Height()) << "the frame must be square like the piece";
    for (const char* key :
         {Textures::Block_RotateLeft_Released, Textures::Block_RotateLeft_Pressed,
          Textures::Block_RotateRight_Released, Textures::Block_RotateRight_Pressed}) {
        EXPECT_EQ(Picture(key).Height(), frame.Height()) << key;
        EXPECT_LT(Picture(key).Width(), Picture(key).Height()) << key;
    }
    // Beside the smallest frame (8 × 8) a button is still wide enough to hit with a finger.
    const int block = BlockSize(s.w, s.h, 8);
    // Buttons share the scale that fits the selection frame around a piece with its border. For a
    // block of 60 at scale 1 the frame is stretched to 60 + 2 × 3 = 66 pixels.
    const float scale = static_cast<float>(block + 2 * static_cast<int>(s.S() * 3)) /
                        Width(Textures::Block_ActiveBorder);
    EXPECT_GE(Width(Textures::Block_RotateLeft_Released) * scale, 28 * s.S());
}

// The hint is drawn in the game's font at 24 × scale, each line centred across a screen-wide
// rectangle whose top is 60 × scale left of and 45 × scale above the dialog's corner, the lines
// one font line apart.
TEST_P(LayoutFit, HintTextSitsInsideTheDialog) {
    assetgen::TextPainter text(DEJAVU_FONT, DEJAVU_FONT);
    const float w = Width(Textures::PromptPanel_Bgd), h = Height(Textures::PromptPanel_Bgd);
    // The dialog is centred across the screen, but raised by 80 design pixels from the vertical
    // centre; the last check makes sure that this does not push it off the top.
    const float x = (static_cast<float>(s.w) - w) * 0.5f,
                y = (static_cast<float>(s.h) - h) * 0.5f - 80 * s.S();
    const float margin = 10 * s.S();
    const assetgen::TextStyle style{static_cast<int>(s.S() * 24)};
    const float skip = static_cast<float>(text.LineSkip(style));
    int hints = 0;
    for (const auto& level : ShippedLevels()) {
        if (level.prompt.empty()) {
            continue;
        }
        ++hints;
        // The text rectangle is as wide as the screen, so its middle is half a screen from its
        // left edge. It meets the dialog's own middle only when the dialog is 360 design pixels
        // wide: at scale 1, x is then 60 and the centre 240.
        const float centre = x - 60 * s.S() + static_cast<float>(s.w) / 2.0f;
        // The first line starts above the dialog, so a prompt needs enough leading line breaks to
        // bring its first visible line inside. With a line skip of 28 at scale 1, two breaks move
        // it down 56, past the 47 that the check below asks for.
        float top = y - 45 * s.S();
        std::string line;
        // A line break in a prompt is the two characters backslash and n, not a newline. Adding
        // one at the end closes the last line, so it is checked like the others.
        std::string prompt = level.prompt + "\\n";
        for (size_t i = 0; i < prompt.size(); ++i) {
            if (prompt.compare(i, 2, "\\n") != 0) {
                line += prompt[i];
                continue;
            }
            // Steps over the backslash; the loop's own increment then steps over the n.
            ++i;
            // An empty line has nothing to measure but still moves the next line down.
            if (!line.empty()) {
                const float lineW = static_cast<float>(text.Measure(line, style).first);
                EXPECT_GE(centre - lineW / 2, x + margin) << "\"" << line << "\"";
                EXPECT_LE(centre + lineW / 2, x + w - margin) << "\"" << line << "\"";
                EXPECT_GE(top, y + 2 * s.S()) << "\"" << line << "\" starts above the dialog";
                EXPECT_LE(top + skip, y + h - margin) << "\"" << line << "\" runs below";
            }
            top += skip;
            line.clear();
        }
    }
    // Without this the test would pass without checking anything if no level had a prompt.
    EXPECT_GE(hints, 2);
    EXPECT_GE(y, 0.0f);
}

TEST_P(LayoutFit, LevelEndPanelsFitBelowEveryBoard) {
    for (const auto& level : ShippedLevels()) {
        const int block = BlockSize(s.w, s.h, level.boardSize);
        const float top = static_cast<float>(level.boardSize * block);
        const float area = static_cast<float>(s.h) - top;
        // The buttons start 60% of the way down the area below the board, in whole pixels. On 480
        // × 800 with a board 480 high, the area is 320 and the buttons start at 480 + 192 = 672,
        // which leaves them 128 pixels.
        const float buttonsTop = static_cast<float>(std::trunc(top) + std::trunc(area * 0.6));
        EXPECT_GE(Width(Textures::NextLevel_Bgd), s.w);
        EXPECT_GE(Height(Textures::NextLevel_Bgd), area) << "the panel leaves the tray showing";
        EXPECT_LE(Height(Textures::RateTheApp_Bgd), buttonsTop - top)
            << "the request hides the buttons";
        // In both panels the left button starts at 35 and the right one at 208 design pixels, so
        // the left must be narrower than 173 and the right at most 272 wide.
        for (auto [left, right] :
             {std::pair{Textures::NextLevel_BtnBack, Textures::NextLevel_BtnNextLevel},
              std::pair{Textures::RateTheApp_BtnDontRate, Textures::RateTheApp_BtnRate}}) {
            EXPECT_LT(35 * s.S() + Width(left), 208 * s.S()) << left << " overlaps " << right;
            EXPECT_LE(208 * s.S() + Width(right), s.w) << right;
            EXPECT_LE(buttonsTop + Height(right), s.h) << right;
            EXPECT_LE(buttonsTop + Height(left), s.h) << left;
        }
    }
    // The next level's picture, at 0.36 and at (160, 9) × scale, lies on the next-level button.
    const float picture = Width(LevelFolder(1) + "/preview") * 0.36f;
    EXPECT_LE(160 * s.S() + picture, Width(Textures::NextLevel_BtnNextLevel));
    EXPECT_LE(9 * s.S() + picture, Height(Textures::NextLevel_BtnNextLevel));
}

TEST_P(LayoutFit, MainMenuButtonsStackWithoutOverlap) {
    const std::string base = "Menu/MainWindow/";
    // Both sides hold the same start at 65% of the height, so this asks that the play button be
    // less than 80 design pixels tall. On 480 × 800 it starts at 520 and the next button at 600.
    EXPECT_LT(static_cast<float>(s.h) * 0.65f + MenuHeight(base + "play_wcisniety"),
              static_cast<float>(s.h) * 0.65f + 80 * s.S());
    EXPECT_LE(
        static_cast<float>(s.h) * 0.65f + 80 * s.S() + MenuHeight(base + "checkOther_wcisniety"),
        static_cast<float>(s.h));
    EXPECT_LE(MenuWidth(base + "play_wcisniety"), s.w);
    // The sound and music switches stand side by side and together may take a third of the width,
    // 160 of 480 pixels.
    const float switches = MenuWidth(base + "przycisk_wylaczonego_dzwieku_puszczony") +
                           MenuWidth(base + "przycisk_wylaczonego_muzyki_puszczony");
    EXPECT_LE(switches, static_cast<float>(s.w) / 3.0f);
}

TEST_P(LayoutFit, LevelButtonsFitTwoRowsAndStayTappable) {
    const std::string key = "Menu/LevelsPage/LevelsBtns/btn_unactive";
    // The second row holds the odd button out.
    const int n = static_cast<int>(ShippedLevels().size()), row = n - n / 2;
    const float bw = MenuWidth(key), bh = MenuHeight(key);
    // Neighbouring buttons overlap by one pixel.
    const float step = bw - 1;
    // The selected button is drawn 1.3 times as large about its own corner.
    const float grow = 0.15f * bw;
    EXPECT_GE((static_cast<float>(s.w) - step * static_cast<float>(row)) * 0.5f - grow, 0.0f)
        << "a row runs off the screen";
    EXPECT_LE(bh, 50 * s.S()) << "the two rows overlap";
    EXPECT_GE(std::min(bw, bh), 40 * s.S()) << "too small to tap";
    EXPECT_LE(static_cast<float>(s.h) - 150 * s.S() + bh, static_cast<float>(s.h));
}

TEST_P(LayoutFit, CarouselPictureAndFrameStayAboveTheLevelButtons) {
    const std::string dir = "Menu/LevelsPage/LevelsPictures/";
    const float w = MenuWidth(dir + "mask_loading"), h = MenuHeight(dir + "mask_loading");
    // The picture is centred across the screen and in the height left above the bottom 200 design
    // pixels.
    const float x = (static_cast<float>(s.w) - w) * 0.5f,
                y = (static_cast<float>(s.h) - 200 * s.S() - h) * 0.5f;
    // The frame's offset and growth differ between the first app variant and the others.
    for (auto [dx, dy, grow] : {std::tuple{-40.f, -25.f, 65.f}, std::tuple{-22.f, -3.f, 30.f}}) {
        // Offset and growth combine on the far sides: -40 with 65 reaches 25 design pixels past
        // the picture's right edge, and -25 with 65 reaches 40 below it.
        EXPECT_GE(x + dx * s.S(), 0.0f);
        EXPECT_LE(x + dx * s.S() + w + grow * s.S(), s.w);
        EXPECT_GE(y + dy * s.S(), 90 * s.S()) << "the frame covers the window's title";
        EXPECT_LE(y + dy * s.S() + h + grow * s.S(), static_cast<float>(s.h) - 200 * s.S());
    }
    // The frame check above measured only the loading mask, so its result holds for the level
    // pictures only while they have the same size.
    for (size_t i = 0; i < ShippedLevels().size(); ++i) {
        for (const char* state : {"_stucked", "_resolved"}) {
            const auto key = dir + "lvl" + std::to_string(i + 1) + state;
            EXPECT_EQ(Picture(key).Width(), Picture(dir + "mask_loading").Width()) << key;
            EXPECT_EQ(Picture(key).Height(), Picture(dir + "mask_loading").Height()) << key;
        }
    }
    for (const char* shared : {"level_locked", "level_unactive", "picture_shining_resolved"}) {
        EXPECT_EQ(Picture(dir + shared).Width(), Picture(dir + "mask_loading").Width()) << shared;
    }
}

TEST_P(LayoutFit, OtherGamesPicturesLeaveRoomForTheButton) {
    const float w = MenuWidth("OtherGames/1"), h = MenuHeight("OtherGames/1");
    for (int i = 2; i <= 8; ++i) {
        EXPECT_EQ(MenuWidth("OtherGames/" + std::to_string(i)), w);
        EXPECT_EQ(MenuHeight("OtherGames/" + std::to_string(i)), h);
    }
    EXPECT_LT(w + 50, s.w) << "the neighbours cannot show at the sides";
    const float bh = MenuHeight("OtherGames/BtnGetNow_puszczony");
    // This centres the button in the space between the picture's bottom and the screen's. With a
    // screen 800 high, a picture of 500 and a button of 80, the space runs from 570 to 800 and the
    // button from 645 to 725. The offsets 70 and 50 are plain pixels, not multiplied by the scale.
    const float buttonTop = 70 + h - bh * 0.5f + (static_cast<float>(s.h - 70) - h) * 0.5f;
    EXPECT_GT(buttonTop, 70 + h);
    EXPECT_LE(buttonTop + bh, s.h);
}

// In design pixels the first screen is 800 high and the other two about 853, so fixed vertical
// distances are tightest on the first; the larger ones bring in fractional scales.
INSTANTIATE_TEST_SUITE_P(Screens, LayoutFit,
                         ::testing::Values(Screen{480, 800}, Screen{720, 1280},
                                           Screen{1080, 1920}));

// These sizes are compared in the pictures' own pixels, with no screen involved, so a plain TEST
// is enough.
TEST(MenuBackgrounds, AreDrawnAtTheDesignSize) {
    for (const char* key :
         {"SplashScreenImage", "Menu/MainWindow/menu", "Menu/LevelsPage/bgd", Textures::BoardBgd}) {
        EXPECT_EQ(Picture(key).Width(), 480) << key;
        EXPECT_EQ(Picture(key).Height(), 800) << key;
    }
}

}  // namespace
}  // namespace pellmark::test
