#pragma once

#include <map>
#include <vector>

#include "framework/core/AudioType.h"
#include "framework/core/MonoSingleton.h"

namespace corvenly {

class AudioClip;
class AudioSource;

/// Plays every sound: effects on pooled sources, the menu music and the in-game music on one source each. Volumes and
/// mute flags are those of the save record.
class AudioManager : public MonoSingleton<AudioManager> {
public:
    float strenth = 200;  ///< the launch force of target-mode bullets

    // One effect, through the first, second or third kind of source.
    void PlaySound(AudioType type, float pitch = 1) { PlayEffect(effectClip, type, pitch); }
    void PlaySound2(AudioType type, float pitch = 1) { PlayEffect(effectClip2, type, pitch); }
    void PlaySound3(AudioType type, float pitch = 1) { PlayEffect(effectClip3, type, pitch); }
    void StopSound(AudioType type);
    void PauseSound(AudioType type);
    void UnPauseSound(AudioType type);
    void ChangeEffectVolume(float vol);
    void MuteEffect(bool mute);

    /// Starts the menu music at the saved volume, muted or not. All but the victory jingle loop.
    void ChangeBgm(AudioType type);
    void ChangeBgmVolume(float vol);
    void MuteBgm(bool mute);
    /// Stops the menu music; `ResumeBGM` plays it from its start.
    void PauseBGM();
    void ResumeBGM();

    // The same for the in-game music.
    void ChangePlayBgm(AudioType type);
    void PausePlayBGM();
    void ResumePlayBGM();

private:
    /// Loads here, so that an object created before this one can already play.
    void OnAttach() override;
    AudioSource* TakeSource(const Template& source);
    void PlayEffect(const Template& source, AudioType type, float pitch);
    void PlayMusic(AudioSource& source, AudioType type);
    void ForEffectsOf(AudioType type, void (AudioSource::*action)());
    void SetEffectVolumes(float volume);

    std::map<AudioType, const AudioClip*> clipDic;
    Template effectClip, effectClip2, effectClip3, bgmClip, playBGMClip;
    Ref<AudioSource> bgm;
    Ref<AudioSource> playSenceBGM;
    std::vector<Ref<AudioSource>> effects;
};

}  // namespace corvenly
