// Level-end panel layout: both panels sit below the board and place their parts on rows measured
// from the area left under it, on screens of three sizes.
#include <gtest/gtest.h>

#include "items/Text.h"
#include "panels/NextLevelPanel.h"
#include "panels/PanelFixture.h"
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
    EXPECT_EQ(panel->TextureSize(), (Vector2{static_cast<float>(c.width), c.height - c.top}));
    // Before it is shown, the back button waits centred, 256 pixels into the panel.
    EXPECT_EQ(panel->BackButton().Position(), (Vector2{(c.width - c.backWidth) / 2, c.top + 256}));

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
    EXPECT_EQ(panel->BackButton().Position(), (Vector2{(c.width - c.backWidth) / 2, c.buttonsTop}));
    EXPECT_EQ(panel->AuthorText().Position(), (Vector2{0, c.textTop - 15 * c.scale}));
}

TEST_P(PanelLayoutTest, RateAppPanelPutsItsRequestAtTheTopAndButtonsOnTheRow) {
    const LayoutCase& c = GetParam();
    StartGame();
    RateAppPanel* panel = MakePanel<RateAppPanel>(MakeBoard(c.boardSize, c.cellSize));
    panel->ShowPanel();
    const float s = c.scale;

    EXPECT_EQ(panel->Position(), (Vector2{0, c.top}));
    EXPECT_EQ(panel->TextureSize(), (Vector2{static_cast<float>(c.width), c.height - c.top}));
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
    [](const auto& info) {
        return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
    });

}  // namespace
}  // namespace pellmark
