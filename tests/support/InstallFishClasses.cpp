// Linked into the tests, benchmarks and tools that make fish: the model
// classes are installed before main runs, as the program's start-up does
// before its first population.
#include "models/FishClassList.h"

namespace {
const bool g_installed = (InstallBuiltInFishClasses(), true);
}  // namespace
