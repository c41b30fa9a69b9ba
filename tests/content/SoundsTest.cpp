/*
 * Measures the baked sound files as raw 16-bit samples and checks the audio sources that play
 * them. The names come from the folder itself, so a new file is tested without being listed here,
 * while kLoops separates the music from the effects. Samples of the two channels alternate, which
 * is why sizes carry a factor of 2 and steps between samples of one channel are even. LevelAt
 * gives loudness and Opening gives a fingerprint for comparing sounds.
 */
#include "content/SoundSources.h"
#include "engine/audio/AudioSource.h"
#include "engine/platform/Files.h"
#include "support/EngineTest.h"

namespace corvenly {
namespace {

const std::set<std::string> kLoops = {"主界面BGM", "BGM", "环境音"};
constexpr double kFullScale = 32768;

// Throws on a missing clip, so the test fails with its name instead of following a null pointer.
const AudioClip& ClipOf(const std::string& name) {
    const AudioClip* clip = AudioClip::Load("Audio/" + name);
    if (!clip) throw std::runtime_error("no clip for " + name);
    return *clip;
}

std::set<std::string> BakedNames() {
    std::set<std::string> names;
    for (const auto& file : std::filesystem::directory_iterator(ProgramFolder() / "baked/Audio")) {
        if (file.path().extension() == ".wav") names.insert(file.path().stem());
    }
    return names;
}

/// The RMS, in dB, of 0.2 s from the sample at `first`; silence follows the end.
double LevelAt(const std::vector<int16_t>& samples, size_t first) {
    constexpr size_t kWindow = 2 * AudioClip::kSampleRate / 5;
    // Starting at 1 rather than 0 keeps the logarithm finite for pure silence, which then reads as
    // a very low level. A steady amplitude of 3277, a tenth of full scale, reads as about -20 dB.
    double energy = 1;
    for (size_t i = first, end = std::min(first + kWindow, samples.size()); i < end; ++i) {
        energy += samples[i] * samples[i];
    }
    return 20 * std::log10(std::sqrt(energy / kWindow) / kFullScale);
}

/// A clip's first 0.3 s, scaled to unit energy.
std::vector<double> Opening(const AudioClip& clip) {
    const std::vector<int16_t> samples = clip.ReadSamples();
    std::vector<double> opening;
    // A step of 14 takes every seventh sample of one channel. Clips that end early are padded with
    // zeros, so all openings have the same length, as the inner product requires.
    for (size_t i = 0; i < 2 * AudioClip::kSampleRate * 3 / 10; i += 14) {
        opening.push_back(i < samples.size() ? samples[i] : 0);
    }
    const double norm = std::sqrt(std::inner_product(opening.begin(), opening.end(), opening.begin(), 0.0));
    for (double& sample : opening) sample /= norm;
    return opening;
}

using SoundsTest = EngineTest;

TEST_F(SoundsTest, EveryEffectIsPromptBalancedUnclippedAndEndsInSilence) {
    for (const std::string& name : BakedNames()) {
        if (kLoops.contains(name)) continue;
        SCOPED_TRACE(name);
        const std::vector<int16_t> samples = ClipOf(name).ReadSamples();
        double loudest = -100;
        // The windows start closer together than they are long at 44100 Hz, so a short peak is not
        // split between two of them unnoticed.
        for (size_t i = 0; i < samples.size(); i += 8820) loudest = std::max(loudest, LevelAt(samples, i));
        EXPECT_GT(loudest, -30);
        EXPECT_LT(loudest, -10);
        EXPECT_GT(LevelAt(samples, 0), -45);
        const auto [lowest, highest] = std::ranges::minmax(samples);
        // Negating happens in int, so even -32768 has a valid magnitude. The limit is about 29491.
        EXPECT_LT(std::max<int>(-lowest, highest), 0.9 * kFullScale);
        EXPECT_EQ(samples.back(), 0);
        EXPECT_LT(ClipOf(name).length(), 4);
    }
}

TEST_F(SoundsTest, NoTwoSoundsAreAlike) {
    std::map<std::string, std::vector<double>> heard;
    for (const std::string& name : BakedNames()) {
        const std::vector<double> opening = Opening(ClipOf(name));
        for (const auto& [otherName, other] : heard) {
            // With unit energy on both sides this is a correlation from -1 to 1 that ignores
            // volume: the same sound at half loudness still gives 1. The absolute value also
            // catches an inverted copy.
            const double likeness = std::inner_product(opening.begin(), opening.end(), other.begin(), 0.0);
            EXPECT_LT(std::abs(likeness), 0.8) << name << " and " << otherName;
        }
        heard[name] = opening;
    }
    // Adding or removing a baked sound means changing this number.
    EXPECT_EQ(heard.size(), 60u);
}

TEST_F(SoundsTest, MusicIsLongAndLoopsWithoutAClickOrAGap) {
    for (const std::string& name : kLoops) {
        SCOPED_TRACE(name);
        EXPECT_GE(ClipOf(name).length(), 20);
        std::vector<int16_t> samples = ClipOf(name).ReadSamples();
        // Half the length, rounded down to even so that the channels keep their places. With 10
        // samples the seam is 4: samples 6 to 9 move to the front and the old first sample lands
        // at index 4, right after the old last one.
        const size_t seam = samples.size() / 2 / 2 * 2;
        std::rotate(samples.begin(), samples.end() - seam, samples.end());

        // The step across the seam is no larger than the steps of the same side just before it.
        for (size_t at : {seam, seam + 1}) {
            int largestStep = 0;
            for (size_t i = at - 800; i < at; i += 2) {
                largestStep = std::max(largestStep, std::abs(samples[i] - samples[i - 2]));
            }
            EXPECT_LE(std::abs(samples[at] - samples[at - 2]), largestStep);
        }
        // Runs on the rotated samples, so silence at the clip's end and start now lies in the
        // middle. The bound keeps the last window from running past the end.
        for (size_t i = 0; i + 20000 < samples.size(); i += 20000) EXPECT_GT(LevelAt(samples, i), -50) << i;
    }
}

TEST_F(SoundsTest, OnlyTheMusicSourcesLoop) {
    RegisterSoundSources();
    const std::vector<std::string> paths = TemplatePaths("Prefabs/Sound/");
    EXPECT_EQ(paths.size(), 5u);
    for (const std::string& path : paths) {
        const AudioSource* source = Instantiate(LoadTemplate(path)).Get<AudioSource>();
        ASSERT_TRUE(source) << path;
        // The path decides: a source with "Effect" in it must play once, and the others must loop.
        EXPECT_EQ(source->loop, path.find("Effect") == std::string::npos) << path;
    }
}

}  // namespace
}  // namespace corvenly
