/*
 * Makes the samples of a single note from the settings of its layer and the tone handed down from
 * above. The layer's word picks a generator, which fills a buffer already sized from attack, hold
 * and ring; the envelope, optional drive and optional cutoff then work on that buffer in place.
 * Pitch and cutoff sweeps share one clock, the glide time. The last step brings the peak to 1, so
 * the level of a raw generator doesn't matter to the caller.
 */
#include "Generators.h"

#include "Speech.h"

namespace corvenly::baker {
namespace {

/// Sweeps are evaluated once in this many samples.
constexpr size_t kControlStep = 16;

/// The factor per sample that takes 60 dB off in `seconds`.
double DecayFactor(double seconds) {
    return std::pow(0.001, 1 / (seconds * kRate));
}

/// The course of one note in time and pitch.
struct Note {
    // Stretch scales the layer's own times, but legato adds a share of the played note's length
    // unscaled. Without a glide setting, sweeps finish halfway through the ring: attack 0.01, hold
    // 0.1 and ring 0.2 give 0.21 seconds.
    Note(const Line& layer, const Tone& tone)
        : layer(layer),
          tone(tone),
          attack(layer.number("attack", 0.0005) * tone.stretch),
          hold(layer.number("hold") * tone.stretch + layer.number("legato") * tone.length),
          ring(layer.number("ring", 0.2) * tone.stretch),
          glide(layer.has("glide") ? layer.number("glide") * tone.stretch : attack + hold + ring / 2),
          vibrato(layer.number("vibrato")),
          rate(layer.number("rate", 5.5)),
          samples(SampleCount(attack + hold + ring)) {}

    double progress(size_t sample) const { return double(sample) / kRate / glide; }
    double wobble(size_t sample) const { return std::sin(kTurn * rate * double(sample) / kRate); }
    // Vibrato is a depth in semitones, hence the division by 12 inside the power of two. Progress
    // may pass 1 here, where the curve stays at its last point.
    double hz(size_t sample) const {
        return tone.hz.at(progress(sample)) * tone.ratio * std::exp2(vibrato * wobble(sample) / 12);
    }

