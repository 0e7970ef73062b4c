// Engine: the frame loop and scene switching.
#include "platform/Engine.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <utility>

namespace pellmark {

// Members initialise in declaration order, and m_platform comes after m_input and m_gui, so what
// it is handed already exists. The scene is declared later still, so it is destroyed before all of
// them.
Engine::Engine(EngineServices services, int screenWidth, int screenHeight,
               LabelStyle defaultLabelStyle)
    : m_width(screenWidth),
      m_height(screenHeight),
      m_clock(services.clock),
      m_input(*this),
      m_gui(defaultLabelStyle),
      m_platform{*this,           m_input,      *this,
                 services.clock,  m_gui,        services.resources,
                 services.audio,  services.app, services.log,
                 services.random, services.ads, services.analytics} {}

// Components get OnDisable while the scene and the services handed to them are still alive; the
// members go only after this body.
Engine::~Engine() {
    if (m_scene) {
        Each("OnDisable", [](SceneComponent& c) { c.OnDisable(); });
    }
}

void Engine::RegisterScene(const std::string& name, SceneBuilder builder) {
    m_builders[name] = std::move(builder);
}

// Switches at once, whereas LoadScene waits for the end of a frame. RunFrame needs a scene, so
// this has to come first.
void Engine::Start(const std::string& sceneName) {
    if (!HasScene(sceneName)) {
        throw std::invalid_argument("unknown scene \"" + sceneName + "\"");
    }
    SwitchTo(sceneName);
}

template <class F>
void Engine::Each(const char* what, F&& f) {
    // Uses m_scene unchecked: callers that may run without a scene test it first.
    m_scene->ForEachComponent([&](SceneComponent& component) {
        try {
            f(component);
        } catch (const std::exception& e) {
            m_platform.log.Write(std::string("error in ") + what + ": " + e.what());
        }
    });
}

void Engine::RunFrame(float deltaSeconds) {
    m_clock.Advance(deltaSeconds);
    for (EngineHook* hook : m_hooks) {
        hook->BeginFrame();
    }
    if (m_input.PointerWentDown()) {
        // A new press forgets the previous taker, so its release can only reach whoever took this
        // press.
        m_pressTaker = nullptr;
        for (EngineHook* hook : m_hooks) {
            if (hook->TakePress(m_input.PointerPosition())) {
                m_pressTaker = hook;
                break;
            }
        }
        if (m_pressTaker == nullptr) {
            Each("OnPointerDown", [](SceneComponent& c) { c.OnPointerDown(); });
        }
    }
    // Comes before Update, so that components already find a taken key hidden in the frame it goes
    // down.
    RouteBackKey();
    if (m_input.PointerWentUp()) {
        if (m_pressTaker != nullptr) {
            std::exchange(m_pressTaker, nullptr)->Release(m_input.PointerPosition());
        } else {
            Each("OnPointerUp", [](SceneComponent& c) { c.OnPointerUp(); });
        }
    }
    Each("Update", [](SceneComponent& c) { c.Update(); });
    m_gui.BeginPass();
    if (m_backdrop != nullptr) {
        m_gui.DrawBackdrop(m_display, m_backdrop);
    }
    Each("OnGUI", [](SceneComponent& c) { c.OnGUI(); });
    for (EngineHook* hook : m_hooks) {
        hook->DrawOver(m_gui);
    }
    ++m_frameCount;
    m_input.EndFrame();
    if (!m_pendingScene.empty() && !SwitchHeld()) {
        std::string next;
        // Emptying m_pendingScene before the switch keeps a LoadScene made by the new scene's
        // Start calls; it is then handled at the end of the next frame.
        next.swap(m_pendingScene);
        SwitchTo(next);
    }
}

bool Engine::SwitchHeld() {
    // Stops at the first hook that holds, so later hooks are not asked in that frame.
    return std::any_of(m_hooks.begin(), m_hooks.end(),
                       [this](EngineHook* hook) { return hook->HoldSceneSwitch(m_pendingScene); });
}

void Engine::RouteBackKey() {
    const bool held = m_input.BackKeyHeldByPlayer();
    // Only the change to held is offered. With the key down in frames 1 and 2 and up in 3, hooks
    // are asked in frame 1 and the taker is released in 3.
    if (held && !m_backWasHeld) {
        for (EngineHook* hook : m_hooks) {
            if (hook->TakeBackKey()) {
                m_backTaker = hook;
                break;
            }
        }
    }
    m_backWasHeld = held;
    if (!held && m_backTaker != nullptr) {
        std::exchange(m_backTaker, nullptr)->ReleaseBackKey();
    }
    // Hidden until the frame after the release, so that the scene never sees the key go up.
    m_input.SetBackKeyTaken(held && m_backTaker != nullptr);
}

void Engine::Suspend() {
    if (m_scene) {
        Each("OnSuspend", [](SceneComponent& c) { c.OnSuspend(); });
    }
}

void Engine::SwitchTo(const std::string& name) {
    if (m_scene) {
        Each("OnDisable", [](SceneComponent& c) { c.OnDisable(); });
        m_scene.reset();
    }
    // The new scene is current before its builder runs, so FindObject and CurrentSceneName already
    // answer for it; Start calls wait until everything is built.
    m_scene = std::make_unique<Scene>(name);
    m_builders.at(name)(*m_scene, m_platform);
    Each("Start", [](SceneComponent& c) { c.Start(); });
}

void Engine::ResizeScreen(int width, int height) {
    if (width == m_width && height == m_height) {
        return;
    }
    // Stored before the callbacks, which can then read the new size.
    m_width = width;
    m_height = height;
    if (m_scene) {
        Each("OnScreenSizeChanged", [](SceneComponent& c) { c.OnScreenSizeChanged(); });
    }
}

void Engine::LoadScene(const std::string& name) {
    if (!HasScene(name)) {
        throw std::invalid_argument("unknown scene \"" + name + "\"");
    }
    // A later call in the same frame replaces the earlier name.
    m_pendingScene = name;
}

const std::string& Engine::CurrentSceneName() const {
    static const std::string none;
    return m_scene ? m_scene->Name() : none;
}

SceneObject* Engine::FindObject(const std::string& name) const {
    return m_scene ? m_scene->Find(name) : nullptr;
}

nlohmann::json Engine::State() const {
    nlohmann::json state = nlohmann::json::object();
    state["frame"] = m_frameCount;
    state["scene"] = CurrentSceneName();
    if (m_scene) {
        m_scene->ForEachComponent([&](const SceneComponent& c) { c.DescribeState(state); });
    }
    // Contributors run last, so a key they set again overwrites a component's value.
    for (const auto& contribute : m_contributors) {
        contribute(state);
    }
    return state;
}

}  // namespace pellmark
