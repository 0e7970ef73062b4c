// Songs: the background music, composed by rule from a few choices per song (key, mode, tempo,
// metre, chord progression, instruments) and a seed: call-and-answer melody phrases over the
// chords, with pads, broken chords and a bass, in sections that return, ending on the home chord.
#include <algorithm>
#include <cmath>
#include <map>
#include <stdexcept>

#include "Audio.h"
#include "Parallel.h"
#include "Rng.h"
#include "Synth.h"
#include "foundation/AppIdentifier.h"

namespace assetgen {
namespace {

enum class Lead { Pluck, Bell, Keys };

struct SongStyle {
    const char* title;
    int tonic;               // MIDI note of the home key, octave 4
    std::vector<int> scale;  // semitones above the tonic
    double bpm;
    int beatsPerBar;
    std::vector<int> progression;  // scale degrees, one chord per bar
    Lead lead;
    bool arpeggio;
    bool shaker;
    bool walkingBass;
    double targetSeconds;
    std::uint64_t seed;
};

const std::vector<int> kMajor = {0, 2, 4, 5, 7, 9, 11};
const std::vector<int> kMinor = {0, 2, 3, 5, 7, 8, 10};
const std::vector<int> kDorian = {0, 2, 3, 5, 7, 9, 10};

// Keyed by the name after "songs/".
const std::map<std::string, SongStyle>& Styles() {
    static const std::map<std::string, SongStyle> styles = {
        {"morning_canvas",
         {"Morning Canvas",
          60,
          kMajor,
          88,
          4,
          {0, 4, 5, 3},
          Lead::Pluck,
          true,
          false,
          false,
          84,
          11}},
        {"gallery_walk",
         {"Gallery Walk", 65, kMajor, 96, 4, {0, 5, 1, 4}, Lead::Keys, false, true, true, 90, 12}},
        {"quiet_brush",
         {"Quiet Brush", 57, kMinor, 72, 4, {0, 5, 2, 6}, Lead::Bell, true, false, false, 96, 13}},
        {"amber_light",
         {"Amber Light", 62, kMajor, 80, 4, {0, 2, 3, 4}, Lead::Keys, true, false, false, 88, 14}},
        {"linen_waltz",
         {"Linen Waltz",
          55,
          kMajor,
          126,
          3,
          {0, 3, 4, 0, 5, 1, 4, 4},
          Lead::Pluck,
          false,
          false,
          false,
          80,
          15}},
        {"high_meadow",
         {"High Meadow", 63, kMajor, 100, 4, {0, 3, 5, 4}, Lead::Bell, true, true, false, 78, 16}},
        {"harbour_lanterns",
         {"Harbour Lanterns",
          62,
          kDorian,
          84,
          4,
          {0, 3, 0, 6},
          Lead::Keys,
          false,
          true,
          false,
          92,
          17}},
        {"slow_tide",
         {"Slow Tide", 58, kMajor, 66, 4, {0, 2, 5, 3}, Lead::Bell, false, false, false, 104, 18}},
        {"evening_frame",
         {"Evening Frame",
          64,
          kMinor,
          76,
          4,
          {0, 3, 6, 2},
          Lead::Pluck,
          true,
          false,
          false,
          86,
          19}},
    };
    return styles;
}

struct Note {
    double beat;    // from the start of the phrase
    double length;  // in beats
    int step;       // scale step above the tonic (7 = an octave)
};

class Composer {
public:
    explicit Composer(const SongStyle& style) : m_s(style), m_rng(style.seed) {}