    const Line& layer;
    const Tone& tone;
    // Members are initialised in the order of declaration: glide needs the three before it, and
    // the sample count needs attack, hold and ring, so samples must stay behind them.
    double attack, hold, ring, glide, vibrato, rate;
    Samples samples;
};

/// A struck body: one decaying sine for each of its partials.
void Modes(Note& note, Dice&) {
    const double tilt = note.layer.number("tilt", 0.7);
    const double damping = note.layer.number("damping", 0.5);
    double level = 1;
    for (double partial : note.layer.numbers("partials")) {
        // The pitch is taken once at the start, because the recursion below has fixed
        // coefficients; a sweep or vibrato has no effect on this generator.
        const double hz = note.hz(0) * partial;
        // Skipping also leaves the level untouched, so a partial that is too high doesn't weaken
        // those listed after it.
        if (hz > kHighestHz) continue;
        // The envelope gives every partial the first one's decay; the higher ones lose more here.
        const double loss = std::pow(DecayFactor(note.ring), std::pow(partial, damping) - 1);
        const double feedback = 2 * loss * std::cos(kTurn * hz / kRate);
        // A two-term recursion yields the decaying sine without a call to sin per sample. This
        // made-up previous value makes the output start at 0 and go on with level * loss * sin of
        // one step.
        double now = 0, before = -level * std::sin(kTurn * hz / kRate) / loss;
        for (float& sample : note.samples) {
            sample += float(now);
            const double next = feedback * now - loss * loss * before;
            before = now;
            now = next;
            // Two neighbouring values are tested together, because a single one is also near zero
            // at each crossing.
            if (std::abs(now) + std::abs(before) < 1e-7) break;
        }
        level *= -tilt;
    }
}

std::vector<double> Overtones(const Line& layer) {
    if (layer.has("overtones")) return layer.numbers("overtones");
    const std::string shape = layer.text("shape", "sine");
    if (shape == "sine") return {1};
    if (shape != "saw" && shape != "square") layer.Fail("unknown shape '" + shape + "'");
    std::vector<double> levels;
    // Saw levels are 1, 1/2, 1/3 and so on; a square keeps only the odd ones: 1, 0, 1/3.
    for (int n = 1; n <= 32; ++n) levels.push_back(shape == "square" && n % 2 == 0 ? 0 : 1.0 / n);
    return levels;
}

/// A periodic wave, read from a table of one cycle.
void Wave(Note& note, Dice&) {
    constexpr size_t kTableSize = 512;
    // The highest point of the sweep decides which overtones enter the table, as the one table
    // serves the whole note and must not alias at its top. If even the first is too high, the
    // table stays empty and Normalise fails.
    const double topHz = std::ranges::max(note.tone.hz.points) * note.tone.ratio;
    const std::vector<double> levels = Overtones(note.layer);
    // The extra entry repeats the start of the cycle, so that interpolating from the last cell can
    // read index + 1.
    std::array<double, kTableSize + 1> table{};
    for (size_t n = 1; n <= levels.size() && topHz * double(n) < kHighestHz; ++n) {
        for (size_t i = 0; i <= kTableSize; ++i)
            table[i] += levels[n - 1] * std::sin(kTurn * double(n * i) / kTableSize);
    }
    double position = 0, stride = 0;
    for (size_t i = 0; i < note.samples.size(); ++i) {
        if (i % kControlStep == 0) stride = note.hz(i) * kTableSize / kRate;
        const auto index = size_t(position);
        note.samples[i] = float(std::lerp(table[index], table[index + 1], position - double(index)));
        position += stride;
        while (position >= kTableSize) position -= kTableSize;
    }
}

/// One sine bending the phase of another.
void Fm(Note& note, Dice&) {
    const Curve index = note.layer.curve("index", {{1}});
    const double modulator = note.layer.number("modulator", 1);
    double phase = 0, stride = 0, depth = 0;
    for (size_t i = 0; i < note.samples.size(); ++i) {
        if (i % kControlStep == 0) {
            stride = kTurn * note.hz(i) / kRate;
            depth = index.at(note.progress(i));
        }
        note.samples[i] = float(std::sin(phase + depth * std::sin(phase * modulator)));
        // The phase is accumulated and not computed from the time, so a changing pitch bends the
        // wave without jumps.
        phase += stride;
    }
}

void Noise(Note& note, Dice& dice) {
    static const std::map<std::string, double Filter::Output::*> kOutputs = {
        {"low", &Filter::Output::low}, {"band", &Filter::Output::band}, {"high", &Filter::Output::high}};
    const auto output = kOutputs.find(note.layer.text("filter", "band"));
    if (output == kOutputs.end()) note.layer.Fail("unknown filter");
    const double q = note.layer.number("q", 0.8);
    // The second filter takes the harshest treble off whichever output was chosen.
    Filter filter, treble(12000);
    for (size_t i = 0; i < note.samples.size(); ++i) {
        if (i % kControlStep == 0) filter.Tune(note.hz(i), q);
        note.samples[i] = float(treble(filter(dice.Signed()).*output->second).low);
    }
}

/// A plucked string: a soft burst of noise going round a delay line that dulls it.
void Pluck(Note& note, Dice& dice) {
    // For a period of 100.25 samples this is 99.75: whole is 99, near averages to a delay of 99.5,
    // far to 100.5, and three quarters of the way between them is 100.25.
    const double delay = std::max(kRate / note.hz(0) - 0.5, 2.0);  // the averaging adds the other half sample
    const auto whole = size_t(delay);
    // The output buffer is its own delay line: each sample is built from earlier ones, and those
    // before the start count as 0.
    Samples& string = note.samples;
    const auto past = [&](size_t now, size_t ago) { return now >= ago ? double(string[now - ago]) : 0.0; };
    Filter finger(note.hz(0) * 6);
    for (size_t i = 0; i < string.size(); ++i) {
        const double swing = std::sin(kTurn * double(i) / delay);
        // Noise is fed in for about one period only; after that the string lives on what comes
        // round.
        const double pull = finger(i < whole ? dice.Signed() + 0.3 * swing : 0).low;
        const double near = past(i, whole) + past(i, whole + 1), far = past(i, whole + 1) + past(i, whole + 2);
        string[i] = float(pull + std::lerp(near, far, delay - double(whole)) / 2);
    }
}

void Voice(Note& note, Dice& dice) {
    note.samples = Speak(note.layer, note.tone.hz, note.tone.ratio, dice);
    // The speech sets its own length. Holding for all of it keeps the envelope from decaying
    // before the end.
    note.hold = double(note.samples.size()) / kRate;
}

void ApplyEnvelope(Note& note) {
    const size_t attackEnd = SampleCount(note.attack), holdEnd = SampleCount(note.attack + note.hold);
    const double decay = DecayFactor(note.ring);
    const double tremolo = note.layer.number("tremolo");
    double level = 1;
    for (size_t i = 0; i < note.samples.size(); ++i) {
        if (i > holdEnd) level *= decay;
        // With no attack the first branch is never taken, so attackEnd is not used as a divisor
        // when it is 0.
        double gain = i < attackEnd ? double(i) / double(attackEnd) : level;
        // The gain swings between 1 and 1 - tremolo: a tremolo of 0.4 dips to 0.6.
        if (tremolo > 0) gain *= 1 - tremolo * (1 - note.wobble(i)) / 2;
        note.samples[i] *= float(gain);
    }
}

void ApplyCutoff(Note& note) {
    const Curve cutoff = note.layer.curve("cutoff", {});
    Filter filter;
    for (size_t i = 0; i < note.samples.size(); ++i) {
        if (i % kControlStep == 0) filter.Tune(cutoff.at(note.progress(i)), 0.9);
        note.samples[i] = float(filter(note.samples[i]).low);
    }
}

void Normalise(Note& note) {
    const float peak = Peak(note.samples);
    // Written as a negation so that a peak that is not a number fails as well.
    if (!(peak > 0)) note.layer.Fail("the layer is silent");
    Scale(note.samples, 1 / peak);
}

}  // namespace

Samples Generate(const Line& layer, const Tone& tone, Dice& dice) {
    static const std::map<std::string, void (*)(Note&, Dice&)> kGenerators = {
        {"modes", Modes}, {"wave", Wave}, {"fm", Fm}, {"noise", Noise}, {"pluck", Pluck}, {"voice", Voice}};
    const auto generator = kGenerators.find(layer.word);
    if (generator == kGenerators.end()) layer.Fail("'" + layer.word + "' is no generator or instrument");

    Note note(layer, tone);
    generator->second(note, dice);
    ApplyEnvelope(note);
    if (const double drive = layer.number("drive"); drive > 0) {
        // Brings the peak to 1 before the tanh, so a given drive distorts equally whatever level
        // the generator and envelope left.
        Normalise(note);
        for (float& sample : note.samples) sample = float(std::tanh(sample * drive));
    }
    if (layer.has("cutoff")) ApplyCutoff(note);
    Normalise(note);
    return std::move(note.samples);
}

}  // namespace corvenly::baker
