#pragma once

#include "content/theme/Theme.h"
#include "engine/scene/Template.h"

/// The small things that tell the player what just happened. Apart from the toast they belong in the canvas's effects
/// layer: `hub.JuHuaPanel = layers.effects.object().AddChild(SpinnerTemplate())`.
namespace corvenly {

/// A `JuHuaPanel` that dims and blocks the screen. It starts hidden.
Template SpinnerTemplate();
/// An `AddMoneyTween` whose pieces show an icon. Activated without `SetStart`, it spouts coins and hides itself.
Template CoinBurstTemplate(Art piece = icon::kCoin);
/// A `FlyWords`. It starts hidden.
Template FlyWordsTemplate();

/// Registers the toast as the panel `TipsPanel`, and the three above under "Prefabs/UI/" and their names.
void RegisterFeedback();

}  // namespace corvenly
