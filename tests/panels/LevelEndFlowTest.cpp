// The level-end panels in a played level: solving it brings up the next-level panel (or first
// the rate-app panel), whose buttons start the next level or return to the menu, driven by
// pointer gestures through the game scene as it ships.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "data/XML_Manager.h"
#include "foundation/AppIdentifier.h"
#include "foundation/ScreenSize.h"
#include "items/Text.h"
#include "menu/CLevelsWindow.h"
#include "panels/NextLevelPanel.h"
#include "panels/PanelFixture.h"
#include "panels/RateAppPanel.h"
#include "pieces/Block_my.h"
#include "pieces/BlocksManager.h"
#include "platform/AppSettings.h"
#include "support/LevelFixture.h"

namespace pellmark {
namespace {

class LevelEndFlowTest : public test::LevelFixture {
protected:
    // Seven levels of 2 × 2 pieces.
    LevelEndFlowTest() : LevelFixture(std::vector<test::TestLevel>(7, SmallLevel())) {
        test::AddPanelPictures(fake.resources, 7);
    }

    static test::TestLevel SmallLevel() {
        test::TestLevel level;
        level.boardSize = 2;
        return level;
    }

    // Drags piece after piece from the tray's visible slot to its own cell.
    void Solve() {
        for (int moves = 0; moves < 8 && !GameRef().IsLevelResolved(); ++moves) {
            for (const Block_my* piece : Pieces().Blocks()) {
                const float x = CentreOf(*piece).x;
                if (!piece->IsOnBoard() && x > 0 && x < static_cast<float>(ScreenSize::Width())) {
                    // Small steps, so that the tray sees the lift before the finger leaves it.
                    Drag(CentreOf(*piece), CellCentre(piece->GetCorrectPosOnBoard()), 12);
                    Settle();
                    break;
                }
            }
        }
        ASSERT_TRUE(GameRef().IsLevelResolved());
    }

    const NextLevelPanel& NextPanel() const { return *GameRef().GetNextLevelPanel(); }
    const RateAppPanel& RatePanel() const { return *GameRef().GetRateAppPanel(); }

    void TapOn(const Button& button) { Tap(test::Centre(button)); }

