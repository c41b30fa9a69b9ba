#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/render/Texture.h"

namespace corvenly {

/// How far a picture drawn on a graphics card's path stands from the same frame drawn in software.
///
/// The two smooth edges differently: multisampling covers each pixel four times, while software drawing takes in a
/// share of the neighbour across a step. So a pixel may differ where either picture has an edge, as long as one
/// picture's colour there lies within what the other has around it, a blend of its neighbours. Anywhere else a pixel
/// differs by at most `kSameLevels`, what two drawings of one colour may round to.
///
/// Under a scope's dark, software drawing leaves the edges unsmoothed and the shadows that fall only there out, which
/// the dark hides to a quarter or less: there a pixel may differ by `kUnderDarkLevels`.
///
/// A picture that is blank, lacks a pass, or stands a pixel off shows as pixels that nothing explains, as a mean
/// difference above the edges' share, or as a better match one pixel aside than in place.
struct PathComparison {
    /// Levels of 255 by which one colour may differ between the paths.
    static constexpr int kSameLevels = 6;
    /// Up to 16 in the gallery's scope, where the floor's shadows show a quarter as strong.
    static constexpr int kUnderDarkLevels = 20;
    /// Pixels that differ where nothing explains it: specks of lines thinner than a pixel, whose coverage the two
    /// ways of smoothing judge differently, up to 45 in the busiest screens. A missing pass or a shift costs thousands.
    static constexpr int kMostUnexplained = 200;
    /// The mean difference over the picture, in levels of 255: up to 1.8 at the edges of the busiest screens.
    static constexpr double kMostMeanLevels = 3;

    int width = 0, height = 0;
    int unexplained = 0;     ///< pixels that differ where neither an edge nor the dark explains it
    int worst = 0;           ///< the largest difference of those, in levels of 255
    double meanLevels = 0;   ///< the mean of the largest channel's difference, in levels of 255
    double offsetRatio = 0;  ///< the smallest mean difference one pixel aside, over the mean in place
    std::vector<Pixel> map;  ///< the differences: the unexplained in red, the rest in grey

    bool holds() const { return unexplained <= kMostUnexplained && meanLevels <= kMostMeanLevels && offsetRatio > 1; }
    /// The figures, for a failure's message.
    std::string Describe() const;
    /// The card's picture, the software's and the map of differences side by side.
    void SavePng(const std::filesystem::path& file, const std::vector<Pixel>& card,
                 const std::vector<Pixel>& software) const;
};

/// The radius, in pixels of a picture that wide, inside which the surround on the screen lays no dark; none when there
/// is no surround.
std::optional<float> SurroundClearRadius(int width);

/// Compares two pictures of the same size, row by row from the top. Beyond `clearRadius` pixels from the middle of
/// the picture, if given, a dark covers it.
PathComparison ComparePaths(const std::vector<Pixel>& card, const std::vector<Pixel>& software, int width,
                            std::optional<float> clearRadius = std::nullopt);

}  // namespace corvenly
