/*
 * Checks the audio manager through what the audio system reports: how many sounds of a type are
 * playing, and the volume, pitch and loop flag of the latest one. Sources are children of the
 * manager's object, so their count shows whether one was made or reused.
 */
#include "framework/core/AudioManager.h"

#include "content/SoundSources.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "framework/save/SaveData.h"
#include "support/EngineTest.h"

namespace corvenly {
namespace {

class AudioManagerTest : public EngineTest {
protected:
    AudioManagerTest() { RegisterSoundSources(); }

    static AudioManager& audio() { return AudioManager::Instance(); }
    static int Playing(AudioType type) { return Service<AudioSystem>().nowPlaying(EnumName(type)); }
    // Needs at least one sound to have been played before.
    static const PlayedSound& last() { return Service<AudioSystem>().history().back(); }
};

TEST_F(AudioManagerTest, EverySoundPlaysItsOwnClip) {
    // These two checks pin the numbering, so an entry added or dropped ahead of them is noticed.
    EXPECT_EQ(int(AudioType::胜利), 42);
    EXPECT_EQ(EnumName(AudioType(59)), "炸到摇奖机");
    for (AudioType type : EnumValues<AudioType>()) {
        audio().PlaySound2(type);
        EXPECT_EQ(Playing(type), 1) << EnumName(type);
    }
}

TEST_F(AudioManagerTest, EffectsFollowTheSaveRecordAndShareSources) {
    audio().MuteEffect(true);
    audio().PlaySound(AudioType::Go);
    EXPECT_EQ(audio().object().childCount(), 0);

    audio().MuteEffect(false);
    audio().ChangeEffectVolume(0.25f);
    // Three sounds overlap, two of them of the same type, and so need three sources.
    for (AudioType type : {AudioType::获得钱, AudioType::获得钱, AudioType::Go}) audio().PlaySound(type, 0.75f);
    EXPECT_EQ(last().volume, 0.25f);
    EXPECT_EQ(last().pitch, 0.75f);
    audio().StopSound(AudioType::获得钱);
    EXPECT_EQ(Playing(AudioType::获得钱), 0);
    EXPECT_EQ(Playing(AudioType::Go), 1);

    Wait(5);
    audio().PlaySound(AudioType::Go);
    // Still 3: after the wait the sources are idle, and the new sound takes one of them.
    EXPECT_EQ(audio().object().childCount(), 3);
}

TEST_F(AudioManagerTest, MusicLoopsExceptForTheJingle) {
    audio().PauseBGM();
    audio().MuteBgm(true);
    audio().ChangeBgm(AudioType::胜利);
    EXPECT_FALSE(last().loop);
    // Full volume although the music was muted just before; the next music loops again.
    EXPECT_EQ(last().volume, 1);
    audio().ChangeBgm(AudioType::主界面BGM);
    EXPECT_TRUE(last().loop);

    audio().ChangePlayBgm(AudioType::环境音);
    audio().MuteBgm(true);
    audio().PauseBGM();
    EXPECT_EQ(Playing(AudioType::主界面BGM), 0);
    // The pause stops the main music only, while the ambient sound plays on.
    EXPECT_EQ(Playing(AudioType::环境音), 1);
    audio().ResumeBGM();
    EXPECT_EQ(Playing(AudioType::主界面BGM), 1);
    EXPECT_EQ(last().volume, 0);
    EXPECT_TRUE(SaveData::Instance().MuteBgm);
}

TEST_F(AudioManagerTest, SkipsSourcesThatWereDestroyed) {
    audio().PlaySound(AudioType::Go);
    audio().ChangeBgm(AudioType::BGM);
    for (GameObject* source : audio().object().children()) Destroy(*source);
    // Lets the destruction take effect, so every call below meets a manager whose sources are
    // gone.
    Frames();

    audio().StopSound(AudioType::Go);
    audio().ChangeEffectVolume(1);
    audio().ResumeBGM();
    audio().PlaySound(AudioType::Go);
    audio().ChangeBgm(AudioType::BGM);
    EXPECT_EQ(Playing(AudioType::Go) + Playing(AudioType::BGM), 2);
}

}  // namespace
}  // namespace corvenly
