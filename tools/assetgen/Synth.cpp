// Synth: oscillators and effects by hand; everything is plain arithmetic, so the output is the
// same on every run.
#include "Synth.h"

#include <algorithm>
#include <cmath>

#include "Rng.h"

namespace assetgen {
namespace {

// Renders notes and noise bursts as mono float buffers, mixes them into interleaved stereo, then
// adds the room and sets the final level. Each voice steps through time at kSampleRate, lets its
// signal die away and ends in FadeTail, which brings the last sample to zero. StereoBuffer::Add
// sums voices without limiting them, while Reverb and Master rewrite samples in place. Master
// measures the loudest sample, so it belongs after everything that changes the level.
constexpr double kTwoPi = 6.283185307179586;

size_t Samples(double seconds) {
    return static_cast<size_t>(std::max(0.0, seconds) * kSampleRate);
}

// One cycle of a waveform made of a few harmonics, read with linear interpolation; the phase is
// in turns. Far cheaper than summing the library's sines sample by sample.
class Wavetable {
public:
    // harmonics[h] is the strength of the base frequency times h + 1. The extra table entry
    // repeats the start of the cycle, so interpolating from index 4095 has a right-hand neighbour.
    explicit Wavetable(std::vector<double> harmonics) : m_table(kSize + 1) {
        for (int i = 0; i <= kSize; ++i) {
            double v = 0.0;
            for (size_t h = 0; h < harmonics.size(); ++h) {
                v += harmonics[h] * std::sin(kTwoPi * static_cast<double>(h + 1) * i / kSize);
            }
            m_table[static_cast<std::size_t>(i)] = static_cast<float>(v);
        }
    }
    float operator()(double turns) const {
        // Dropping whole turns lets callers grow a phase without wrapping it: 2.25 turns reads
        // index 1024, a quarter of the way round.
        const double x = (turns - std::floor(turns)) * kSize;
        const int i = static_cast<int>(x);
        const float f = static_cast<float>(x - i);
        return m_table[static_cast<std::size_t>(i)] +
               (m_table[static_cast<std::size_t>(i + 1)] - m_table[static_cast<std::size_t>(i)]) *
                   f;
    }

private:
    static constexpr int kSize = 4096;
    std::vector<float> m_table;
};

const Wavetable& SineTable() {
    static const Wavetable t({1.0});
    return t;
}
float Sine(double turns) {
    return SineTable()(turns);
}

// Attack, then exponential decay towards silence by `decay` seconds per e-fold.
float Envelope(double t, double attack, double decay) {
    // A zero attack skips this branch for t >= 0, so nothing is divided by zero; the level then
    // starts at 1.
    if (t < attack) {
        return static_cast<float>(t / attack);
    }
    return static_cast<float>(std::exp(-(t - attack) / decay));
}

// A short fade at the end so that no note ends with a click.
void FadeTail(std::vector<float>& v, double seconds) {
    // A buffer shorter than the fade is faded over its whole length, and an empty one is left
    // alone.
    const size_t n = std::min(v.size(), Samples(seconds));
    for (size_t i = 0; i < n; ++i) {
        v[v.size() - 1 - i] *= static_cast<float>(i) / static_cast<float>(n);
    }
}

}  // namespace

double NoteHz(double midi) {
    return 440.0 * std::pow(2.0, (midi - 69.0) / 12.0);
}

StereoBuffer::StereoBuffer(double seconds) : m_data(Samples(seconds) * 2, 0.0f) {}

void StereoBuffer::Add(const std::vector<float>& mono, double start, float gain, float pan) {
    const size_t first = Samples(start);
    // Pan becomes an angle from 0 to pi/2, which keeps the combined power of both sides constant.
    // The factor of root two makes the centre neutral: pan 0 gives about 1 on each side, pan -1
    // gives 1.41 left and 0 right.
    const float angle = (std::clamp(pan, -1.0f, 1.0f) + 1.0f) * 0.25f * 3.14159265f;
    const float l = std::cos(angle) * gain * 1.41421f, r = std::sin(angle) * gain * 1.41421f;
    for (size_t i = 0; i < mono.size() && first + i < Frames(); ++i) {
        m_data[2 * (first + i)] += mono[i] * l;
        m_data[2 * (first + i) + 1] += mono[i] * r;
    }
}

namespace voice {

std::vector<float> Pluck(double hz, double seconds, float brightness, std::uint64_t seed) {
    // Karplus-Strong: a burst of noise circulating in a delay line with a gentle low-pass.
    std::vector<float> out(Samples(seconds));
    const double period = kSampleRate / hz;
    // The line holds about one period, 72 cells for 72.7 samples at 440 Hz. Two cells are the
    // minimum, so that pos and next differ.
    const size_t len = std::max<size_t>(2, static_cast<size_t>(period));
    const float frac = static_cast<float>(period - static_cast<double>(len));
    std::vector<float> line(len);
    Rng rng(seed);
    float prev = 0.0f;
    for (size_t i = 0; i < len; ++i) {
        // Low-passed noise: a softer, rounder attack than white noise.
        const float n = static_cast<float>(rng.Unit() * 2.0 - 1.0);
        prev = prev + (n - prev) * (0.3f + 0.6f * brightness);
        line[i] = prev;
    }
    size_t pos = 0;
    float last = 0.0f;
    // Loss on each trip round the line: 0.999 up to 220 Hz, 0.9975 at 440 Hz. It must stay below 1
    // for the note to die away.
    const float decay = 0.996f + 0.003f * std::min(1.0f, static_cast<float>(220.0 / hz));
    for (size_t i = 0; i < out.size(); ++i) {
        const size_t next = pos + 1 == len ? 0 : pos + 1;
        const float a = line[pos];
        const float b = line[next];
        const float v = (a * (1 - frac) + b * frac);
        // Averaging neighbouring samples dulls the overtones a little on every pass. The result
        // replaces the cell just read, which comes round again len samples later.
        const float filtered = 0.5f * (v + last);
        last = v;
        line[pos] = filtered * decay;
        out[i] = a;
        pos = next;
    }
    FadeTail(out, 0.05);
    return out;
}

std::vector<float> Bell(double hz, double seconds, float ratio, float index) {
    std::vector<float> out(Samples(seconds));
    // Shrinks the modulation depth to e^-3, about 5 percent, after one second, so the tone starts
    // bright and settles towards a pure sine.
    const double decay = std::exp(-3.0 / kSampleRate);
    double depth = index / kTwoPi;
    for (size_t i = 0; i < out.size(); ++i) {
        const double t = static_cast<double>(i) / kSampleRate;
        const double env = Envelope(t, 0.003, seconds * 0.28);
        const double mod = depth * Sine(hz * ratio * t);
        depth *= decay;
        out[i] = static_cast<float>(env * Sine(hz * t + mod));
    }
    FadeTail(out, 0.05);
    return out;
}

std::vector<float> Pad(double hz, double seconds, float attack, float release) {
    std::vector<float> out(Samples(seconds + release));
    // A few odd harmonics falling fast: a soft, hollow tone; three voices slightly detuned.
    static const Wavetable wave({1.0, 0.0, 1.0 / 9.0, 0.0, 1.0 / 40.0});
    // Phase advance per sample, in turns. For 440 Hz the voices run at about 438.2, 440 and 442.1
    // Hz and beat slowly against each other.
    const double step[3] = {hz * 0.996 / kSampleRate, hz / kSampleRate, hz * 1.0047 / kSampleRate};
    double phase[3] = {0.0, 0.31, 0.67};
    for (size_t i = 0; i < out.size(); ++i) {
        const double t = static_cast<double>(i) / kSampleRate;
        double v = 0.0;
        for (int k = 0; k < 3; ++k) {
            v += wave(phase[k]);
            phase[k] += step[k];
        }
        double env = std::min(1.0, t / attack);
        // The time constant is a third of the release, so about 5 percent of the level is left at
        // the end for FadeTail.
        if (t > seconds) {
            env *= std::exp(-(t - seconds) / (release / 3.0));
        }
        // A slow swell keeps long chords alive.
        env *= 0.85 + 0.15 * Sine(0.21 * t);
        out[i] = static_cast<float>(v / 3.0 * env);
    }
    FadeTail(out, 0.08);
    return out;
}

std::vector<float> Bass(double hz, double seconds) {
    std::vector<float> out(Samples(seconds));
    for (size_t i = 0; i < out.size(); ++i) {
        const double t = static_cast<double>(i) / kSampleRate;
        const double env = Envelope(t, 0.01, seconds * 0.5);
        static const Wavetable wave({1.0, 0.25, 0.08});
        out[i] = static_cast<float>(env * wave(hz * t));
    }
    FadeTail(out, 0.05);
    return out;
}

std::vector<float> Keys(double hz, double seconds) {
    std::vector<float> out(Samples(seconds));
    for (size_t i = 0; i < out.size(); ++i) {
        const double t = static_cast<double>(i) / kSampleRate;
        // The decay depends on pitch, not on the note's length: 1.6 s at 120 Hz, about 0.87 s at
        // 440 Hz. Short notes therefore rely on FadeTail to end.
        const double env = Envelope(t, 0.004, 0.6 + 120.0 / hz);
        const double bright = std::exp(-t * 6.0);
        const double mod = 1.2 / kTwoPi * bright * Sine(hz * t);
        out[i] =
            static_cast<float>(env * (Sine(hz * t + mod) * 0.8 + 0.2 * Sine(2 * hz * t) * bright));
    }
    FadeTail(out, 0.05);
    return out;
}

std::vector<float> NoiseBurst(double seconds, double centreHz, std::uint64_t seed) {
    std::vector<float> out(Samples(seconds));
    Rng rng(seed);
    // A two-pole band-pass on white noise.
    const double w = kTwoPi * centreHz / kSampleRate;
    const double r = 0.92;
    // Feedback terms of a resonator peaking near centreHz. r must stay below 1 for stability, and
    // values nearer 1 narrow the band.
    const double a1 = 2 * r * std::cos(w), a2 = -r * r;
    double y1 = 0, y2 = 0;
    for (size_t i = 0; i < out.size(); ++i) {
        const double t = static_cast<double>(i) / kSampleRate;
        const double x = rng.Unit() * 2.0 - 1.0;
        const double y = x * (1 - r) + a1 * y1 + a2 * y2;
        y2 = y1;
        y1 = y;
        out[i] = static_cast<float>(y * Envelope(t, 0.002, seconds * 0.3) * 3.0);
    }
    FadeTail(out, 0.01);
    return out;
}

}  // namespace voice

// Each channel passes through eight combs in parallel, then four allpasses in series. The buffer
// keeps its length, so a tail that outlasts it is cut off. roomSize is the feedback and must stay
// below 1, with damping between 0 and 1, for the tail to die away.
void Reverb(StereoBuffer& buffer, float roomSize, float damping, float mix) {
    // Freeverb-style tunings (given in samples at 44.1 kHz, scaled to the rate used); the right
    // channel is spread a little.
    static constexpr int kCombs44[8] = {1116, 1188, 1277, 1356, 1422, 1491, 1557, 1617};
    static constexpr int kAllpasses44[4] = {556, 441, 341, 225};
    int combs[8], allpasses[4];
    for (int i = 0; i < 8; ++i) {
        combs[i] = kCombs44[i] * kSampleRate / 44100;
    }
    for (int i = 0; i < 4; ++i) {
        allpasses[i] = kAllpasses44[i] * kSampleRate / 44100;
    }
    auto& d = buffer.Data();
    const size_t frames = buffer.Frames();
    for (int ch = 0; ch < 2; ++ch) {
        const int spread = ch == 0 ? 0 : 17;
        std::vector<float> wet(frames, 0.0f);
        for (int c : combs) {
            std::vector<float> line(static_cast<std::size_t>(c + spread), 0.0f);
            size_t pos = 0;
            float store = 0.0f;
            for (size_t i = 0; i < frames; ++i) {
                const float out = line[pos];
                store = out * (1 - damping) + store * damping;
                line[pos] = d[2 * i + static_cast<std::size_t>(ch)] * 0.015f + store * roomSize;
                wet[i] += out;
                // Wrapping by comparison: a division per sample was most of the reverb's time.
                if (++pos == line.size()) {
                    pos = 0;
                }
            }
        }
        for (int a : allpasses) {
            std::vector<float> line(static_cast<std::size_t>(a + spread), 0.0f);
            size_t pos = 0;
            for (size_t i = 0; i < frames; ++i) {
                const float buf = line[pos];
                const float out = -wet[i] + buf;
                // The line must take the input before wet[i] is overwritten, because the next
                // allpass reads this output as its own input.
                line[pos] = wet[i] + buf * 0.5f;
                wet[i] = out;
                if (++pos == line.size()) {
                    pos = 0;
                }
            }
        }
        for (size_t i = 0; i < frames; ++i) {
            d[2 * i + static_cast<std::size_t>(ch)] =
                d[2 * i + static_cast<std::size_t>(ch)] * (1 - mix * 0.5f) + wet[i] * mix * 3.0f;
        }
    }
}

void Master(std::vector<float>& samples, float peak) {
    float maxAbs = 0.0f;
    for (float v : samples) {
        maxAbs = std::max(maxAbs, std::abs(v));
    }
    // Silence is left as it is; the gain below would divide by zero.
    if (maxAbs <= 0.0f) {
        return;
    }
    // Normalise to a little above the target, then round off the few loudest peaks.
    const float gain = peak * 1.15f / maxAbs;
    // Dividing by tanh(1.15) brings the loudest sample back to peak. Quieter ones are lifted
    // relative to it: half the maximum comes out at about 0.63 of peak.
    const float knee = std::tanh(1.15f);
    for (float& v : samples) {
        v = std::tanh(v * gain / peak) / knee * peak;
    }
}

}  // namespace assetgen
