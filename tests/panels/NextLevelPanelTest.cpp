// NextLevelPanel: its parts in the item list, the fade-in that gates touches, the next-level and
// back buttons (with the developer page of one variant), the finish panel without a next level,
// drawing and the scripted run's view.
#include "panels/NextLevelPanel.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <nlohmann/json.hpp>

#include "game/GameSceneReport.h"
#include "items/Text.h"
#include "panels/PanelFixture.h"
#include "platform/AppSettings.h"

namespace pellmark {
namespace {

using test::kClear;

// Builds a NextLevelPanel directly in a started game scene and drives it by calling Update and
// onTouchEvent by hand, so a test decides exactly how much fade time has passed. ShownPanel gives
// the usual starting point, and tests of the wait ask it for a panel that has not faded in.
// Results are read from the panel's parts and from what the fake platform recorded, such as opened
// pages, sounds and draws. Between a touch and a check of the scene name comes a Frame of 0 ms,
// which runs the scene without moving the fade. Two parameterised fixtures extend this one for
// fade timings and the developer page.
class NextLevelPanelTest : public test::PanelFixture {
protected:
    // A shown panel on a 3 × 3 board of 161-pixel cells (480 × 800), faded in completely unless
    // told otherwise.
    NextLevelPanel* ShownPanel(bool existNextLevel = true, bool fadedIn = true) {
        // An id of -1 stands for no next level. The title holds a backslash and an n as two
        // characters, which the panel turns into a real line break, as the drawing and state tests
        // check.
        NextLevelPanel* panel =
            MakePanel<NextLevelPanel>(existNextLevel ? game->ActualLevelId() + 1 : -1, "Ada Brandt",
                                      "Harbour\\nat Dawn", MakeBoard(3, 161));
        panel->Show(existNextLevel);
        if (fadedIn) {
            // One update is enough: 999 ms is past the 300 ms wait, and the frame that passes the
            // wait counts in full, so 999 / 600 is clamped to an alpha of 1.
            panel->Update(TimeSpan::FromMilliseconds(999));
        }
        return panel;
    }
};

TEST_F(NextLevelPanelTest, PartsAreListedInOrderHiddenAndTransparent) {
    StartGame(0);
    Board* board = MakeBoard(3, 161);
    // Taken after the board is made, because the board goes into the same item list. The panel
    // must then be the item at this position, with its parts behind it.
    const size_t first = game->ItemsList().size();
    NextLevelPanel* panel = MakePanel<NextLevelPanel>(4, "Ada Brandt", "Harbour", board);
    EXPECT_EQ(game->ItemsList()[first], panel);
    // The order is the order in which the panel creates its parts, and the count must match too,
    // so a part added to the panel needs a row here. Level ids count from 0 but picture folders
    // from 1, hence lvl5 for id 4.
    ExpectHiddenTransparentParts(
        first,
        {
            {EDrawPriority::NEXT_LEVEL_BGD, "nextLevelPanel/nextLevelPanel_bgd"},
            {EDrawPriority::NEXT_LEVEL_BUTTONS, "nextLevelPanel/nextLevelPanel_btnBack_released"},
            {EDrawPriority::NEXT_LEVEL_BUTTONS,
             "nextLevelPanel/nextLevelPanel_btnNextLevel_released"},
            {EDrawPriority::NEXT_LEVEL_PREVIEW, "Images/diff_1/lvl5/preview"},
            {EDrawPriority::NEXT_LEVEL_BUTTONS, std::nullopt},  // author
            {EDrawPriority::NEXT_LEVEL_BUTTONS, std::nullopt},  // title
        });
    // The preview is a third of its 200 pixels; the texts are sized for a 480-wide screen.
    EXPECT_FLOAT_EQ(panel->NextLevelPreview().TextureSize().x, 200 * 0.36f);
    EXPECT_EQ(panel->AuthorText().Style().fontSize, 34);
    EXPECT_EQ(panel->PaintingNameText().Style().fontSize, 23);
    EXPECT_EQ(panel->SleepTimeToChangeDimness(), 300);

    // Without a next level the preview item still exists but has no picture name, so no texture is
    // looked up for level -1.
    NextLevelPanel* last = MakePanel<NextLevelPanel>(-1, "A", "T", MakeBoard(3, 161));
    EXPECT_EQ(last->NextLevelPreview().TextureName(), std::nullopt);
}

// Each step is one frame of the given length; after it, the panel's alpha and whether the panel
// still refuses touches.
struct FadeStep {
    int ms;
    float alpha;
    bool refusesTouches;
};

struct FadeCase {
    const char* name;
    std::vector<FadeStep> steps;
};

// The base fixture is a plain test without parameters, so WithParamInterface is what supplies
// GetParam to the TEST_P below.
class NextLevelFadeTest : public NextLevelPanelTest,
                          public ::testing::WithParamInterface<FadeCase> {};

TEST_P(NextLevelFadeTest, WaitsThenFadesInAndTakesTouchesPastHalfway) {
    StartGame(0);
    NextLevelPanel* panel = ShownPanel(true, false);
    // The steps act on one panel and add up, so each expected alpha depends on the frames before
    // it in the same case.
    for (const FadeStep& step : GetParam().steps) {
        SCOPED_TRACE(step.ms);
        panel->Update(TimeSpan::FromMilliseconds(step.ms));
        EXPECT_FLOAT_EQ(panel->GetColor().a, step.alpha);
        EXPECT_EQ(panel->StartShowing(), step.refusesTouches);
        // All four channels carry the same value, so the parts go from transparent black to opaque
        // white together. The pictures take it as their colour and the texts in their style.
        const Color shared{step.alpha, step.alpha, step.alpha, step.alpha};
        EXPECT_EQ(panel->NextLevelButton().GetColor(), shared);
        EXPECT_EQ(panel->BackButton().GetColor(), shared);
        EXPECT_EQ(panel->NextLevelPreview().GetColor(), shared);
        EXPECT_EQ(panel->AuthorText().Style().textColor, shared);
        EXPECT_EQ(panel->PaintingNameText().Style().textColor, shared);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Frames, NextLevelFadeTest,
    ::testing::Values(
        // The wait is used up exactly, not passed: nothing yet. Then half lit is not enough.
        FadeCase{"Threshold", {{300, 0, true}, {300, 0.5f, true}, {1, 0.5f + 1 / 600.0f, false}}},
        // The first frame past the wait brings in its whole length.
        FadeCase{"FirstFrame", {{290, 0, true}, {20, 20 / 600.0f, true}}},
        // One long frame ends the wait and the fade at once.
        FadeCase{"LongFrame", {{700, 1, false}, {16, 1, false}}},
        FadeCase{"Clamped", {{301, 301 / 600.0f, false}, {500, 1, false}}}),
    [](const auto& instance) { return std::string(instance.param.name); });

// The 700 ms frame would finish both wait and fade on a shown panel, as the LongFrame case has it.
// Here the full 300 ms must remain, so that a panel shown later still starts with its whole wait.
TEST_F(NextLevelPanelTest, HiddenPanelNeitherWaitsNorFades) {
    StartGame(0);
    NextLevelPanel* panel = MakePanel<NextLevelPanel>(1, "A", "T", MakeBoard(3, 161));
    panel->Update(TimeSpan::FromMilliseconds(700));
    EXPECT_EQ(panel->SleepTimeToChangeDimness(), 300);
    EXPECT_EQ(panel->GetColor(), kClear);
}

TEST_F(NextLevelPanelTest, BackButtonLeavesForTheMenuOnlyOnceTheFadeIsHalfway) {
    StartGame(0);
    NextLevelPanel* panel = ShownPanel(true, false);
    const Vector2 back = test::Centre(panel->BackButton());

    panel->onTouchEvent(MyTouchEventType::RELEASED, back);
    Frame();
    EXPECT_EQ(fake.engine.CurrentSceneName(), "GameScene") << "taken during the wait";

    // The wait and the first half of the fade need separate updates. A single frame of 600 ms
    // would pass the wait and count in full, 600 / 600, leaving the panel fully lit instead of
    // half lit.
    panel->Update(TimeSpan::FromMilliseconds(300));  // the wait used up
    panel->Update(TimeSpan::FromMilliseconds(300));  // half lit
    panel->onTouchEvent(MyTouchEventType::DRAG, back);
    Frame();
    EXPECT_EQ(fake.engine.CurrentSceneName(), "GameScene") << "taken at half light";

    // One more millisecond takes alpha to 0.5 + 1/600, just over the limit. The same drag that was
    // refused above now leaves for the menu.
    panel->Update(TimeSpan::FromMilliseconds(1));
    panel->onTouchEvent(MyTouchEventType::DRAG, back);
    Frame();
    EXPECT_EQ(fake.engine.CurrentSceneName(), "MenuScene");
}

TEST_F(NextLevelPanelTest, PressAndTapOnlyPressTheButtons) {
    // This variant and level are a pair for which DeveloperPageTest sees a release open the page,
    // so the empty list of opened pages below shows that pressing and tapping do not act as a
    // release.
    StartGame(2, "zelmo.kestrin");
    NextLevelPanel* panel = ShownPanel();
    for (MyTouchEventType type : {MyTouchEventType::PRESSED, MyTouchEventType::TAP}) {
        panel->onTouchEvent(type, test::Centre(panel->NextLevelButton()));
        panel->onTouchEvent(type, test::Centre(panel->BackButton()));
    }
    EXPECT_TRUE(panel->NextLevelButton().IsPressed());
    EXPECT_TRUE(panel->BackButton().IsPressed());
    EXPECT_TRUE(fake.app.openedUrls.empty());
    Frame();
    EXPECT_EQ(fake.engine.CurrentSceneName(), "GameScene");
    // Four touches, two on each button, leave only two clicks.
    EXPECT_EQ(State()["sounds"], (nlohmann::json{"BUTTON_CLICK", "BUTTON_CLICK"}));
}

struct DeveloperPageCase {
    const char* appId;
    // Counted from 0, so 2 is the third level and 5 the sixth.
    int resolvedLevel;
    MyTouchEventType type;
    bool opensPage;
};

class DeveloperPageTest : public NextLevelPanelTest,
                          public ::testing::WithParamInterface<DeveloperPageCase> {};

TEST_P(DeveloperPageTest, OnlyKestrinOpensItAfterItsThirdAndSixthLevels) {
    const DeveloperPageCase& c = GetParam();
    StartGame(c.resolvedLevel, c.appId);
    // Progress is recorded before the panel is shown and touched, the order a real level end
    // follows.
    MarkResolved(c.resolvedLevel);
    NextLevelPanel* panel = ShownPanel();
    panel->onTouchEvent(c.type, test::Centre(panel->NextLevelButton()));
    EXPECT_EQ(fake.app.openedUrls, c.opensPage
                                       ? std::vector<std::string>{settings::DeveloperPageUrl}
                                       : std::vector<std::string>{});
    // Events are counted by name, so other logged events do not matter, and a page opened once
    // must be logged exactly once.
    const auto counted = std::count_if(
        fake.analytics.events.begin(), fake.analytics.events.end(),
        [](const test::LoggedEvent& e) { return e.name == "Kestrin - display Other Puzzles"; });
    EXPECT_EQ(counted, c.opensPage ? 1 : 0);
}

// The other variants are tried at levels 2 and 5, where Kestrin opens the page, so only the app id
// can explain the difference. Levels 3 and 0 do the same for the level rule within Kestrin.
INSTANTIATE_TEST_SUITE_P(
    Variants, DeveloperPageTest,
    ::testing::Values(DeveloperPageCase{"zelmo.kestrin", 2, MyTouchEventType::RELEASED, true},
                      // A finger slid onto the button fires it too.
                      DeveloperPageCase{"zelmo.kestrin", 5, MyTouchEventType::DRAG, true},
                      DeveloperPageCase{"zelmo.kestrin", 3, MyTouchEventType::RELEASED, false},
                      DeveloperPageCase{"zelmo.kestrin", 0, MyTouchEventType::RELEASED, false},
                      DeveloperPageCase{"zelmo.moravel2", 2, MyTouchEventType::RELEASED, false},
                      DeveloperPageCase{"zelmo.larvok", 5, MyTouchEventType::DRAG, false},
                      DeveloperPageCase{"zelmo.ormund", 2, MyTouchEventType::RELEASED, false}),
    [](const auto& instance) {
        // Test names may not contain a dot, so only the part after it is used: "zelmo.kestrin" at
        // level 2 gives a name starting with "kestrin_level2_". Level and touch type keep the
        // names of one variant apart.
        std::string app = instance.param.appId;
        return app.substr(app.find('.') + 1) + "_level" +
               std::to_string(instance.param.resolvedLevel) + "_" + ToString(instance.param.type);
    });

TEST_F(NextLevelPanelTest, FinishPanelIgnoresTheNextLevelButtonsPlace) {
    StartGame(5, "zelmo.kestrin");
    NextLevelPanel* panel = ShownPanel(false);
    // Right of the centred back button, where the next-level button would be.
    const Vector2 spot{430, panel->BackButton().Position().y + 45};
    ASSERT_FALSE(panel->BackButton().IsFingerOnIt(spot));
    for (MyTouchEventType type : {MyTouchEventType::PRESSED, MyTouchEventType::DRAG,
                                  MyTouchEventType::TAP, MyTouchEventType::RELEASED}) {
        panel->onTouchEvent(type, spot);
    }
    EXPECT_FALSE(panel->NextLevelButton().IsPressed());
    EXPECT_TRUE(fake.app.openedUrls.empty());
    Frame();
    EXPECT_EQ(fake.engine.CurrentSceneName(), "GameScene");
    EXPECT_EQ(State()["sounds"], nlohmann::json::array());

    // The back button still works on the same panel, which shows that the touches above were
    // ignored because of their place and not because the fade was holding touches back.
    panel->onTouchEvent(MyTouchEventType::RELEASED, test::Centre(panel->BackButton()));
    Frame();
    EXPECT_EQ(fake.engine.CurrentSceneName(), "MenuScene");
}

TEST_F(NextLevelPanelTest, DrawsTheBackgroundAcrossTheAreaBelowTheBoard) {
    StartGame(0);
    NextLevelPanel* panel = ShownPanel();
    Frame();
    std::vector<std::string> labels;
    for (const LabelDraw& label : fake.DrawnLabels()) {
        labels.push_back(label.text);
        EXPECT_EQ(label.style.textColor, Color::White());
    }
    EXPECT_EQ(labels, (std::vector<std::string>{"Ada Brandt", "Harbour\nat Dawn"}));
    // The flag is needed because the checks inside the loop would pass unnoticed if the background
    // were not drawn at all.
    bool background = false;
    for (const TextureDraw& draw : fake.DrawnTextures()) {
        if (draw.texture->Path() == "nextLevelPanel/nextLevelPanel_bgd") {
            background = true;
            // The board covers 3 × 161 = 483 pixels, which leaves 800 - 483 = 317 for the panel,
            // whatever the height of the background picture itself.
            EXPECT_EQ(draw.rect, (Rect{0, 483, 480, 317}));
            EXPECT_EQ(draw.tint, Color::White());
        }
    }
    EXPECT_TRUE(background);

    panel->SetHide(true);
    Frame();
    EXPECT_TRUE(fake.DrawnLabels().empty());
    for (const TextureDraw& draw : fake.DrawnTextures()) {
        // Searching backwards from position 0 can only match at the start, so this is a prefix
        // test: npos means the path does not begin with the panel's folder.
        EXPECT_EQ(draw.texture->Path().rfind("nextLevelPanel/", 0), std::string::npos);
    }
}

TEST_F(NextLevelPanelTest, StateNamesThePanelAndListsButtonsOnceTheyTakeTouches) {
    StartGame(3);
    nlohmann::json hidden;
    DescribeNextLevelPanel(*MakePanel<NextLevelPanel>(4, "A", "T", MakeBoard(3, 161)), hidden);
    EXPECT_EQ(hidden, (nlohmann::json{{"panel", nullptr}}));

    NextLevelPanel* panel = ShownPanel(true, false);
    nlohmann::json waiting;
    DescribeNextLevelPanel(*panel, waiting);
    // The whole object is compared, so this also proves that no "clickables" entry is written
    // while the panel refuses touches.
    EXPECT_EQ(waiting, (nlohmann::json{{"panel",
                                        {{"name", "next-level"},
                                         {"author", "Ada Brandt"},
                                         {"title", "Harbour\nat Dawn"},
                                         {"nextLevel", 4},
                                         {"opacity", 0.0}}}}));

    panel->Update(TimeSpan::FromMilliseconds(999));
    nlohmann::json ready;
    DescribeNextLevelPanel(*panel, ready);
    EXPECT_EQ(ready["panel"]["opacity"], 1.0);
    ASSERT_EQ(ready["clickables"].size(), 2u);
    // The row starts at 483 + trunc(317 × 0.6) = 483 + 190 = 673. Drawn sizes are a pixel larger
    // than the pictures, so 241 × 90 becomes 242 × 91.
    EXPECT_EQ(
        ready["clickables"][0],
        (nlohmann::json{{"name", "next-level"}, {"x", 208}, {"y", 673}, {"w", 242}, {"h", 91}}));
    EXPECT_EQ(ready["clickables"][1],
              (nlohmann::json{{"name", "back"}, {"x", 35}, {"y", 673}, {"w", 161}, {"h", 91}}));

    // A panel drawn above that has claimed "panel" keeps it.
    nlohmann::json claimed = {{"panel", {{"name", "rate-app"}}}};
    DescribeNextLevelPanel(*panel, claimed);
    EXPECT_EQ(claimed["panel"]["name"], "rate-app");
}

TEST_F(NextLevelPanelTest, FinishStateHasNoNextLevel) {
    // Level 9 is the last in the fixture's catalogue of ten.
    StartGame(9);
    NextLevelPanel* panel = ShownPanel(false);
    nlohmann::json state;
    DescribeNextLevelPanel(*panel, state);
    EXPECT_EQ(state["panel"]["name"], "finish");
    EXPECT_EQ(state["panel"]["nextLevel"], nullptr);
    ASSERT_EQ(state["clickables"].size(), 1u);
    EXPECT_EQ(state["clickables"][0]["name"], "back");
}

}  // namespace
}  // namespace pellmark
