/*
 * Collects a panel's tagged parts, wires the backdrop click and runs the two transitions. They
 * share one tween, so starting either stops the other. A pop goes through `UIManager`, which calls
 * the panel's `OnExit`.
 */
#include "framework/ui/UIBase.h"

#include "framework/ui/UIEventListener.h"
#include "framework/ui/UIManager.h"

namespace corvenly {
namespace {

constexpr float kTransitionSeconds = 0.2f;

}  // namespace

void UIBase::OnCreate() {
    GetUI(object());
    // Read only here, so `AutoPop` must be set before the panel is created.
    if (!AutoPop) return;
    UIEventListener::GET(object().child(0)).OnClick.Add(this, [this] {
        PopSelf();
        AutoPopEvent();
    });
}

void UIBase::GetUI(const GameObject& t) {
    for (GameObject* child : t.children()) {
        // Untagged objects are searched too. Collecting the same tagged part a second time also
        // throws.
        if (child->tag() == "UI" && !UI.emplace(child->name(), child).second)
            throw std::logic_error(fmt::format("{} has two parts named {}", name(), child->name()));
        GetUI(*child);
    }
}

void UIBase::PopSelf() {
    UIManager::Instance().PopPanel(name());
}

bool UIBase::onTop() const {
    return UIManager::Instance().GetTopObj() == this;
}

void UIBase::ToBig() {
    // A shrink-out that is still under way would hide the panel again.
    transition_.Kill();
    object().SetLocalScale(1);
    content().SetLocalScale(0);
    transition_ = TweenScale(content(), 1, kTransitionSeconds).SetEase(Ease::OutBack);
}

void UIBase::ToSmall() {
    transition_.Kill();
    transition_ = TweenScale(content(), 0, kTransitionSeconds).SetEase(Ease::InBack);
    // The content is already at 0 by then; scaling the whole panel takes the backdrop away as
    // well.
    transition_.OnComplete([&panel = object()] { panel.SetLocalScale(0); });
}

}  // namespace corvenly
