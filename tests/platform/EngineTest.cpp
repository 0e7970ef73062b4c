// Engine: frame order, pointer delivery and scene switching between frames.
#include "platform/Engine.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "support/FakePlatform.h"

namespace pellmark {
namespace {

// Writes every call it gets into a shared journal.
class Journal : public SceneComponent {
public:
    // The journal is held by reference and must outlive the component; the name in front of each
    // entry tells the scenes apart.
    Journal(Platform& p, std::string name, std::vector<std::string>& out)
        : SceneComponent(p), m_name(std::move(name)), m_out(out) {}
    void Start() override { m_out.push_back(m_name + ".Start"); }
    void Update() override { m_out.push_back(m_name + ".Update"); }
    void OnGUI() override { m_out.push_back(m_name + ".OnGUI"); }
    void OnPointerDown() override { m_out.push_back(m_name + ".Down"); }
    void OnPointerUp() override { m_out.push_back(m_name + ".Up"); }
    void OnDisable() override { m_out.push_back(m_name + ".Disable"); }
    void OnSuspend() override { m_out.push_back(m_name + ".Suspend"); }
    // The scene's name becomes a key of the state, which the state test reads back as state["B"].
    void DescribeState(nlohmann::json& state) const override { state[m_name] = true; }

private:
    std::string m_name;
    std::vector<std::string>& m_out;
};

class EngineTest : public ::testing::Test {
protected:
    void SetUp() override {
        for (const std::string scene : {"A", "B"}) {
            // Registering builds nothing yet: the journal stays empty until a scene starts. The
            // name is captured by value because the loop variable is gone by the time the factory
            // runs.
            fake.engine.RegisterScene(scene, [this, scene](Scene& s, Platform& p) {
                s.AddObject("Game").AddComponent<Journal>(p, scene, journal);
            });
        }
    }
    // Empties the journal as it returns it, so each expected list covers just the calls since the
    // previous Take.
    std::vector<std::string> Take() { return std::exchange(journal, {}); }

