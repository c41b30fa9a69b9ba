/*
 * Turns a layer's `notes` into timed frequencies. `ReadScore` reads the chords into semitone lists
 * and walks the notes once for each, with one clock running through them all. `Pitches` decides
 * what a word sounds, and a malformed word ends in `layer.Fail`, which does not return.
 */
#include "Score.h"

#include <cmath>

namespace corvenly::baker {
namespace {

/// Semitones above the root.
const std::map<std::string, std::vector<int>> kChordKinds = {
    {"", {0, 4, 7}}, {"m", {0, 3, 7}}, {"7", {0, 4, 7, 10}}, {"m7", {0, 3, 7, 10}}, {"dim", {0, 3, 6, 9}}};

/// `semitone` counts from the octave's C.
double Frequency(int semitone, double octave) {
    // A is semitone 9, so A in octave 4 gives exponent 0 and 440 Hz, and C4 gives 2^-0.75 of it,
    // about 261.6 Hz. Semitones outside 0..11 run on into the neighbouring octaves.
    return 440 * std::exp2(octave - 4 + (semitone - 9) / 12.0);
}

/// Splits "F#m" or "Bb4" into the semitone of the leading note name and the rest.
std::pair<int, std::string> SplitNoteName(const Line& layer, const std::string& word) {
    // The position in the string is the semitone: C 0, E 4, F 5, B 11. An empty word yields a null
    // character, which is not found and so fails too.
    const size_t letter = std::string_view("C D EF G A B").find(word[0]);
    if (letter == std::string_view::npos) layer.Fail("'" + word + "' is no note or chord");
    const int shift = word[1] == '#' ? 1 : word[1] == 'b' ? -1 : 0;
    return {int(letter) + shift, word.substr(shift == 0 ? 1 : 2)};
}

/// The semitones of a chord, root first.
std::vector<int> ReadChord(const Line& layer, const std::string& word) {
    const auto [root, kind] = SplitNoteName(layer, word);
    if (!kChordKinds.contains(kind)) layer.Fail("unknown chord '" + word + "'");
    std::vector<int> semitones = kChordKinds.at(kind);
    // Not wrapped at the octave: "Am" becomes 9, 12, 16.
    for (int& semitone : semitones) semitone += root;
    return semitones;
}

std::vector<std::optional<double>> Pitches(const Line& layer, const std::string& word, const std::vector<int>& chord) {
    // A rest adds no note, but `ReadScore` still moves its clock on by the word's length.
    if (word == "-") return {};
    if (word == "x") return {std::nullopt};
    std::vector<std::optional<double>> pitches;
    const double octave = layer.number("octave", 4);
    if (chord.empty()) {
        for (const std::string& name : Split(word, '+')) {
            const auto [semitone, rest] = SplitNoteName(layer, name);
            pitches.push_back(Frequency(semitone, layer.ToNumber(rest)));
        }
    } else if (word == "*") {
        // Folded into one octave, so that one chord moves to the next by small steps.
        for (int semitone : chord) pitches.push_back(Frequency((semitone + 12) % 12, octave));
    } else {
        // Picked by place in the chord, so "3" is the minor third in a minor chord. G major (7,
        // 11, 14) gives "8" = 19 and "5," = 2.
        const std::map<std::string, int> degrees = {
            {"1", chord[0]}, {"3", chord[1]}, {"5", chord[2]}, {"8", chord[0] + 12}, {"5,", chord[2] - 12}};
        if (!degrees.contains(word)) layer.Fail("'" + word + "' is no chord degree");
        pitches.push_back(Frequency(degrees.at(word), octave));
    }
    return pitches;
}

}  // namespace

std::vector<ScoreNote> ReadScore(const RecipeBook& book, const Line& layer) {
    std::vector<std::vector<int>> chords;
    for (const std::string& word : book.Words(layer, "chords")) chords.push_back(ReadChord(layer, word));
    // One empty chord lets the loop run once and tells `Pitches` to read note names with their own
    // octaves.
    if (chords.empty()) chords.emplace_back();

    std::vector<ScoreNote> score;
    double now = 0, barStart = 0, barLength = 0;
    for (const std::vector<int>& chord : chords) {
        for (const std::string& word : book.Words(layer, "notes")) {
            if (word == "|") {
                // The first bar line sets the length that later bars must match. Bars run on
                // across chords, so notes repeated over several chords need a closing bar line.
                if (barLength == 0) barLength = now;
                if (std::abs(now - barStart - barLength) > 1e-6) layer.Fail("the bars differ in length");
                barStart = now;
                continue;
            }
            const size_t colon = word.find(':');
            const double length = colon == std::string::npos ? 1 : layer.ToNumber(word.substr(colon + 1));
            // The notes of one word share their start; the clock moves once, after them.
            for (const auto& hz : Pitches(layer, word.substr(0, colon), chord)) score.push_back({now, length, hz});
            now += length;
        }
    }
    return score;
}

}  // namespace corvenly::baker
