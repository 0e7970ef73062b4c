// Effects: the five short sounds of the game, synthesized.
#include <cmath>

#include "Audio.h"
#include "Synth.h"
#include "foundation/Textures.h"

namespace assetgen {
namespace {

constexpr double kTwoPi = 6.283185307179586;

std::vector<float> Silence(double seconds) {
    return std::vector<float>(static_cast<size_t>(seconds * kSampleRate), 0.0f);
}

void Mix(std::vector<float>& into, const std::vector<float>& v, double start, float gain) {
    const size_t first = static_cast<size_t>(start * kSampleRate);
    for (size_t i = 0; i < v.size() && first + i < into.size(); ++i) {
        into[first + i] += v[i] * gain;
    }
}

// A sine whose pitch glides from f0 to f1, with a quick attack and a decay.
std::vector<float> Glide(double f0, double f1, double seconds, double decay) {
    std::vector<float> out(static_cast<size_t>(seconds * kSampleRate));
    double phase = 0.0;
    for (size_t i = 0; i < out.size(); ++i) {
        const double t = static_cast<double>(i) / kSampleRate;
        const double k = t / seconds;
        const double f = f0 * std::pow(f1 / f0, std::min(1.0, k * 1.6));
        phase += kTwoPi * f / kSampleRate;
        const double env = std::min(1.0, t / 0.004) * std::exp(-t / decay) * (1.0 - k);
        out[i] = static_cast<float>(env * (std::sin(phase) + 0.15 * std::sin(2 * phase)));
    }
    return out;
}

// Lifting a piece: a light rising blip.
std::vector<float> PickUp() {
    auto s = Silence(0.16);
    Mix(s, Glide(520, 880, 0.12, 0.05), 0.0, 0.55f);
    Mix(s, voice::NoiseBurst(0.03, 3000, 11), 0.0, 0.12f);
    return s;
}

// Setting a piece down: a soft wooden knock.
std::vector<float> PutDown() {
    auto s = Silence(0.18);
    Mix(s, Glide(300, 150, 0.14, 0.035), 0.0, 0.7f);
    Mix(s, voice::NoiseBurst(0.05, 1200, 12), 0.0, 0.35f);
    return s;
}

// The picture is whole: a rising arpeggio of bells that settles into a chord.
std::vector<float> Resolved() {
    auto s = Silence(2.4);
    const double notes[] = {72, 76, 79, 84, 88};
    for (int i = 0; i < 5; ++i) {
        Mix(s, voice::Bell(NoteHz(notes[i]), 1.8 - i * 0.1, 3.5f, 1.4f), i * 0.09, 0.22f);
        Mix(s, voice::Pluck(NoteHz(notes[i] - 12), 1.2, 0.7f, static_cast<std::size_t>(20 + i)),
            i * 0.09, 0.18f);
    }
    Mix(s, voice::Pad(NoteHz(60), 0.8, 0.05f, 1.0f), 0.45, 0.12f);
    Mix(s, voice::Pad(NoteHz(67), 0.8, 0.05f, 1.0f), 0.45, 0.1f);
    return s;
}

// A level picture is opened: a bright swish and a bell.
std::vector<float> OpenLevel() {
    auto s = Silence(0.5);
    Mix(s, voice::NoiseBurst(0.25, 2500, 13), 0.0, 0.25f);
    Mix(s, voice::Bell(NoteHz(79), 0.45, 2.0f, 1.0f), 0.05, 0.35f);
    Mix(s, voice::Bell(NoteHz(86), 0.4, 2.0f, 0.8f), 0.1, 0.2f);
    return s;
}

// A button: a short crisp tick.
std::vector<float> Click() {
    auto s = Silence(0.06);
    Mix(s, Glide(1900, 1500, 0.04, 0.008), 0.0, 0.5f);
    Mix(s, voice::NoiseBurst(0.02, 4500, 14), 0.0, 0.2f);
    return s;
}

void Put(AssetTree& tree, const char* key, std::vector<float> samples, float peak) {
    if (tree.Wants(key)) {
        Master(samples, peak);
        tree.Wav(key, samples, kSampleRate);
    }
}

}  // namespace

void GenerateEffects(AssetTree& tree) {
    using pellmark::Sounds;
    // The frequent sounds are quieter than the rare ones.
    Put(tree, Sounds::PickUpBlock, PickUp(), 0.5f);
    Put(tree, Sounds::PutBlock, PutDown(), 0.6f);
    Put(tree, Sounds::LevelResolved, Resolved(), 0.8f);
    Put(tree, Sounds::WorldClick, OpenLevel(), 0.65f);
    Put(tree, Sounds::ButtonClick, Click(), 0.45f);
}

}  // namespace assetgen
