// MixerAudio: the sound device of windowed runs over SDL_mixer: one-shots as chunks on free
// mixing channels, and each source's clip on SDL_mixer's single music stream.
#pragma once

#include <SDL_mixer.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/AppServices.h"
#include "platform/Audio.h"

namespace pellmark::sdl {

class MixerAudio;

// A source's clip plays on the music stream, which only one source holds at a time; a source
// that starts playing takes the stream from the one that had it, which then stands stopped
// where it was. Clips play once, they never loop.
class MixerAudioSource : public IAudioSource {
public:
    explicit MixerAudioSource(MixerAudio& mixer) : m_mixer(mixer) {}
    // Stops the music stream if this source holds it.
    ~MixerAudioSource() override;
    MixerAudioSource(const MixerAudioSource&) = delete;
    MixerAudioSource& operator=(const MixerAudioSource&) = delete;

    // Overlaps whatever plays on any free channel; dropped when every channel is busy.
    void PlayOneShot(const AudioClip* clip) override;
    void PreloadOneShot(const AudioClip* clip) override;
    void PreloadClip(const AudioClip* clip) override;

    void SetClip(const AudioClip* clip) override;
    const AudioClip* Clip() const override { return m_clip; }
    // Starts at the position last set (or continues a paused clip); a clip that has run to its
    // end starts again from its beginning. A clip whose file has not come yet (see
    // MixerAudio::SetFileGate) counts as playing from that position and starts when it comes.
    void Play() override;
    void Pause() override;
    void Stop() override;
    bool IsPlaying() const override;
    float Time() const override;
    void SetTime(float seconds) override;

private:
    friend class MixerAudio;
    // Waiting: asked to play before the clip's file came.
    enum class State { Stopped, Playing, Paused, Waiting };

    bool HoldsMusic() const;
    // Another source took the music stream: stand stopped at the position reached.
    void LoseMusic();
    // The stream position of the held music, read from the decoder.
    double StreamPosition() const;

    MixerAudio& m_mixer;
    const AudioClip* m_clip = nullptr;
    State m_state = State::Stopped;
    // Where Play starts while stopped; where the clip stands while paused.
    double m_position = 0.0;
};

class MixerAudio : public IAudio {
public:
    // Opens the default audio device. Throws std::runtime_error with SDL's reason when there is
    // none. A file that cannot be decoded gets one log line.
    explicit MixerAudio(ILog& log);
    ~MixerAudio() override;
    MixerAudio(const MixerAudio&) = delete;
    MixerAudio& operator=(const MixerAudio&) = delete;

    std::unique_ptr<IAudioSource> CreateSource() override;

    // What a run whose files come later (the web page's) says of a music file: whether it is
    // there, asked without (`Check`) or with a request to bring it now (`Now`) or soon, after
    // what is needed now (`Soon`). Without a gate every file is there.
    enum class Want { Check, Now, Soon };
    using FileGate = std::function<bool(const std::string& file, Want want)>;
    void SetFileGate(FileGate gate) { m_gate = std::move(gate); }
    // Starts the music that a source was asked to play before its file came, once it has; then
    // asks for the song after it (the one preloaded after it), which is likely to follow.
    void StartArrivedMusic();

private:
    friend class MixerAudioSource;
    struct ChunkDeleter {
        void operator()(Mix_Chunk* chunk) const { Mix_FreeChunk(chunk); }
    };
    struct MusicDeleter {
        void operator()(Mix_Music* music) const { Mix_FreeMusic(music); }
    };

    // Decoded once per file and kept for the run; null for a clip that is not a file of the
    // assets or cannot be decoded.
    Mix_Chunk* Chunk(const AudioClip* clip);
    Mix_Music* Music(const AudioClip* clip);
    // False while the gate says the clip's file has not come (asking for it with `want`).
    bool FileThere(const AudioClip* clip, Want want) const;
    void TakeMusic(MixerAudioSource* source);
    void ReleaseMusic(const MixerAudioSource* source);

    ILog& m_log;
    // A null entry remembers a file that could not be decoded.
    std::map<std::string, std::unique_ptr<Mix_Chunk, ChunkDeleter>> m_chunks;
    std::map<std::string, std::unique_ptr<Mix_Music, MusicDeleter>> m_music;
    MixerAudioSource* m_musicHolder = nullptr;
    FileGate m_gate;
    // The source waiting for its clip's file, if any.
    MixerAudioSource* m_waiting = nullptr;
    // The music files in the order they were preloaded: the order the songs play in.
    std::vector<std::string> m_preloaded;
};

}  // namespace pellmark::sdl
