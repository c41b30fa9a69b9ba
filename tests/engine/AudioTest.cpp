/*
 * Checks playback twice: as the state a source reports, and as the samples a loopback device would
 * output. The first tests need only simulated time. The output tests replace the AudioSystem
 * service with a loopback device, then alternate frames of the game with mixing of equal length,
 * so that both clocks advance together. The last test runs the engine in a child process where no
 * sound card can be opened.
 */
#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/platform/AppPresence.h"
#include "support/EngineTest.h"

namespace corvenly {
namespace {

class AudioTest : public EngineTest {
protected:
    // Makes a new object per call, so playing one name repeatedly gives independent, overlapping
    // sources.
    static AudioSource& Play(const std::string& name, bool loop = false) {
        AudioSource& source = GameObject::Create(name).Add<AudioSource>();
        source.clip = AudioClip::Load("Audio/" + name);
        source.loop = loop;
        source.Play();
        return source;
    }
};

TEST_F(AudioTest, ASourceRunsOnRealTimeAndPitchEvenInSilence) {
    Time::SetScale(0);
    AudioSource &plain = Play("Go"), &slow = Play("Go"), &looped = Play("Go", true);
    slow.pitch = 0.5f;
    const float length = plain.clip->length();

    Wait(length - 0.05f);
    EXPECT_EQ(Service<AudioSystem>().nowPlaying("Go"), 3);
    Wait(0.1f);
    EXPECT_FALSE(plain.playing());
    EXPECT_TRUE(slow.playing());
    // At half pitch the clip takes twice its length. The waits now add up to two lengths plus 0.05
    // seconds, just past its end.
    Wait(length);
    EXPECT_FALSE(slow.playing());
    EXPECT_TRUE(looped.playing());
    // Going round the loop does not count as another play.
    EXPECT_EQ(Service<AudioSystem>().timesPlayed("Go"), 3);
}

TEST_F(AudioTest, PauseKeepsThePlaceAndDeactivationLosesIt) {
    AudioSource& source = Play("BGM");
    Wait(0.5f);
    source.Pause();
    Wait(1);
    EXPECT_FALSE(source.playing());
    source.UnPause();
    Wait(0.5f);
    EXPECT_NEAR(source.time(), 1, 0.01);

    source.object().SetActive(false);
    // Neither call may start a source whose object is inactive.
    source.UnPause();
    source.Play();
    EXPECT_FALSE(source.playing());

    source.playOnEnable = true;
    source.object().SetActive(true);
    Wait(0.5f);
    // Deactivation dropped the position of about 1 second, so playback began again at zero.
    EXPECT_NEAR(source.time(), 0.5, 0.01);
    EXPECT_FALSE(Play("no such clip").playing());
}

/// Listens to what the sound card would be sent.
class AudioOutputTest : public AudioTest {
protected:
    void SetUp() override {
        auto opened = AudioDevice::OpenLoopback();
        ASSERT_TRUE(opened);
        // The pointer is taken before ownership moves to the service. It does not own the device
        // and is valid only while the service keeps it.
        device = opened.get();
        ProvideService<AudioSystem>(std::move(opened));
    }

    /// Runs the game and returns the highest sample heard meanwhile.
    float Listen(float seconds) {
        float peak = 0;
        // Each frame is followed by mixing exactly one frame of sound, or output and game would
        // drift apart.
        for (float heard = 0; heard < seconds; heard += kFrame) {
            Frames();
            for (float sample : device->Mix(kFrame)) peak = std::max(peak, std::abs(sample));
        }
        return peak;
    }
    bool FallsSilent() {
        // Throws away the first 0.1 seconds, in which sound may still be dying down, and judges
        // the 0.2 after it.
        Listen(0.1f);
        return Listen(0.2f) < 0.001f;
    }

