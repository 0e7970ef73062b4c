// RateAppPanel: its parts, the fade-in and fade-out, the rate-now button (the progress record,
// the store page, a failed write) and the later button, and the scripted run's view.
#include "panels/RateAppPanel.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <nlohmann/json.hpp>

#include "data/XML_Manager.h"
#include "foundation/AppIdentifier.h"
#include "game/GameSceneReport.h"
#include "items/Button.h"
#include "panels/PanelFixture.h"
#include "platform/AppSettings.h"

namespace pellmark {
namespace {

using test::kClear;

// These tests drive a RateAppPanel by hand, through touches at its buttons' centres and frames of
// chosen length, and check what it shows, records and opens. A test starts a game first, then gets
// a shown panel from ShownPanel, and moves it on with Press and Wait. The fade advances just in
// Wait, so a press can be placed exactly before, during or after it. Results are read from the
// panel, from the saved data and from the fakes for the opened pages, the log and the data
// directory.
class RateAppPanelTest : public test::PanelFixture {
protected:
    // A shown panel on a 3 × 3 board of 161-pixel cells (480 × 800).
    RateAppPanel* ShownPanel() {
        RateAppPanel* panel = MakePanel<RateAppPanel>(MakeBoard(3, 161));
        panel->ShowPanel();
        return panel;
    }

    // Hands the panel a single event, by default a release with no press before it, so one call is
    // enough to trigger a button.
    void Press(RateAppPanel* panel, const Button& button,
               MyTouchEventType type = MyTouchEventType::RELEASED) {
        panel->onTouchEvent(type, test::Centre(button));
    }

