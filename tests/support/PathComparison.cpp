/*
 * Compares two renderings of one scene, the card's and the software's, and sorts the differing
 * pixels into explained and unexplained. A difference is explained if it is small in the darkened
 * surround or if either pixel fits among the other picture's neighbouring pixels, as along a
 * shifted edge. Because that would forgive a picture that is off by one pixel throughout, a second
 * measure checks that the two match better in place than moved aside. The result also carries a
 * map of the differences for SavePng.
 */
#include "support/PathComparison.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <limits>
#include <stdexcept>

#include "engine/platform/Screenshot.h"
#include "engine/render/Stage.h"
#include "engine/render/Surround.h"
#include "engine/scene/Service.h"

namespace corvenly {
namespace {

using Channels = std::array<int, 3>;

Channels Of(Pixel pixel) {
    return {pixel.r, pixel.g, pixel.b};
}

// The largest gap of the three channels, with alpha left out: (10, 20, 30) against (12, 15, 30)
// gives 5.
int Difference(Pixel a, Pixel b) {
    return std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)});
}

/// The least and the most of each channel in the pixel's square of nine.
struct Around {
    Channels low, high;
};

std::vector<Around> Neighbourhoods(const std::vector<Pixel>& picture, int width, int height) {
    std::vector<Around> around(picture.size());
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            // Starts inside out, so the first pixel looked at sets both ends.
            Around range{{255, 255, 255}, {0, 0, 0}};
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx) {
                    // At the border the nearest pixel inside stands in for the one beyond it.
                    const int nx = std::clamp(x + dx, 0, width - 1), ny = std::clamp(y + dy, 0, height - 1);
                    const Channels channels = Of(picture[size_t(ny * width + nx)]);
                    for (size_t c = 0; c < 3; ++c) {
                        range.low[c] = std::min(range.low[c], channels[c]);
                        range.high[c] = std::max(range.high[c], channels[c]);
                    }
                }
            around[size_t(y * width + x)] = range;
        }
    return around;
}

// Each channel is judged alone, so a blend that takes its red from one neighbour and its blue from
// another also passes.
bool Within(Pixel pixel, const Around& range) {
    const Channels channels = Of(pixel);
    for (size_t c = 0; c < 3; ++c)
        if (channels[c] < range.low[c] - PathComparison::kSameLevels ||
            channels[c] > range.high[c] + PathComparison::kSameLevels)
            return false;
    return true;
}

/// The mean difference between the card's picture and the software's moved by (dx, dy), over the pixels that both
/// have away from the border.
double MeanDifference(const std::vector<Pixel>& card, const std::vector<Pixel>& software, int width, int height, int dx,
                      int dy) {
    double total = 0;
    long count = 0;
    // Leaving out the outermost ring keeps the moved index inside the picture for shifts of up to
    // one pixel.
    for (int y = 1; y < height - 1; ++y)
        for (int x = 1; x < width - 1; ++x) {
            total += Difference(card[size_t(y * width + x)], software[size_t((y + dy) * width + x + dx)]);
            ++count;
        }
    // A picture under three pixels wide or high has no inner pixels; the count is then taken as 1
    // and the mean is 0.
    return total / double(std::max(count, 1L));
}

}  // namespace

std::optional<float> SurroundClearRadius(int width) {
    const auto& surrounds = Service<Stage>().surrounds;
    if (surrounds.empty()) return std::nullopt;
    // `from` is a share of half the width: 0.5 at a width of 1080 gives 270 pixels.
    return surrounds.back()->from * float(width) / 2;
}

PathComparison ComparePaths(const std::vector<Pixel>& card, const std::vector<Pixel>& software, int width,
                            std::optional<float> clearRadius) {
    // The width is tested before the modulo, which would otherwise divide by zero.
    if (card.size() != software.size() || width <= 0 || card.size() % size_t(width) != 0)
        throw std::invalid_argument("the pictures are not of one size");
    PathComparison result;
    result.width = width;
    result.height = int(card.size()) / width;
    const std::vector<Around> cardAround = Neighbourhoods(card, width, result.height);
    const std::vector<Around> softwareAround = Neighbourhoods(software, width, result.height);
    result.map.resize(card.size(), Pixel{0, 0, 0, 255});
    double total = 0;
    for (size_t i = 0; i < card.size(); ++i) {
        const int difference = Difference(card[i], software[i]);
        total += difference;
        // Such pixels still count towards the mean, but stay black in the map.
        if (difference <= PathComparison::kSameLevels) continue;
        // Measured from the pixel's middle to the picture's: in a 4 by 4 picture the first pixel
        // lies at (-1.5, -1.5).
        const Vec2 away = Vec2(float(i % size_t(width)), float(i / size_t(width))) + 0.5f -
                          Vec2(float(width), float(result.height)) / 2.0f;
        const bool underDark = clearRadius && glm::length(away) > *clearRadius;
        // Tried both ways round, because a thin line may be present in one picture's neighbourhood
        // and missing from the other's.
        if ((underDark && difference <= PathComparison::kUnderDarkLevels) || Within(card[i], softwareAround[i]) ||
            Within(software[i], cardAround[i])) {
            // Starting at 64 sets even a small explained difference off from black: 10 becomes 74,
            // and from 191 on it is full white.
            const auto grey = uint8_t(std::min(64 + difference, 255));
            result.map[i] = {grey, grey, grey, 255};
        } else {
            ++result.unexplained;
            result.worst = std::max(result.worst, difference);
            result.map[i] = {255, 0, 0, 255};
        }
    }
    result.meanLevels = total / double(card.size());

    const double inPlace = MeanDifference(card, software, width, result.height, 0, 0);
    double aside = std::numeric_limits<double>::max();
    // The best of the four shifts counts. If it differs by 2.0 and the pictures in place by 0.5,
    // the ratio is 4; below 1, some shift fits better than no shift.
    for (const auto& [dx, dy] : {std::pair(1, 0), std::pair(-1, 0), std::pair(0, 1), std::pair(0, -1)})
        aside = std::min(aside, MeanDifference(card, software, width, result.height, dx, dy));
    // Two pictures with nothing in them to place match as well anywhere, and the ratio is 1.
    constexpr double kNothing = 1e-9;
    result.offsetRatio = (aside + kNothing) / (inPlace + kNothing);
    return result;
}

std::string PathComparison::Describe() const {
    return fmt::format(
        "{} pixels differ where nothing explains it (at most {}), by up to {} levels; a mean difference of {:.2f} "
        "levels (at most {}); one pixel aside the pictures differ {:.2f} times as much as in place (more than 1)",
        unexplained, kMostUnexplained, worst, meanLevels, kMostMeanLevels, offsetRatio);
}

// Expects the same two pictures that were compared, since the rows are cut by the stored width and
// height. Each output row holds the card's, the software's and the map's row, left to right.
void PathComparison::SavePng(const std::filesystem::path& file, const std::vector<Pixel>& card,
                             const std::vector<Pixel>& software) const {
    std::vector<Pixel> sideBySide;
    sideBySide.reserve(card.size() * 3);
    for (int y = 0; y < height; ++y)
        for (const std::vector<Pixel>* picture : {&card, &software, &map}) {
            const auto row = picture->begin() + y * width;
            sideBySide.insert(sideBySide.end(), row, row + width);
        }
    WritePng(file, sideBySide, width * 3);
}

}  // namespace corvenly
