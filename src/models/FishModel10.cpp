#include "models/FishModel10.h"

#include "models/FishModel10Mesh.h"

namespace {

namespace mesh = FishModel10Mesh;

// The body's sway: still up to column 5, then (i - 6) x 0.01, stepping on
// every 7th call.
constexpr CFishTwinDorsal::BodyRamp kBodySway = {7, 6, 0.01f};
constexpr float kAnalAmp = 0.05f;  // slot 9 beats the anal fin

}  // namespace

CFishModel10::CFishModel10()
    : CFishTwinDorsal(ClassTraits([](FishTraits t) { return TwinDorsalTraits(t, "CFishModel10", kSegments); }),
                      kAnalAmp) {}

void CFishModel10::Animate(Waves& w) { FillFrame(w, kBodySway, w.pelvic, w.anal); }

void CFishModel10::Draw() {
    // The fins along the body sit at these segment positions, column by column.
    static const float kDorsal[8] = {5, 5.5f, 5.5f, 6, 6.5f, 6.5f, 7, 7};
    static const float kSecondDorsal[5] = {8, 8, 8, 8.5f, 9};
    static const float kAnal[9] = {7, 7, 7.5f, 7.5f, 7.5f, 8, 8, 8, 8};
    static const float kTail[14] = {10, 10, 11, 11, 11, 11, 11, 11, 11, 11, 11, 11, 10, 10};
    Waves w{};
    Animate(w);
    OpenDrawFrame();
    // The pectoral fins beat up and down together; the pelvic fins spread
    // and close mirror-wise. The second dorsal fin waves at its root.
    EmitJawedFish(*this, w, mesh::kBody, mesh::kUpperJaw, mesh::kLowerJaw,
                  {
                      Fin(mesh::kDorsalFin, 0).OnSegments(kDorsal).Sways().Edge(w.dorsal, 0),
                      Fin(mesh::kSecondDorsalFin, 0).OnSegments(kSecondDorsal).Sways().Edge(w.secondDorsal, 1),
                      Fin(mesh::kPectoralFin, 3).Paired().Edge(w.pectoral, 0, {0.0f, 0.0f, 1.0f}),
                      Fin(mesh::kPelvicFin, 5).Paired().Edge(w.pelvic, 0),
                      Fin(mesh::kAnalFin, 0).OnSegments(kAnal).Sways().Edge(w.anal, 0),
                      Fin(mesh::kTailFin, 0).OnSegments(kTail).Sways().Edge(w.tail, 0),
                  },
                  mesh::kEye);
    CloseDrawFrame();
}
