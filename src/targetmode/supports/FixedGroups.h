#pragma once

#include "targetmode/supports/PoleControl.h"

namespace corvenly {

/// A heap of things with targets on top. It never starts, so it neither moves nor pauses. "Mulit" means several.
template <ECreateType kKind, bool kSoundsWooden = false>
class FixedGroup : public PoleControl {
public:
    FixedGroup() : PoleControl(kKind) {
        if (kSoundsWooden) audioType = AudioType::击中木制物体;
    }

private:
    void SetTargetAction(int /*difficulty*/) override {}
};

class PostControl : public FixedGroup<ECreateType::只有木栅栏组合靶子, true> {};
class IronFenceControl : public FixedGroup<ECreateType::只有铁栅栏组合靶子, true> {};
class CrateControl : public FixedGroup<ECreateType::只有木箱组合靶子, true> {};
class RoadblockControl : public FixedGroup<ECreateType::只有路障组合靶子> {};
class TyreControl : public FixedGroup<ECreateType::只有轮胎组合靶子> {};
class PostMulitControl : public FixedGroup<ECreateType::只有木栅栏多个组合靶子> {};
class IronFenceMulitControl : public FixedGroup<ECreateType::只有铁栅栏多个组合靶子, true> {};
class CrateMulitControl : public FixedGroup<ECreateType::只有木箱多个组合靶子> {};
class CanMulitControl : public FixedGroup<ECreateType::只有油桶多个组合靶子> {};
class RoadblockMulitControl : public FixedGroup<ECreateType::只有路障多个组合靶子> {};
class TyreMulitControl : public FixedGroup<ECreateType::只有轮胎多个组合靶子> {};
/// A single oil drum; it belongs to no kind.
class CanControl : public FixedGroup<ECreateType{}> {};

}  // namespace corvenly
