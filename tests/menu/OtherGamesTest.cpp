// The other-games window: the strip of promoted apps that always keeps its centred picture in the
// same place of its list, the get-now button and where both lead.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "menu/MenuFixture.h"
#include "platform/AppSettings.h"

namespace pellmark::test {
namespace {

// Flicks the strip of eight promoted pictures and follows their order, their places and the page
// that a tap opens. The strip is a ring: the centred picture stays third in the list while
// pictures move from one end to the other. Tests flick, let the strip settle, then read the panels
// directly or through the reported state, where pictures count from 0 and not from 1 as in Order()
// and X().
class OtherGames : public MenuFixture {
protected:
    void SetUp() override {
        StartMenu(EWindowName::OtherGames);
        Frame();
    }
    CGoToMarket_ApsPanel& Strip() { return Other().GetPanel(); }
    // Picture numbers from 1, in strip order.
    std::vector<int> Order() {
        std::vector<int> order;
        for (const auto& panel : Strip().Panels()) {
            order.push_back(panel->Number() + 1);
        }
        return order;
    }
    float X(int picture) {
        for (const auto& panel : Strip().Panels()) {
            if (panel->Number() + 1 == picture) {
                return panel->GetPos().x;
            }
        }
        ADD_FAILURE() << "no picture " << picture;
        return 0;
    }
    // Spreads the movement evenly around the screen's centre: -250 runs from x 365 to 115 in five
    // steps of -50.
    void Flick(float dx) { Drag({240 - dx / 2, 270}, dx / 5, 5); }
    void Settle() { Frames(300); }
    // Empties the list as it reads, so a later check sees just the pages opened since.
    std::vector<std::string> Urls() { return std::exchange(fake.app.openedUrls, {}); }
};

TEST_F(OtherGames, OpensWithPictureOneCentredBetweenPicturesEightAndTwo) {
    // Pictures stand 350 apart and the centred one starts at (480 - 300) / 2 = 90. Picture 8 at
    // -260 therefore shows its last 40 pixels, while picture 7 at -610 ends left of the screen and
    // cannot be pressed.
    EXPECT_EQ(Order(), (std::vector<int>{7, 8, 1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(X(1), 90);
    EXPECT_EQ(X(8), 90 - 350);
    EXPECT_EQ(X(7), 90 - 700);
    EXPECT_EQ(X(2), 90 + 350);
    EXPECT_EQ(State()["otherGames"]["centre"], 0);
    // The button sits in the middle of the room under the pictures.
    EXPECT_EQ(Clickable("get-now"), (Rect{120, 600, 240, 70}));
    // What shows of the neighbours can be pressed.
    EXPECT_EQ(Clickable("promo-0"), (Rect{90, 70, 300, 400}));
    EXPECT_EQ(Clickable("promo-7"), (Rect{0, 70, 40, 400}));
    EXPECT_EQ(Clickable("promo-1"), (Rect{440, 70, 40, 400}));
    EXPECT_FALSE(HasClickable("promo-6"));
}

TEST_F(OtherGames, AFlickLeftBringsPictureTwoAndSendsTheLeftmostToTheRightEnd) {
    Flick(-250);
    EXPECT_EQ(Order(), (std::vector<int>{8, 1, 2, 3, 4, 5, 6, 7}));
    // Checked before the strip settles: the picture changes ends while the slide is still under
    // way.
    EXPECT_NEAR(X(7), X(6) + 350, 0.01);
    Settle();
    EXPECT_NEAR(X(2), 90, 0.01);
    EXPECT_EQ(State()["otherGames"]["centre"], 1);
    EXPECT_FALSE(fake.log.Contains("zero update")) << "this strip settles silently";
}

TEST_F(OtherGames, EightFlicksRightComeBackToTheFirstOrder) {
    const std::vector<int> first = Order();
    for (int i = 0; i < 8; ++i) {
        Flick(250);
        Settle();
    }
    // Eight steps are one full turn of the ring, and the places are checked too, so that rounding
    // errors may not add up.
    EXPECT_EQ(Order(), first);
    EXPECT_NEAR(X(1), 90, 0.01);
    EXPECT_NEAR(X(7), 90 - 700, 0.01);
}

TEST_F(OtherGames, PicturesIgnoreTapsWhileTheStripSlidesRight) {
    Flick(250);
    Frames(2);
    // Makes sure that the strip is still moving when the tap comes. The two directions differ:
    // sliding right the tap is dropped, sliding left it opens the page.
    ASSERT_GE(Strip().RemainingTrans(), 20);
    Tap(Centre(Strip().Panels()[2]->GetRect()));
    EXPECT_TRUE(Urls().empty());
    Settle();

    Flick(-250);
    Frames(2);
    ASSERT_LT(Strip().RemainingTrans(), 0);
    Tap(Centre(Strip().Panels()[2]->GetRect()));
    EXPECT_EQ(Urls(), std::vector<std::string>{settings::DeveloperPageUrl});
}

TEST_F(OtherGames, TappingAPictureClicksAndOpensTheMakersPage) {
    Sounds();
    Tap(Centre(Clickable("promo-0")));
    EXPECT_EQ(Sounds(), std::vector<std::string>{"BUTTON_CLICK"});
    EXPECT_EQ(Urls(), std::vector<std::string>{settings::DeveloperPageUrl});
}

TEST_F(OtherGames, AFlickThatStartsOnAPictureDoesNotOpenTheStore) {
    for (float dx : {-250.0f, 250.0f, -100.0f}) {
        // The long drags end at 240 - 250 = -10 and 240 + 250 = 490, both off the screen; the
        // short one lifts at 140, inside the span the picture covered when pressed.
        Drag(Centre(
                 Clickable("promo-" + std::to_string(State()["otherGames"]["centre"].get<int>()))),
             dx / 5, 5);
        Settle();
        EXPECT_TRUE(Urls().empty()) << dx;
    }
}

TEST_F(OtherGames, GetNowOpensTheMakersPageAndLogsTheFirstPictureOnTheScreen) {
    // Picture 3 centred: pictures 1 and 2 lie off the screen's left edge; then picture 4.
    for (const auto& [flicks, logged] : {std::pair{2, "0"}, std::pair{1, "1"}}) {
        for (int i = 0; i < flicks; ++i) {
            Flick(-250);
            Settle();
        }
        Sounds();
        Tap(Centre(Clickable("get-now")));
        EXPECT_EQ(Sounds(), std::vector<std::string>{"BUTTON_CLICK"});
        EXPECT_EQ(Urls(), std::vector<std::string>{settings::DeveloperPageUrl});
        EXPECT_EQ(fake.log.lines.back(), logged);
    }
}

}  // namespace
}  // namespace pellmark::test
