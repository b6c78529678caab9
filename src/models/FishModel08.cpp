#include "models/FishModel08.h"

#include "models/FishModel08Mesh.h"

namespace {

namespace mesh = FishModel08Mesh;

// The body's sway: still up to column 4, then (i - 5) / 70, stepping on
// every 5th call.
constexpr CFishTwinDorsal::BodyRamp kBodySway = {5, 5, 0.014285714f};
constexpr float kPelvicAmp = 0.01f;  // slot 9 beats the pelvic fins

}  // namespace

CFishModel08::CFishModel08()
    : CFishTwinDorsal(ClassTraits([](FishTraits t) { return TwinDorsalTraits(t, "CFishModel08", kSegments); }),
                      kPelvicAmp) {}

void CFishModel08::Animate(Waves& w) { FillFrame(w, kBodySway, w.anal, w.pelvic); }

void CFishModel08::Draw() {
    // The fins along the body sit at these segment positions, column by column.
    static const float kSecondDorsal[6] = {7, 7, 7, 7, 7, 8};
    static const float kAnal[8] = {6, 6, 6.5f, 6.5f, 6.5f, 6.5f, 6, 6};
    static const float kTail[10] = {8, 9, 9, 9, 9, 9, 9, 9, 8, 8};
    Waves w{};
    Animate(w);
    OpenDrawFrame();
    // The dorsal fin turns with segment 6 and does not sway; the pelvic fins
    // take segment 6 too, where the anal fin ends. Each pair's edges open
    // and close mirror-wise.
    EmitJawedFish(*this, w, mesh::kBody, mesh::kUpperJaw, mesh::kLowerJaw,
                  {
                      Fin(mesh::kDorsalFin, 6).Edge(w.dorsal, 0),
                      Fin(mesh::kSecondDorsalFin, 0).OnSegments(kSecondDorsal).Sways().Edge(w.secondDorsal, 0),
                      Fin(mesh::kPectoralFin, 1).Paired().Edge(w.pectoral, 0, {0.0f, -1.0f, 0.0f}),
                      Fin(mesh::kAnalFin, 0).OnSegments(kAnal).Sways().Edge(w.anal, 0),
                      Fin(mesh::kPelvicFin, 6).Paired().Edge(w.pelvic, 0, {0.0f, -1.0f, 0.0f}),
                      Fin(mesh::kTailFin, 0).OnSegments(kTail).Sways().Edge(w.tail, 0),
                  },
                  mesh::kEye);
    CloseDrawFrame();
}
