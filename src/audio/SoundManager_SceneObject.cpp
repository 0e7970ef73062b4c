// SoundManager_SceneObject: scene start, frame step, scene end and the state output of the sound
// manager.
#include "audio/SoundManager_SceneObject.h"

#include <cmath>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "audio/SoundManager.h"

namespace pellmark {
namespace {

IAudioSource& SourceOf(const IScenes& scenes, const char* objectName) {
    const SceneObject* object = scenes.FindObject(objectName);
    if (object == nullptr || object->Audio() == nullptr) {
        throw std::runtime_error("the scene \"" + scenes.CurrentSceneName() +
                                 "\" has no object \"" + objectName +
                                 "\" with an audio source for the sound manager");
    }
    return *object->Audio();
}

// Seconds to a whole number of milliseconds, which reads better than a float's last digits.
double Milliseconds(float seconds) {
    return std::round(static_cast<double>(seconds) * 1000.0) / 1000.0;
}

}  // namespace

SoundManager_SceneObject::SoundManager_SceneObject(Platform& platform, bool isGamePage)
    : SceneComponent(platform), gamePage(isGamePage) {
    SoundManager::Bind(platform.resources, platform.log);
}

void SoundManager_SceneObject::Start() {
    IAudioSource& soundsPlayer = SourceOf(GetPlatform().scenes, "Game");
    IAudioSource& songsPlayer = SourceOf(GetPlatform().scenes, "SongsPlayer");
    SoundManager::Instance(&soundsPlayer, &songsPlayer)
        .InitSounds(gamePage, &soundsPlayer, &songsPlayer);
}

void SoundManager_SceneObject::Update() {
    SoundManager::Instance().Update();
}

void SoundManager_SceneObject::OnDisable() {
    if (SoundManager* manager = SoundManager::InstanceIfCreated()) {
        manager->ForgetSources();
    }
}

void SoundManager_SceneObject::DescribeState(nlohmann::json& state) const {
    SoundManager* manager = SoundManager::InstanceIfCreated();
    nlohmann::json sounds = nlohmann::json::array();
    nlohmann::json song = {{"index", -1}, {"playing", false}, {"position", 0.0f}};
    if (manager != nullptr) {
        for (SOUND_NAME name : manager->TakePlayedSounds()) {
            sounds.push_back(ToString(name));
        }
        const IAudioSource* songsPlayer = manager->SongsPlayer();
        song = {{"index", manager->PlayingSongIndex()},
                {"playing", songsPlayer != nullptr && songsPlayer->IsPlaying()},
                {"position", Milliseconds(manager->GetCurrentSongProgress())}};
    }
    state["sounds"] = std::move(sounds);
    state["song"] = std::move(song);
}

}  // namespace pellmark
