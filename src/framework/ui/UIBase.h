#pragma once

#include <map>
#include <string>

#include "engine/tween/Tween.h"

namespace corvenly {

/// Base of every panel. The grow-in and shrink-out need a first child (the backdrop) whose own first child is the
/// content. A panel that has left stays active, hidden by a scale of 0.
class UIBase : public Component {
public:
    bool AutoPop = false;  ///< a click on the backdrop pops the panel
    /// The descendants tagged "UI", by name.
    std::map<std::string, Ref<GameObject>> UI;

    virtual void OnEnter() { ToBig(); }
    /// Another panel was pushed above this one.
    virtual void OnPause() {}
    virtual void OnResume() {}
    virtual void OnExit() { ToSmall(); }
    /// After every backdrop click of an `AutoPop` panel, whether it was popped or not.
    virtual void AutoPopEvent() {}

    void ToBig();
    void ToSmall();
    /// Adds the tagged descendants of `t` to `UI`; throws when two share a name.
    void GetUI(const GameObject& t);
    /// Pops this panel if it is on top.
    void PopSelf();
    /// False under another panel, and while it shrinks away with its buttons still in reach.
    bool onTop() const;

protected:
    /// A subclass that overrides this calls it first.
    void OnCreate() override;

    GameObject& content() const { return object().child(0).child(0); }

private:
    Tween transition_;
};

}  // namespace corvenly
