/*
 * Builds a sound's name from the current weapon and the moment in its handling, and plays it if
 * AudioType has that name; an unknown name stays silent.
 */
#include "core/state/GameManager.h"
#include "framework/core/AudioManager.h"
#include "targetmode/supports/PoleTools.h"
#include "targetmode/weapons/WeaponScript.h"

namespace corvenly {
namespace {

EWeaponName CurrentWeapon() {
    return EWeaponName(GameManager::Instance().script_nowWeapon->id);
}

void PlayIfKnown(const std::string& sound) {
    if (const std::optional<AudioType> type = ParseEnum<AudioType>(sound)) AudioManager::Instance().PlaySound(*type);
}

std::string SoundOfMoment(EWeaponName weapon, float moment) {
    const std::string name = EnumName(weapon);
    // Names of up to four letters are the SR ones: SR04 gets "SR01_Full", while SMG01, with five,
    // gets "Pistol01_Full". Pistol05 and SMG05 fall through to their bare names.
    if (moment == 0 && weapon != EWeaponName::Pistol05 && weapon != EWeaponName::SMG05)
        return name.size() <= 4 ? "SR01_Full" : "Pistol01_Full";
    if (moment == 1) return name + "_换弹";  // reloading
    if (moment == 2) return name + "_上膛";  // chambering
    if (moment == 3) return name + "_瞄准";  // aiming
    return name;
}

}  // namespace

void PoleTools::PlayWeaponFireAudio(float _num) {
    PlayIfKnown(SoundOfMoment(CurrentWeapon(), _num));
}

void PoleTools::PlayWeaponFireAudio(const std::string& audioName) {
    Log::Error("{}", EnumName(CurrentWeapon()));
    PlayIfKnown(audioName);
}

}  // namespace corvenly
