/*
 * Holds the sample buffers, level helpers, random source and filter that synthesis is built from.
 * `Dice` and `Filter` carry state from call to call, so a result depends on the number and order
 * of calls.
 */
#pragma once

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <string_view>
#include <vector>

namespace corvenly::baker {

inline constexpr int kRate = 44100;
/// Nothing is generated above this frequency, so nothing folds back.
inline constexpr double kHighestHz = 17000;
inline constexpr double kTurn = 2 * std::numbers::pi;

using Samples = std::vector<float>;
using Stereo = std::array<Samples, 2>;

inline size_t SampleCount(double seconds) {
    // `seconds` must not be negative, as the result is unsigned.
    return size_t(std::lround(seconds * kRate));
}

inline double FromDecibels(double decibels) {
    // For amplitudes: 20 dB is a factor of 10, and -6 dB about 0.5.
    return std::pow(10, decibels / 20);
}

inline float Peak(const Samples& samples) {
    float peak = 0;
    for (float sample : samples) peak = std::max(peak, std::abs(sample));
    return peak;
}

inline void Scale(Samples& samples, double gain) {
    for (float& sample : samples) sample *= float(gain);
}

/// Random numbers that are the same on every machine.
class Dice {
public:
    explicit Dice(std::string_view seed) {
        // `unsigned char` gives the same state whether or not plain `char` is signed.
        for (unsigned char letter : seed) state_ = state_ * 131 + letter;
    }
    /// 0..1
    double Unit() {
        state_ = state_ * 6364136223846793005u + 1442695040888963407u;
        // The top 24 bits, since the low bits of such a generator repeat soonest. The result stays
        // below 1.
        return double(state_ >> 40) / (1 << 24);
    }
    /// -1..1
    double Signed() { return 2 * Unit() - 1; }

private:
    uint64_t state_ = 1;
};

/// A two-pole state-variable filter, which stays stable while it is swept.
class Filter {
public:
    struct Output {
        double low, band, high;
    };

    explicit Filter(double hz = 1000, double q = 0.7) { Tune(hz, q); }

    void Tune(double hz, double q) {
        // The cap keeps the tangent's argument below a quarter turn, where it would run off to
        // infinity. Tuning leaves `band_` and `low_` alone, so a sweep goes on smoothly.
        slope_ = std::tan(kTurn / 2 * std::min(hz, kHighestHz) / kRate);
        damping_ = 1 / q;
        scale_ = 1 / (1 + slope_ * (slope_ + damping_));
    }
    Output operator()(double input) {
        const double band = (band_ + slope_ * (input - low_)) * scale_;
        const double low = low_ + slope_ * band;
        band_ = 2 * band - band_;
        low_ = 2 * low - low_;
        // The three outputs add up to the input, and the damping factor gives the band a gain of 1
        // at its centre.
        return {low, band * damping_, input - band * damping_ - low};
    }

private:
    double slope_, damping_, scale_;
    double band_ = 0, low_ = 0;
};

}  // namespace corvenly::baker
