// Level-end panel layout: both panels sit below the board and place their parts on rows measured
// from the area left under it, on screens of three sizes.
#include <gtest/gtest.h>

#include <algorithm>

#include "foundation/ScreenSize.h"
#include "items/Text.h"
#include "panels/NextLevelPanel.h"
#include "panels/PanelFixture.h"
#include "panels/PanelLayout.h"
#include "panels/RateAppPanel.h"

namespace pellmark {
namespace {

struct LayoutCase {
    int width;
    int height;
    int boardSize;
    int cellSize;
    // Expected, worked out by hand from the layout rules.
    float top;         // board rows × cell size
    float textTop;     // top + trunc(area height × 0.15)
    float buttonsTop;  // top + trunc(area height × 0.6)
    float scale;
    float backWidth;  // 160 pixels drawn at the scale
};

class PanelLayoutTest : public test::PanelFixture,
                        public ::testing::WithParamInterface<LayoutCase> {
protected:
    PanelLayoutTest() : PanelFixture(GetParam().width, GetParam().height) {}
};

TEST_P(PanelLayoutTest, NextLevelPanelRowsBelowTheBoard) {
    const LayoutCase& c = GetParam();
    StartGame();
    NextLevelPanel* panel =
        MakePanel<NextLevelPanel>(4, "Author", "Title", MakeBoard(c.boardSize, c.cellSize));
    const float s = c.scale;

    EXPECT_EQ(panel->Position(), (Vector2{0, c.top}));
    EXPECT_EQ(panel->TextureSize(),
              (Vector2{static_cast<float>(c.width), static_cast<float>(c.height) - c.top}));
    // Before it is shown, the back button waits centred, 256 pixels into the panel.
    EXPECT_EQ(panel->BackButton().Position(),
              (Vector2{(static_cast<float>(c.width) - c.backWidth) / 2, c.top + 256}));

    panel->Show(true);
    EXPECT_EQ(panel->NextLevelButton().Position(), (Vector2{208 * s, c.buttonsTop}));
    EXPECT_EQ(panel->NextLevelPreview().Position(),
              (Vector2{208 * s + 160 * s, c.buttonsTop + 9 * s}));
    EXPECT_EQ(panel->BackButton().Position(), (Vector2{35 * s, c.buttonsTop}));
    EXPECT_EQ(panel->AuthorText().Position(), (Vector2{0, c.textTop - 15 * s}));
    EXPECT_EQ(panel->PaintingNameText().Position(), (Vector2{0, c.textTop + 30 * s}));
    // The hit box follows the button to its place.
    EXPECT_TRUE(panel->BackButton().IsFingerOnIt({35 * s + 1, c.buttonsTop + 1}));
}

TEST_P(PanelLayoutTest, FinishPanelCentresTheBackButtonOnTheButtonsRow) {
    const LayoutCase& c = GetParam();
    StartGame();
    NextLevelPanel* panel =
        MakePanel<NextLevelPanel>(-1, "Author", "Title", MakeBoard(c.boardSize, c.cellSize));
    panel->Show(false);

    EXPECT_TRUE(panel->NextLevelButton().Hide());
    EXPECT_TRUE(panel->NextLevelPreview().Hide());
    EXPECT_FALSE(panel->BackButton().Hide());
    EXPECT_EQ(panel->BackButton().Position(),
              (Vector2{(static_cast<float>(c.width) - c.backWidth) / 2, c.buttonsTop}));
    EXPECT_EQ(panel->AuthorText().Position(), (Vector2{0, c.textTop - 15 * c.scale}));
}

TEST_P(PanelLayoutTest, RateAppPanelPutsItsRequestAtTheTopAndButtonsOnTheRow) {
    const LayoutCase& c = GetParam();
    StartGame();
    RateAppPanel* panel = MakePanel<RateAppPanel>(MakeBoard(c.boardSize, c.cellSize));
    panel->ShowPanel();
    const float s = c.scale;

    EXPECT_EQ(panel->Position(), (Vector2{0, c.top}));
    EXPECT_EQ(panel->TextureSize(),
              (Vector2{static_cast<float>(c.width), static_cast<float>(c.height) - c.top}));
    EXPECT_EQ(panel->TextPicture().Position(), (Vector2{0, c.top}));
    EXPECT_EQ(panel->RateNowButton().Position(), (Vector2{208 * s, c.buttonsTop}));
    EXPECT_EQ(panel->MaybeLaterButton().Position(), (Vector2{35 * s, c.buttonsTop}));
}

INSTANTIATE_TEST_SUITE_P(
    Screens, PanelLayoutTest,
    ::testing::Values(
        // Area 317 high: 47.55 and 190.2 truncate.
        LayoutCase{480, 800, 3, 161, 483, 530, 673, 1.0f, 161},
        // Area 556 high; fractional offsets from the 1.5 scale stay as they are.
        LayoutCase{720, 1280, 4, 181, 724, 807, 1057, 1.5f, 241},
        // Area 835 high: 0.6 of it is a whole 501.
        LayoutCase{1080, 1920, 5, 217, 1085, 1210, 1586, 2.25f, 361}),
    [](const auto& instance) {
        return std::to_string(instance.param.width) + "x" + std::to_string(instance.param.height);
    });

struct FitCase {
    int width;
    int height;
    int boardSize;
    bool shrinks;  // the area below the board is shorter than the design's
};

void PrintTo(const FitCase& c, std::ostream* os) {
    *os << c.width << "x" << c.height << " board " << c.boardSize;
}

class PanelFitTest : public test::PanelFixture, public ::testing::WithParamInterface<FitCase> {
protected:
    PanelFitTest() : PanelFixture(GetParam().width, GetParam().height) {}

