// One Draw of the red betta (variants 0 and 2, 832 and 980 vertices), the
// red devil (970), the sharksucker (806) and the discus (716) under software
// OpenGL, the calls alone and with the rasteriser's work finished. Prints
// numbers; asserts nothing.
#include "model_draw_timing.h"
#include "models/FishRedBetta.h"
#include "models/FishRedDevil.h"
#include "models/FishSharksucker.h"
#include "models/FishTurquoiseDiscus.h"

int main() {
    return TimeInTank([] {
        CFishRedBetta betta = BenchFish<CFishRedBetta>();
        TimeDraws("betta 0", betta, [&](int) { betta.Draw(0); });
        TimeDraws("betta 2", betta, [&](int) { betta.Draw(2); });
        CFishRedDevil devil = BenchFish<CFishRedDevil>();
        TimeDraws("red devil", devil, [&](int) { devil.Draw(0); });
        CFishSharksucker remora = BenchFish<CFishSharksucker>();
        TimeDraws("remora", remora, [&](int) { remora.Draw(0); });
        CFishTurquoiseDiscus discus = BenchFish<CFishTurquoiseDiscus>();
        TimeDraws("discus", discus, [&](int) { discus.Draw(0); });
    });
}
