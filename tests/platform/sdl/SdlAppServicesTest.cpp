// SdlAppServicesTest: the save directory, web addresses and quitting, alone and inside a
// scripted run.
#include "platform/sdl/SdlAppServices.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <nlohmann/json.hpp>
#include <sstream>

#include "app/GameScenes.h"
#include "platform/RecordingAudio.h"
#include "platform/ScriptRunner.h"
#include "platform/sdl/GameSession.h"
#include "platform/sdl/SdlTestSupport.h"
#include "support/TempDir.h"

namespace pellmark::sdl::test {
namespace {

// Sets environment variables for one test and puts the old values back.
class ScopedEnv {
public:
    // Checks the choice of save directory, the record of opened web addresses and the quit
    // request, first on SdlAppServices alone and then with a GameSession or an Engine around it.
    // The default directory is steered through environment variables, which the whole process
    // shares, so ScopedEnv notes each old value before a change and its destructor restores them
    // even when an assertion leaves the test early. Opened addresses pile up until they are taken,
    // so each one is reported once. A quit request stops nothing by itself: the script runner
    // looks for it through the condition it is given.
    void Set(const char* name, const char* value) {
        const char* old = std::getenv(name);
        // The value is copied because the pointer from getenv may not outlive the change below. An
        // empty optional records that the variable was not set at all.
        m_saved.emplace_back(name, old ? std::optional<std::string>(old) : std::nullopt);
        // Null removes the variable, which differs from setting it to an empty string.
        if (value) {
            ::setenv(name, value, 1);
        } else {
            ::unsetenv(name);
        }
    }
    ~ScopedEnv() {
        // Backwards, so that a variable set twice ends with its oldest value: after changes to A
        // and then B, the undo gives A first and the original last.
        for (auto it = m_saved.rbegin(); it != m_saved.rend(); ++it) {
            if (it->second) {
                ::setenv(it->first.c_str(), it->second->c_str(), 1);
            } else {
                ::unsetenv(it->first.c_str());
            }
        }
    }

private:
    std::vector<std::pair<std::string, std::optional<std::string>>> m_saved;
};

TEST(SdlAppServicesTest, GivenDataDirIsCreatedWithItsParents) {
    pellmark::test::TempDir dir;
    const std::string wanted = (dir / "a/b/saves").string();
    EXPECT_EQ(SdlAppServices::ResolveDataDir(wanted), wanted);
    EXPECT_TRUE(std::filesystem::is_directory(wanted));
}

TEST(SdlAppServicesTest, DataDirThatIsAFileIsRefused) {
    pellmark::test::TempDir dir;
    pellmark::test::WriteWholeFile(dir / "file", "x");
    EXPECT_THROW(SdlAppServices::ResolveDataDir((dir / "file").string()), std::runtime_error);
}

TEST(SdlAppServicesTest, DefaultDataDirIsTheUsersGameDirectoryWithoutTrailingSlash) {
    pellmark::test::TempDir xdg;
    ScopedEnv env;
    // Moves the default under the temporary folder, so the test leaves the user's own saves alone.
    env.Set("XDG_DATA_HOME", xdg.Str().c_str());
    EXPECT_EQ(SdlAppServices::ResolveDataDir(std::nullopt), xdg.Str() + "/zelmo/pellmark");
    EXPECT_TRUE(std::filesystem::is_directory(xdg / "zelmo/pellmark"));
}

TEST(SdlAppServicesTest, NoDefaultDataDirWithoutHomeIsAClearError) {
    ScopedEnv env;
    // Both have to go, since HOME is where the default comes from when XDG_DATA_HOME is missing.
    env.Set("XDG_DATA_HOME", nullptr);
    env.Set("HOME", nullptr);
    try {
        SdlAppServices::ResolveDataDir(std::nullopt);
        FAIL() << "expected an error";
    } catch (const std::runtime_error& e) {
        // The message has to name the option that gets the user out of this.
        EXPECT_NE(std::string(e.what()).find("--data-dir"), std::string::npos) << e.what();
    }
}

TEST(SdlAppServicesTest, OpenedUrlsAreLoggedAndHandedOutOnce) {
    LinesLog log;
    SdlAppServices app("zelmo.moravel2", "/tmp", false, log);
    app.OpenURL("https://example.invalid/a");
    app.OpenURL("https://example.invalid/b");

    EXPECT_EQ(log.lines, (std::vector<std::string>{"Opening URL: https://example.invalid/a",
                                                   "Opening URL: https://example.invalid/b"}));
    EXPECT_EQ(app.TakeOpenedUrls(),
              (std::vector<std::string>{"https://example.invalid/a", "https://example.invalid/b"}));
    // Taking the list empties it.
    EXPECT_TRUE(app.TakeOpenedUrls().empty());
}

TEST(SdlAppServicesTest, StateListsTheUrlsOpenedSinceThePreviousState) {
    pellmark::test::TempDir assets, data;
    LinesLog log;
    LaunchOptions options;
    options.headless = true;
    options.dataDir = data.Str();
    const app::GameScenes scenes;
    GameSession session(options, assets.Str(), log, scenes);
    session.App().OpenURL("https://example.invalid/store");

    // Building a state takes the addresses from the app, so it is not a pure read: the second call
    // finds none.
    EXPECT_EQ(session.GetEngine().State()["urls"],
              nlohmann::json({"https://example.invalid/store"}));
    EXPECT_EQ(session.GetEngine().State()["urls"], nlohmann::json::array());
}

// Asks the app to quit in its third frame.
class QuitOnThirdFrame : public SceneComponent {
public:
    using SceneComponent::SceneComponent;
    void Update() override {
        // Counts the current frame first, so the request falls in the third Update, and the
        // equality makes it only once.
        if (++m_frames == 3) {
            GetPlatform().app.Quit();
        }
    }

private:
    int m_frames = 0;
};

TEST(SdlAppServicesTest, QuitEndsAScriptedRunRightAfterItsFrame) {
    LinesLog log;
    SdlAppServices app("zelmo.moravel2", "/tmp", false, log);
    // The services are declared before the engine that uses them, so they are destroyed after it.
    FrameClock clock;
    RecordingAudio audio(clock);
    SdlResources resources("/nonexistent", log);
    RandomSource random = RandomSource::FromSeed(1);
    StandInAds ads(clock, resources, app, log);
    StandInAnalytics analytics(log, false);
    Engine engine(EngineServices{clock, resources, audio, app, log, random, ads, analytics}, 480,
                  800);
    engine.RegisterScene("Quitting", [](Scene& scene, Platform& platform) {
        scene.AddObject("Game").AddComponent<QuitOnThirdFrame>(platform);
    });
    engine.Start("Quitting");
    std::ostringstream states, errors;
    ScriptRunner runner(engine, states, errors, [](const DrawList&, const std::string&) {});
    // Without this condition the runner would play all ten frames and then answer the state
    // command.
    runner.StopWhen([&app] { return app.QuitRequested(); });
    std::istringstream script("frame 10\nstate\n");

    // An early quit still ends with status 0. Three of the ten frames have run, and the script's
    // state line was not reached.
    EXPECT_EQ(runner.Run(script), 0);
    EXPECT_EQ(engine.FrameCount(), 3);
    EXPECT_EQ(states.str(), "");
}

}  // namespace
}  // namespace pellmark::sdl::test
