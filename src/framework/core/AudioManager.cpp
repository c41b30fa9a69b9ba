/*
 * Plays effects and music with clips loaded once, in `OnAttach`. An effect takes a source from the
 * pool, is listed so that it can be stopped or paused by type, and goes back after a delay. The
 * menu and in-game music each take a source at first use and keep it. Volume and mute changes go
 * to the save record as well as to the sources.
 */
#include "framework/core/AudioManager.h"

#include <algorithm>

#include "engine/audio/AudioSource.h"
#include "framework/core/AssetManager.h"
#include "framework/core/GameDefines.h"
#include "framework/core/GameObjectPool.h"
#include "framework/save/SaveData.h"

namespace corvenly {
namespace {

Template LoadSource(const char* name) {
    return AssetManager::LoadAssetsFormResource<Template>(GameDefines::PREFAB_DIRECTORY_SOUND + name);
}

}  // namespace

void AudioManager::OnAttach() {
    effectClip = LoadSource("EffectClip");
    effectClip2 = LoadSource("EffectClip2");
    effectClip3 = LoadSource("EffectClip3");
    bgmClip = LoadSource("BgmClip");
    playBGMClip = LoadSource("playBGMClip");
    // The enum's names double as file names, so a new sound needs a resource of exactly that name.
    for (AudioType type : EnumValues<AudioType>())
        clipDic[type] = AssetManager::LoadAssetsFormResource<AudioClip>(GameDefines::AUDIO_DIRECTORY + EnumName(type));
}

// Gives null when the template did not load, so callers test the result.
AudioSource* AudioManager::TakeSource(const Template& source) {
    return source ? &GameObjectPool::Instance().CreateObject(source, object()).Need<AudioSource>() : nullptr;
}

void AudioManager::PlayEffect(const Template& source, AudioType type, float pitch) {
    const SaveData& save = SaveData::Instance();
    // While effects are muted no source is taken, so an effect requested then is not heard after
    // unmuting.
    AudioSource* effect = save.MuteEffect ? nullptr : TakeSource(source);
    if (!effect) return;
    effect->clip = clipDic[type];
    effect->pitch = pitch;
    effect->volume = save.EffectVolume;
    effect->Play();

    // The pool can hand out a source that is still listed. Removing it first, along with destroyed
    // ones, keeps each source in the list once.
    std::erase_if(effects, [&](const Ref<AudioSource>& listed) { return !listed || listed == effect; });
    effects.push_back(effect);
    Log::Info("音乐名称： {}", EnumName(type));  // sound name
    GameObjectPool::Instance().CloseGameObjectDelay(effect->object(), effect->clip ? effect->clip->length() : 0);
}

// Matches by clip, since a listed source may have been reused for another sound since it was
// added.
void AudioManager::ForEffectsOf(AudioType type, void (AudioSource::*action)()) {
    for (const Ref<AudioSource>& effect : effects)
        if (effect && effect->clip == clipDic[type]) (*effect.*action)();
}

void AudioManager::StopSound(AudioType type) {
    ForEffectsOf(type, &AudioSource::Stop);
}

void AudioManager::PauseSound(AudioType type) {
    ForEffectsOf(type, &AudioSource::Pause);
}

void AudioManager::UnPauseSound(AudioType type) {
    ForEffectsOf(type, &AudioSource::UnPause);
}

void AudioManager::SetEffectVolumes(float volume) {
    for (const Ref<AudioSource>& effect : effects)
        if (effect) effect->volume = volume;
}

void AudioManager::ChangeEffectVolume(float vol) {
    SaveData::Instance().EffectVolume = vol;
    SetEffectVolumes(vol);
}

// The saved volume is left alone, so with 0.6 saved, muting sets playing effects to 0 and unmuting
// brings them back to 0.6.
void AudioManager::MuteEffect(bool mute) {
    SaveData::Instance().MuteEffect = mute;
    SetEffectVolumes(mute ? 0 : SaveData::Instance().EffectVolume);
}

void AudioManager::PlayMusic(AudioSource& source, AudioType type) {
    source.clip = clipDic[type];
    source.volume = SaveData::Instance().BgmVolume;
    source.Play();
}

// Takes a source only if there is none yet or the last was destroyed; otherwise the new clip
// replaces the old one on the same source.
void AudioManager::ChangeBgm(AudioType type) {
    if (!bgm) bgm = TakeSource(bgmClip);
    if (!bgm) return;
    bgm->loop = type != AudioType::胜利;
    PlayMusic(*bgm, type);
}

void AudioManager::ChangeBgmVolume(float vol) {
    SaveData::Instance().BgmVolume = vol;
    if (bgm) bgm->volume = vol;
}

// Only the volume changes, so muted music plays on silently and is not restarted by unmuting.
void AudioManager::MuteBgm(bool mute) {
    SaveData::Instance().MuteBgm = mute;
    if (bgm) bgm->volume = mute ? 0 : SaveData::Instance().BgmVolume;
}

void AudioManager::PauseBGM() {
    if (bgm) bgm->Stop();
}

void AudioManager::ResumeBGM() {
    if (bgm) bgm->Play();
}

// Uses a source of its own, so it neither replaces nor stops the menu music. Unlike `ChangeBgm`,
// it leaves `loop` as it is.
void AudioManager::ChangePlayBgm(AudioType type) {
    if (!playSenceBGM) playSenceBGM = TakeSource(playBGMClip);
    if (playSenceBGM) PlayMusic(*playSenceBGM, type);
}

void AudioManager::PausePlayBGM() {
    if (playSenceBGM) playSenceBGM->Stop();
}

// Does nothing until `ChangePlayBgm` has taken a source.
void AudioManager::ResumePlayBGM() {
    if (playSenceBGM) playSenceBGM->Play();
}

}  // namespace corvenly
