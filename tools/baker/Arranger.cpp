/*
 * Turns the layers of a sound into one stereo mix by walking down through instruments, repeats and
 * notes until a generator is reached. A cue carrying time, gain, pan and tone is passed by value,
 * so each level adjusts its own copy and siblings don't affect each other. All random variation
 * comes from one dice sequence seeded with the sound's name, so adding or reordering draws changes
 * everything that is played after them.
 */
#include "Arranger.h"

#include "Generators.h"
#include "Score.h"

namespace corvenly::baker {
namespace {

constexpr int kDeepestNesting = 8;

/// What a layer hands down to the layers of its instrument.
struct Cue {
    double at = 0;
    double gain = 1;
    double pan = 0;
    double step = 0.1;
    Tone tone;
    int depth = 0;
};

class Arranger {
public:
    Arranger(const RecipeBook& book, const std::string& seed) : book_(book), dice_(seed) {}

    void PlayLayer(const Line& layer, Cue cue) {
        // The depth is counted in this copy of the cue, so it measures nesting and not the number
        // of layers. Eight levels pass and a ninth fails, which ends an endless recursion.
        if (++cue.depth > kDeepestNesting) layer.Fail("an instrument plays itself");
        cue.at += layer.number("at");
        cue.gain *= layer.number("gain", 1);
        cue.pan += layer.number("pan");
        cue.step = layer.number("step", cue.step);
        // A pitch given here replaces the inherited one, whereas the ratio and stretch multiply,
        // so an instrument can fix its pitch and still be transposed from above.
        cue.tone.hz = layer.curve("hz", cue.tone.hz);
        cue.tone.ratio *= layer.number("ratio", 1);
        cue.tone.stretch *= layer.number("stretch", 1);
        for (int i = 0; i < layer.number("times", 1); ++i) PlayNotes(layer, Repeat(layer, cue, i));
    }

    Stereo mix;

private:
    Cue Repeat(const Line& layer, Cue cue, int index) {
        // Runs from 0 at the first repeat to 1 at the last; the lower bound of 1 avoids dividing
        // by zero for a single one. With times=3 and fade=0.25 the gains are 1, 0.5 and 0.25.
        const double progress = index / std::max(layer.number("times", 1) - 1, 1.0);
        cue.at += index * layer.number("every");
        cue.gain *= std::pow(layer.number("fade", 1), progress);
        cue.tone.ratio *= std::pow(layer.number("rise", 1), progress);
        cue.tone.ratio *= std::exp2(layer.number("spread") * dice_.Signed());
        if (layer.has("over")) {
            // Debris: dense at first, thinning out.
            cue.at += layer.number("over") * std::pow((index + dice_.Unit()) / layer.number("times", 1), 1.5);
            cue.gain *= 0.5 + 0.5 * dice_.Unit();
            cue.pan += 0.5 * dice_.Signed();
        }
        return cue;
    }

    void PlayNotes(const Line& layer, const Cue& cue) {
        if (!layer.has("notes")) return Play(layer, cue);
        for (const ScoreNote& note : ReadScore(book_, layer)) {
            Cue played = cue;
            // No player is exact: this also keeps the notes of a chord from peaking together.
            played.at += note.start * cue.step + 0.004 * dice_.Unit();
            played.gain *= 1 + 0.1 * dice_.Signed();
            played.tone.length = note.length * cue.step;
            // A note without a pitch keeps the curve of the layer, sweep included.
            if (note.hz) played.tone.hz = {{*note.hz}};
            Play(layer, played);
        }
    }

    void Play(const Line& layer, const Cue& cue) {
        const auto instrument = book_.instruments.find(layer.word);
        // Instruments are looked up first, so one that shares its name with a generator hides it.
        if (instrument == book_.instruments.end()) return Add(Generate(layer, cue.tone, dice_), cue);
        for (const Line& part : instrument->second.layers) PlayLayer(part, cue);
    }

    void Add(const Samples& note, const Cue& cue) {
        // Equal-power panning: -1 gives an angle of 0 and only the first side, 0 gives an eighth
        // of a turn and about 0.71 on both, 1 gives only the second side.
        const double angle = (std::clamp(cue.pan, -1.0, 1.0) + 1) * kTurn / 8;
        const std::array<double, 2> gains = {cue.gain * std::cos(angle), cue.gain * std::sin(angle)};
        const size_t start = SampleCount(cue.at);
        for (size_t side = 0; side < mix.size(); ++side) {
            // The mix only ever grows, so a short note can't cut off a longer one that was added
            // before.
            mix[side].resize(std::max(mix[side].size(), start + note.size()));
            for (size_t i = 0; i < note.size(); ++i) mix[side][start + i] += float(note[i] * gains[side]);
        }
    }

    const RecipeBook& book_;
    Dice dice_;
};

}  // namespace

Stereo Arrange(const RecipeBook& book, const Recipe& sound) {
    if (sound.layers.empty()) sound.heading.Fail("the sound has no layers");
    Arranger arranger(book, sound.heading.word);
    for (const Line& layer : sound.layers) arranger.PlayLayer(layer, {.step = sound.heading.number("step", 0.1)});
    return std::move(arranger.mix);
}

}  // namespace corvenly::baker
