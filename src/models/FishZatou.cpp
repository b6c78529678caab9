#include "models/FishZatou.h"

#include "models/FishZatouMesh.h"

namespace mesh = FishZatouMesh;

namespace {

// Slot 0 the body's sway, 3 the flippers, 9 the flukes.
constexpr WaveSlotInit kSlots[] = {
    {0, 0.2617994f, 0.0f, 0.7853981f},
    {3, 0.0981748f, 0.05f, 0.5235987f},
    {9, 0.1963495f, 0.01f, 0.5235987f},
};

// The wander reset: the body's rhythm (its amplitude is the ramp's) and
// the flippers'.
WaveParamSet ZatouWaveParams() {
    WaveParamSet set;
    set.count = 2;
    set.params[0] = {0, 0.2617994f, 0.0f, 0.7853981f, true, true, true};
    set.params[1] = {3, 0.6283185f, 0.015f, 0.3926991f};
    return set;
}

}  // namespace

CFishZatou::CFishZatou()
    : CFishBase(ClassTraits([](FishTraits t) {
          return SlenderFishTraits(t, "CFishZatou", kSegments, ZatouWaveParams());
      })) {
    InitSwimming(4, 0.2f);
    InitWaveSlots(*this, kSlots);
    m_fWobbleLimit = 0.008f;
    m_fWobbleStep = 0.002f;
}

void CFishZatou::Animate(Waves& w) {
    BendBody(w.bend, kSegments, m_fYawTarget);
    FillWaveRamp(w.ramp, kSegments, 0, 5, 5, 0.005f, false);
    FillWaveMirror(w.flap, 13, 3);
    FillWaveUnscaled(w.beat, 23, 9);
}

void CFishZatou::DrawHead(const Waves& w) {
    // Each band holds both halves: the -y side, then the +y side.
    SetBendMatrix(w.bend[0], 0.0f, 0.0f, 1.0f);
    const float size = SizeFactor();
    for (std::size_t band = 0; band + 1 < 6; ++band) {
        BeginPrimitive(GL_QUAD_STRIP);
        for (bool mirror : {false, true}) {
            for (const auto& column : mesh::kHead.at) {
                EmitMeshPoint(*this, column[band], size, mirror);
                EmitMeshPoint(*this, column[band + 1], size, mirror);
            }
        }
        EndPrimitive();
    }
}

void CFishZatou::DrawFlukes(const Waves& w) {
    // The outline beats and sways with the last column, the root with the one before.
    SetBendMatrix(w.bend[19], 0.0f, 0.0f, 1.0f);
    const float size = SizeFactor();
    EmitStrip(*this, &mesh::kFlukes.at[0][0], &mesh::kFlukes.at[0][1], 23, 2, size, false, [&](int c) {
        StripColumn col = KeptBend();
        col.first.y = size * w.ramp[19];
        col.first.z = size * w.beat[c];
        col.second.y = size * w.ramp[18];
        return col;
    });
}

void CFishZatou::Draw(int variant) { DrawModelFrame(*this, variant); }

void CFishZatou::DrawParts(const Waves& w, int) {
    const float size = SizeFactor();
    EmitBodyBands(*this, mesh::kBody, size, w.bend, w.ramp, size, BandOrder::SideAfterSide);
    DrawHead(w);
    // Both flippers rise together: the mirror negates the sideways flap only.
    EmitFin(*this, Fin(mesh::kFlipper, 5).Paired().Edge(w.flap, 0, {0.0f, size, size}), w.bend, w.ramp);
    DrawFlukes(w);
}