    std::vector<float> Render() {
        const double beat = 60.0 / m_s.bpm;
        const double bar = beat * m_s.beatsPerBar;
        const int blocks = std::max(
            2, static_cast<int>(std::lround((m_s.targetSeconds - 4 * bar - 4) / (8 * bar))));
        const int bars = 4 + 8 * blocks;
        const double tail = 5.0;
        StereoBuffer out(bars * bar + tail);
        const std::vector<Note> themeA = Phrase(true, 0);
        const std::vector<Note> answerA = Answer(themeA);
        const std::vector<Note> themeB = Phrase(false, 0);
        const std::vector<Note> answerB = Answer(themeB);

        // Intro: two bars of chords.
        for (int b = 0; b < 2; ++b) {
            Chords(out, b, bar, beat, 0.6f, false);
        }
        for (int k = 0; k < blocks; ++k) {
            const int first = 2 + 8 * k;
            // Sections: A, A, B, A, B, A ... with the accompaniment filling in after the first.
            const bool b = k % 3 == 2 || (k > 2 && k % 2 == 0);
            const float fullness = k == 0 ? 0.7f : 1.0f;
            for (int i = 0; i < 8; ++i) {
                Chords(out, first + i, bar, beat, fullness, k > 0 && (b || m_s.arpeggio));
            }
            const auto& theme = b ? themeB : themeA;
            const auto& answer = b ? answerB : answerA;
            const int octave = b ? 0 : 7;
            Melody(out, theme, first * bar, beat, octave, b ? 0.3f : 0.0f);
            Melody(out, answer, (first + 4) * bar, beat, octave, b ? 0.3f : 0.0f);
        }
        // Outro: the home chord rings out.
        const double end = (bars - 2) * bar;
        for (int i = 0; i < 3; ++i) {
            out.Add(voice::Pad(NoteHz(Pitch(2 * i, -1)), 2 * bar, 0.3f, 3.0f), end, 0.09f,
                    -0.3f + 0.3f * static_cast<float>(i));
        }
        out.Add(voice::Bass(NoteHz(m_s.tonic - 24), 2 * bar + 2), end, 0.3f, 0.0f);
        out.Add(LeadNote(Pitch(7, 0), 2 * bar + 2), end, 0.22f, 0.1f);
        Reverb(out, 0.84f, 0.35f, 0.28f);
        auto& d = out.Data();
        // A gentle fade over the last seconds so the song ends in silence.
        const size_t frames = out.Frames();
        const size_t fade = static_cast<size_t>(3.5 * kSampleRate);
        for (size_t i = 0; i < fade && i < frames; ++i) {
            const float g = static_cast<float>(i) / fade;
            d[2 * (frames - 1 - i)] *= g;
            d[2 * (frames - 1 - i) + 1] *= g;
        }
        // Plucked strings start from noise whose average is not quite zero; take the offset out.
        for (int ch = 0; ch < 2; ++ch) {
            float prevIn = 0.0f, prevOut = 0.0f;
            for (size_t i = 0; i < frames; ++i) {
                const float in = d[2 * i + static_cast<std::size_t>(ch)];
                prevOut = in - prevIn + 0.9985f * prevOut;
                prevIn = in;
                d[2 * i + static_cast<std::size_t>(ch)] = prevOut;
            }
        }
        Master(d, 0.82f);
        return d;
    }

private:
    // MIDI pitch of a scale step (may be negative or above an octave) in an octave offset.
    int Pitch(int step, int octave) const {
        const int n = static_cast<int>(m_s.scale.size());
        const int oct = static_cast<int>(std::floor(static_cast<double>(step) / n));
        const int idx = step - oct * n;
        return m_s.tonic + 12 * (oct + octave) + m_s.scale[static_cast<std::size_t>(idx)];
    }

    int ChordRoot(int bar) const {
        return m_s.progression[static_cast<std::size_t>(bar) % m_s.progression.size()];
    }

    // The chord tone nearest to a scale step.
    int NearestChordTone(int step, int root) const {
        int best = step, bestDist = 99;
        for (int s = step - 4; s <= step + 4; ++s) {
            const int rel = ((s - root) % 7 + 7) % 7;
            if ((rel == 0 || rel == 2 || rel == 4) && std::abs(s - step) < bestDist) {
                best = s;
                bestDist = std::abs(s - step);
            }
        }
        return best;
    }

