// ScriptRunner: the script language of headless runs, its errors and its state lines.
#include "platform/ScriptRunner.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <sstream>

#include "support/FakePlatform.h"

namespace pellmark {
namespace {

// Notes the pointer and back key as each frame sees them.
class InputProbe : public SceneComponent {
public:
    // Keeps a reference to the caller's vector, so the vector must live as long as the scene that
    // owns this component.
    InputProbe(Platform& p, std::vector<std::string>& out) : SceneComponent(p), m_out(out) {}
    void Update() override {
        const IInput& in = GetPlatform().input;
        const Vector3 pos = in.MousePosition();
        std::string s =
            std::to_string(static_cast<int>(pos.x)) + "," + std::to_string(static_cast<int>(pos.y));
        if (in.PointerWentDown())
            s += " down";
        if (in.PointerWentUp())
            s += " up";
        if (in.IsPointerHeld())
            s += " held";
        if (in.IsBackKeyHeld())
            s += " back";
        // Adding a half before the cast rounds to the nearest millisecond; otherwise a step of
        // 0.016 s that comes out as 15.9999 would be noted as 15.
        s += " dt=" +
             std::to_string(static_cast<int>(GetPlatform().clock.DeltaTime() * 1000 + 0.5f));
        m_out.push_back(s);
    }

private:
    std::vector<std::string>& m_out;
};

class ScriptRunnerTest : public ::testing::Test {
protected:
    // The scene starts here, so the probe exists before the first script line runs and notes one
    // entry in `frames` for each update.
    ScriptRunnerTest() {
        fake.engine.RegisterScene("S", [this](Scene& s, Platform& p) {
            s.AddObject("Game").AddComponent<InputProbe>(p, frames);
        });
        fake.engine.Start("S");
    }

    // Each call makes a new runner over the same engine and the same output streams. Text and
    // frames from an earlier call therefore stay until a test clears them. A shot is only noted by
    // its file name; no picture is written.
    int Run(const std::string& script) {
        std::istringstream in(script);
        ScriptRunner runner(fake.engine, out, err,
                            [this](const DrawList&, const std::string& f) { shots.push_back(f); });
        return runner.Run(in);
    }

    // Declared before `fake` so that it is destroyed after it: the probe inside the engine's scene
    // refers to this vector.
    std::vector<std::string> frames;
    test::FakePlatform fake{480, 800};
    std::ostringstream out;
    std::ostringstream err;
    std::vector<std::string> shots;
};

// The comment, the blank line and "dt 50" run no frame. The other commands give 1 + 1 + 1 + 1 + 1
// + 2 = 7 entries. The new step length holds from the next frame on, and the pointer keeps its
// last position after "up".
TEST_F(ScriptRunnerTest, InputCommandsRunOneFrameEach) {
    EXPECT_EQ(
        Run("# a comment\n\ndown 10 20\nmove 30 40\nup\ndt 50\nback down\nback up\nframe 2\n"), 0);
    // The platform reports y from the bottom: 800 - 20 = 780.
    EXPECT_EQ(frames, (std::vector<std::string>{"10,780 down held dt=16", "30,760 held dt=16",
                                                "30,760 up dt=16", "30,760 back dt=50",
                                                "30,760 dt=50", "30,760 dt=50", "30,760 dt=50"}));
    EXPECT_TRUE(out.str().empty());
}

TEST_F(ScriptRunnerTest, StateLinesAreJsonAndShotsGetTheRestOfTheLine) {
    // The output must parse as one JSON document, so a second "state" that ran after "quit" would
    // break the parse. Of the shot's name, the inner spaces are kept and the trailing ones
    // dropped.
    EXPECT_EQ(Run("frame 3\nstate\nshot out dir/my shot.png  \nquit\nstate\n"), 0);
    const auto state = nlohmann::json::parse(out.str());
    EXPECT_EQ(state["frame"], 3);
    EXPECT_EQ(state["scene"], "S");
    EXPECT_EQ(shots, (std::vector<std::string>{"out dir/my shot.png"}));
}

TEST_F(ScriptRunnerTest, TheLongestFrameAndAZeroCountAreAllowed) {
    EXPECT_EQ(Run("dt 3600000\nframe\nframe 0\ndt 0\nframe 0002\n"), 0) << err.str();
    EXPECT_EQ(frames, (std::vector<std::string>{"0,800 dt=3600000", "0,800 dt=0", "0,800 dt=0"}));
}

TEST_F(ScriptRunnerTest, TextThatIsNotUtf8StillMakesAJsonStateLine) {
    // A Latin-1 "é" and a lone continuation byte, as a catalogue in another encoding gives them.
    fake.engine.AddStateContributor(
        [](nlohmann::json& state) { state["text"] = std::string("caf\xe9 \x80!"); });
    EXPECT_EQ(Run("state\n"), 0) << err.str();
    const auto state = nlohmann::json::parse(out.str());
    EXPECT_EQ(state["text"], "caf\xef\xbf\xbd \xef\xbf\xbd!");
}

TEST_F(ScriptRunnerTest, MalformedLinesEndTheRunNamingTheLine) {
    // Numbers that are not finite, or too large for the game's millisecond clock or for a count
    // of frames, are as malformed as words.
    const char* bad[] = {"jump", "down 10", "down 10 x", "frame -1", "frame 1.5", "dt", "dt -4",
                         "back sideways", "up 10", "state now", "shot", "dt nan", "dt inf",
                         "dt -inf", "dt infinity", "dt 3600001", "dt 1e30", "frame nan",
                         "frame inf", "frame 1e20", "down nan 10", "move 10 inf", "up inf 3",
                         // A count of frames is a whole number of digits, at most a million.
                         "frame 3.00000001", "frame 2.0", "frame 1e3", "frame +3", "frame 1000001",
                         "frame 1000000001", "frame 99999999999999999999", "frame 3x"};
    for (const char* line : bad) {
        err.str("");
        frames.clear();
        EXPECT_EQ(Run(std::string("frame\n") + line + "\nframe\n"), 2) << line;
        EXPECT_NE(err.str().find("line 2"), std::string::npos) << err.str();
        EXPECT_NE(err.str().find(line), std::string::npos) << err.str();
        EXPECT_EQ(frames.size(), 1u) << "nothing after the bad line runs: " << line;
    }
}

}  // namespace
}  // namespace pellmark
