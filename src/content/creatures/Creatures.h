#pragma once

namespace corvenly {

class GameObject;

/// Registers the balloon, the envelope and the bat under "Prefabs/Models/".
void RegisterEasterEggs();
/// Registers the six running animals under "Prefabs/Animals/".
void RegisterAnimals();
/// Adds the `AnimalController` to a hierarchy that survives environment loads.
void BuildAnimalController(GameObject& parent);

}  // namespace corvenly
