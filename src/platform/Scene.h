// Scene: named scenes made of named objects, each with an audio source and components that the
// engine calls at scene start, every frame, every GUI pass and on pointer presses.
#pragma once

#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

#include "platform/Audio.h"

namespace pellmark {

struct Platform;
class SceneObject;

class SceneComponent {
public:
    explicit SceneComponent(Platform& platform) : m_platform(platform) {}
    virtual ~SceneComponent() = default;
    SceneComponent(const SceneComponent&) = delete;
    SceneComponent& operator=(const SceneComponent&) = delete;

    virtual void Start() {}
    virtual void Update() {}
    virtual void OnGUI() {}
    // The primary pointer went down on (or was released after a press on) the scene's input
    // surface, which covers the whole screen.
    virtual void OnPointerDown() {}
    virtual void OnPointerUp() {}
    // The scene is ending; its objects are about to be dropped.
    virtual void OnDisable() {}
    // The app may be stopped before another frame runs: its window is closing, the run is
    // ending, a stop signal came, or it is going to the background. Keep now whatever the
    // player would otherwise lose.
    virtual void OnSuspend() {}
    virtual void OnScreenSizeChanged() {}
    // Adds what a scripted run needs to see of this component to the `state` object.
    virtual void DescribeState(nlohmann::json& /*state*/) const {}

    Platform& GetPlatform() const { return m_platform; }
    SceneObject* Owner() const { return m_owner; }

private:
    friend class SceneObject;
    Platform& m_platform;
    SceneObject* m_owner = nullptr;
};

class SceneObject {
public:
    SceneObject(std::string name, std::unique_ptr<IAudioSource> audio)
        : m_name(std::move(name)), m_audio(std::move(audio)) {}

    const std::string& Name() const { return m_name; }
    IAudioSource* Audio() const { return m_audio.get(); }

    template <class T, class... Args>
    T& AddComponent(Args&&... args) {
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *component;
        component->m_owner = this;
        m_components.push_back(std::move(component));
        return ref;
    }

    template <class T>
    T* GetComponent() const {
        for (const auto& c : m_components) {
            if (auto* found = dynamic_cast<T*>(c.get())) {
                return found;
            }
        }
        return nullptr;
    }

    const std::vector<std::unique_ptr<SceneComponent>>& Components() const { return m_components; }

private:
    std::string m_name;
    std::unique_ptr<IAudioSource> m_audio;
    std::vector<std::unique_ptr<SceneComponent>> m_components;
};

class Scene {
public:
    explicit Scene(std::string name) : m_name(std::move(name)) {}

    const std::string& Name() const { return m_name; }
    SceneObject& AddObject(std::string name, std::unique_ptr<IAudioSource> audio = nullptr);
    SceneObject* Find(const std::string& name) const;
    const std::vector<std::unique_ptr<SceneObject>>& Objects() const { return m_objects; }

    // Every component of every object, in object order, then component order.
    template <class F>
    void ForEachComponent(F&& f) const {
        for (const auto& object : m_objects) {
            for (const auto& component : object->Components()) {
                f(*component);
            }
        }
    }

private:
    std::string m_name;
    std::vector<std::unique_ptr<SceneObject>> m_objects;
};

// Scene switching and lookup, as the game sees it.
class IScenes {
public:
    virtual ~IScenes() = default;
    // Asks for a switch; it happens after the current frame.
    virtual void LoadScene(const std::string& name) = 0;
    virtual const std::string& CurrentSceneName() const = 0;
    // An object of the running scene, or null.
    virtual SceneObject* FindObject(const std::string& name) const = 0;
};

}  // namespace pellmark
