/*
 * Gives fence pieces their starting hit points and redraws them as these change. Zhalan enters its
 * children in the field's list, and each piece listens to its own property changes.
 */
#include "ballmode/fences/ZhalanItem.h"

#include "ballmode/field/Sounds.h"
#include "ballmode/field/SpwanLittleBoll_2D.h"
#include "core/state/GameManager.h"
#include "engine/ui/Image.h"

namespace corvenly {

void Zhalan::Start() {
    for (GameObject* piece : object().children()) SpwanLittleBoll_2D::Instance().zhalan.push_back(piece);
}

void ZhalanItem::Start() {
    // Set directly and before Display listens, so the starting value causes no redraw or sound.
    xueliang = startHitPoints();
    PropertyChanged.Add(this, &ZhalanItem::Display);
}

void ZhalanItem::Display(const std::string& property) {
    if (property == "Xueliang") ChangeImage(xueliang);
}

void ZhalanItem::ChangeImage(int hitPoints) {
    // At 0 the last sprite stays, as there is no entry for it.
    if (hitPoints > 0) image->sprite = object().parent()->Need<Zhalan>().myxeuliangSprites.at(hitPoints - 1);
}

void Tiezhanlan::ChangeImage(int hitPoints) {
    ZhalanItem::ChangeImage(hitPoints);
    if (hitPoints == 2) arenasound::IronDents();
}

int ZhalanItem::startHitPoints() const {
    return GameManager::Instance().zhalan;
}

int Tiezhanlan::startHitPoints() const {
    return GameManager::Instance().Tiezhalan;
}

int Ruanmu::startHitPoints() const {
    return GameManager::Instance().ruanmu;
}

}  // namespace corvenly
