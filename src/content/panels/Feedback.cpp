#include "content/panels/Feedback.h"

#include "content/theme/Frames.h"
#include "engine/render/ParticleSystem.h"
#include "framework/ui/AddMoneyTween.h"
#include "framework/ui/FlyWords.h"
#include "framework/ui/JuHuaPanel.h"
#include "framework/ui/TipsPanel.h"

namespace corvenly {
namespace {

/// What a burst shows when it is activated but no flight is started, as for a plain grant of coins: a fountain on the
/// spot, after which the burst goes back to the pool.
class CoinFountain final : public Component {
public:
    Ref<ParticleSystem> coins;

private:
    void OnEnable() override { StartRoutine(SpoutUnlessFlying()); }

    Routine SpoutUnlessFlying() {
        co_await NextFrame();
        if (object().GetInChildren<Image>()) co_return;
        coins->style.burst = 6 + 2 * std::clamp(object().Need<AddMoneyTween>().itemCount, 0, 12);
        coins->Play();
        co_await RealSeconds(coins->style.life.max + 0.1f);
        object().SetActive(false);
    }
};

void BuildCoinBurst(GameObject& root, const Template& piece) {
    const kit::Node burst(root);
    burst.Add<AddMoneyTween>().item_Money = piece;
    root.Add<CoinFountain>().coins = burst.Group("Fountain")
                                         .Add<ParticleSystem>(ParticleStyle{.look = ParticleLook::Coin,
                                                                            .duration = 0.1f,
                                                                            .extent = Vec3(50),
                                                                            .spread = 28,
                                                                            .flat = true,
                                                                            .life = {0.8f, 1.1f},
                                                                            .speed = {900, 1700},
                                                                            .gravity = 2800,
                                                                            .size = {76, 104},
                                                                            .colors = {Rgb(0xffcb1f)},
                                                                            .fadeOut = 0.25f,
                                                                            .flutter = 1.5f,
                                                                            .unscaledTime = true,
                                                                            .playOnEnable = false});
}

/// One picture and one text, since those are what the toast fades. It hangs from the top of the screen, so that it
/// rises through the upper third, clear of the menus' prices and buttons in the lower half.
void BuildToast(GameObject& root) {
    const kit::Node toast = kit::Node(root).At(Anchor::kTop, 0, 0).Size(940, 150).Skin(art::kToast);
    root.Add<TipsPanel>().tipsText = toast.Label("tipsText", "").Wrap().Stretch({50, 14, 50, 24});
}

void BuildSpinner(GameObject& root) {
    root.Add<JuHuaPanel>().JuHua = kit::Overlay(root, palette::kDim.WithAlpha(0.5f)).Icon("JuHua", icon::kSpinner, 220);
    root.SetActive(false);
}

void BuildFlyWords(GameObject& root) {
    kit::Node(root).Size(600, 130).Label("textflyWord", "", 96);
    root.Add<FlyWords>();
    root.SetActive(false);
}

}  // namespace

Template SpinnerTemplate() {
    return {"JuHuaPanel", BuildSpinner};
}

Template CoinBurstTemplate(Art piece) {
    const std::string suffix = piece == icon::kCoin ? "" : "_" + std::string(piece.substr(piece.rfind('/') + 1));
    const Template coin("item_Money" + suffix,
                        [sprite = std::string(piece)](GameObject& root) { kit::Node(root).Size(104).Skin(sprite); });
    return {"item_AddMoneyTween" + suffix, [coin](GameObject& root) { BuildCoinBurst(root, coin); }};
}

Template FlyWordsTemplate() {
    return {"FlyWords", BuildFlyWords};
}

void RegisterFeedback() {
    for (const Template& source :
         {Template("TipsPanel", BuildToast), SpinnerTemplate(), CoinBurstTemplate(), FlyWordsTemplate()})
        RegisterTemplate("Prefabs/UI/" + source.name(), source);
}

}  // namespace corvenly
