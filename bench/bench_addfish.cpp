// The Add/Delete Fish dialog's costs. Prints numbers; asserts nothing.
//
//   save:  one SaveFishCounts (150 keys in one rewrite of a complete
//          settings file, then the scene's counts), as the dialog runs it
//          every 500 ms: with a changed count, and with nothing changed
//   page:  one page picture copied out for painting, as every page turn and
//          the first paint take it
#include <chrono>
#include <cstdio>
#include <string>

#include "../tests/unit/TempHome.h"
#include "platform/Random.h"
#include "settings/Settings.h"
#include "ui/AddFishModel.h"
#include "ui/AddFishPages.h"

namespace {

using Clock = std::chrono::steady_clock;

double Milliseconds(Clock::time_point since) {
    return std::chrono::duration<double, std::milli>(Clock::now() - since).count();
}

}  // namespace

int main() {
    TempHome home;
    const std::string path = home.root() + "/VantrelSet.ini";
    plat::srand(1);
    LoadSettings(path);
    AddFishModel model;
    model.LoadFishCounts(path);
    // A first run leaves about 75 fish, more than Add allows.
    model.ClearFish();
    model.Click(50, 50);

    constexpr int kRounds = 200;
    Clock::time_point start = Clock::now();
    for (int round = 0; round < kRounds; ++round) {
        round % 2 ? model.DeleteFish() : model.AddFish();
        model.SaveFishCounts(path);
    }
    std::printf("save, one count changed %8.3f ms\n", Milliseconds(start) / kRounds);
    start = Clock::now();
    for (int round = 0; round < kRounds; ++round) model.SaveFishCounts(path);
    std::printf("save, nothing changed   %8.3f ms\n", Milliseconds(start) / kRounds);

    start = Clock::now();
    for (int round = 0; round < kRounds; ++round) AddFishPageImage(round % kFishPageCount);
    std::printf("page picture copied     %8.3f ms\n", Milliseconds(start) / kRounds);
    return 0;
}
