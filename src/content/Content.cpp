/*
 * Runs the registration functions of the content modules one after another. What a module offers
 * stays unknown to the engine until its function has run, so a new module needs a call here. The
 * arena's pieces, fences and effects take another way: BuildArena sets them on its field directly.
 */
#include "content/Content.h"

#include "content/SoundSources.h"
#include "content/ballmenus/BallHud.h"
#include "content/ballmenus/BallPanels.h"
#include "content/cards/Cards.h"
#include "content/creatures/Creatures.h"
#include "content/effects/Effects.h"
#include "content/environments/Environments.h"
#include "content/panels/BattleHud.h"
#include "content/panels/ConsentPanel.h"
#include "content/panels/Feedback.h"
#include "content/panels/ResultPanels.h"
#include "content/plane/PlaneScene.h"
#include "content/ranking/RankingPanels.h"
#include "content/supports/Supports.h"
#include "content/weapons/WeaponRigs.h"
#include "content/wheels/Wheels.h"

namespace corvenly {

void RegisterContent() {
    RegisterSoundSources();
    RegisterPlanePanels();
    RegisterEffects();
    RegisterEnvironments();
    RegisterEasterEggs();
    RegisterAnimals();
    RegisterSupports();
    RegisterWeaponRigs();
    RegisterBattleHud();
    RegisterFeedback();
    RegisterRewardBox();
    RegisterOffers();
    RegisterRankingPanels();
    RegisterCoinPanels();
    RegisterConsentPanel();
    RegisterBallHud();
    RegisterBallPanels();
    RegisterResultPanels();
}

}  // namespace corvenly
