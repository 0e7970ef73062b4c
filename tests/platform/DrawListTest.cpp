// RecordingGui: what a GUI pass records, and how transforms reduce to a rotation about a pivot.
#include "platform/DrawList.h"

#include <gtest/gtest.h>

#include "support/FakePlatform.h"

namespace pellmark {
namespace {

// One pass in order: a rotated texture, then, with the transform restored, a tinted texture, a
// null texture and a label.
TEST(DrawListTest, RotationAboutAPivotIsRecordedAndUndoneBySavedTransform) {
    test::FakeTexture tex("t", 10, 10);
    RecordingGui gui;
    gui.BeginPass();
    const GuiTransform saved = gui.GetTransform();
    gui.RotateAroundPivot(90.0f, {50, 60});
    gui.DrawTexture({40, 40, 10, 10}, &tex);
    // Clockwise on screen: a point right of the pivot ends up below it.
    const Vector2 moved = gui.GetTransform().Apply({60, 60});
    // The point lies (10, 0) from the pivot (50, 60); a quarter turn makes that (0, 10), and as y
    // grows downwards the result is (50, 70).
    EXPECT_NEAR(moved.x, 50, 1e-4);
    EXPECT_NEAR(moved.y, 70, 1e-4);
    gui.SetTransform(saved);
    gui.SetColor({1, 0, 0, 1});
    gui.DrawTexture({0, 0, 5, 5}, &tex);
    gui.DrawTexture({0, 0, 5, 5}, nullptr);
    gui.Label({1, 2, 3, 4}, "hi");

    const auto& c = gui.Recorded().commands;
    // Four draw calls but three commands: the null texture records nothing. The indexing below
    // relies on this count.
    ASSERT_EQ(c.size(), 3u);
    const auto& first = std::get<TextureDraw>(c[0]);
    EXPECT_NEAR(first.rotation, 90.0f, 1e-4);
    EXPECT_NEAR(first.pivot.x, 50.0f, 1e-3);
    EXPECT_NEAR(first.pivot.y, 60.0f, 1e-3);
    const auto& second = std::get<TextureDraw>(c[1]);
    EXPECT_EQ(second.rotation, 0.0f);
    EXPECT_EQ(second.tint, (Color{1, 0, 0, 1}));
    EXPECT_EQ(std::get<LabelDraw>(c[2]).text, "hi");

    // A new pass drops the recorded commands and also resets the colour, which was still red.
    gui.BeginPass();
    EXPECT_TRUE(gui.Recorded().commands.empty());
    EXPECT_EQ(gui.GetColor(), Color::White());
}

TEST(DrawListTest, TwoRotationsComposeIntoOneAboutTheirCommonFixedPoint) {
    test::FakeTexture tex("t", 10, 10);
    RecordingGui gui;
    gui.BeginPass();
    gui.RotateAroundPivot(45.0f, {100, 100});
    gui.RotateAroundPivot(45.0f, {100, 100});
    gui.DrawTexture({0, 0, 10, 10}, &tex);
    // Each draw holds one angle and one pivot, so the two turns of 45 degrees must come out as a
    // single 90 about (100, 100).
    const auto& d = std::get<TextureDraw>(gui.Recorded().commands[0]);
    EXPECT_NEAR(d.rotation, 90.0f, 1e-3);
    EXPECT_NEAR(d.pivot.x, 100.0f, 1e-2);
    EXPECT_NEAR(d.pivot.y, 100.0f, 1e-2);
}

}  // namespace
}  // namespace pellmark