    // The board of the level's size, with the cells the controller gives it on this screen.
    Board* LevelBoard() {
        const FitCase& c = GetParam();
        const int room = std::min(c.width, static_cast<int>(c.height * 0.65));
        const int cell = room / c.boardSize;
        return MakeBoard(c.boardSize, cell % 100 != 0 ? cell + 1 : cell);
    }
    static Rect Drawn(const Item& item) {
        return {item.Position().x, item.Position().y, item.TextureSize().x, item.TextureSize().y};
    }
    // Inside the screen, as drawn, and pressed where drawn: just inside its far corner it takes
    // the finger, just outside it does not.
    void ExpectOnScreenAndPressedWhereDrawn(const Button& button) {
        const Rect r = Drawn(button);
        EXPECT_GE(r.x, 0.0f);
        EXPECT_LE(r.x + r.width, GetParam().width);
        EXPECT_LE(r.y + r.height, GetParam().height) << "ends below the screen's bottom";
        EXPECT_TRUE(button.IsFingerOnIt({r.x + r.width - 1, r.y + r.height - 1}));
        EXPECT_FALSE(button.IsFingerOnIt({r.x + r.width + 1, r.y + r.height - 1}));
        EXPECT_FALSE(button.IsFingerOnIt({r.x + r.width - 1, r.y + r.height + 1}));
    }
};

TEST_P(PanelFitTest, ButtonsEndOnScreenAndTheRequestStaysClearOfThem) {
    const FitCase& c = GetParam();
    StartGame();
    Board* board = LevelBoard();
    RateAppPanel* rate = MakePanel<RateAppPanel>(board);
    NextLevelPanel* next = MakePanel<NextLevelPanel>(4, "Author", "Title", board);
    rate->ShowPanel();
    next->Show(true);

    for (const Button* button : {&rate->RateNowButton(), &rate->MaybeLaterButton(),
                                 &next->NextLevelButton(), &next->BackButton()}) {
        SCOPED_TRACE(*button->TextureName());
        ExpectOnScreenAndPressedWhereDrawn(*button);
    }
    const Rect request = Drawn(rate->TextPicture());
    // The buttons may stand on the plain foot of the request's box, below its text.
    const float textBottom = request.y + request.height * PanelLayout::kRequestTextBottomRow /
                                             static_cast<float>(PanelLayout::kRequestRows);
    EXPECT_LE(textBottom, rate->MaybeLaterButton().Position().y)
        << "the request's last line runs under its buttons";
    EXPECT_EQ(request.width, Item::ScaledLength(480)) << "the request's box spans the panel";
    // Within the pixel that the drawn size rounds up by.
    EXPECT_NEAR(request.x + request.width / 2, static_cast<float>(c.width) / 2.0f, 0.51f)
        << "centred";
    EXPECT_LT(Drawn(next->BackButton()).x + Drawn(next->BackButton()).width,
              next->NextLevelButton().Position().x);
    // The next level's picture lies on its button.
    const Rect preview = Drawn(next->NextLevelPreview());
    const Rect button = Drawn(next->NextLevelButton());
    EXPECT_LE(preview.x + preview.width, button.x + button.width);
    EXPECT_LE(preview.y + preview.height, button.y + button.height);
    // When the rate request hands over, the next-level panel's buttons stand where its were.
    EXPECT_EQ(Drawn(next->NextLevelButton()), Drawn(rate->RateNowButton()));
    EXPECT_EQ(Drawn(next->BackButton()), Drawn(rate->MaybeLaterButton()));

    const float s = ScreenSize::Scale();
    const Vector2 designed{Item::ScaledLength(241), Item::ScaledLength(90)};
    if (c.shrinks) {
        EXPECT_LT(next->NextLevelButton().TextureSize().y, designed.y);
    } else {
        // Nothing moves or shrinks where the design fits.
        EXPECT_EQ(next->NextLevelButton().TextureSize(), designed);
        EXPECT_EQ(next->NextLevelButton().Position().x, 208 * s);
        EXPECT_EQ(request, (Rect{0,
                                 static_cast<float>(board->cellsCount_Y) *
                                     static_cast<float>(board->cellsWidthAndHeight),
                                 Item::ScaledLength(480), Item::ScaledLength(185)}));
    }
}

INSTANTIATE_TEST_SUITE_P(Screens, PanelFitTest,
                         ::testing::Values(FitCase{480, 800, 3, false}, FitCase{480, 800, 8, false},
                                           FitCase{720, 1280, 4, false},
                                           FitCase{1080, 1920, 5, false},
                                           FitCase{1440, 2560, 6, false},
                                           FitCase{768, 1024, 3, true}, FitCase{768, 1024, 8, true},
                                           FitCase{600, 800, 4, true}, FitCase{480, 640, 5, true}),
                         [](const auto& instance) {
                             return std::to_string(instance.param.width) + "x" +
                                    std::to_string(instance.param.height) + "_board" +
                                    std::to_string(instance.param.boardSize);
                         });

}  // namespace
}  // namespace pellmark
