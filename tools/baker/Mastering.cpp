#include "Mastering.h"

#include <fstream>

namespace corvenly::baker {
namespace {

constexpr double kRoomSeconds = 1.1;     ///< for an echo to lose 60 dB
constexpr double kLoudnessWindow = 0.2;  ///< seconds; about as long as the ear sums a short sound
constexpr double kKnee = 0.6;            ///< samples beyond this are rounded off towards the ceiling
constexpr double kCeiling = 0.89;
constexpr double kHighestPeak = 1.4;  ///< before rounding; a spikier sound stays below its level instead

class Delay {
public:
    explicit Delay(size_t length) : line_(length) {}
    double oldest() const { return line_[next_]; }
    void Push(double sample) {
        line_[next_] = float(sample);
        if (++next_ == line_.size()) next_ = 0;
    }

private:
    Samples line_;
    size_t next_ = 0;
};

/// Parallel echoes that grow duller, smeared by all-pass stages. `skew` makes the two sides differ.
Samples Echoes(const Samples& dry, size_t skew) {
    Samples wet(dry.size());
    for (size_t length : {1009, 1213, 1361, 1549, 1747, 1951}) {
        Delay delay(length + skew);
        const double feedback = std::pow(0.001, double(length) / (kRoomSeconds * kRate));
        double dulled = 0;
        for (size_t i = 0; i < dry.size(); ++i) {
            dulled += 0.6 * (delay.oldest() - dulled);
            wet[i] += float(dulled / 3);
            delay.Push(dry[i] + feedback * dulled);
        }
    }
    for (size_t length : {487, 283, 109}) {
        Delay delay(length + skew);
        for (float& sample : wet) {
            const double fed = sample + 0.6 * delay.oldest();
            sample = float(delay.oldest() - 0.6 * fed);
            delay.Push(fed);
        }
    }
    return wet;
}

Samples HighPassed(Samples samples, double hz) {
    Filter filter(hz);
    // The faint offset keeps a silent tail out of the slow denormal range.
    for (float& sample : samples) sample = float(filter(sample + 1e-12).high + 1e-12);
    return samples;
}

void AddRoom(Samples& side, double amount, size_t skew) {
    side.resize(side.size() + SampleCount(kRoomSeconds));
    const Samples wet = Echoes(HighPassed(side, 200), skew);
    for (size_t i = 0; i < side.size(); ++i) side[i] += float(amount * wet[i]);
}

/// Whatever rings past the end is laid over the start, just as it would be if the tune went on.
void CloseLoop(Samples& side, size_t length) {
    for (size_t i = length; i < side.size(); ++i) side[i % length] += side[i];
    side.resize(length);
}

void TrimTail(Stereo& mix) {
    const double floor = std::max(Peak(mix[0]), Peak(mix[1])) * FromDecibels(-50);
    size_t length = mix[0].size();
    while (std::abs(mix[0][length - 1]) < floor && std::abs(mix[1][length - 1]) < floor) --length;
    const size_t fade = length / 5;
    for (Samples& side : mix) {
        side.resize(length);
        for (size_t i = 0; i < fade; ++i) side[length - 1 - i] *= float(i) / float(fade);
    }
}

/// The RMS of the loudest stretch, weighted like the ear: less bass, more treble.
double Loudness(const Stereo& mix) {
    Samples middle(mix[0].size());
    for (size_t i = 0; i < middle.size(); ++i) middle[i] = (mix[0][i] + mix[1][i]) / 2;
    Samples heard = HighPassed(middle, 90);
    Filter shelf(2000);
    for (float& sample : heard) {
        const Filter::Output bands = shelf(sample);
        sample = float(bands.low + 1.25 * bands.band + 1.6 * bands.high);
    }
    const size_t window = SampleCount(kLoudnessWindow);
    double energy = 0, most = 0;
    for (size_t i = 0; i < heard.size(); ++i) {
        energy += heard[i] * heard[i];
        if (i >= window) energy -= heard[i - window] * heard[i - window];
        most = std::max(most, energy);
    }
    return std::sqrt(most / double(window));
}

float RoundOff(float sample) {
    const double excess = std::abs(sample) - kKnee, room = kCeiling - kKnee;
    return excess <= 0 ? sample : float(std::copysign(kKnee + room * std::tanh(excess / room), sample));
}

}  // namespace

void Master(Stereo& mix, const Line& heading) {
    for (size_t side = 0; side < mix.size(); ++side) {
        AddRoom(mix[side], heading.number("room", 0.06), side * 37);
        mix[side] = HighPassed(std::move(mix[side]), 30);
        if (heading.has("loop"))
            CloseLoop(mix[side], SampleCount(heading.number("loop") * heading.number("step", 0.1)));
    }
    if (!heading.has("loop")) TrimTail(mix);

    const double gain = std::min(FromDecibels(heading.number("level", -17)) / Loudness(mix),
                                 kHighestPeak / std::max(Peak(mix[0]), Peak(mix[1])));
    for (Samples& side : mix) {
        Scale(side, gain);
        std::ranges::transform(side, side.begin(), RoundOff);
    }
}

void WriteWav(const std::filesystem::path& file, const Stereo& mix) {
    constexpr size_t kFrameBytes = 4;
    std::string bytes;
    const auto put = [&bytes](int count, size_t value) {
        for (int i = 0; i < count; ++i) bytes += char(value >> (8 * i));
    };
    const size_t dataBytes = mix[0].size() * kFrameBytes;
    bytes += "RIFF";
    put(4, 36 + dataBytes);
    bytes += "WAVEfmt ";
    put(4, 16);  // bytes of format
    put(2, 1);   // plain PCM
    put(2, mix.size());
    put(4, kRate);
    put(4, kRate * kFrameBytes);
    put(2, kFrameBytes);
    put(2, 16);  // bits per sample
    bytes += "data";
    put(4, dataBytes);
    for (size_t i = 0; i < mix[0].size(); ++i) {
        for (const Samples& side : mix) put(2, size_t(std::lround(side[i] * 32767)));
    }
    std::ofstream stream(file, std::ios::binary);
    if (!(stream << bytes << std::flush)) throw std::runtime_error(file.string() + ": cannot be written");
}

}  // namespace corvenly::baker
