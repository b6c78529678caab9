// The Settings dialog's save, which its timer runs every 200 ms whether the
// dialog is shown or not. Prints numbers; asserts nothing.
//
//   save, changed:   one SaveSettings after a slider moved (the 32 keys in
//                    one rewrite of a complete settings file)
//   save, unchanged: one SaveSettings with nothing changed (the file is read
//                    and left alone)
#include <chrono>
#include <cstdio>

#include "../tests/unit/TempHome.h"
#include "platform/Random.h"
#include "platform/TempDir.h"
#include "settings/Settings.h"
#include "ui/SettingsModel.h"

namespace {

using Clock = std::chrono::steady_clock;

template <typename Step>
double MillisecondsPerRound(int rounds, Step step) {
    const Clock::time_point start = Clock::now();
    for (int round = 0; round < rounds; ++round) step(round);
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count() / rounds;
}

}  // namespace

int main() {
    TempHome home;
    plat::srand(1);
    LoadSettings(SettingsPath());  // a complete first-run file
    float lightPhase = 0, backPhase = 0;
    bool stopOwnImages = false;
    CSettingsModel model({lightPhase, backPhase, stopOwnImages, nullptr});
    model.OnInitDialog();
    model.SaveSettings();

    constexpr int kRounds = 500;
    const double changed = MillisecondsPerRound(kRounds, [&](int round) {
        model.OnHScroll(CSettingsModel::kBubbles, round % 1000);
        model.SaveSettings();
    });
    const double unchanged = MillisecondsPerRound(kRounds, [&](int) { model.SaveSettings(); });
    std::printf("settings dialog save, changed   %8.3f ms\n", changed);
    std::printf("settings dialog save, unchanged %8.3f ms\n", unchanged);
    return 0;
}
