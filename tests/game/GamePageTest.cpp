// GamePage: how presses, moves and releases of the pointer become touch events.
#include "game/GamePage.h"

#include <gtest/gtest.h>

#include "foundation/ScreenSize.h"
#include "game/Game.h"
#include "support/FakePlatform.h"
#include "support/GameLevels.h"

namespace pellmark {
namespace {

// The expected touch sequences below are lists of event types.
using enum MyTouchEventType;

struct Touch {
    MyTouchEventType type;
    Vector2 pos;
    float flick;
    friend bool operator==(const Touch&, const Touch&) = default;
};

std::ostream& operator<<(std::ostream& os, const Touch& t) {
    return os << ToString(t.type) << "(" << t.pos.x << "," << t.pos.y << " flick " << t.flick
              << ")";
}

// A GamePage that keeps the touch events it would hand to the controller.
class RecordingGamePage : public GamePage {
public:
    RecordingGamePage(Platform& p, std::vector<Touch>& out) : GamePage(p), m_out(out) {}

protected:
    void SendTouch(MyTouchEventType type, Vector2 pos, float flick) override {
        m_out.push_back({type, pos, flick});
        GamePage::SendTouch(type, pos, flick);
    }

private:
    std::vector<Touch>& m_out;
};

class GamePageTest : public ::testing::Test {
protected:
    GamePageTest() {
        AddGameLevels(fake);
        fake.engine.RegisterScene("GameScene", [this](Scene& s, Platform& p) {
            s.AddObject("Game").AddComponent<RecordingGamePage>(p, touches);
        });
        fake.engine.Start("GameScene");
    }

    void Frame(float seconds = 0.016f) { fake.engine.RunFrame(seconds); }
    void Down(float x, float y) {
        fake.PointerDown({x, y});
        Frame();
    }
    void Move(float x, float y) {
        fake.PointerMove({x, y});
        Frame();
    }
    void Up() {
        fake.PointerUp();
        Frame();
    }
    std::vector<Touch> Take() { return std::exchange(touches, {}); }