    std::vector<std::vector<double>> Rhythms() const {
        if (m_s.beatsPerBar == 3) {
            return {{1, 1, 1}, {2, 1}, {1.5, 0.5, 1}, {1, 2}};
        }
        return {{1, 1, 2}, {1, 1, 1, 1},     {1.5, 0.5, 1, 1},
                {2, 1, 1}, {1, 0.5, 0.5, 2}, {0.5, 0.5, 1, 2}};
    }

    // Four bars of melody over the chords of bars firstBar … firstBar + 3 of the progression.
    // Every phrase ends on a long note.
    std::vector<Note> Phrase(bool firstTheme, int firstBar) {
        std::vector<Note> notes;
        const auto rhythms = Rhythms();
        int step = firstTheme ? 4 : 2;
        for (int b = 0; b < 4; ++b) {
            const auto& rhythm = b == 3 ? rhythms[m_s.beatsPerBar == 3 ? 3 : 0]
                                        : rhythms[static_cast<std::size_t>(
                                              m_rng.Below(static_cast<int>(rhythms.size())))];
            double at = 0;
            for (size_t i = 0; i < rhythm.size(); ++i) {
                const bool strong = std::fmod(at, 2.0) == 0.0;
                if (strong) {
                    step =
                        NearestChordTone(step + (m_rng.Below(3) - 1) * 2, ChordRoot(firstBar + b));
                } else {
                    step += m_rng.Chance(0.5) ? 1 : -1;
                    if (m_rng.Chance(0.2)) {
                        step += step > 4 ? -1 : 1;
                    }
                }
                step = std::clamp(step, -1, 9);
                notes.push_back({b * m_s.beatsPerBar + at, rhythm[i], step});
                at += rhythm[i];
            }
        }
        return notes;
    }

    // The answer keeps the first half of the theme and ends on the home note.
    std::vector<Note> Answer(const std::vector<Note>& theme) {
        std::vector<Note> notes;
        const double half = 2.0 * m_s.beatsPerBar;
        for (const Note& n : theme) {
            if (n.beat < half) {
                notes.push_back(n);
            }
        }
        // A new second half over the answer's own chords (bars 4 … 7 of the progression).
        for (const Note& n : Phrase(false, 4)) {
            if (n.beat >= half) {
                notes.push_back(n);
            }
        }
        // Land on the tonic (or its octave) with a long final note.
        Note& last = notes.back();
        last.step = last.step > 3 ? 7 : 0;
        return notes;
    }

    std::vector<float> LeadNote(int midi, double seconds) {
        const double hz = NoteHz(midi);
        switch (m_s.lead) {
            case Lead::Pluck:
                return voice::Pluck(hz, seconds + 0.8, 0.55f, m_rng.Next());
            case Lead::Bell:
                return voice::Bell(hz, seconds + 1.2, 2.0f, 0.9f);
            case Lead::Keys:
                return voice::Keys(hz, seconds + 0.6);
        }
        return {};
    }

    void Melody(StereoBuffer& out, const std::vector<Note>& notes, double start, double beat,
                int octaveSteps, float pan) {
        for (const Note& n : notes) {
            const double t = start + n.beat * beat + m_rng.Range(-0.006f, 0.006f);
            const float gain = 0.2f * m_rng.Range(0.85f, 1.0f);
            out.Add(LeadNote(Pitch(n.step + octaveSteps, 0), n.length * beat), std::max(0.0, t),
                    gain, pan);
        }
    }

