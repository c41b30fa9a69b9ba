/*
 * Keeps the templates, the panels made from them and the stack of open panels. A push pauses the
 * old top, then shows, enters and stacks the new panel; a pop removes the top, exits it and
 * resumes the one below. References in the stack can become empty, so the top is found through
 * `stack()`, which skips them. A scene change drops panels and stack but keeps the templates.
 */
#include "framework/ui/UIManager.h"

#include "engine/scene/Scenes.h"
#include "framework/core/AssetManager.h"
#include "framework/core/GameDefines.h"

namespace corvenly {
namespace {

constexpr std::string_view kPanelParent = "UICanvas/Panel/bg/PopPanel";

void ShowInFront(GameObject& object) {
    object.SetActive(true);
    object.SetAsLastSibling();
}

}  // namespace

void UIManager::SetDic(UIPanelType type) {
    if (panelObjDict.contains(type)) return;
    // An empty result is stored as well, so a missing template is loaded once and `TemplateOf`
    // throws on each request for it.
    panelObjDict[type] =
        AssetManager::LoadAssetsFormResource<Template>(GameDefines::PREFAB_DIRECTORY_UI + EnumName(type));
}

const Template& UIManager::TemplateOf(UIPanelType panelType) {
    SetDic(panelType);
    const Template& source = panelObjDict[panelType];
    if (!source) throw std::runtime_error(EnumName(panelType) + " has no template");
    return source;
}

GameObject& UIManager::CanvasTransform() {
    if (!canvasTransform) canvasTransform = FindObject(kPanelParent);
    if (!canvasTransform) throw std::runtime_error(fmt::format("the scene has no {}", kPanelParent));
    return *canvasTransform;
}

UIBase* UIManager::GetUI(UIPanelType panelType) const {
    const auto found = panelDict.find(panelType);
    return found == panelDict.end() ? nullptr : found->second.get();
}

UIBase& UIManager::GetPanel(UIPanelType panelType) {
    // An entry whose reference has become empty counts as not made, and a new instance replaces
    // it.
    if (UIBase* made = GetUI(panelType)) return *made;
    UIBase& panel = Instantiate(TemplateOf(panelType), &CanvasTransform()).Need<UIBase>();
    panelDict[panelType] = panel;
    return panel;
}

UIBase& UIManager::Push(UIPanelType panelType) {
    // A panel that cannot be shown must not leave the top one paused.
    if (!GetUI(panelType)) TemplateOf(panelType);
    if (UIBase* top = GetTopObj()) top->OnPause();
    UIBase& panel = GetPanel(panelType);
    ShowInFront(panel.object());
    panel.OnEnter();
    // Stacked only after `OnEnter`, so during that call `GetTopObj` still returns the previous
    // top.
    panelStack.push_back(panel);
    return panel;
}

void UIManager::PushPanel(UIPanelType panelType) {
    Log::Info("{}当前面板", Push(panelType).name());  // current panel
    Log::Info("{}", panelStack.size());
}

void UIManager::PushPanel(UIPanelType panelType, float time) {
    StartRoutine(PushLater(panelType, time));
}

Routine UIManager::PushLater(UIPanelType panelType, float time) {
    // The top panel is looked up after the wait, so the one paused is whichever is on top by then.
    co_await Seconds(time);
    Log::Error("{}", EnumName(panelType));
    Push(panelType);
}

void UIManager::PushTips(UIPanelType panelType, bool once) {
    UIBase& panel = GetPanel(panelType);
    ShowInFront(panel.object());
    // The stack is untouched: the top panel gets no `OnPause`, and a pop does not reach a panel
    // shown only this way, so it has to hide itself.
    if (!once) panel.OnEnter();
}

void UIManager::PopPanel(std::string_view name) {
    // `pop_back` must remove the very entry that `GetTopObj` returns, which holds only once empty
    // references are gone from the end.
    std::erase(panelStack, nullptr);
    Log::Info("{}", panelStack.size());
    UIBase* top = GetTopObj();
    // With A below B, popping "A" changes nothing, while popping "B" exits B and resumes A.
    if (!top || top->name() != name) return;
    panelStack.pop_back();
    top->OnExit();
    if (UIBase* below = GetTopObj()) below->OnResume();
}

std::vector<UIBase*> UIManager::stack() const {
    std::vector<UIBase*> panels;
    for (const Ref<UIBase>& panel : panelStack)
        if (panel) panels.push_back(panel.get());
    return panels;
}

UIBase* UIManager::GetTopObj() const {
    const std::vector<UIBase*> panels = stack();
    return panels.empty() ? nullptr : panels.back();
}

UIBase& UIManager::GetPeek() const {
    if (UIBase* top = GetTopObj()) return *top;
    throw std::logic_error("the panel stack is empty");
}

std::string UIManager::GetTopPanel() const {
    const UIBase* top = GetTopObj();
    return top ? top->name() : "";
}

void UIManager::SetDefaultPopPanel(UIPanelType panelType, UIBase& basePanel) {
    // Neither `OnPause` nor `OnEnter` runs here; the panel is taken as already showing.
    panelDict[panelType] = basePanel;
    panelStack.push_back(basePanel);
}

void UIManager::ShowTimesTip(GameObject& go) {
    go.SetParent(&CanvasTransform());
    go.SetLocalPosition(Vec3(0));
    ShowInFront(go);
}

void UIManager::ForgetPanels() {
    panelStack.clear();
    panelDict.clear();
}

void UIManager::LoadScene(int id) {
    ForgetPanels();
    corvenly::LoadScene(id);
}

void UIManager::LoadScene(std::string_view name) {
    ForgetPanels();
    corvenly::LoadScene(name);
}

void UIManager::LoadScene(std::string name, float time) {
    StartRoutine(LoadLater(std::move(name), time));
}

// Takes the name by value, because the routine resumes after the caller's string may be gone. The
// panels stay usable until the wait ends.
Routine UIManager::LoadLater(std::string name, float time) {
    co_await Seconds(time);
    LoadScene(name);
}

}  // namespace corvenly
