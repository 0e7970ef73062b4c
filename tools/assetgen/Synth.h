// Synth: the instruments and the room of the generated music and effects: plucked strings, bells,
// soft pads, a bass, noise, envelopes and a reverb, rendered into float sample buffers.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace assetgen {

// Soft music and short effects lose nothing audible below 16 kHz.
constexpr int kSampleRate = 32000;

// Frequency of a MIDI note number.
double NoteHz(double midi);

// A stereo buffer of interleaved samples.
class StereoBuffer {
public:
    explicit StereoBuffer(double seconds);
    size_t Frames() const { return m_data.size() / 2; }
    // Adds a mono signal starting at `start` seconds, panned (-1 left … 1 right).
    void Add(const std::vector<float>& mono, double start, float gain, float pan);
    std::vector<float>& Data() { return m_data; }
    const std::vector<float>& Data() const { return m_data; }

private:
    std::vector<float> m_data;
};

namespace voice {
// Each returns a mono note of the given length (seconds) including its own decay.
std::vector<float> Pluck(double hz, double seconds, float brightness, std::uint64_t seed);
std::vector<float> Bell(double hz, double seconds, float ratio, float index);
// Soft sustained chord tone: slow attack, slow release.
std::vector<float> Pad(double hz, double seconds, float attack, float release);
std::vector<float> Bass(double hz, double seconds);
// A rounded electric-piano-like tone.
std::vector<float> Keys(double hz, double seconds);
// A short noise burst shaped by a band (centre frequency) for shakers and ticks.
std::vector<float> NoiseBurst(double seconds, double centreHz, std::uint64_t seed);
}  // namespace voice

// A plain stereo reverb (parallel combs and allpasses); mix is the wet level.
void Reverb(StereoBuffer& buffer, float roomSize, float damping, float mix);

// Scales the buffer so that its loudest sample is at `peak`, with a soft knee on the way.
void Master(std::vector<float>& samples, float peak);

}  // namespace assetgen
