// SoundManager_SceneObject: the sound component of both scenes; binds the sound manager to the
// scene's "Game" (effects) and "SongsPlayer" (songs) audio sources at scene start, drives it
// every frame, and carries the song position from the scene that is left to the next one.
#pragma once

#include "foundation/SceneHandOver.h"
#include "platform/Platform.h"

namespace pellmark {

class SoundManager_SceneObject : public SceneComponent {
public:
    // `gamePage`: true in the game scene, false in the menu scene; chooses the effects.
    SoundManager_SceneObject(Platform& platform, bool gamePage);

    // The position in seconds of the song that played when the last scene was left; 0 when
    // nothing is carried, -1 when the songs source was not on the current song. The scene that is
    // left stores it; the sound manager continues the song from it when the next scene starts.
    static void SetCurrentSongProgress(float progress) { currentSongProgress = progress; }
    static float GetCurrentSongProgress() { return currentSongProgress; }

    // Fails when the scene lacks "Game" or "SongsPlayer" or either has no audio source.
    void Start() override;
    void Update() override;
    // The scene's sources go with it: the manager lets go of them.
    void OnDisable() override;

    // True in the game scene, whose effects it loads; false in the menu.
    bool gamePage;

private:
    static inline float& currentSongProgress = SceneHandOver::currentSongProgress;
};

}  // namespace pellmark
