/*
 * Gives the tabs an equal resting size and, on a click, eases the clicked one to `time` times that
 * size and the others back to it. The easing itself runs in each tab's `LayoutElementTween`.
 */
#include "framework/ui/MainButtonTween.h"

#include "engine/ui/RectTransform.h"
#include "framework/core/GameLink.h"
#include "framework/ui/LayoutElementTween.h"
#include "framework/ui/UIEventListener.h"

namespace corvenly {
namespace {

constexpr float kTabsAcross = 5, kTabHeight = 122;
constexpr size_t kFirstChosenTab = 2;

}  // namespace

void MainButtonTween::Start() {
    oldSize = {RectOf(object()).width() / kTabsAcross, kTabHeight};
    for (const Ref<GameObject>& tab : items) {
        tab->Need<LayoutElementTween>().SetPreferredSize(oldSize.x, oldSize.y);
        UIEventListener::GET(tab).OnClick.Add(this, &MainButtonTween::OnMouseEnter);
    }
    // A target set here could be lost, because a tab that starts later resets its target to the
    // element's size.
    StartRoutine(ChooseFirstTab());
}

Routine MainButtonTween::ChooseFirstTab() {
    // By then the tabs have started and taken their resting size.
    co_await EndOfFrame();
    Resize(*items.at(kFirstChosenTab), time);
}

void MainButtonTween::OnMouseEnter(GameObject& go) {
    if (GameLink::Instance().isDownLock()) return;
    // Both sides scale: a bar 1000 wide rests its tabs at 200 x 122 and eases the chosen one to
    // 260 x 158.6.
    for (const Ref<GameObject>& tab : items) Resize(*tab, tab == go ? time : 1);
}

void MainButtonTween::Resize(GameObject& tab, float factor) const {
    tab.Need<LayoutElementTween>().UpdateSize(oldSize.x * factor, oldSize.y * factor, speed);
}

}  // namespace corvenly
