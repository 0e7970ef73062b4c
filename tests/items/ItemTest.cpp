// Item, Button, Text and the controller's item list: drawn sizes, hit tests, press state and
// draw order.
#include "items/Item.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "foundation/ScreenSize.h"
#include "items/Button.h"
#include "items/Text.h"
#include "support/GameSceneFixture.h"

namespace pellmark {
namespace {

using test::FakePlatform;

// One length to scale. The expected values treat 480 as the design width: `pixels` is multiplied
// by screenWidth / 480, and one is added unless the product is a multiple of 100.
struct SizeCase {
    int screenWidth;
    int pixels;
    float drawn;
};

// Derives straight from the gtest base and not from a scene fixture, because the screen width
// differs from case to case and no scene is needed to scale a length.
class TextureSizeTest : public ::testing::TestWithParam<SizeCase> {};

TEST_P(TextureSizeTest, ScaledLengthGainsOneUnlessAMultipleOfHundred) {
    // Has to exist before the call below: ScaledLength takes only the pixels, so the screen width
    // reaches it through the platform. The height of 1000 plays no part in the expected values.
    FakePlatform fake(GetParam().screenWidth, 1000);
    // Exact comparison of floats is fine here: the factors 1, 1.5, 2 and 2.25 are all exact in
    // binary, so no product is rounded.
    EXPECT_EQ(Item::ScaledLength(GetParam().pixels), GetParam().drawn);
}

INSTANTIATE_TEST_SUITE_P(Cases, TextureSizeTest,
                         ::testing::Values(SizeCase{480, 100, 100},  // 100.0: multiple of 100
                                           SizeCase{480, 37, 38},    // 37.0 → 38
                                           SizeCase{720, 100, 151},  // 150.0 → 151
                                           SizeCase{960, 100, 200},  // 200.0
                                           SizeCase{960, 150, 300},  // 300.0
                                           SizeCase{1080, 60, 136},  // 135.0 → 136
                                           SizeCase{1080, 0, 0}));   // 0 is a multiple too

// The level is built without pictures, so that it draws nothing of its own.
class ItemListTest : public test::GameSceneFixture {
protected:
    // A width of 480 makes the scale 1, so the numbers in these tests are texture pixels plus the
    // added one: a 100 × 50 texture is drawn 100 × 51, since 100 is a multiple of 100 and 50 is
    // not.
    ItemListTest() : GameSceneFixture(480, 800, {test::TestLevel{}}, false) {}
};

TEST_F(ItemListTest, MissingTextureMeansSizeZeroAndNothingDrawn) {
    Item* item =
        game->Create<Item>(EDrawPriority::BOARD_BGD, std::string("nothing/here"), Vector2{10, 20});
    item->LoadContent();
    EXPECT_EQ(item->TextureSize(), (Vector2{0, 0}));
    // The item's test counts its edges as inside, so a box of size zero still holds one point, and
    // half a pixel beside it is already a miss.
    EXPECT_TRUE(item->IsFingerOnIt({10, 20}));  // only its exact corner
    EXPECT_FALSE(item->IsFingerOnIt({10.5f, 20}));
    Frame();
    EXPECT_TRUE(fake.DrawnTextures().empty());
}

TEST_F(ItemListTest, ItemHitTestIncludesEveryEdgeButtonHitTestExcludesThem) {
    fake.resources.AddTexture("pic", 100, 50);
    Item* item = game->Create<Item>(EDrawPriority::BOARD_BGD, std::string("pic"), Vector2{10, 20});
    Button* button = game->Create<Button>(EDrawPriority::PREVIEW, std::string("pic"), std::nullopt,
                                          Vector2{10, 20});
    item->LoadContent();
    button->LoadContent();
    button->SetPosition({10, 20});
    struct Probe {
        Vector2 p;
        bool onItem;
        bool onButton;
    };
    // At {10, 20} and {110, 70} the point lies on an edge (110 = 10 + 100), which is enough for
    // the item and too little for the button. The last two probes lie a tenth of a pixel outside,
    // past the right edge and above the top, and miss both.
    for (const Probe& probe :
         {Probe{{10, 20}, true, false}, Probe{{110, 70}, true, false}, Probe{{60, 45}, true, true},
          Probe{{110.1f, 45}, false, false}, Probe{{60, 19.9f}, false, false}}) {
        EXPECT_EQ(item->IsFingerOnIt(probe.p), probe.onItem) << probe.p.x << "," << probe.p.y;
        EXPECT_EQ(button->IsFingerOnIt(probe.p), probe.onButton) << probe.p.x << "," << probe.p.y;
    }
}

TEST_F(ItemListTest, ButtonWithoutLoadedContentIsNeverHit) {
    fake.resources.AddTexture("pic", 100, 50);
    Button* button = game->Create<Button>(EDrawPriority::PREVIEW, std::string("pic"), std::nullopt,
                                          Vector2{0, 0});
    // The texture is registered and the point would be well inside it, so the missing LoadContent
    // is the only reason for the miss.
    EXPECT_FALSE(button->IsFingerOnIt({50, 25}));
}

TEST_F(ItemListTest, ButtonPressAndReleaseRules) {
    fake.resources.AddTexture("pic", 100, 50);
    Button* button = game->Create<Button>(EDrawPriority::PREVIEW, std::string("pic"), std::nullopt,
                                          Vector2{0, 0});
    button->LoadContent();

    // The events go straight to the button, so the position passed with them decides alone. {300,
    // 300} is off its 100 × 51 box, {50, 25} is inside.
    button->onTouchEvent(MyTouchEventType::PRESSED, {300, 300});
    EXPECT_FALSE(button->IsPressed());
    button->onTouchEvent(MyTouchEventType::PRESSED, {50, 25});
    EXPECT_TRUE(button->IsPressed());
    // Sliding off the button lets go of it without waiting for a release.
    button->onTouchEvent(MyTouchEventType::DRAG, {300, 300});
    EXPECT_FALSE(button->IsPressed());

    // A tap followed by its release lets go at once.
    button->onTouchEvent(MyTouchEventType::TAP, {50, 25});
    button->onTouchEvent(MyTouchEventType::RELEASED, {50, 25});
    EXPECT_FALSE(button->IsPressed());

    // A tap alone stays pressed until the 400 ms countdown has run out.
    button->onTouchEvent(MyTouchEventType::TAP, {50, 25});
    // Update is called directly, without frames of the scene, to hit the limit to the millisecond:
    // 399 leaves 1 of the 400, and the next update brings the countdown to exactly zero, which
    // already counts as run out.
    button->Update(TimeSpan::FromMilliseconds(399));
    EXPECT_TRUE(button->IsPressed());
    button->Update(TimeSpan::FromMilliseconds(1));
    EXPECT_FALSE(button->IsPressed());

    // A frame of a second or more counts whole.
    button->onTouchEvent(MyTouchEventType::TAP, {50, 25});
    button->Update(TimeSpan::FromMilliseconds(1000));
    EXPECT_FALSE(button->IsPressed());
}

// Where a texture drawn into `rect` lands on screen when turned `deg` clockwise about `pivot`.
Rect TurnedRect(const Rect& rect, float deg, Vector2 pivot) {
    const float rad = deg * 0.017453292f;
    const float c = std::cos(rad), s = std::sin(rad);
    // The bounds start far outside any screen and the wrong way round, so the first corner
    // replaces all four.
    float minX = 1e9f, minY = 1e9f, maxX = -1e9f, maxY = -1e9f;
    for (const Vector2 corner : {Vector2{rect.x, rect.y}, Vector2{rect.x + rect.width, rect.y},
                                 Vector2{rect.x, rect.y + rect.height},
                                 Vector2{rect.x + rect.width, rect.y + rect.height}}) {
        const Vector2 d = corner - pivot;
        // With y pointing down, this form of the rotation turns clockwise on screen: at 90 degrees
        // an offset of {1, 0}, to the right, becomes {0, 1}, downwards.
        const Vector2 turned{pivot.x + d.x * c - d.y * s, pivot.y + d.x * s + d.y * c};
        minX = std::min(minX, turned.x);
        minY = std::min(minY, turned.y);
        maxX = std::max(maxX, turned.x);
        maxY = std::max(maxY, turned.y);
    }
    // This is the upright box around the turned corners. It equals the turned rectangle itself
    // only for quarter turns, which is what the test below uses.
    return {minX, minY, maxX - minX, maxY - minY};
}

TEST_F(ItemListTest, AButtonTurnedAQuarterIsDrawnOverItsSwappedHitBox) {
    fake.resources.AddTexture("pic", 40, 20);
    Button* button = game->Create<Button>(EDrawPriority::PREVIEW, std::string("pic"), std::nullopt,
                                          Vector2{100, 100});
    button->SetTextureScale(1.5f);
    button->LoadContent();
    game->Init();
    // Both quarter turns must fill the same box on screen, although they need different pivots to
    // get there.
    for (const float deg : {90.0f, 270.0f}) {
        SCOPED_TRACE(deg);
        button->SetRotationInDeg(deg);
        // 41 × 21 drawn (lengths gain one unless a multiple of 100), 1.5 times: 61.5 × 31.5,
        // so the hit box is 31.5 wide and 61.5 high now.
        EXPECT_TRUE(button->IsFingerOnIt({131, 161}));
        // The box now ends at x = 131.5 and y = 161.5. This point would still be inside the
        // unturned box, which reaches x = 161.5, so it tells the swapped box from the old one; the
        // next one lies just below the bottom.
        EXPECT_FALSE(button->IsFingerOnIt({132, 110}));
        EXPECT_FALSE(button->IsFingerOnIt({110, 162}));
        Frame();
        const auto drawn = fake.DrawnTextures();
        ASSERT_EQ(drawn.size(), 1u);
        // The remainder makes angles that differ by whole turns equal: -90 and 270 differ by -360,
        // which leaves 0.
        EXPECT_NEAR(std::remainder(drawn[0].rotation - deg, 360.0f), 0.0f, 1e-3);
        // The rectangle is handed over unturned; rotation and pivot alone bring it into the
        // swapped box.
        EXPECT_EQ(drawn[0].rect, (Rect{100, 100, 61.5f, 31.5f}));
        // The pivot is checked by its effect. At 90 degrees it takes {115.75, 115.75} to keep the
        // upper left corner at {100, 100}; a turn about the centre {130.75, 115.75} would land at
        // {115, 85}, off the hit box.
        const Rect onScreen = TurnedRect(drawn[0].rect, drawn[0].rotation, drawn[0].pivot);
        EXPECT_NEAR(onScreen.x, 100.0f, 1e-3);
        EXPECT_NEAR(onScreen.y, 100.0f, 1e-3);
        EXPECT_NEAR(onScreen.width, 31.5f, 1e-3);
        EXPECT_NEAR(onScreen.height, 61.5f, 1e-3);
        // The transform and tint are restored for what follows.
        EXPECT_TRUE(fake.platform().gui.GetTransform().IsIdentity());
    }
}

TEST_F(ItemListTest, DrawOrderFollowsPriorityAndResortsOnlyWhenAsked) {
    for (const char* name : {"a", "b", "c"}) {
        fake.resources.AddTexture(name, 10, 10);
    }
    Item* a = game->Create<Item>(EDrawPriority::PREVIEW, std::string("a"), Vector2{});
    Item* b = game->Create<Item>(EDrawPriority::BOARD_BGD, std::string("b"), Vector2{});
    game->LoadContent();
    game->Init();
    // Joins the texture names of the last frame in drawing order, so "ba" means that b was drawn
    // first and a lies over it.
    auto order = [&] {
        std::string s;
        for (const auto& d : fake.DrawnTextures()) {
            s += d.texture->Path();
        }
        return s;
    };
    Frame();
    // The item created last is drawn first, because BOARD_BGD is the lower layer.
    EXPECT_EQ(order(), "ba");

    // An item added without a priority change stays at the end of the list.
    Item* c = game->Create<Item>(EDrawPriority::BOARD_BGD, std::string("c"), Vector2{});
    // Loaded on its own, because the scene's LoadContent ran before this item existed.
    c->LoadContent();
    EXPECT_FALSE(game->DrawPriorityHasChange());
    Frame();
    EXPECT_EQ(order(), "bac");

    // Writing the current priority again asks for nothing.
    a->SetDrawPriority(EDrawPriority::PREVIEW);
    EXPECT_FALSE(game->DrawPriorityHasChange());
    // A changed priority is drawn at its new layer in the next pass.
    b->SetDrawPriority(EDrawPriority::ACTUAL_BLOCK_BGD);
    EXPECT_TRUE(game->DrawPriorityHasChange());
    Frame();
    // The whole list is sorted again, not just b: c, which had stayed at the end until now, moves
    // to the front with its BOARD_BGD.
    EXPECT_EQ(order(), "cab");
    EXPECT_FALSE(game->DrawPriorityHasChange());
}

TEST_F(ItemListTest, HiddenItemsAndBlockedDrawingDrawNothingButStillUpdate) {
    fake.resources.AddTexture("pic", 100, 50);
    Button* button = game->Create<Button>(EDrawPriority::PREVIEW, std::string("pic"), std::nullopt,
                                          Vector2{0, 0});
    game->LoadContent();
    button->SetHide(true);
    Frame();
    EXPECT_TRUE(fake.DrawnTextures().empty());

    // Shown again, so that only the blocked drawing can explain the empty frame below.
    button->SetHide(false);
    game->SetBlockDrawing(true);
    button->onTouchEvent(MyTouchEventType::TAP, {50, 25});
    // Half a second is longer than the 400 ms a tap stays pressed, so the button lets go in this
    // one frame if it is updated at all.
    Frame(0.5f);
    EXPECT_TRUE(fake.DrawnTextures().empty());
    EXPECT_FALSE(button->IsPressed()) << "updated while drawing is blocked";
}

TEST_F(ItemListTest, ItemIsDrawnTintedAndTheTintIsRestored) {
    fake.resources.AddTexture("pic", 100, 50);
    const Color half{1, 1, 1, 0.5f};
    game->Create<Item>(EDrawPriority::BOARD_BGD, std::string("pic"), Vector2{5, 6}, half);
    game->LoadContent();
    Frame();
    const auto drawn = fake.DrawnTextures();
    ASSERT_EQ(drawn.size(), 1u);
    EXPECT_EQ(drawn[0].tint, half);
    EXPECT_EQ(drawn[0].rect, (Rect{5, 6, 100, 51}));
    EXPECT_EQ(fake.platform().gui.GetColor(), Color::White());
}

class TextTest : public test::GameSceneFixture {
protected:
    // A width of 720 makes the scale 1.5, so that font sizes show both the scaling and the
    // rounding.
    TextTest() : GameSceneFixture(720, 1280, {test::TestLevel{}}, false) {}
};

TEST_F(TextTest, LabelIsScreenWideWithScaledFontAndBrokenLines) {
    fake.resources.AddFont("SegoeWP");
    const Color red{1, 0, 0, 1};
    // The literal holds a backslash and an n as two characters. The constructor turns them into a
    // line break, which SetText further down does not do.
    Text* text =
        game->Create<Text>(EDrawPriority::NEXT_LEVEL_BUTTONS, "Painted by\\nnobody", 21.0f, red);
    text->SetPosition({0, 40});
    Frame();
    const auto labels = fake.DrawnLabels();
    ASSERT_EQ(labels.size(), 1u);
    EXPECT_EQ(labels[0].text, "Painted by\nnobody");
    EXPECT_EQ(labels[0].rect, (Rect{0, 40, 720, 100}));
    EXPECT_EQ(labels[0].style.fontSize, 31);  // 21 × 1.5 = 31.5, truncated
    EXPECT_EQ(labels[0].style.alignment, TextAnchor::MiddleCenter);
    EXPECT_EQ(labels[0].style.textColor, red);
    ASSERT_NE(labels[0].style.font, nullptr);
    EXPECT_EQ(labels[0].style.font->Path(), "SegoeWP");
    // The item keeps the fraction; only the style's whole-number font size drops it.
    EXPECT_FLOAT_EQ(text->Size(), 31.5f);

    text->SetText("a\\nb");  // set as it stands
    Frame();
    EXPECT_EQ(fake.DrawnLabels()[0].text, "a\\nb");
}

TEST_F(TextTest, MissingFontFallsBackToTheDefault) {
    // No font is registered in this test, so the lookup finds nothing and the style keeps a null
    // font. The colour is left out as well, which gives white.
    Text* text = game->Create<Text>(EDrawPriority::NEXT_LEVEL_BUTTONS, "x", 10.0f);
    EXPECT_EQ(text->Style().font, nullptr);
    EXPECT_EQ(text->Style().textColor, Color::White());
}

}  // namespace
}  // namespace pellmark
