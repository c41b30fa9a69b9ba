#pragma once

#include <map>
#include <string>
#include <vector>

/// The recipe files, as described in resources/sounds/README.md.
namespace corvenly::baker {

/// Evenly spaced positive values, joined geometrically. Written `200>800>400`.
struct Curve {
    std::vector<double> points;

    /// `progress` is 0..1; beyond 1 the last value holds.
    double at(double progress) const;
};

/// A word and its `key=value` settings.
struct Line {
    std::string word;
    std::map<std::string, std::string> settings;
    std::string place;  ///< file and line number

    bool has(const std::string& key) const { return settings.contains(key); }
    std::string text(const std::string& key, const std::string& fallback = "") const;
    double number(const std::string& key, double fallback = 0) const;
    /// A comma-separated list; empty when the key is absent.
    std::vector<double> numbers(const std::string& key) const;
    Curve curve(const std::string& key, const Curve& fallback) const;

    double ToNumber(const std::string& text) const;
    [[noreturn]] void Fail(const std::string& problem) const;
};

/// A sound or an instrument: the heading's word is its name.
struct Recipe {
    Line heading;
    std::vector<Line> layers;
};

struct RecipeBook {
    std::map<std::string, Recipe> sounds;
    std::map<std::string, Recipe> instruments;
    std::map<std::string, std::string> phrases;

    /// Adds a file's definitions; throws with the place of a malformed line.
    void Read(const std::string& file);
    /// The words of a setting, with each `$name` replaced by the words of that phrase.
    std::vector<std::string> Words(const Line& line, const std::string& key) const;
};

std::vector<std::string> Split(const std::string& text, char separator);

}  // namespace corvenly::baker
