// SoundState: the sound manager's played effects and current song as JSON.
#include "audio/SoundState.h"

#include <cmath>
#include <nlohmann/json.hpp>

#include "audio/SoundManager.h"

namespace pellmark {
namespace {

// Seconds to a whole number of milliseconds, which reads better than a float's last digits.
double Milliseconds(float seconds) {
    return std::round(static_cast<double>(seconds) * 1000.0) / 1000.0;
}

}  // namespace

void DescribeSounds(nlohmann::json& state) {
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
