// SoundManager_SceneObject: scene start, frame step and scene end of the sound manager.
#include "audio/SoundManager_SceneObject.h"

#include <stdexcept>

#include "audio/SoundManager.h"

namespace pellmark {
namespace {

// Ties the sound manager to the running scene: Start looks up both audio sources, throwing if one
// is absent, and hands them over, Update advances the song sequence, and OnDisable makes the
// manager drop its pointers.
IAudioSource& SourceOf(const IScenes& scenes, const char* objectName) {
    const SceneObject* object = scenes.FindObject(objectName);
    if (object == nullptr || object->Audio() == nullptr) {
        throw std::runtime_error("the scene \"" + scenes.CurrentSceneName() +
                                 "\" has no object \"" + objectName +
                                 "\" with an audio source for the sound manager");
    }
    return *object->Audio();
}

}  // namespace

SoundManager_SceneObject::SoundManager_SceneObject(Platform& platform, bool isGamePage)
    : SceneComponent(platform), gamePage(isGamePage) {}

void SoundManager_SceneObject::Start() {
    IAudioSource& soundsPlayer = SourceOf(GetPlatform().scenes, "Game");
    IAudioSource& songsPlayer = SourceOf(GetPlatform().scenes, "SongsPlayer");
    // Instance uses its arguments only when it creates the manager, so InitSounds must pass the
    // sources again; a later scene would otherwise keep the nulls left by ForgetSources.
    SoundManager::Instance(&soundsPlayer, &songsPlayer)
        .InitSounds(gamePage, &soundsPlayer, &songsPlayer);
}

void SoundManager_SceneObject::Update() {
    SoundManager::Instance().Update();
}

void SoundManager_SceneObject::OnDisable() {
    // Teardown must not create a manager just to clear it.
    if (SoundManager* manager = SoundManager::InstanceIfCreated()) {
        manager->ForgetSources();
    }
}

}  // namespace pellmark
