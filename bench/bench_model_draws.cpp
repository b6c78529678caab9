// One Draw of each of the guppy, stickleback, sculpin, tuna and ray model
// classes (each variant form) under software OpenGL: the CPU time of the
// call, the calls alone and with the rasteriser's work finished. Prints
// numbers; asserts nothing.
#include <string>

#include "model_draw_timing.h"
#include "models/FishGuppyBlueGrass.h"
#include "models/FishHariyoM.h"
#include "models/FishKazika.h"
#include "models/FishKihada.h"
#include "models/FishManta.h"

namespace {

template <class Fish>
void TimeVariant(const char* name, int variant) {
    Fish fish = BenchFish<Fish>();
    const std::string label = std::string(name) + " " + std::to_string(variant);
    TimeDraws(label.c_str(), fish, [&](int) { fish.Draw(variant); });
}

template <class Fish>
void TimeOne(const char* name) {
    Fish fish = BenchFish<Fish>();
    TimeDraws(name, fish, [&](int) { fish.Draw(); });
}

}  // namespace

int main() {
    return TimeInTank([] {
        for (int variant : {0, 3, 4, 5, 7}) TimeVariant<CFishGuppyBlueGrass>("guppy", variant);
        TimeOne<CFishHariyoM>("stickleback");
        TimeOne<CFishKazika>("sculpin");
        TimeOne<CFishKihada>("tuna");
        for (int variant : {0, 3, 4, 5}) TimeVariant<CFishManta>("ray", variant);
    });
}
