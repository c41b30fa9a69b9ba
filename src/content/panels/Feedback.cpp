#include "content/panels/Feedback.h"

#include "content/theme/Frames.h"
#include "framework/ui/AddMoneyTween.h"
#include "framework/ui/FlyWords.h"
#include "framework/ui/JuHuaPanel.h"
#include "framework/ui/TipsPanel.h"

namespace corvenly {
namespace {

/// One picture and one text, since those are what the toast fades.
void BuildToast(GameObject& root) {
    const kit::Node toast = kit::Node(root).Size(940, 150).Skin(art::kToast);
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
    return {"item_AddMoneyTween" + suffix,
            [coin](GameObject& root) { kit::Node(root).Add<AddMoneyTween>().item_Money = coin; }};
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
