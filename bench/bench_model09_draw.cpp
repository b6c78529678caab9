// One CFishModel09 Draw (1640 vertices through the bend matrix) under
// software OpenGL: the CPU time of the call, the calls alone and with the
// rasteriser's work finished. Prints numbers; asserts nothing.
#include "model_draw_timing.h"
#include "models/FishModel09.h"

int main() {
    return TimeInTank([] {
        CFishModel09 fish = BenchFish<CFishModel09>();
        TimeDraws("kinds 0-24", fish, [&](int i) { fish.Draw(i % 25); });
    });
}