    std::vector<std::string> journal;  // outlives the engine, which writes to it when it ends
    test::FakePlatform fake;
};

TEST_F(EngineTest, FrameRunsPointerCallbacksThenUpdateThenGui) {
    fake.engine.Start("A");
    EXPECT_EQ(Take(), (std::vector<std::string>{"A.Start"}));

    // The press is delivered by the next RunFrame, ahead of that frame's Update. While the pointer
    // stays down, the following frame brings no second Down.
    fake.PointerDown({10, 10});
    fake.engine.RunFrame(0.016f);
    EXPECT_EQ(Take(), (std::vector<std::string>{"A.Down", "A.Update", "A.OnGUI"}));

    fake.engine.RunFrame(0.016f);
    EXPECT_EQ(Take(), (std::vector<std::string>{"A.Update", "A.OnGUI"}));

    fake.PointerUp();
    fake.engine.RunFrame(0.016f);
    EXPECT_EQ(Take(), (std::vector<std::string>{"A.Up", "A.Update", "A.OnGUI"}));
}

// Takes presses on the left half of the screen while it is up, and writes its calls into the
// same journal as the scene.
class HalfScreenHook : public EngineHook {
public:
    explicit HalfScreenHook(std::vector<std::string>& out) : m_out(out) {}
    bool up = true;
    void BeginFrame() override { m_out.push_back("hook.Begin"); }
    // Decides by the press alone; Release below does not look at `up`, so a release is noted even
    // when the hook has gone down in between.
    bool TakePress(Vector2 pos) override { return up && pos.x < 240; }
    void Release(Vector2) override { m_out.push_back("hook.Release"); }
    void DrawOver(IGui&) override { m_out.push_back("hook.Draw"); }

private:
    std::vector<std::string>& m_out;
};

TEST_F(EngineTest, AHookRunsFirstDrawsLastAndKeepsThePressesItTakes) {
    HalfScreenHook hook(journal);
    fake.engine.AddHook(hook);
    fake.engine.Start("A");
    Take();
    // Feeds one input, runs one frame and returns the calls of that frame alone.
    const auto frame = [&](auto input) {
        input();
        fake.engine.RunFrame(0.016f);
        return Take();
    };

    // x = 100 is left of 240 and the hook is up, so A.Down is missing from the list.
    EXPECT_EQ(frame([&] {
                  fake.PointerDown({100, 10});
              }),
              (std::vector<std::string>{"hook.Begin", "A.Update", "A.OnGUI", "hook.Draw"}));
    // The hook is gone before the release, which still belongs to it.
    hook.up = false;
    EXPECT_EQ(frame([&] { fake.PointerUp(); }),
              (std::vector<std::string>{"hook.Begin", "hook.Release", "A.Update", "A.OnGUI",
                                        "hook.Draw"}));
    // A press the scene got stays the scene's when the hook comes up before its release.
    EXPECT_EQ(frame([&] { fake.PointerDown({100, 10}); })[1], "A.Down");
    hook.up = true;
    EXPECT_EQ(frame([&] { fake.PointerUp(); })[1], "A.Up");
}

// Stands for a full-screen ad while `up`.
class BackKeyHook : public EngineHook {
public:
    bool up = true;
    int taken = 0;
    int released = 0;
    // While `up` is false the && stops before the increment, so `taken` counts the accepted offers
    // and not the refused ones.
    bool TakeBackKey() override { return up && ++taken > 0; }
    void ReleaseBackKey() override { ++released; }
};

TEST_F(EngineTest, AHookThatTakesTheBackKeyHidesItFromTheSceneUntilItIsLetGo) {
    BackKeyHook hook;
    fake.engine.AddHook(hook);
    fake.engine.Start("A");
    // Runs one frame with the key held or let go and returns what the scene's input reports
    // afterwards.
    const auto sceneSeesBack = [&](bool held) {
        fake.SetBackKeyHeld(held);
        fake.engine.RunFrame(0.016f);
        return fake.platform().input.IsBackKeyHeld();
    };

    EXPECT_FALSE(sceneSeesBack(true));
    EXPECT_FALSE(sceneSeesBack(true));
    EXPECT_EQ(hook.taken, 1) << "offered once a press";
    EXPECT_FALSE(sceneSeesBack(false));
    EXPECT_EQ(hook.released, 1);

    // A press the scene got stays the scene's when the hook comes up while it is held.
    hook.up = false;
    EXPECT_TRUE(sceneSeesBack(true));
    hook.up = true;
    EXPECT_TRUE(sceneSeesBack(true));
    // This press was never the hook's, so its release is not reported to the hook and the count
    // stays at 1.
    EXPECT_FALSE(sceneSeesBack(false));
    EXPECT_EQ(hook.released, 1);
}

// Holds every switch while `holding`, and notes the scenes it was asked about.
class SwitchHoldingHook : public EngineHook {
public:
    bool holding = true;
    std::vector<std::string> asked;
    bool HoldSceneSwitch(const std::string& next) override {
        // Noted before answering, so offers that are held back are counted as well.
        asked.push_back(next);
        return holding;
    }
};

TEST_F(EngineTest, AHeldSceneSwitchKeepsTheSceneRunningAndHappensOnceLetGo) {
    SwitchHoldingHook hook;
    fake.engine.AddHook(hook);
    fake.engine.Start("A");
    Take();
    EXPECT_TRUE(hook.asked.empty()) << "no switch is due before one is asked for";

    fake.engine.LoadScene("B");
    fake.engine.RunFrame(0.016f);
    fake.engine.RunFrame(0.016f);
    EXPECT_EQ(fake.engine.CurrentSceneName(), "A");
    EXPECT_EQ(Take(), (std::vector<std::string>{"A.Update", "A.OnGUI", "A.Update", "A.OnGUI"}));
    // A held switch stays due and is offered again in each frame: two frames, two entries.
    EXPECT_EQ(hook.asked, (std::vector<std::string>{"B", "B"}));

    hook.holding = false;
    fake.engine.RunFrame(0.016f);
    EXPECT_EQ(fake.engine.CurrentSceneName(), "B");
    // The frame in which the hook lets go still runs A to its end; B starts after A is disabled
    // and gets no Update until the next frame.
    EXPECT_EQ(Take(), (std::vector<std::string>{"A.Update", "A.OnGUI", "A.Disable", "B.Start"}));
    fake.engine.RunFrame(0.016f);
    // Two held offers and the one let through make 3; the frame after the switch adds none.
    EXPECT_EQ(hook.asked.size(), 3u) << "the switch is offered only while it is due";
}

TEST_F(EngineTest, SuspendReachesEveryComponentOfTheRunningScene) {
    fake.engine.Suspend();  // before any scene: nothing to tell
    fake.engine.Start("A");
    Take();
    fake.engine.Suspend();
    EXPECT_EQ(Take(), std::vector<std::string>{"A.Suspend"});
}

TEST_F(EngineTest, ReleaseInTheFrameOfThePressArrivesOneFrameLater) {
    fake.engine.Start("A");
    Take();
    fake.PointerDown({10, 10});
    fake.PointerUp();
    // Both events are waiting when the frame begins, yet only the press is delivered; the scene
    // gets a full frame with the pointer down before it sees the release.
    fake.engine.RunFrame(0.016f);
    EXPECT_EQ(Take(), (std::vector<std::string>{"A.Down", "A.Update", "A.OnGUI"}));
    fake.engine.RunFrame(0.016f);
    EXPECT_EQ(Take(), (std::vector<std::string>{"A.Up", "A.Update", "A.OnGUI"}));
}

TEST_F(EngineTest, SceneSwitchTakesEffectAfterTheFrame) {
    fake.engine.Start("A");
    Take();
    fake.engine.LoadScene("B");
    // LoadScene only asks for the switch; the current scene's name changes at the end of the next
    // frame.
    EXPECT_EQ(fake.engine.CurrentSceneName(), "A");
    fake.engine.RunFrame(0.016f);
    EXPECT_EQ(Take(), (std::vector<std::string>{"A.Update", "A.OnGUI", "A.Disable", "B.Start"}));
    EXPECT_EQ(fake.engine.CurrentSceneName(), "B");
    // Each scene's factory adds an object named "Game" and nothing adds a "SongsPlayer", so the
    // second lookup must give null rather than fail.
    EXPECT_NE(fake.engine.FindObject("Game"), nullptr);
    EXPECT_EQ(fake.engine.FindObject("SongsPlayer"), nullptr);
}

TEST_F(EngineTest, UnknownSceneIsRefused) {
    EXPECT_THROW(fake.engine.Start("Nowhere"), std::invalid_argument);
    fake.engine.Start("A");
    // The name is checked in the call itself: no frame runs here, so the error reaches the caller
    // and not a later RunFrame.
    EXPECT_THROW(fake.engine.LoadScene("Nowhere"), std::invalid_argument);
}

TEST_F(EngineTest, StateNamesFrameSceneAndComponentFields) {
    fake.engine.Start("B");
    fake.engine.RunFrame(0.016f);
    fake.engine.RunFrame(0.016f);
    const auto state = fake.engine.State();
    // Start does not count as a frame; two RunFrame calls give 2.
    EXPECT_EQ(state["frame"], 2);
    EXPECT_EQ(state["scene"], "B");
    EXPECT_EQ(state["B"], true);
}

TEST_F(EngineTest, ClockSumsFrameDeltas) {
    fake.engine.Start("A");
    fake.engine.RunFrame(0.5f);
    fake.engine.RunFrame(0.25f);
    // DeltaTime is the last frame's step alone, while TimeSinceStart is the sum, 0.5 + 0.25 =
    // 0.75.
    EXPECT_FLOAT_EQ(fake.platform().clock.DeltaTime(), 0.25f);
    EXPECT_FLOAT_EQ(fake.platform().clock.TimeSinceStart(), 0.75f);
}

TEST_F(EngineTest, PointerPositionIsReportedWithTheOriginAtTheBottomLeft) {
    fake.PointerMove({30, 100});
    const Vector3 p = fake.platform().input.MousePosition();
    EXPECT_EQ(p.x, 30);
    // The pointer is fed with y counted from the top; on a screen 800 high, 100 from the top is
    // 700 from the bottom. No scene or frame is needed for the position to show.
    EXPECT_EQ(p.y, 700);
}

}  // namespace
}  // namespace pellmark
