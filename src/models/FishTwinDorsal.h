#pragma once

#include <cstddef>

#include "models/ModelKit.h"

// What model 08 and model 10 share beyond their meshes and their fins'
// places: the standard wave reset with quiet draws, the rhythms they start
// with and the fills of a frame. Each class gives its body's sway, slot
// 9's amplitude and which of its fins slots 7 and 9 drive.
class CFishTwinDorsal : public CFishBase {
public:
    // The body's sway: still before column `still`, then (i - still) x
    // perColumn, stepping on every period-th call.
    struct BodyRamp {
        int period;
        int still;
        float perColumn;
    };

protected:
    static FishTraits TwinDorsalTraits(FishTraits t, const char* name, int segments);

    // slot9Amp: what slot 9 starts at (08's pelvic fins, 10's anal fin).
    CFishTwinDorsal(const FishTraits& traits, float slot9Amp);

    // The fills of one frame, each over its whole array: the lower jaw takes
    // the mouth flag before the timer may flip it, the upper jaw after; then
    // the bend, the body, the dorsal fins, the pectorals, slot 7's fin (its
    // first value 0), slot 9's fin and the tail.
    template <class Waves, std::size_t N7, std::size_t N9>
    void FillFrame(Waves& w, const BodyRamp& body, float (&slot7Fin)[N7], float (&slot9Fin)[N9]) {
        FlapFin1(w.lowerJaw, Count(w.lowerJaw));
        FillFinRamp2Sized(w.upperJaw, Count(w.upperJaw));
        BendBody(w.segAngle, Count(w.segAngle), m_fYawTarget);
        FillWaveRamp(w.body, Count(w.body), 0, body.period, body.still, body.perColumn, true);
        FillWave3Every5(w.dorsal, Count(w.dorsal));
        FillWave4(w.secondDorsal, Count(w.secondDorsal));
        FillWave5(w.pectoral, Count(w.pectoral));
        FillWave7HeadZero(slot7Fin, Count(slot7Fin));
        FillWave9(slot9Fin, Count(slot9Fin));
        FillWave10(w.tail, Count(w.tail));
    }

private:
    template <std::size_t N>
    static constexpr int Count(const float (&)[N]) {
        return static_cast<int>(N);
    }
};
