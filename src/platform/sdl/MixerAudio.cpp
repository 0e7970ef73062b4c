// MixerAudio: SDL_mixer's device, chunk and music caches, and the sources' bookkeeping of the
// music stream (SDL_mixer keeps reporting paused music as playing, and cannot seek it while
// nothing plays).
#include "platform/sdl/MixerAudio.h"

#include <SDL.h>

#include <algorithm>
#include <iterator>
#include <stdexcept>
#include <utility>

#include "platform/sdl/SdlAudioClip.h"

namespace pellmark::sdl {
namespace {

// The rate the songs and sounds are made at, so that playing music needs no resampling (which
// took half the music thread's time at 44.1 kHz). SDL may still open the device at its own rate.
constexpr int kFrequency = 32000;
constexpr int kChannels = 2;
// Samples per mixing buffer: 32 ms, short enough for a click to follow the finger.
constexpr int kBufferSamples = 1024;
constexpr int kMixingChannels = 16;

const SdlAudioClip* FileClip(const AudioClip* clip) {
    return dynamic_cast<const SdlAudioClip*>(clip);
}

template <class Cache, class Load>
auto* Cached(Cache& cache, ILog& log, const AudioClip* clip, Load load) {
    const SdlAudioClip* file = FileClip(clip);
    using Pointer = decltype(cache.begin()->second.get());
    if (file == nullptr) {
        return Pointer{nullptr};
    }
    auto it = cache.find(file->FilePath());
    if (it == cache.end()) {
        it = cache.emplace(file->FilePath(), load(file->FilePath().c_str())).first;
        if (!it->second) {
            log.Write("cannot decode the sound \"" + file->FilePath() + "\": " + Mix_GetError());
        }
    }
    return it->second.get();
}

}  // namespace

MixerAudio::MixerAudio(ILog& log) : m_log(log) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        throw std::runtime_error(std::string("cannot start SDL's audio: ") + SDL_GetError());
    }
    // Ogg Vorbis songs; a decoder that fails here shows up as a file that cannot be decoded.
    Mix_Init(MIX_INIT_OGG);
    if (Mix_OpenAudio(kFrequency, MIX_DEFAULT_FORMAT, kChannels, kBufferSamples) != 0) {
        const std::string reason = Mix_GetError();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        throw std::runtime_error("cannot open the audio device: " + reason);
    }
    Mix_AllocateChannels(kMixingChannels);
}

