// Song_my: one background song on the scene's songs source, which all songs share; knows
// whether it has ended and where it was last paused.
#pragma once

#include "platform/Audio.h"

namespace pellmark {

class Song_my {
public:
    // `song` may be null (no file behind the path): the song then plays nothing and counts as
    // ended once it has been started.
    Song_my(IAudioSource* songPlayer, const AudioClip* song);

    // Starts the song from its beginning.
    void Play();
    // Pauses the source and remembers where.
    void Pause();
    // Starts the song again at the position of the last pause (its beginning if none).
    void Resume();
    // The source's position in seconds, or -1 when the source is not on this song's clip.
    float GetProgress() const;
    // Starts the song at `progress` seconds; a negative position starts nothing.
    void SetProgress(float progress);
    // Marks the song ended once the source is seen not playing (a pause counts too).
    void Update();
    bool IsSongsEnd() const { return m_songsEnd; }
    // The source plays this song's clip now; false for a song without a clip or one that the
    // source could not start.
    bool IsPlaying() const;

    // The scene that owns the source is ending: from now on the song plays, pauses and reads
    // nothing.
    void ForgetSource() { m_songPlayer = nullptr; }

private:
    IAudioSource* m_songPlayer;
    const AudioClip* song;
    // A song that has never been started counts as ended.
    bool m_songsEnd = true;
    // Where the song stood when it was paused, in seconds.
    float m_pausedTime = 0.0f;
};

}  // namespace pellmark