    std::vector<Touch> touches;
    test::FakePlatform fake{480, 800};
};

TEST_F(GamePageTest, ShortStillPressIsATap) {
    Down(100, 200);
    Frame();
    Up();
    EXPECT_EQ(Take(),
              (std::vector<Touch>{
                  {PRESSED, {100, 200}, 0}, {TAP, {100, 200}, 0}, {RELEASED, {100, 200}, 0}}));
    EXPECT_TRUE(fake.log.Contains("onmouseClick"));
}

TEST_F(GamePageTest, LongStillPressIsNoTap) {
    Down(100, 200);
    // 0.3 s of summed frame deltas is already too long for a tap.
    for (int i = 0; i < 3; ++i) {
        Frame(0.1f);
    }
    Up();
    EXPECT_EQ(Take(), (std::vector<Touch>{{PRESSED, {100, 200}, 0}, {RELEASED, {100, 200}, 0}}));
}

TEST_F(GamePageTest, FirstFrameOfAPressOnlyRecordsThenMovesDrag) {
    Down(100, 200);
    // The press frame itself records the position; the move to 101 is the first drag.
    Move(101, 200);
    Move(101, 200);  // resting: nothing
    Move(90, 250);
    Up();
    EXPECT_EQ(Take(), (std::vector<Touch>{{PRESSED, {100, 200}, 0},
                                          {DRAG, {101, 200}, 1},
                                          {DRAG, {90, 250}, -11},
                                          {RELEASED, {90, 250}, 0}}));
}

TEST_F(GamePageTest, MoveBeforeTheFirstTrackingStepIsNotADrag) {
    // The press is delivered before the frame step, so the tracking step of the press frame sees
    // the pointer already moved and only records it.
    fake.PointerDown({100, 200});
    fake.PointerMove({140, 200});
    Frame();
    Up();
    EXPECT_EQ(Take(),
              (std::vector<Touch>{
                  {PRESSED, {140, 200}, 0}, {TAP, {140, 200}, 0}, {RELEASED, {140, 200}, 0}}));
}

TEST_F(GamePageTest, AReleaseThatMovedTheFingerDragsThereFirst) {
    // Lifted where it has just moved (a script's `up X Y`, a touch's own last position): the
    // movement is a drag, so the press is no tap.
    Down(100, 200);
    fake.PointerMove({150, 220});
    Up();
    Down(100, 200);
    Move(120, 200);
    fake.PointerMove({300, 400});
    Up();
    // Let go where it already was: no drag.
    Down(100, 200);
    Move(120, 200);
    Up();
    EXPECT_EQ(Take(), (std::vector<Touch>{{PRESSED, {100, 200}, 0},
                                          {DRAG, {150, 220}, 50},
                                          {RELEASED, {150, 220}, 0},
                                          {PRESSED, {100, 200}, 0},
                                          {DRAG, {120, 200}, 20},
                                          {DRAG, {300, 400}, 180},
                                          {RELEASED, {300, 400}, 0},
                                          {PRESSED, {100, 200}, 0},
                                          {DRAG, {120, 200}, 20},
                                          {RELEASED, {120, 200}, 0}}));
}

struct EdgeCase {
    const char* name;
    Vector2 to;
};

class GamePageEdgeTest : public GamePageTest, public ::testing::WithParamInterface<EdgeCase> {};

TEST_P(GamePageEdgeTest, ReachingTheScreenEdgeForcesARelease) {
    Down(100, 200);
    Frame();
    // Jumping straight onto the edge: no movement was seen on screen, so the forced release is a
    // tap; the platform's own release later repeats TAP and RELEASED.
    Move(GetParam().to.x, GetParam().to.y);
    const Vector2 edge = GetParam().to;
    EXPECT_EQ(Take(),
              (std::vector<Touch>{{PRESSED, {100, 200}, 0}, {TAP, edge, 0}, {RELEASED, edge, 0}}));
    Up();
    EXPECT_EQ(Take(), (std::vector<Touch>{{TAP, edge, 0}, {RELEASED, edge, 0}}));
}

INSTANTIATE_TEST_SUITE_P(Edges, GamePageEdgeTest,
                         ::testing::Values(EdgeCase{"left", {0, 300}}, EdgeCase{"top", {100, 0}},
                                           EdgeCase{"right", {480, 300}},
                                           EdgeCase{"bottom", {100, 800}}),
                         [](const auto& instance) { return instance.param.name; });

TEST_F(GamePageTest, DragOffTheScreenReleasesWithoutTap) {
    Down(100, 200);
    Move(50, 200);
    Move(-5, 200);
    EXPECT_EQ(Take(),
              (std::vector<Touch>{
                  {PRESSED, {100, 200}, 0}, {DRAG, {50, 200}, -50}, {RELEASED, {-5, 200}, 0}}));
}

TEST_F(GamePageTest, APressAtTheOriginIsFollowedLikeAnyOther) {
    // The origin is off the screen's strict inside, but a press there is recorded all the same:
    // its first motion is a drag.
    Down(0, 0);
    Move(10, 10);
    Move(20, 10);
    Up();
    EXPECT_EQ(Take(), (std::vector<Touch>{{PRESSED, {0, 0}, 0},
                                          {DRAG, {10, 10}, 10},
                                          {DRAG, {20, 10}, 10},
                                          {RELEASED, {20, 10}, 0}}));
}

TEST_F(GamePageTest, WithoutTheMenuLevelZeroIsPlayed) {
    auto* page = fake.engine.FindObject("Game")->GetComponent<GamePage>();
    EXPECT_EQ(page->GetGame()->ActualLevelId(), 0);
}

TEST_F(GamePageTest, ScreenSizeChangeIsOnlyLogged) {
    ASSERT_EQ(ScreenSize::Width(), 480);
    fake.engine.ResizeScreen(720, 1280);
    EXPECT_TRUE(fake.log.Contains("screen size changed"));
    EXPECT_EQ(ScreenSize::Width(), 480);
    EXPECT_EQ(ScreenSize::Height(), 800);
}

}  // namespace
}  // namespace pellmark
