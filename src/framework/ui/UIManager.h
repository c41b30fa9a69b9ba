#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "framework/core/MonoSingleton.h"
#include "framework/ui/UIBase.h"
#include "framework/ui/UIPanelType.h"

namespace corvenly {

/// The panel stack. A panel is made from its template on first use, named after it plus "(Clone)", and kept.
class UIManager : public MonoSingleton<UIManager> {
public:
    /// Pauses the top panel and enters this one in front of it. A panel pushed twice needs two pops.
    void PushPanel(UIPanelType panelType);
    /// The same after `time` scaled seconds.
    void PushPanel(UIPanelType panelType, float time);
    /// Shows a panel in front without stacking it, and enters it unless `once`.
    void PushTips(UIPanelType panelType, bool once);
    /// Leaves the top panel and resumes the one below, but only when the top panel's object has this name.
    void PopPanel(std::string_view name);

    /// Null when the panel has not been made.
    UIBase* GetUI(UIPanelType panelType) const;
    template <class T>
    T* GetUI(UIPanelType panelType) const {
        return dynamic_cast<T*>(GetUI(panelType));
    }
    /// Makes the panel when needed; throws when it has no template.
    UIBase& GetPanel(UIPanelType panelType);
    void SetDic(UIPanelType type);
    /// The panels' parent, "UICanvas/Panel/bg/PopPanel".
    GameObject& CanvasTransform();

    /// Forgets the stack and the panels made so far, then loads the scene.
    void LoadScene(int id);
    void LoadScene(std::string_view name);
    void LoadScene(std::string name, float time);

    /// Throws when the stack is empty.
    UIBase& GetPeek() const;
    /// Null when the stack is empty.
    UIBase* GetTopObj() const;
    /// The top panel's object name; empty when the stack is.
    std::string GetTopPanel() const;
    /// From the bottom to the top.
    std::vector<UIBase*> stack() const;
    void ClearStack() { panelStack.clear(); }
    /// Records an existing panel as the panel of a code and stacks it.
    void SetDefaultPopPanel(UIPanelType panelType, UIBase& basePanel);
    /// Shows an object at the centre, in front of the panels.
    void ShowTimesTip(GameObject& go);

private:
    const Template& TemplateOf(UIPanelType panelType);
    UIBase& Push(UIPanelType panelType);
    Routine PushLater(UIPanelType panelType, float time);
    Routine LoadLater(std::string name, float time);
    void ForgetPanels();

    std::map<UIPanelType, Template> panelObjDict;
    std::map<UIPanelType, Ref<UIBase>> panelDict;
    std::vector<Ref<UIBase>> panelStack;
    Ref<GameObject> canvasTransform;
};

}  // namespace corvenly
