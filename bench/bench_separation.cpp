// Separation and per-fish simulation times. Prints numbers; asserts nothing.
//
//   separation: the close-pair search of one pass over a registry of N fish
//               spread over the swim box, species in table order
//   simulation: one fish's bend, waves, wander, step and hull update
//               (its vertices go to a sink that drops them)
#include <GL/gl.h>

#include <chrono>
#include <cstdio>
#include <vector>

#include "engine/FishBase.h"
#include "engine/Separation.h"
#include "engine/VertexSink.h"
#include "platform/Random.h"

namespace {

using Clock = std::chrono::steady_clock;

FishTraits BenchTraits() {
    FishTraits t;
    t.name = "BenchFish";
    t.waveParams = StandardWaveParams();
    return t;
}

// A function-local static is built on the first call and lives until the program ends, so every
// BenchFish is handed the same traits object and that reference stays valid.
const FishTraits& BenchFishTraits() {
    static const FishTraits traits = BenchTraits();
    return traits;
}

// A fish with the work of a typical model: fifteen segments, four fills and
// a body of eight strips of fourteen columns.
class BenchFish : public CFishBase {
public:
    BenchFish() : CFishBase(BenchFishTraits()) {
        InitSwimming(4, 0.1f);
        // Wave slots 0, 3 and 5 get values; Draw passes 3 and 5 to its wave fills.
        m_wave[0] = {0, 0, 0.26179937f, 0.1f, 0.7853981f};
        m_wave[3] = {0, 0, 0.19634953f, 0.01f, 0.52359873f};
        m_wave[5] = {0, 0, 0.19634953f, 0.01f, 0.52359873f};
    }

    void Draw() {
        float bend[15] = {}, swing[15] = {}, dorsal[14] = {}, fin[6] = {}, jaw[4] = {};
        FlapFin(jaw, 4, 1, {true, false, 0, false}, 50);
        BendBody(bend, 15, m_fYawTarget);
        FillWaveRamp(swing, 15, 0, 5, 5, 0.01f, false);
        FillWaveUnscaled(dorsal, 14, 3);
        FillWaveUnscaled(fin, 6, 5);
        OpenDrawFrame();
        // Every vertex coordinate below is scaled by the fish's size.
        const float size = static_cast<float>(m_nSize);
        for (int band = 0; band < 8; ++band) {
            BeginPrimitive(GL_QUAD_STRIP);
            for (int c = 0; c < 14; ++c) {
                SetBendMatrix(bend[c], 0, 0, 1);
                // The columns centre on column 7: c = 0 gives -0.49 * size, and c = 13 gives 0.42
                // * size.
                const float x = (c - 7) * 0.07f * size;
                // Each column emits the band's lower and upper edge in z, so one strip is 28
                // vertices and one Draw is 8 * 28 = 224.
                EmitVertex(x, swing[c] * size, band * 0.02f * size, 0, 1, 0, c / 14.0f, 1.2f);
                EmitVertex(x, swing[c] * size, (band + 1) * 0.02f * size, 0, 1, 0, c / 14.0f, 1.3f);
            }
            EndPrimitive();
        }
        CloseDrawFrame();
    }
};

class DroppingSink : public VertexSink {
public:
    void Begin(unsigned) override {}
    // Only x is kept, as a running sum; nothing is drawn.
    void Vertex(const float p[3], float, float, float, float, float) override { sum += p[0]; }
    void End() override {}
    float sum = 0;
};

std::vector<FishSlot> SpreadRegistry(int count) {
    std::vector<FishSlot> slots(count);
    for (int i = 0; i < count; ++i) {
        FishSlot& s = slots[i];
        // rand() % 17000 gives 0 to 16999, so x runs from -85.00 to 84.99 in steps of 0.01. In the
        // same way, y runs from -17.00 to 39.99 and z from -82.00 to -41.01.
        s.x = static_cast<float>(plat::rand() % 17000) / 100.0f - 85.0f;
        s.y = static_cast<float>(plat::rand() % 5700) / 100.0f - 17.0f;
        s.z = static_cast<float>(plat::rand() % 4100) / 100.0f - 82.0f;
        // Species follow table order in equal runs: 500 fish give 150 runs of 3 or 4, and 7500
        // fish give 50 of each species.
        s.species = i * 150 / count;
        s.flag = false;
    }
    return slots;
}

double SeparationMicros(int count) {
    const std::vector<FishSlot> slots = SpreadRegistry(count);
    CSeparationGrid grid;
    // This pass is left out of the timing, but its turns count toward the average printed below,
    // which divides by rounds + 1.
    std::size_t turns = grid.FindTurns(slots.data(), count).size();
    // The 7500-fish registry gets a tenth of the rounds.
    const int rounds = count >= 5000 ? 200 : 2000;
    const auto start = Clock::now();
    for (int r = 0; r < rounds; ++r) turns += grid.FindTurns(slots.data(), count).size();
    const std::chrono::duration<double, std::micro> spent = Clock::now() - start;
    std::printf("  (%zu turns)", turns / (rounds + 1));
    return spent.count() / rounds;
}

double SimulationMicrosPerFish(int count) {
    std::vector<BenchFish> fish(count);
    for (BenchFish& f : fish) {
        f.SetBounds(-85, 85, 30, -22, -41, 0);
        f.m_fX = static_cast<float>(plat::rand() % 170 - 85);
        f.m_fY = static_cast<float>(plat::rand() % 50 - 15);
        f.m_fZ = static_cast<float>(-80 + plat::rand() % 38);
    }
    DroppingSink sink;
    // The dropping sink stays in place only for the timed frames; the previous sink is put back
    // before returning.
    VertexSink* previous = SetVertexSink(&sink);
    const int frames = 200;
    const auto start = Clock::now();
    for (int frame = 0; frame < frames; ++frame)
        for (BenchFish& f : fish) f.Draw();
    const std::chrono::duration<double, std::micro> spent = Clock::now() - start;
    SetVertexSink(previous);
    // Divided by both frames and fish, this gives microseconds per fish per frame.
    return spent.count() / frames / count;
}

}  // namespace

int main() {
    std::printf("fish    separation per pass    simulation per fish\n");
    // Each count builds a new registry and a new set of fish, and the separation and simulation
    // times share one table row.
    for (int count : {50, 500, 7500}) {
        std::printf("%5d", count);
        const double separation = SeparationMicros(count);
        const double simulation = SimulationMicrosPerFish(count);
        std::printf("  %10.1f us  %12.2f us\n", separation, simulation);
    }
    return 0;
}
