#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Template.h"

namespace corvenly {

/// Sends animals across the range on every other level. It survives environment loads; each environment supplies the
/// three objects named here.
class AnimalController : public Component {
public:
    static constexpr const char* kSite = "AnimalSite";  ///< where they come out
    static constexpr const char* kGoal = "Objectives";
    static constexpr const char* kHerd = "Zoon";  ///< their parent

    static inline Ref<AnimalController> instance;  ///< the one created last

    std::vector<Template> AnimalPrefeb;  ///< the six animal templates

    /// When the number of completed levels is odd, five animals come out, one every 8 s. The herd of an earlier battle
    /// is ended first.
    void LoadAnimal();
    /// The battle is over: no more come out, and those still out go back to the pool.
    void EndHerd();

private:
    void OnCreate() override;
    /// Ends early when an environment load takes `site` away.
    Routine AnimatorSize(Ref<GameObject> site, Ref<GameObject> traget);
    void SendAnimal(const GameObject& site, const Ref<GameObject>& traget);

    RoutineHandle herd_;
    std::vector<Ref<GameObject>> sent_;  ///< by this battle's herd
};

}  // namespace corvenly