MixerAudio::~MixerAudio() {
    Mix_HaltMusic();
    Mix_HaltChannel(-1);
    m_music.clear();
    m_chunks.clear();
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

std::unique_ptr<IAudioSource> MixerAudio::CreateSource() {
    return std::make_unique<MixerAudioSource>(*this);
}

Mix_Chunk* MixerAudio::Chunk(const AudioClip* clip) {
    return Cached(m_chunks, m_log, clip, [](const char* file) {
        return std::unique_ptr<Mix_Chunk, ChunkDeleter>(Mix_LoadWAV(file));
    });
}

Mix_Music* MixerAudio::Music(const AudioClip* clip) {
    return Cached(m_music, m_log, clip, [](const char* file) {
        return std::unique_ptr<Mix_Music, MusicDeleter>(Mix_LoadMUS(file));
    });
}

bool MixerAudio::FileThere(const AudioClip* clip, Want want) const {
    const SdlAudioClip* file = FileClip(clip);
    return !m_gate || file == nullptr || m_gate(file->FilePath(), want);
}

void MixerAudio::StartArrivedMusic() {
    if (m_waiting == nullptr || !FileThere(m_waiting->m_clip, Want::Now)) {
        return;
    }
    MixerAudioSource* source = std::exchange(m_waiting, nullptr);
    source->m_state = MixerAudioSource::State::Stopped;
    source->Play();
    const SdlAudioClip* file = FileClip(source->m_clip);
    const auto at = file ? std::find(m_preloaded.begin(), m_preloaded.end(), file->FilePath())
                         : m_preloaded.end();
    if (at != m_preloaded.end() && m_preloaded.size() > 1) {
        const auto next = std::next(at) == m_preloaded.end() ? m_preloaded.begin() : std::next(at);
        m_gate(*next, Want::Soon);
    }
}

void MixerAudio::TakeMusic(MixerAudioSource* source) {
    if (m_musicHolder != nullptr && m_musicHolder != source) {
        m_musicHolder->LoseMusic();
    }
    m_musicHolder = source;
}

void MixerAudio::ReleaseMusic(const MixerAudioSource* source) {
    if (m_musicHolder == source) {
        Mix_HaltMusic();
        m_musicHolder = nullptr;
    }
}

MixerAudioSource::~MixerAudioSource() {
    m_mixer.ReleaseMusic(this);
    if (m_mixer.m_waiting == this) {
        m_mixer.m_waiting = nullptr;
    }
}

void MixerAudioSource::PlayOneShot(const AudioClip* clip) {
    if (Mix_Chunk* chunk = m_mixer.Chunk(clip)) {
        Mix_PlayChannel(-1, chunk, 0);
    }
}

void MixerAudioSource::PreloadOneShot(const AudioClip* clip) {
    m_mixer.Chunk(clip);
}

void MixerAudioSource::PreloadClip(const AudioClip* clip) {
    const SdlAudioClip* file = FileClip(clip);
    if (file != nullptr && std::find(m_mixer.m_preloaded.begin(), m_mixer.m_preloaded.end(),
                                     file->FilePath()) == m_mixer.m_preloaded.end()) {
        m_mixer.m_preloaded.push_back(file->FilePath());
    }
    // A file that comes later is not asked for here: only the song that plays is.
    if (m_mixer.FileThere(clip, MixerAudio::Want::Check)) {
        m_mixer.Music(clip);
    }
}

void MixerAudioSource::SetClip(const AudioClip* clip) {
    Stop();
    m_clip = clip;
}

bool MixerAudioSource::HoldsMusic() const {
    return m_mixer.m_musicHolder == this;
}

void MixerAudioSource::Play() {
    if (m_state == State::Waiting) {
        return;
    }
    if (!m_mixer.FileThere(m_clip, MixerAudio::Want::Now)) {
        // Plays from m_position once the file is there (MixerAudio::StartArrivedMusic).
        if (m_mixer.m_waiting != nullptr && m_mixer.m_waiting != this) {
            m_mixer.m_waiting->m_state = State::Stopped;
        }
        m_mixer.m_waiting = this;
        m_state = State::Waiting;
        return;
    }
    Mix_Music* music = m_mixer.Music(m_clip);
    if (music == nullptr) {
        return;
    }
    double start = m_position;
    if (HoldsMusic() && Mix_PlayingMusic()) {
        if (m_state == State::Paused) {
            Mix_ResumeMusic();
            m_state = State::Playing;
            return;
        }
        if (m_state == State::Playing) {
            return;
        }
    } else if (m_state == State::Playing) {
        // Played to its end: start again.
        start = 0.0;
    }
    m_mixer.TakeMusic(this);
    // The music stream can only be positioned while it plays, so the start position goes with
    // the start itself. Loop count 0 plays the clip once.
    if (Mix_FadeInMusicPos(music, 0, 0, start) != 0) {
        m_mixer.m_log.Write(std::string("cannot play \"") + m_clip->Path() +
                            "\": " + Mix_GetError());
        m_mixer.ReleaseMusic(this);
        m_state = State::Stopped;
        return;
    }
    m_state = State::Playing;
}

void MixerAudioSource::Pause() {
    if (m_state == State::Waiting) {
        // Stays where it was asked to start; Play waits for the file again.
        m_mixer.m_waiting = nullptr;
        m_state = State::Paused;
        return;
    }
    if (m_state != State::Playing) {
        return;
    }
    if (HoldsMusic() && Mix_PlayingMusic()) {
        m_position = StreamPosition();
        Mix_PauseMusic();
        m_state = State::Paused;
        return;
    }
    // Played to its end before the pause.
    m_state = State::Stopped;
    m_position = 0.0;
}

void MixerAudioSource::Stop() {
    if (m_mixer.m_waiting == this) {
        m_mixer.m_waiting = nullptr;
    }
    m_mixer.ReleaseMusic(this);
    m_state = State::Stopped;
    m_position = 0.0;
}

bool MixerAudioSource::IsPlaying() const {
    if (m_state == State::Waiting) {
        return true;
    }
    // Paused music still counts as playing for SDL_mixer.
    return m_state == State::Playing && HoldsMusic() && Mix_PlayingMusic() && !Mix_PausedMusic();
}

float MixerAudioSource::Time() const {
    if (m_state == State::Playing) {
        // A clip that has played to its end stands at 0, as a stopped one does.
        return HoldsMusic() && Mix_PlayingMusic() ? static_cast<float>(StreamPosition()) : 0.0f;
    }
    return static_cast<float>(m_position);
}

void MixerAudioSource::SetTime(float seconds) {
    const double position = std::max(0.0, static_cast<double>(seconds));
    if (m_state == State::Waiting) {
        m_position = position;
        return;
    }
    if (m_state != State::Stopped && HoldsMusic() && Mix_PlayingMusic()) {
        Mix_SetMusicPosition(position);
        // The decoder reports a position set during a pause only once it plays again.
        m_position = position;
        return;
    }
    // Stopped, or played to its end (which a new position does not undo): the position waits
    // for the next Play.
    m_state = State::Stopped;
    m_position = position;
}

void MixerAudioSource::LoseMusic() {
    if (m_state == State::Playing) {
        m_position = Mix_PlayingMusic() ? StreamPosition() : 0.0;
    }
    m_state = State::Stopped;
}

double MixerAudioSource::StreamPosition() const {
    // -1 from a decoder that cannot tell its position.
    return std::max(0.0, Mix_GetMusicPosition(m_mixer.Music(m_clip)));
}

}  // namespace pellmark::sdl