    // The levels window that the way back opens: its centred picture and its enlarged buttons.
    void ExpectLevelsWindowAt(int levelId) {
        ASSERT_EQ(fake.engine.CurrentSceneName(), "MenuScene");
        Frame();
        const nlohmann::json state = State();
        ASSERT_EQ(state["window"], "Levels");
        EXPECT_EQ(state["levels"]["carousel"], levelId);
        std::vector<int> enlarged;
        for (const auto& button : state["levels"]["buttons"]) {
            if (button["enlarged"]) {
                enlarged.push_back(button["index"]);
            }
        }
        EXPECT_EQ(enlarged, std::vector<int>{levelId});
    }
};

TEST_F(LevelEndFlowTest, NextLevelButtonStartsTheNextLevelOnceThePanelHasFadedIn) {
    StartLevel(0);
    Solve();
    ASSERT_FALSE(NextPanel().Hide());
    EXPECT_TRUE(RatePanel().Hide());
    EXPECT_EQ(NextPanel().AuthorText().Textt(), "Author 0");
    EXPECT_EQ(NextPanel().PaintingNameText().Textt(), "Painting 0");
    EXPECT_EQ(NextPanel().NextLevelPreview().TextureName(), "Images/diff_1/lvl2/preview");

    TapOn(NextPanel().NextLevelButton());
    EXPECT_EQ(GameRef().ActualLevelId(), 0) << "taken while the panel was still faint";

    Frames(40);
    TapOn(NextPanel().NextLevelButton());
    EXPECT_EQ(GameRef().ActualLevelId(), 1);
    EXPECT_FALSE(GameRef().IsLevelResolved());
    EXPECT_TRUE(NextPanel().Hide());
    EXPECT_EQ(NextPanel().AuthorText().Textt(), "Author 1");
}

TEST_F(LevelEndFlowTest, LastLevelOffersOnlyTheWayBackToTheMenu) {
    StartLevel(6);
    Solve();
    Frames(40);
    EXPECT_TRUE(NextPanel().NextLevelButton().Hide());
    EXPECT_TRUE(NextPanel().NextLevelPreview().Hide());
    TapOn(NextPanel().BackButton());
    EXPECT_EQ(fake.engine.CurrentSceneName(), "MenuScene");
}

TEST_F(LevelEndFlowTest, RateAppPanelComesFirstAfterTheSixthLevelAndLaterHandsOver) {
    StartLevel(5);
    Solve();
    ASSERT_FALSE(RatePanel().Hide());
    EXPECT_TRUE(NextPanel().Hide());

    TapOn(RatePanel().MaybeLaterButton());
    EXPECT_TRUE(NextPanel().Hide()) << "later taken before the fade-in began";

    Frames(40);
    TapOn(RatePanel().MaybeLaterButton());
    EXPECT_FALSE(NextPanel().Hide());
    EXPECT_TRUE(RatePanel().HideWithAnim());
    Frames(40);
    EXPECT_TRUE(RatePanel().Hide());
    EXPECT_FALSE(XML_Manager::Instance().LoadSavedData().appRated);
    EXPECT_TRUE(fake.app.openedUrls.empty());

    TapOn(NextPanel().NextLevelButton());
    EXPECT_EQ(GameRef().ActualLevelId(), 6);
}

TEST_F(LevelEndFlowTest, RateNowRecordsTheChoiceAndTheNextLevelPanelFollows) {
    StartLevel(5);
    Solve();
    TapOn(RatePanel().RateNowButton());
    EXPECT_TRUE(XML_Manager::Instance().LoadSavedData().appRated);
    EXPECT_EQ(fake.app.openedUrls,
              std::vector<std::string>{
                  settings::Variants[AppIdentifier::TableIndex(AppIdentifier::AppId::Moravel)]
                      .storePageUrl});
    EXPECT_FALSE(NextPanel().Hide());
    EXPECT_TRUE(RatePanel().Hide()) << "nothing had faded in, so it goes at once";

    // The rate-app panel's buttons lie under the next-level panel's: none of them fires again
    // while the next-level panel fades in.
    Frames(20);
    TapOn(RatePanel().RateNowButton());
    EXPECT_EQ(fake.app.openedUrls.size(), 1u);
    EXPECT_EQ(GameRef().ActualLevelId(), 5);
}

// The picture tapped in the menu was level 2; the player went on from there with the next-level
// button, so the levels window must open at the level played last.
TEST_F(LevelEndFlowTest, TheWayBackOpensTheLevelsWindowAtTheLevelPlayedLast) {
    struct Case {
        const char* how;
        int start;   // the level whose picture was tapped
        int played;  // the level left
    };
    for (const Case c :
         {Case{"back key after next-level", 2, 3}, Case{"back button of the finish panel", 5, 6}}) {
        SCOPED_TRACE(c.how);
        CLevelsWindow::m_prevLevelIdOnScreen = c.start;
        StartLevel(c.start);
        Solve();
        if (!RatePanel().Hide()) {
            Frames(40);
            TapOn(RatePanel().MaybeLaterButton());
        }
        Frames(40);
        TapOn(NextPanel().NextLevelButton());
        ASSERT_EQ(GameRef().ActualLevelId(), c.played);
        if (c.played < 6) {
            fake.SetBackKeyHeld(true);
            Frame();
            fake.SetBackKeyHeld(false);
            Frame();
        } else {
            Solve();
            Frames(40);
            ASSERT_TRUE(NextPanel().NextLevelButton().Hide()) << "the finish panel";
            TapOn(NextPanel().BackButton());
        }
        ExpectLevelsWindowAt(c.played);
    }
}

}  // namespace
}  // namespace pellmark
