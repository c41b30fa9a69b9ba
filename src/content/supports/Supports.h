#pragma once

namespace corvenly {

/// Registers the trophy and every support under "Prefabs/Models/". Each family has a function here, which this calls.
void RegisterSupports();

void RegisterDanglingSupports();
void RegisterFixedGroups();
void RegisterSwingingMachines();
void RegisterRotatingMachines();
void RegisterThrowingMachines();
void RegisterCarMachines();
void RegisterDroneMachines();

}  // namespace corvenly
