// One CFishDemeKin Draw under software OpenGL: the plain telescope eye
// (kind -1, 932 vertices) and the hooded kind 19 (5584 vertices, the
// heaviest fish), the calls alone and with the rasteriser's work finished.
// Prints numbers; asserts nothing.
#include "model_draw_timing.h"
#include "models/FishDemeKin.h"

int main() {
    return TimeInTank([] {
        CFishDemeKin fish = BenchFish<CFishDemeKin>();
        TimeDraws("kind -1", fish, [&](int) { fish.Draw(-1, 0); });
        TimeDraws("kind 19", fish, [&](int) { fish.Draw(19, 0); });
    });
}
