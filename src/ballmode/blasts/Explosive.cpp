/*
 * Keeps what the fuse shows in step with what it counts, and does the bookkeeping of an explosion
 * on the shared field.
 */
#include "ballmode/blasts/Explosive.h"

#include "ballmode/field/SpwanLittleBoll_2D.h"
#include "engine/ui/Text.h"

namespace corvenly {

void Explosive::SetInit() {
    isStartJishi = true;
    ShowFuse(zhadanjishi);
}

void Explosive::ShowFuse(int seconds) {
    alltime = seconds;
    if (timetext) timetext->SetText(std::to_string(alltime));
}

void Explosive::Waitfoe3ifGotZHAYAO() {
    ++SpwanLittleBoll_2D::Instance().exploadTimes;
}

void Explosive::Playtexiao() {
    SpwanLittleBoll_2D& field = SpwanLittleBoll_2D::Instance();
    // Off the list before the effect, so that a check for remaining bombs no longer finds this
    // one.
    std::erase(field.allExitZHAYAODic, Ref<GameObject>(object()));
    if (baozhasankai) field.ShowEffect(baozhasankai, object().position(), object().rotation());
}

void Explosive::StartTimer() {
    object().parent()->At("OpenButton").SetActive(true);
}

}  // namespace corvenly