    AudioDevice* device = nullptr;
};

TEST_F(AudioOutputTest, VolumePauseAndDestructionReachTheOutput) {
    AudioSource& music = Play("BGM", true);
    EXPECT_GT(Listen(0.5f), 0.1f);
    music.volume = 0;
    EXPECT_TRUE(FallsSilent());
    music.volume = 1;
    music.Pause();
    EXPECT_TRUE(FallsSilent());
    music.UnPause();
    EXPECT_GT(Listen(0.5f), 0.1f);
    Destroy(music.object());
    EXPECT_TRUE(FallsSilent());
}

TEST_F(AudioOutputTest, TheMusicRestsWhileTheWindowIsMinimised) {
    Play("BGM", true);
    Listen(0.5f);
    AppPresence presence;
    presence.SetMinimised(true);
    // Mixes without running frames while minimised, and discards this first stretch before
    // measuring silence.
    device->Mix(0.1f);
    EXPECT_LT(std::ranges::max(device->Mix(0.5f)), 0.001f);
    presence.SetMinimised(false);
    EXPECT_GT(Listen(0.5f), 0.1f);
}

TEST_F(AudioOutputTest, LikeSoundsOfOneFrameAreNoLouderThanOne) {
    Play("Go");
    const float alone = Listen(1.5f);
    for (int i = 0; i < 10; ++i) Play("Go");
    // Ten sources started in the same frame must peak like one, not ten times as high.
    EXPECT_NEAR(Listen(1.5f), alone, 0.02);
}

TEST_F(AudioOutputTest, ABarrageNeitherClipsNorCutsOffTheMusic) {
    Play("BGM", true);
    // 120 sounds start within about 0.4 seconds on top of the music. The peak is checked after
    // each round of ten, and the music must still be heard once they have run out.
    for (int round = 0; round < 12; ++round) {
        for (const char* name :
             {"爆炸", "开炮", "南瓜炸弹", "炸到铁", "玻璃破碎", "Go", "胜利", "失败", "开箱", "摇奖"}) {
            Play(name);
        }
        EXPECT_LE(Listen(0.03f), 1.001f);
    }
    Listen(4);
    EXPECT_GT(Listen(0.5f), 0.1f);
}

TEST_F(AudioOutputTest, LongMusicStreamsRoundItsLoopPlaysOnAfterAStallAndEndsWhenItDoesNotLoop) {
    AudioSource& music = Play("BGM", true);
    const float length = music.clip->length();
    ASSERT_GT(length, 20.0f) << "streamed, not held";
    // Past the end and round the loop, never silent for half a second.
    for (float heard = 0; heard < length + 5; heard += 0.5f) ASSERT_GT(Listen(0.5f), 0.02f) << "at " << heard << " s";
    // Frames stop for longer than the buffers read ahead, and the music picks up once they come again.
    device->Mix(3);
    Listen(0.1f);
    EXPECT_GT(Listen(0.5f), 0.05f);
    Destroy(music.object());
    EXPECT_TRUE(FallsSilent());

    Play("BGM");
    Listen(length - 1);
    EXPECT_GT(Listen(0.5f), 0.02f);
    // Listening resumed one second before the end, so 0.5 and this 1 second go half a second past
    // it.
    Listen(1);
    EXPECT_TRUE(FallsSilent()) << "once through";
}

TEST(AudioWithoutACardTest, TheGamePlaysOnAndTheTerminalStaysQuiet) {
    // In a process of its own, with SDL's sound driver for ALSA and an ALSA that finds no card.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const auto play = [] {
        setenv("SDL_AUDIODRIVER", "alsa", 1);
        setenv("ALSA_CONFIG_PATH", "/dev/null", 1);
        const Engine engine({.sound = true});
        AudioSource& source = GameObject::Create("Source").Add<AudioSource>();
        source.clip = AudioClip::Load("Audio/Go");
        source.Play();
        // Both must hold: the source counts as playing, and opening a device fails.
        return source.playing() && !AudioDevice::Open();
    };
    // The pattern matches empty error output only, so a single printed warning fails the test.
    EXPECT_EXIT(std::exit(play() ? 0 : 1), ::testing::ExitedWithCode(0), "^$");
}

}  // namespace
}  // namespace corvenly
