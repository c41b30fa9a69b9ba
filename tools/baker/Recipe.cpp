/*
 * Parses recipe files into sounds, instruments and phrases, and turns the text of their settings
 * into numbers, curves and words when asked. A line starting in the first column opens an entry,
 * and lines indented with a space add to the one opened last. Setting names are checked while
 * reading, but values stay text until a getter converts them, so a bad number shows up only when
 * it is used. Errors raised through a line carry its file and line number.
 */
#include "Recipe.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <fstream>
#include <iomanip>
#include <set>
#include <sstream>
#include <stdexcept>

namespace corvenly::baker {
namespace {

// A new setting has to be entered here before a recipe can use it; in return, a misspelt one fails
// at once instead of being ignored.
const std::set<std::string> kKeys = {
    "level", "room",    "loop",      "step",  "at",     "gain",      "pan",     "hz",      "ratio",  "stretch",
    "times", "every",   "rise",      "fade",  "over",   "spread",    "notes",   "chords",  "octave", "attack",
    "hold",  "legato",  "ring",      "glide", "cutoff", "drive",     "tremolo", "vibrato", "rate",   "partials",
    "tilt",  "damping", "overtones", "shape", "index",  "modulator", "filter",  "q",       "say"};

void ReadSettings(std::istream& words, Line& line) {
    std::string key, value;
    while (std::getline(words >> std::ws, key, '=')) {
        if (!kKeys.contains(key)) line.Fail("unknown setting '" + key + "'");
        // Quotes let a value hold spaces, as in notes="a b"; without them it ends at the next
        // space. A repeated key keeps its last value.
        if (!(words >> std::quoted(value))) line.Fail("'" + key + "' has no value");
        line.settings[key] = value;
    }
}

/// A comment begins with a `#` at the start of a word; inside one it is a sharp.
std::string WithoutComment(const std::string& text) {
    return text.starts_with('#') ? "" : text.substr(0, text.find(" #"));
}

}  // namespace

std::vector<std::string> Split(const std::string& text, char separator) {
    std::vector<std::string> pieces;
    std::istringstream stream(text);
    for (std::string piece; std::getline(stream, piece, separator);) {
        // Empty pieces are dropped, so doubled or trailing separators do no harm.
        if (!piece.empty()) pieces.push_back(piece);
    }
    return pieces;
}

// Needs at least one point. The early return at progress 1 also keeps index + 1 within the list.
double Curve::at(double progress) const {
    if (points.size() == 1 || progress >= 1) return points.back();
    const double position = progress * double(points.size() - 1);
    const auto index = size_t(position);
    // Interpolates by ratio, so equal times give equal musical intervals: 200 to 800 is at 400
    // halfway, not 500.
    return points[index] * std::pow(points[index + 1] / points[index], position - double(index));
}

std::string Line::text(const std::string& key, const std::string& fallback) const {
    return has(key) ? settings.at(key) : fallback;
}

double Line::number(const std::string& key, double fallback) const {
    return has(key) ? ToNumber(text(key)) : fallback;
}

std::vector<double> Line::numbers(const std::string& key) const {
    std::vector<double> values;
    for (const std::string& piece : Split(text(key), ',')) values.push_back(ToNumber(piece));
    return values;
}

Curve Line::curve(const std::string& key, const Curve& fallback) const {
    Curve curve;
    for (const std::string& piece : Split(text(key), '>')) {
        curve.points.push_back(ToNumber(piece));
        // Curve::at divides by points and raises their ratio to a power, which zero or negative
        // values would break.
        if (curve.points.back() <= 0) Fail("'" + key + "' must be above 0");
    }
    return curve.points.empty() ? fallback : curve;
}

double Line::ToNumber(const std::string& text) const {
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The end is compared as well, since from_chars stops quietly at the first character that
    // doesn't fit: "12x" would otherwise pass as 12.
    if (error != std::errc() || end != text.data() + text.size()) Fail("'" + text + "' is not a number");
    return value;
}

void Line::Fail(const std::string& problem) const {
    throw std::runtime_error(place + ": " + problem);
}

void RecipeBook::Read(const std::string& file) {
    std::ifstream stream(file);
    if (!stream) throw std::runtime_error(file + ": cannot be read");
    // These two decide where an indented line goes. An open phrase comes first, so opening one
    // needn't clear the recipe, but a new sound or instrument must clear the phrase.
    Recipe* recipe = nullptr;
    std::string* phrase = nullptr;
    std::string text;
    for (int number = 1; std::getline(stream, text); ++number) {
        text = WithoutComment(text);
        std::istringstream words(text);
        Line line{.place = file + ":" + std::to_string(number)};
        // Blank and comment lines are skipped without closing the current entry.
        if (!(words >> line.word)) continue;

        // Only a space counts as indentation; a line that starts with a tab is read as a heading.
        // Text added to a phrase keeps its leading space, which separates its first word from the
        // one before.
        if (text.starts_with(' ')) {
            if (phrase) {
                *phrase += text;
                continue;
            }
            if (!recipe) line.Fail("a layer needs a heading");
            ReadSettings(words, line);
            recipe->layers.push_back(line);
            continue;
        }

        const std::string kind = line.word;
        if (!(words >> line.word)) line.Fail("a heading needs a name");
        if (kind == "phrase") {
            if (phrases.contains(line.word)) line.Fail("'" + line.word + "' is defined twice");
            phrase = &phrases[line.word];
            std::getline(words, *phrase);
        } else if (kind == "sound" || kind == "instrument") {
            // Duplicates are looked for on one shelf only, so a sound and an instrument may share
            // a name.
            auto& shelf = kind == "sound" ? sounds : instruments;
            if (shelf.contains(line.word)) line.Fail("'" + line.word + "' is defined twice");
            ReadSettings(words, line);
            recipe = &(shelf[line.word] = {line});
            phrase = nullptr;
        } else {
            line.Fail("unknown heading '" + kind + "'");
        }
    }
}

std::vector<std::string> RecipeBook::Words(const Line& line, const std::string& key) const {
    std::vector<std::string> words;
    for (const std::string& word : Split(line.text(key), ' ')) {
        if (!word.starts_with('$')) {
            words.push_back(word);
            continue;
        }
        const auto phrase = phrases.find(word.substr(1));
        if (phrase == phrases.end()) line.Fail("unknown phrase '" + word + "'");
        // Phrases are expanded one level deep: a word with $ inside a phrase is passed on as it
        // stands.
        std::ranges::move(Split(phrase->second, ' '), std::back_inserter(words));
    }
    return words;
}

}  // namespace corvenly::baker