    void Chords(StereoBuffer& out, int barIndex, double bar, double beat, float fullness,
                bool arpeggio) {
        const int root = ChordRoot(barIndex - 2 < 0 ? 0 : barIndex - 2);
        const double start = barIndex * bar;
        // Pad: the triad around the middle of the keyboard.
        for (int i = 0; i < 3; ++i) {
            out.Add(voice::Pad(NoteHz(Pitch(root + 2 * i, -1)), bar, 0.35f, 0.9f), start,
                    0.06f * fullness, -0.5f + 0.5f * static_cast<float>(i));
        }
        // Bass: the root on the first beat, or a walk through the chord on every beat.
        const int bassNote = Pitch(root, -2);
        if (m_s.walkingBass) {
            const int walk[4] = {0, 4, 2, 4};
            for (int b = 0; b < m_s.beatsPerBar; ++b) {
                out.Add(voice::Bass(NoteHz(Pitch(root + walk[b % 4], -2)), beat * 0.95),
                        start + b * beat, 0.24f * fullness, 0.0f);
            }
        } else {
            out.Add(voice::Bass(NoteHz(bassNote), bar * 0.9), start, 0.3f * fullness, 0.0f);
            if (m_s.beatsPerBar == 3) {
                // Waltz: the chord on the second and third beats.
                for (int b = 1; b < 3; ++b) {
                    for (int i = 0; i < 3; ++i) {
                        out.Add(voice::Keys(NoteHz(Pitch(root + 2 * i, 0)), beat * 0.6),
                                start + b * beat, 0.05f * fullness, 0.2f);
                    }
                }
            }
        }
        if (arpeggio) {
            const int pattern[8] = {0, 2, 4, 7, 4, 2, 4, 7};
            const int count = m_s.beatsPerBar * 2;
            for (int i = 0; i < count; ++i) {
                out.Add(voice::Pluck(NoteHz(Pitch(root + pattern[i % 8], 0)), beat * 1.5, 0.4f,
                                     m_rng.Next()),
                        start + i * beat / 2, 0.08f * fullness * (i % 2 == 0 ? 1.0f : 0.75f),
                        0.45f);
            }
        }
        if (m_s.shaker) {
            for (int b = 0; b < m_s.beatsPerBar; ++b) {
                out.Add(voice::NoiseBurst(0.06, 6000, m_rng.Next()), start + (b + 0.5) * beat,
                        0.05f * fullness, -0.35f);
            }
        }
    }

    const SongStyle& m_s;
    Rng m_rng;
};

class FixedIdentifier : public pellmark::IAppServices {
public:
    explicit FixedIdentifier(std::string id) : m_id(std::move(id)) {}
    std::string ApplicationIdentifier() const override { return m_id; }
    std::string PersistentDataPath() const override { return ""; }
    bool FileExists(const std::string&) const override { return false; }
    std::optional<std::string> ReadFile(const std::string&) const override { return std::nullopt; }
    void WriteFile(const std::string&, const std::string&) override {}
    void MoveFile(const std::string&, const std::string&) override {}
    void OpenURL(const std::string&) override {}
    void Quit() override {}

private:
    std::string m_id;
};

}  // namespace

std::vector<std::string> AllSongPaths() {
    using pellmark::AppIdentifier;
    std::vector<std::string> paths;
    for (auto app : AppIdentifier::kApps) {
        const FixedIdentifier id(AppIdentifier::Identifier(app));
        AppIdentifier::Bind(&id);
        for (const auto& song : AppIdentifier::SongsList()) {
            if (std::find(paths.begin(), paths.end(), song) == paths.end()) {
                paths.push_back(song);
            }
        }
        AppIdentifier::Reset();
    }
    return paths;
}

void GenerateSongs(AssetTree& tree, const std::vector<std::string>& paths, int threads) {
    std::vector<std::string> wanted;
    for (const auto& path : paths) {
        const std::string name = path.substr(path.find('/') + 1);
        if (Styles().count(name) == 0) {
            throw std::runtime_error("no composition for the song " + path);
        }
        if (tree.Wants(path)) {
            wanted.push_back(path);
        }
    }
    ParallelFor(wanted.size(), threads, [&](size_t i) {
        const SongStyle& style = Styles().at(wanted[i].substr(wanted[i].find('/') + 1));
        Composer composer(style);
        tree.Ogg(wanted[i], composer.Render(), kSampleRate, 0.2f, style.title);
    });
}

}  // namespace assetgen
