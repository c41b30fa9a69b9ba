/*
 * Registers the trophy's template, then hands over to one function per family, each of which
 * registers its own supports.
 */
#include "content/supports/Supports.h"

#include "content/supports/SupportKit.h"

namespace corvenly {

void RegisterSupports() {
    RegisterTemplate(ModelPath("奖杯"), parts::MakeTrophy);
    RegisterDanglingSupports();
    RegisterFixedGroups();
    RegisterSwingingMachines();
    RegisterRotatingMachines();
    RegisterThrowingMachines();
    RegisterCarMachines();
    RegisterDroneMachines();
}

}  // namespace corvenly