    // The whole time goes into one Update, so Wait(panel, 300) is one long frame and not a run of
    // short ones.
    void Wait(RateAppPanel* panel, int ms) { panel->Update(TimeSpan::FromMilliseconds(ms)); }
};

TEST_F(RateAppPanelTest, PartsAreListedInOrderHiddenAndTransparent) {
    StartGame(5);
    Board* board = MakeBoard(3, 161);
    // Taken before the panel exists: the panel and its three parts are looked up from this index
    // on, after whatever the board has listed.
    const size_t first = game->ItemsList().size();
    RateAppPanel* panel = MakePanel<RateAppPanel>(board);
    EXPECT_EQ(game->ItemsList()[first], panel);
    ExpectHiddenTransparentParts(
        first, {
                   {EDrawPriority::RATE_APP_BGD, "nextLevelPanel/nextLevelPanel_bgd"},
                   {EDrawPriority::RATE_APP_BUTTONS, "rateAppPanel/btn_rate_released"},
                   {EDrawPriority::RATE_APP_BUTTONS, "rateAppPanel/btn_later_released"},
                   {EDrawPriority::RATE_APP_TEXT, "rateAppPanel/rate_dialog"},
               });
    EXPECT_EQ(panel->SleepTimeToChangeDimness(), 300);
}

TEST_F(RateAppPanelTest, FadesInAfterTheWaitAndOutToHidden) {
    StartGame(5);
    RateAppPanel* panel = ShownPanel();
    // Uses up the wait exactly: 300 - 300 leaves 0, and nothing has faded in yet.
    Wait(panel, 300);
    EXPECT_EQ(panel->GetColor(), kClear);
    EXPECT_EQ(panel->SleepTimeToChangeDimness(), 0);
    // The fade-in runs over 600 ms, so 60 ms give an alpha of 60 / 600 = 0.1. The countdown reads
    // -1 once the wait is over.
    Wait(panel, 60);
    EXPECT_FLOAT_EQ(panel->GetColor().a, 0.1f);
    EXPECT_EQ(panel->SleepTimeToChangeDimness(), -1);
    EXPECT_EQ(panel->RateNowButton().GetColor(), panel->GetColor());
    EXPECT_EQ(panel->MaybeLaterButton().GetColor(), panel->GetColor());
    EXPECT_EQ(panel->TextPicture().GetColor(), panel->GetColor());
    Wait(panel, 700);  // one long frame finishes the fade
    EXPECT_EQ(panel->GetColor(), Color::White());

    Press(panel, panel->MaybeLaterButton());
    EXPECT_TRUE(panel->HideWithAnim());
    // The countdown is set back to 300 but does not delay the fade-out: the next 300 ms already
    // bring alpha from 1 to 0.5.
    EXPECT_EQ(panel->SleepTimeToChangeDimness(), 300);
    Wait(panel, 300);
    EXPECT_FLOAT_EQ(panel->GetColor().a, 0.5f);
    // Red falls along with alpha, so the fade scales the colour channels too.
    EXPECT_FLOAT_EQ(panel->TextPicture().GetColor().r, 0.5f);
    EXPECT_FALSE(panel->Hide());
    Wait(panel, 300);
    EXPECT_TRUE(panel->Hide());
    EXPECT_TRUE(panel->RateNowButton().Hide());
    EXPECT_TRUE(panel->MaybeLaterButton().Hide());
    EXPECT_TRUE(panel->TextPicture().Hide());
}

TEST_F(RateAppPanelTest, LongFrameEndsTheFadeOutAtOnce) {
    StartGame(5);
    RateAppPanel* panel = ShownPanel();
    Wait(panel, 999);
    Press(panel, panel->MaybeLaterButton(), MyTouchEventType::DRAG);
    // One millisecond more than the 600 the fade-out needs, so the step overshoots zero and must
    // still end in a hidden panel.
    Wait(panel, 601);
    EXPECT_TRUE(panel->Hide());
}

TEST_F(RateAppPanelTest, LaterWaitsForTheFadeInAndFiresOnce) {
    StartGame(5);
    RateAppPanel* panel = ShownPanel();
    Press(panel, panel->MaybeLaterButton());
    Wait(panel, 300);
    EXPECT_FALSE(panel->HideWithAnim()) << "taken during the wait";
    // The countdown stood at 0, which still blocks the button. One more millisecond ends the wait,
    // and the button works while the panel is almost transparent.
    Wait(panel, 1);
    Press(panel, panel->MaybeLaterButton(), MyTouchEventType::DRAG);
    EXPECT_TRUE(panel->HideWithAnim());
    Wait(panel, 100);
    // A press that is taken sets the countdown to 300, so the value is noted here and compared
    // after the second press.
    const int during = panel->SleepTimeToChangeDimness();
    Press(panel, panel->MaybeLaterButton());
    EXPECT_EQ(panel->SleepTimeToChangeDimness(), during) << "taken again during the fade-out";
    EXPECT_TRUE(fake.app.openedUrls.empty());
    EXPECT_FALSE(XML_Manager::Instance().LoadSavedData().appRated);
}

struct RateCase {
    const char* appId;
    const char* storePage;
};

// Joins the fixture's helpers with a parameter, so the same steps run once for each app
// identifier.
class RateNowTest : public RateAppPanelTest, public ::testing::WithParamInterface<RateCase> {};

TEST_P(RateNowTest, RecordsTheChoiceOpensTheStorePageOnceAndCloses) {
    StartGame(5, GetParam().appId);
    RateAppPanel* panel = ShownPanel();
    // At once, before the fade-in has begun.
    Press(panel, panel->RateNowButton());
    EXPECT_TRUE(XML_Manager::Instance().LoadSavedData().appRated);
    // The file itself is read because LoadSavedData can answer from memory, even when nothing
    // reached the disk.
    EXPECT_NE(test::ReadWholeFile(fake.dataDir / "PellmarkSaveData.xml")
                  .find("<AppRated>True</AppRated>"),
              std::string::npos);
    EXPECT_EQ(fake.app.openedUrls, std::vector<std::string>{GetParam().storePage});
    EXPECT_TRUE(panel->HideWithAnim());

    // The finger slides on over the button: nothing more is opened.
    Press(panel, panel->RateNowButton(), MyTouchEventType::DRAG);
    EXPECT_EQ(fake.app.openedUrls.size(), 1u);

    // Nothing had faded in, so there is nothing to fade out: the panel goes with the next frame
    // and its invisible buttons take no more presses.
    Wait(panel, 16);
    EXPECT_TRUE(panel->Hide());
    Press(panel, panel->RateNowButton());
    EXPECT_EQ(fake.app.openedUrls.size(), 1u);
}

// The expected pages come from the settings table, so the test checks which entry is picked for an
// identifier, not the wording of the address.
INSTANTIATE_TEST_SUITE_P(
    Variants, RateNowTest,
    ::testing::Values(
        RateCase{"zelmo.moravel2",
                 settings::Variants[AppIdentifier::TableIndex(AppIdentifier::AppId::Moravel)]
                     .storePageUrl},
        RateCase{"zelmo.ormund",
                 settings::Variants[AppIdentifier::TableIndex(AppIdentifier::AppId::Ormund)]
                     .storePageUrl}),
    [](const auto& instance) {
        // Test names may not contain a dot, so the part after it is used: "zelmo.ormund" becomes
        // "ormund".
        const std::string app = instance.param.appId;
        return app.substr(app.find('.') + 1);
    });

TEST_F(RateAppPanelTest, RatingSurvivesARestart) {
    StartGame(8);
    RateAppPanel* panel = ShownPanel();
    Press(panel, panel->RateNowButton());
    // Stands in for a restart: the same fake platform is bound again, so the choice has to come
    // back from its data directory.
    ProcessState::Reset();
    ProcessState::Bind(fake.platform());
    EXPECT_TRUE(XML_Manager::Instance().LoadSavedData().appRated);
}

TEST_F(RateAppPanelTest, FailedWriteIsLoggedAndThePlayerStillMovesOn) {
    StartGame(5);
    RateAppPanel* panel = ShownPanel();
    // Loads the record while the directory still exists, so that removing it next makes the write
    // fail and not the first load.
    XML_Manager::Instance().LoadSavedData();
    std::filesystem::remove_all(fake.dataDir.Path());

    Press(panel, panel->RateNowButton());
    EXPECT_TRUE(XML_Manager::Instance().LoadSavedData().appRated);
    EXPECT_EQ(fake.app.openedUrls.size(), 1u);
    EXPECT_TRUE(panel->HideWithAnim());
    ASSERT_FALSE(fake.log.lines.empty());
    // Searching backwards from position 0 can match only at the start, so this checks how the line
    // begins.
    EXPECT_EQ(fake.log.lines.back().rfind("the rating choice was not saved: ", 0), 0u)
        << fake.log.lines.back();
    EXPECT_NE(fake.log.lines.back().find("PellmarkSaveData.xml"), std::string::npos)
        << fake.log.lines.back();
}

TEST_F(RateAppPanelTest, StateClaimsThePanelUntilTheFadeOutStarts) {
    StartGame(5);
    nlohmann::json hidden;
    DescribeRateAppPanel(*MakePanel<RateAppPanel>(MakeBoard(3, 161)), hidden);
    EXPECT_EQ(hidden, (nlohmann::json{{"panel", nullptr}}));

    RateAppPanel* panel = ShownPanel();
    // Claimed even when the next-level panel has written itself in first.
    nlohmann::json waiting = {{"panel", {{"name", "next-level"}}}};
    DescribeRateAppPanel(*panel, waiting);
    EXPECT_EQ(waiting["panel"], (nlohmann::json{{"name", "rate-app"}, {"opacity", 0.0}}));
    // The later button is missing during the wait, matching the presses it ignores then.
    ASSERT_EQ(waiting["clickables"].size(), 1u);
    EXPECT_EQ(
        waiting["clickables"][0],
        (nlohmann::json{{"name", "rate-now"}, {"x", 208}, {"y", 673}, {"w", 242}, {"h", 91}}));

    Wait(panel, 999);
    nlohmann::json ready;
    DescribeRateAppPanel(*panel, ready);
    ASSERT_EQ(ready["clickables"].size(), 2u);
    // Listed second although it lies on the left: it spans x 35 to 196, and rate-now 208 to 450.
    EXPECT_EQ(ready["clickables"][1],
              (nlohmann::json{{"name", "later"}, {"x", 35}, {"y", 673}, {"w", 161}, {"h", 91}}));

    Press(panel, panel->MaybeLaterButton());
    // No frame runs after the press, so the claim must end with the press itself and leave the
    // other panel's entry untouched.
    nlohmann::json closing = {{"panel", {{"name", "next-level"}}}};
    DescribeRateAppPanel(*panel, closing);
    EXPECT_EQ(closing, (nlohmann::json{{"panel", {{"name", "next-level"}}}}));
}

}  // namespace
}  // namespace pellmark
