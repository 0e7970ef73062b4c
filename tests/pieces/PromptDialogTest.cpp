// PromptDialog: where the hint and its text stand on screens of every size, its line breaks,
// and when a tap may close it.
#include "pieces/PromptDialog.h"

#include <gtest/gtest.h>

#include "items/Text.h"
#include "support/LevelFixture.h"
#include "support/ScreenCase.h"

namespace pellmark {
namespace {

using test::ScreenCase;
using test::TestLevel;

class PromptLayoutTest : public test::LevelFixture,
                         public ::testing::WithParamInterface<ScreenCase> {
protected:
    // The doubled backslash puts a backslash and the letter n into the hint, two characters and no
    // line break. The dialog has to turn them into a real newline, which the expected text below
    // contains.
    PromptLayoutTest()
        : LevelFixture({TestLevel{3, false, "Look at\\nthe picture"}}, GetParam().width,
                       GetParam().height) {
        StartLevel();
    }
};

// Offsets are given for a 480-pixel-wide design and grow with the width alone. At 720 × 1280 the
// scale is 1.5, so the dialog stands 120 pixels above the centred height and its text 90 pixels
// left of and 67.5 above the dialog's own position.
TEST_P(PromptLayoutTest, CentredAcross80ScaledPixelsAboveTheMiddleWithItsTextAboveLeft) {
    const PromptDialog& dialog = *GameRef().GetPromptDialog();
    const float scale = static_cast<float>(GetParam().width) / 480.0f;
    const Vector2 size = dialog.TextureSize();
    // A dialog without a picture would have width 0 and could still satisfy the centring sums
    // below, so the test stops here in that case.
    ASSERT_GT(size.x, 0.0f);
    EXPECT_FALSE(dialog.Hide());
    EXPECT_FLOAT_EQ(dialog.Position().x, (static_cast<float>(GetParam().width) - size.x) * 0.5f);
    EXPECT_FLOAT_EQ(dialog.Position().y,
                    (static_cast<float>(GetParam().height) - size.y) * 0.5f - 80.0f * scale);
    const Text& text = *dialog.GetText();
    EXPECT_FLOAT_EQ(text.Position().x, dialog.Position().x - 60.0f * scale);
    EXPECT_FLOAT_EQ(text.Position().y, dialog.Position().y - 45.0f * scale);
    EXPECT_EQ(text.Textt(), "Look at\nthe picture");
    EXPECT_EQ(text.Style().alignment, TextAnchor::UpperCenter);
    // The font size is cut to a whole number; the three widths give 24, 36 and 54.
    EXPECT_EQ(text.Style().fontSize, static_cast<int>(24 * scale));

    // Labels are looked up only after a frame has been drawn. The search accepts the hint anywhere
    // among them, so other labels do no harm.
    Frame();
    bool labelled = false;
    for (const LabelDraw& label : fake.DrawnLabels()) {
        labelled = labelled || label.text == "Look at\nthe picture";
    }
    EXPECT_TRUE(labelled);
}

INSTANTIATE_TEST_SUITE_P(Screens, PromptLayoutTest,
                         ::testing::Values(ScreenCase{480, 800}, ScreenCase{720, 1280},
                                           ScreenCase{1080, 1920}));

class PromptDialogTest : public test::LevelFixture {
protected:
    // The first level carries a hint and the second none; the number given to StartLevel picks
    // between them, counting from 0.
    PromptDialogTest() : LevelFixture({TestLevel{3, false, "Hint"}, TestLevel{}}) {}
};

TEST_F(PromptDialogTest, ATapMayCloseItOnlyAfterALittleMoreThan800Ms) {
    StartLevel();
    PromptDialog& dialog = *GameRef().GetPromptDialog();
    // In 100 ms frames the time shown reaches 900 ms in the ninth; the tenth finds it above 800.
    for (int frame = 1; frame <= 9; ++frame) {
        Frame(0.1f);
        EXPECT_FALSE(dialog.AllowClose()) << frame;
    }
    Frame(0.1f);
    EXPECT_TRUE(dialog.AllowClose());

    // The time counts while hidden as well; hiding hides the text with it.
    dialog.SetHide(true);
    EXPECT_TRUE(dialog.GetText()->Hide());
    dialog.SetHide(false);
    EXPECT_FALSE(dialog.GetText()->Hide());
}

TEST_F(PromptDialogTest, ALevelWithoutHintStartsWithoutTheDialog) {
    StartLevel(1);
    // The dialog and its text exist even without a hint, merely hidden, so callers can still reach
    // them through the pointers.
    EXPECT_TRUE(GameRef().GetPromptDialog()->Hide());
    EXPECT_TRUE(GameRef().GetPromptDialog()->GetText()->Hide());
    Frame();
    EXPECT_TRUE(fake.DrawnLabels().empty());
}

}  // namespace
}  // namespace pellmark
