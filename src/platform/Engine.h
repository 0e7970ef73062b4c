// Engine: runs the current scene frame by frame and switches scenes between frames. Back-ends
// (a window, a headless script, a unit test) feed it input and frame deltas and show what it drew.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

#include "platform/DrawList.h"
#include "platform/EngineHook.h"
#include "platform/FrameClock.h"
#include "platform/FrameInput.h"
#include "platform/Platform.h"

namespace pellmark {

// The services that only a back-end can give.
struct EngineServices {
    FrameClock& clock;
    IResources& resources;
    IAudio& audio;
    IAppServices& app;
    ILog& log;
    RandomSource& random;
    IAds& ads;
    IAnalytics& analytics;
};

// Creates the objects and components of a scene.
using SceneBuilder = std::function<void(Scene&, Platform&)>;

class Engine : public IScenes, public IScreen {
public:
    Engine(EngineServices services, int screenWidth, int screenHeight,
           LabelStyle defaultLabelStyle = {});
    ~Engine() override;

    void RegisterScene(const std::string& name, SceneBuilder builder);
    bool HasScene(const std::string& name) const { return m_builders.contains(name); }
    // Builds the first scene and runs its start calls.
    void Start(const std::string& sceneName);

    // One frame: pointer callbacks, the frame step of every component, the GUI pass, and then a
    // scene switch if one was asked for.
    void RunFrame(float deltaSeconds);

    // The app may be stopped before the next frame: every component of the running scene keeps
    // what the player would lose. Back-ends call it when the window closes, when a scripted run
    // ends, on a stop signal and when the app goes to the background (a web back-end: when the
    // page is hidden).
    void Suspend();

    FrameInput& Input() { return m_input; }
    const DrawList& LastFrame() const { return m_gui.Recorded(); }
    long long FrameCount() const { return m_frameCount; }
    Platform& GetPlatform() { return m_platform; }
    void ResizeScreen(int width, int height);
    // A display larger than the screen the game plays on: every GUI pass starts with `texture`
    // as the backdrop over `display`, the whole display in the screen's pixels. Null draws none.
    void SetBackdrop(const Texture* texture, Rect display) {
        m_backdrop = texture;
        m_display = display;
    }

    // The `state` object of scripted runs: frame, scene, what each component adds, then what
    // each contributor adds (back-end facts such as the web addresses opened).
    nlohmann::json State() const;
    using StateContributor = std::function<void(nlohmann::json&)>;
    void AddStateContributor(StateContributor contributor) {
        m_contributors.push_back(std::move(contributor));
    }
    // Hooks run in the order they were added; the first that takes a press owns it.
    void AddHook(EngineHook& hook) { m_hooks.push_back(&hook); }

    // IScenes
    void LoadScene(const std::string& name) override;
    const std::string& CurrentSceneName() const override;
    SceneObject* FindObject(const std::string& name) const override;

    // IScreen
    int Width() const override { return m_width; }
    int Height() const override { return m_height; }

private:
    void SwitchTo(const std::string& name);
    // True when a hook holds the switch to m_pendingScene for now.
    bool SwitchHeld();
    // Offers a back key that went down to the hooks and hides it from the scene while one has it.
    void RouteBackKey();
    // Runs one callback on every component; an exception ends only that call and is logged.
    template <class F>
    void Each(const char* what, F&& f);

    int m_width;
    int m_height;
    FrameClock& m_clock;
    long long m_frameCount = 0;
    FrameInput m_input;
    RecordingGui m_gui;
    const Texture* m_backdrop = nullptr;
    Rect m_display;
    Platform m_platform;
    std::map<std::string, SceneBuilder> m_builders;
    std::unique_ptr<Scene> m_scene;
    std::string m_pendingScene;
    std::vector<StateContributor> m_contributors;
    std::vector<EngineHook*> m_hooks;
    // The hook that took the press in progress, or null when the scene has it.
    EngineHook* m_pressTaker = nullptr;
    // The same for the back key.
    EngineHook* m_backTaker = nullptr;
    bool m_backWasHeld = false;
};

}  // namespace pellmark
