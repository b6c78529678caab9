#pragma once

#include <functional>

#include "engine/Species.h"

// Hands every model class the program has to add, once, before the first
// population change.
void RegisterBuiltInFishClasses(const std::function<void(FishModel, const FishClassInfo*)>& add);

// Installs every model class in the engine's species table.
void InstallBuiltInFishClasses();
