/*
 * Synthesises speech from timed phonemes. `Speak` lays out one phoneme for each sample, and
 * `Mouth` glides towards it while a buzz and noise drive its filters. One `Mouth` serves the whole
 * text, because its phase, filters and gliding values must carry over between phonemes. Each
 * sample draws twice from the dice, so changing the draws changes all that follows.
 */
#include "Speech.h"

namespace corvenly::baker {
namespace {

// Serves both as a target in the table and as the mouth's present state in `now_`.
struct Phoneme {
    std::array<double, 3> formants;  ///< Hz
    double voicing;
    double hiss = 0;
    double hissHz = 4000;
};

/// A capital is the closed mouth before the burst of the same letter.
const std::map<std::string, Phoneme> kPhonemes = {
    {"ee", {{310, 2450, 3150}, 0.9}},         {"ih", {{440, 2050, 2750}, 1}},
    {"eh", {{620, 1880, 2650}, 1}},           {"ah", {{780, 1300, 2650}, 1}},
    {"oh", {{570, 1020, 2550}, 1}},           {"oo", {{380, 800, 2450}, 0.8}},
    {"r", {{350, 1100, 1450}, 0.55}},         {"n", {{260, 1600, 2700}, 0.35}},
    {"D", {{200, 1750, 2750}, 0.12}},         {"d", {{300, 1950, 2850}, 0.5, 0.3, 4200}},
    {"G", {{200, 1600, 2100}, 0.12}},         {"g", {{300, 1550, 2100}, 0.4, 0.9, 1700}},
    {"f", {{350, 1300, 2300}, 0, 0.2, 6500}}, {"sh", {{330, 2000, 2750}, 0, 0.75, 3300}},
};
// In Hz. A formant's q is its frequency over this width, so 780 Hz over 130 gives 6.
constexpr std::array<double, 3> kFormantWidths = {130, 190, 260};
/// The signs alternate so that neighbouring formants do not cancel between their peaks.
constexpr std::array<double, 3> kFormantLevels = {1, -1.8, 1.3};

/// Moves `value` one sample's way to `target`, with a time constant of `seconds`.
void Approach(double& value, double target, double seconds) {
    // Covers about 63% of the gap in `seconds`: at 0.008 s each sample closes 1/353 of what is
    // left.
    value += (target - value) / (seconds * kRate);
}

class Mouth {
public:
    // Starts on the first phoneme's formants but silent, so the sound swells in without a click or
    // a glide.
    explicit Mouth(const Phoneme& first) : now_{first.formants, 0, 0} {}

    double Next(const Phoneme& target, double hz, Dice& dice) {
        // Hiss moves fastest and the formants slowest, which keeps bursts sharp while vowels slide
        // into each other.
        Approach(now_.voicing, target.voicing, 0.008);
        Approach(now_.hiss, target.hiss, 0.005);
        const double breath = (Buzz(hz) + 0.05 * dice.Signed()) * now_.voicing;
        double sound = -0.5 * throat_(breath).band;
        for (size_t i = 0; i < formants_.size(); ++i) {
            Approach(now_.formants[i], target.formants[i], 0.022);
            formants_[i].Tune(now_.formants[i], now_.formants[i] / kFormantWidths[i]);
            sound += kFormantLevels[i] * formants_[i](breath).band;
        }
        // Left alone when the target has no hiss, so a dying hiss keeps its colour instead of
        // jumping to the default 4000 Hz.
        if (target.hiss > 0) teeth_.Tune(target.hissHz, 1.8);
        return sound + 0.6 * now_.hiss * teeth_(dice.Signed()).band;
    }

private:
    /// The vocal folds: a sawtooth whose step is rounded, against aliasing.
    double Buzz(double hz) {
        const double stride = hz / kRate;
        phase_ = std::fmod(phase_ + stride, 1);
        // Each is above 0 only within one stride of the wrap. At 441 Hz the stride is 0.01, and at
        // phase 0.005 `after` is 0.5, lifting -0.99 to -0.74. `hz` must be above 0.
        const double after = std::max(1 - phase_ / stride, 0.0), before = std::max(1 - (1 - phase_) / stride, 0.0);
        return 2 * phase_ - 1 + after * after - before * before;
    }

    Phoneme now_;
    double phase_ = 0;
    std::array<Filter, 3> formants_;
    Filter throat_{3900, 9};
    Filter teeth_;
};

}  // namespace

Samples Speak(const Line& layer, const Curve& pitch, double pitchRatio, Dice& dice) {
    std::vector<const Phoneme*> script;  // one entry for each sample
    for (const std::string& word : Split(layer.text("say"), ' ')) {
        const std::vector<std::string> parts = Split(word, ':');
        if (parts.size() != 2 || !kPhonemes.contains(parts[0])) layer.Fail("cannot say '" + word + "'");
        // "ah:0.2" adds 8820 entries. The pointers stay valid because the table never changes.
        script.insert(script.end(), SampleCount(layer.ToNumber(parts[1])), &kPhonemes.at(parts[0]));
    }
    // Also catches durations that all round to no samples; `script.front()` below needs an entry.
    if (script.empty()) layer.Fail("nothing to say");

    const double fadeSamples = 0.06 * kRate;
    Mouth mouth(*script.front());
    Samples samples(script.size());
    for (size_t i = 0; i < samples.size(); ++i) {
        const double hz = pitch.at(double(i) / double(samples.size())) * pitchRatio;
        // The last 2646 samples fade out in a straight line. A shorter text starts below full
        // level, at half for 1323 samples.
        samples[i] = float(mouth.Next(*script[i], hz, dice) * std::min(double(samples.size() - i) / fadeSamples, 1.0));
    }
    return samples;
}

}  // namespace corvenly::baker
