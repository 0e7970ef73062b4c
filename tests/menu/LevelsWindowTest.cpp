// The levels window's buttons: their rows, numbers and pictures, the enlarged one kept in step
// with the carousel, and the level shown again on the way back from the game.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "menu/MenuFixture.h"

namespace pellmark::test {
namespace {

// Drives the levels window through the running menu scene and checks it from three sides: the
// button objects, the state as JSON, and the textures and labels the fake platform recorded.
// Catalogue, progress record and the level to come back to are set before StartMenu; drawings are
// read after at least one frame. Taps and drags go in through the fixture's pointer, and Settle
// then runs enough frames to compare the carousel's index, the enlarged button and the picture's
// place.
class LevelsWindow : public MenuFixture {
protected:
    const CLevelBtns& Buttons() { return Levels().GetLevelsBtns(); }
    // The id serves as the index into the list; at() throws for one out of range, and a negative
    // id turns into a huge index and throws too.
    const CLevelBtns::CLevelBtn& Button(int id) {
        return *Buttons().Buttons().at(static_cast<size_t>(id));
    }
    // Collecting all selected ids lets a comparison with one id fail both when no button is
    // enlarged and when two are.
    std::vector<int> Enlarged() {
        std::vector<int> ids;
        for (const auto& btn : Buttons().Buttons()) {
            if (btn->IsNowSelected()) {
                ids.push_back(btn->GetId());
            }
        }
        return ids;
    }
    int Carousel() { return State()["levels"]["carousel"]; }
    // Lets the carousel come to rest.
    void Settle() { Frames(300); }
};

TEST_F(LevelsWindow, FifteenLevelsLieInTwoCentredRowsOfSevenAndEight) {
    SetLevels(std::string(15, 'o'));
    StartMenu(EWindowName::Levels);
    const float step = kLevelBtn - 1;  // neighbours overlap by a pixel
    for (int id = 0; id < 15; ++id) {
        const bool first = id < 7;
        // Rows are centred by steps of 43 pixels: seven take 301, so the first row starts at (480
        // - 301) / 2 = 89.5, and eight take 344, so the second starts at 68.
        const float x = first ? (480 - step * 7) * 0.5f + step * static_cast<float>(id)
                              : (480 - step * 8) * 0.5f + step * static_cast<float>(id - 7);
        EXPECT_EQ(Button(id).RectOrg(), (Rect{x, first ? 600.0f : 650.0f, 44, 44})) << id;
    }
    Frame();
    const auto labels = fake.DrawnLabels();
    std::vector<std::string> texts;
    for (const auto& label : labels) {
        texts.push_back(label.text);
    }
    ASSERT_EQ(texts.size(), 16u) << "every number, and the enlarged button's again on top";
    EXPECT_EQ(texts.front(), "1");
    EXPECT_EQ(texts[14], "15");
    EXPECT_EQ(texts.back(), "1");
}

TEST_F(LevelsWindow, ASingleLevelLiesAloneInTheSecondRow) {
    SetLevels("o");
    StartMenu(EWindowName::Levels);
    Frames(3);
    // An odd count leaves the extra button to the second row, so one level gives an empty first
    // row and x = (480 - 43) / 2 = 218.5.
    EXPECT_EQ(Button(0).RectOrg(), (Rect{218.5f, 650, 44, 44}));
    // Its picture stands centred, and a flick just brings it back.
    Drag({400, 300}, -50.0f, 5);
    Settle();
    EXPECT_EQ(Carousel(), 0);
    EXPECT_EQ(Enlarged(), std::vector<int>{0});
    EXPECT_NEAR(Levels().GetLevelsPanel().Panels()[0]->GetPos().x, 90.0f, 0.01f);
}

TEST_F(LevelsWindow, EnlargedButtonGrowsByThirtyPercentAboutItsMiddleAndDrawsLargerNumbers) {
    StartMenu(EWindowName::Levels);
    Frame();
    const Rect org = Button(0).RectOrg();
    // The button grows from 44 to 57.2 pixels; half of the extra 13.2 goes to each side, so its
    // corner moves by -6.6.
    const float d = -0.15f * 44;
    EXPECT_TRUE(RectNear(Button(0).RectBig(), {org.x + d, org.y + d, 1.3f * 44, 1.3f * 44}));
    EXPECT_EQ(Clickable("level-0"), Button(0).RectBig());
    EXPECT_EQ(Clickable("level-1"), Button(1).RectOrg());
    const auto labels = fake.DrawnLabels();
    ASSERT_GE(labels.size(), 11u);
    struct LabelCase {
        size_t draw;
        std::string text;
        int fontSize;
        Rect rect;
    };
    const Rect ten = Button(9).RectOrg();
    const Rect two = Button(1).RectOrg();
    // Labels come in id order, so draw 9 is level 10. The plain number moves left by 2 pixels with
    // one digit and by 1 with two, the enlarged one not at all.
    for (const auto& c : {LabelCase{0, "1", 25, Button(0).RectBig()},
                          LabelCase{1, "2", 17, {two.x - 2, two.y, two.width, two.height}},
                          LabelCase{9, "10", 17, {ten.x - 1, ten.y, ten.width, ten.height}}}) {
        EXPECT_EQ(labels[c.draw].text, c.text);
        EXPECT_EQ(labels[c.draw].style.fontSize, c.fontSize) << c.text;
        EXPECT_EQ(labels[c.draw].style.alignment, TextAnchor::MiddleCenter) << c.text;
        EXPECT_TRUE(RectNear(labels[c.draw].rect, c.rect)) << c.text;
    }
}

class LevelButtonLabels : public MenuFixture, public ::testing::WithParamInterface<ScreenCase> {
protected:
    // The screen size has to reach the fake platform before the scene starts; GetParam() already
    // works here, as gtest sets the parameter before it constructs the test.
    LevelButtonLabels() : MenuFixture(GetParam().width, GetParam().height) {}
};

// The numbers fill the same share of their buttons on every screen: 17 pixels on a 44-pixel
// button and 25 on the enlarged one at the design's 480 pixels, nudged left by the scaled amount.
TEST_P(LevelButtonLabels, NumbersGrowWithTheButtons) {
    StartMenu(EWindowName::Levels);
    Frame();
    // Only the width sets the scale: at 720 pixels s is 1.5, and a shift of 2 becomes 3 pixels.
    const float s = static_cast<float>(GetParam().width) / 480.0f;
    const auto labels = fake.DrawnLabels();
    const auto& buttons = Levels().GetLevelsBtns().Buttons();
    ASSERT_GE(labels.size(), 11u);
    struct Case {
        size_t draw;
        int id;
        float designSize;
        float shift;
    };
    for (const Case c : {Case{0, 0, 25, 0}, Case{1, 1, 17, 2}, Case{9, 9, 17, 1}}) {
        SCOPED_TRACE(labels[c.draw].text);
        // GetRect() gives the rectangle in use, which for button 0 is the enlarged one; hence the
        // design height of 57.2 for it below.
        const Rect& button = buttons[static_cast<size_t>(c.id)]->GetRect();
        const float designButton = c.id == 0 ? 1.3f * kLevelBtn : kLevelBtn;
        // Whole pixels: within the half pixel that rounding takes.
        EXPECT_NEAR(labels[c.draw].style.fontSize, c.designSize / designButton * button.height,
                    0.501f);
        EXPECT_TRUE(RectNear(labels[c.draw].rect,
                             {button.x - c.shift * s, button.y, button.width, button.height}));
    }
}

INSTANTIATE_TEST_SUITE_P(Screens, LevelButtonLabels, ::testing::ValuesIn(kScreens), ScreenName);

TEST_F(LevelsWindow, ButtonPicturesFollowTheSavedStates) {
    SetLevels("ooosss");
    SetStates("RORORI");
    StartMenu(EWindowName::Levels);
    Frame();
    struct Expected {
        bool resolved, unactive;
    };
    // A held-back level shows as such only while open; a resolved one always shows resolved.
    const Expected expected[] = {{true, false}, {false, false}, {true, false},
                                 {false, true}, {true, false},  {false, false}};
    // Level 3 is held back and open, so unactive; level 4 is held back too but resolved; level 5
    // is only locked with information and shows neither flag.
    for (int id = 0; id < 6; ++id) {
        EXPECT_EQ(Button(id).IsResolved(), expected[id].resolved) << id;
        EXPECT_EQ(Button(id).IsUnactive(), expected[id].unactive) << id;
        EXPECT_EQ(State()["levels"]["buttons"][static_cast<size_t>(id)]["unactive"],
                  expected[id].unactive)
            << id;
    }
    EXPECT_EQ(State()["levels"]["buttons"][5]["state"], "LOCKED_BUT_WITH_INFORMATION");
    const auto drawn = fake.DrawnTextures();
    // Finds the first texture drawn at exactly this rectangle; when there is none, the empty path
    // makes the comparison fail.
    auto drawnAt = [&](const Rect& rect) {
        for (const auto& d : drawn) {
            if (d.rect == rect) {
                return d.texture->Path();
            }
        }
        return std::string();
    };
    EXPECT_EQ(drawnAt(Button(1).RectOrg()), "Menu/LevelsPage/LevelsBtns/btn_unresolved");
    EXPECT_EQ(drawnAt(Button(3).RectOrg()), "Menu/LevelsPage/LevelsBtns/btn_unactive");
    EXPECT_EQ(drawnAt(Button(4).RectOrg()), "Menu/LevelsPage/LevelsBtns/btn_resolved");
}

TEST_F(LevelsWindow, FirstStartShowsTheFirstLevel) {
    StartMenu(EWindowName::Levels);
    Frame();
    EXPECT_EQ(Carousel(), 0);
    EXPECT_EQ(Enlarged(), std::vector<int>{0});
}

TEST_F(LevelsWindow, ComingBackFromALevelShowsItAtOnce) {
    // Has to be set before the scene starts, since the very first frame must already show this
    // level.
    CLevelsWindow::m_prevLevelIdOnScreen = 5;
    StartMenu(EWindowName::Levels);
    Frame();
    EXPECT_EQ(Enlarged(), std::vector<int>{5});
    EXPECT_EQ(Carousel(), 5);
    EXPECT_FALSE(State()["levels"]["moving"]) << "jumped there in the first frame";
    EXPECT_NEAR(Levels().GetLevelsPanel().Panels()[5]->GetPos().x, 90.0f, 0.01f);
}

TEST_F(LevelsWindow, TappingAButtonClicksEnlargesItAloneAndSlidesTheCarouselThere) {
    StartMenu(EWindowName::Levels);
    Frame();
    Tap(Centre(Clickable("level-8")));
    EXPECT_EQ(Sounds(), std::vector<std::string>{"BUTTON_CLICK"});
    EXPECT_EQ(Enlarged(), std::vector<int>{8});
    EXPECT_TRUE(State()["levels"]["moving"]) << "it slides, not jumps";
    Settle();
    EXPECT_EQ(Carousel(), 8);
    EXPECT_NEAR(Levels().GetLevelsPanel().Panels()[8]->GetPos().x, 90.0f, 0.01f);
    EXPECT_TRUE(fake.log.Contains("zero update"));
}

TEST_F(LevelsWindow, ALockedLevelsButtonStillBringsItsPicture) {
    StartMenu(EWindowName::Levels);
    Frame();
    Tap(Centre(Clickable("level-3")));
    Settle();
    EXPECT_EQ(State()["levels"]["buttons"][3]["state"], "LOCKED");
    EXPECT_EQ(Carousel(), 3);
    EXPECT_FALSE(HasClickable("picture")) << "a locked picture cannot be tapped";
}

TEST_F(LevelsWindow, FlickingBackFromTheFirstPictureWrapsToTheLastLevel) {
    StartMenu(EWindowName::Levels);
    Frame();
    // Five steps of 50 pixels make 250, past the 200 that flick the carousel on; going back from 0
    // wraps to 19, the last of the fixture's 20 levels.
    Drag({100, 300}, 50.0f, 5);
    Settle();
    EXPECT_EQ(Carousel(), 19);
    EXPECT_EQ(Enlarged(), std::vector<int>{19});
    // Back to the first one the other way.
    Drag({400, 300}, -50.0f, 5);
    Settle();
    EXPECT_EQ(Carousel(), 0);
    EXPECT_EQ(Enlarged(), std::vector<int>{0});
}

}  // namespace
}  // namespace pellmark::test
