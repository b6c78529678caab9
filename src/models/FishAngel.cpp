/*
 * Builds and draws CFishAngel each frame. The constructor sets the traits, the wave slots and the
 * random start ticks. Draw stores the variant, has Animate fill a zeroed Waves, then emits every
 * part as strips inside one draw frame. Each part method reads m_nVariant, so Draw must set it
 * before Animate and the part draws run. Parts drawn with keepBend take their placement from the
 * bend matrix set just before them: the jaws, pelvic fins and tail share such a matrix, while the
 * pectoral fans set their own.
 */
#include "models/FishAngel.h"

#include "models/FishAngelMesh.h"
#include "platform/Random.h"

namespace {

namespace mesh = FishAngelMesh;

// The wander reset: the amplitudes of slots 0, 4 and 9 stay fixed.
WaveParamSet WanderReset() {
    WaveParamSet set;
    // The count of 7 matches params[0] to params[6] filled below.
    set.count = 7;
    set.params[0] = {0, 0.1963495f, 0.01f, 0.5235987f, false, true};
    set.params[1] = {3, 0.6283185f, 0.5f, 0.3926991f};
    set.params[2] = {4, 0.1308997f, 0.05f, 0.1963495f, false, true};
    set.params[3] = {5, 0.1308997f, 0.05f, 0.3926991f};
    set.params[4] = {6, 0.1570796f, 0.01f, 0.3926991f};
    set.params[5] = {7, 0.1963495f, 0.01f, 0.3926991f};
    set.params[6] = {9, 0.7853981f, 0.05f, 0.5235987f, false, true};
    return set;
}

// Start values for each of the ten wave slots (t.waveSlots is 10), one entry per slot index 0 to
// 9. Slots 1 and 2 drive the jaws, and the constructor also seeds their ticks.
constexpr WaveSlotInit kSlots[] = {
    {0, 0.1963495f, 0.01f, 0.5235987f}, {1, 0.0f, 0.003f, 0.0f},
    {2, 0.0f, 0.003f, 0.0f},            {3, 0.3926991f, 0.5f, 0.3926991f},
    {4, 0.1308997f, 0.05f, 0.3926991f}, {5, 0.1308997f, 0.05f, 0.3926991f},
    {6, 0.1570796f, 0.01f, 0.3926991f}, {7, 0.1963495f, 0.01f, 0.5235987f},
    {8, 0.3926991f, 0.01f, 0.5235987f}, {9, 0.7853981f, 0.1f, 0.5235987f},
};

// Both jaws fall off from the front, no size factor, all n values.
constexpr CFishBase::FinRamp kJawRamp = {false, false, 0, false};
// The tick is tested before it grows, so from 0 the old values run 0 to 16 and the reset falls on
// every 17th call.
constexpr int kMouthTicks = 16;

// Both variants hold the sail still. Animate skips the dorsal fill, so w.dorsal stays zero, and
// DrawDorsalFin draws only one upper strip.
bool KeepsStill(int variant) { return variant == 3 || variant == 4; }

}  // namespace

CFishAngel::CFishAngel()
    : CFishBase(ClassTraits([](FishTraits t) {
          t.name = "CFishAngel";
          t.segments = kSegments;
          t.waveSlots = 10;
          t.yawRange = YawRange::Wrap;
          t.boundsClearWall = true;
          t.bend.head = BendHead::Rigid;
          t.waveParams = WanderReset();
          t.hull = kAngelHull;
          return t;
      })) {
    m_bActive = 1;
    m_nSize = 4;
    m_bFinFlag = 1;
    m_fSpeed = 0.1f;
    // Every angel starts level and heading 0; the two numbers that once
    // chose the sign of those zeros are still drawn.
    plat::rand();
    plat::rand();
    // Each jaw tick starts at a random 0 to 14, so separate angels begin their mouth cycles at
    // different points.
    m_wave[1].tick = plat::rand() % 15;
    m_wave[2].tick = plat::rand() % 15;
    InitWaveSlots(*this, kSlots);
    m_nState = 8;
    // Gives a wander tick of 0 to 199.
    m_nWanderTick = plat::rand() % 200;
    m_fWobbleLimit = 0.008f;
    m_fWobbleStep = 0.002f;
}

// Fills the upper jaw from slot 1 first, then advances that slot's tick. rand() % 5 == 0 holds for
// one residue in five, so about one reset in five clears m_bFinFlag.
void CFishAngel::FlapFin1Every17(float* out, int n) {
    FillFinRamp(out, n, 1, kJawRamp);
    WaveOsc& w = m_wave[1];
    const int old = w.tick++;
    if (old >= kMouthTicks) {
        m_bFinFlag = plat::rand() % 5 == 0 ? 0 : 1;
        w.tick = 0;
    }
}

void CFishAngel::Animate(Waves& w) {
    // Variant 4 skips both jaw fills, so its jaw arrays keep the zeros Waves was built with and
    // the mouth stays shut.
    if (m_nVariant != 4) {
        FillFinRamp(w.lowerJaw, 5, 2, kJawRamp);
        FlapFin1Every17(w.upperJaw, 6);
    }
    BendBody(w.bend, kSegments, m_fYawTarget);
    FillWaveRamp(w.body, kSegments, 0, 7, 13, 0.01f, false);
    if (!KeepsStill(m_nVariant)) FillWaveRamp(w.dorsal, 10, 3, 4, 0, 0.011f, false);
    FillWaveUnscaled(w.pectoral, 7, 4, 4);
    FillWaveRamp(w.pelvic, 8, 6, 7, 0, 0.01f, false);
    FillWaveRamp(w.anal, 8, 8, 3, 0, 0.009f, false);
    FillWaveUnscaled(w.tail, 15, 9, 3);
    // Scaled after the fill. A filled 0.3 becomes 0.03 before DrawTailFin adds it to body[15].
    for (float& t : w.tail) t *= 0.1f;
    Wobble();
}

void CFishAngel::Draw(int variant) {
    // Stored before Animate because Animate and every part draw read m_nVariant, not the argument.
    m_nVariant = variant;
    Waves w{};
    Animate(w);
    const float tint = m_bSelected ? 0.0f : 1.0f;  // red while selected
    Color(1.0f, tint, tint);
    OpenDrawFrame();
    // Applied inside the frame before any part is drawn. Variant 3 becomes 1.5 long and 1.2 tall;
    // variant 4 becomes 1.2 long and 0.8 tall.
    if (variant == 3) Scale(1.5f, 1.0f, 1.2f);
    if (variant == 4) Scale(1.2f, 1.0f, 0.8f);
    DrawBody(w);
    // Both jaws keep this one head bend, taken from segment 0, instead of a bend per column.
    SetBendMatrix(w.bend[0], 0.0f, 0.0f, 1.0f);
    DrawJaw(mesh::kLowerJaw, w.lowerJaw, -1.0f);
    DrawJaw(mesh::kUpperJaw, w.upperJaw, 1.0f);
    DrawDorsalFin(w);
    DrawPectoralFins(w);
    DrawPelvicFins(w);
    if (variant != 4) DrawAnalFin(w);
    DrawTailFin(w);
    // Both eyes drift along a diagonal with the wobble.
    const float wobble = SizeFactor() * m_fWobble;
    // The offset is SizeFactor() times m_fWobble on x and z. At size factor 2 and wobble 0.004,
    // the eyes move 0.008 along both.
    EmitRigidBands(*this, mesh::kEye, SizeFactor(), AtSegment(w.bend, 1.5f), nullptr, 1.0f, {wobble, 0.0f, wobble});
    CloseDrawFrame();
}

// The flanks part and close at the rear (the wave is mirrored with the
// side); variant 4 lowers its rear half and draws the back's band forward.
void CFishAngel::DrawBody(const Waves& w) {
    const float size = SizeFactor();
    const bool lowered = m_nVariant == 4;
    for (int band = 0; band < 9; ++band) {
        for (bool mirror : {false, true}) {
            EmitStrip(*this, &mesh::kBody[0][band], &mesh::kBody[0][band + 1], kSegments, 10, size, mirror, [&](int c) {
                StripColumn col;
                col.angle = w.bend[c];
                // The sway is negated for the mirrored pass. With body[c] of 0.02 at size 1, the
                // stored side gets +0.02 and the mirror -0.02.
                col.first.y = col.second.y = (mirror ? -size : size) * w.body[c];
                // In variant 4, columns 8 to 15 drop 0.01·size for each column past 8, so column
                // 12 at size 1 drops 0.04. Band 0 also drops its first edge, and both of its edges
                // shift x by -0.002·size·(24−c), which is -0.024 at column 12.
                if (lowered && c >= 8) {
                    const float drop = -0.01f * size * static_cast<float>(c - 8);
                    col.second.z = drop;
                    if (band == 0) {
                        col.first.z = drop;
                        col.first.x = col.second.x = -0.002f * size * static_cast<float>(24 - c);
                    }
                }
                return col;
            });
        }
    }
}

// Under the bend the caller has set: both bands, each stored then mirrored.
template <std::size_t C>
void CFishAngel::DrawJaw(const MeshGrid<C, 3>& jaw, const float* rise, float sign) {
    const float size = SizeFactor();
    // Variant 4 moves each jaw band's second row 0.05·size toward -x.
    const float longer = m_nVariant == 4 ? -0.05f * size : 0.0f;
    for (int band = 0; band < 2; ++band) {
        for (bool mirror : {false, true}) {
            EmitStrip(*this, &jaw[0][band], &jaw[0][band + 1], static_cast<int>(C), 3, size, mirror, [&](int c) {
                StripColumn col;
                col.keepBend = true;
                // sign is +1 for the upper jaw and -1 for the lower, so the same positive rise
                // opens one jaw upward and the other downward.
                col.first.z = col.second.z = sign * size * rise[c];
                col.second.x = longer;
                return col;
            });
        }
    }
}

void CFishAngel::DrawDorsalFin(const Waves& w) {
    const float size = SizeFactor();
    const int variant = m_nVariant;
    // The offset added is x·(stretch−1). Only variant 3 tapers, from 1.0 at column 0 to 0.1 at
    // column 9. Column 5 with table x 0.2 at size 1 moves by 0.2·(0.5−1) = -0.1.
    const auto stretch = [&](int c) { return variant == 3 ? static_cast<float>(10 - c) * 0.1f : 1.0f; };
    // Variant 3 shifts column c by 0.08·size·c and variant 4 by 0.1·size·c. In variant 4, column 4
    // at size 1 moves 0.4.
    const auto shift = [&](int c) {
        return static_cast<float>(c) * size * (variant == 3 ? 0.08f : variant == 4 ? 0.1f : 0.0f);
    };
    const float raise = variant == 4 ? 0.01f * size : 0.0f;
    // The base takes two bands from kDorsalBase's three rows, 10 columns, drawn unmirrored. In
    // variant 4 its upper edge rises by raise.
    for (int r = 0; r < 2; ++r) {
        EmitStrip(*this, &mesh::kDorsalBase[0][r], &mesh::kDorsalBase[0][r + 1], 10, 3, size, false, [&](int c) {
            StripColumn col;
            col.angle = w.bend[c];
            col.first.x = size * mesh::kDorsalBase[c][r].x * (stretch(c) - 1.0f);
            col.second.x = size * mesh::kDorsalBase[c][r + 1].x * (stretch(c) - 1.0f);
            col.second.z = raise;
            return col;
        });
    }
    // Variants 3 and 4 draw only the lowest upper strip, and variant 4 draws only its first 2 of 5
    // columns, which gives the stub sail.
    const int strips = KeepsStill(variant) ? 1 : 4;
    const int columns = variant == 4 ? 2 : 5;
    for (int r = 0; r < strips; ++r) {
        EmitStrip(*this, &mesh::kDorsalUpper[0][r], &mesh::kDorsalUpper[0][r + 1], columns, 5, size, false, [&](int c) {
            StripColumn col;
            col.angle = w.bend[c];
            col.first.x = size * mesh::kDorsalUpper[c][r].x * (stretch(c) - 1.0f) + shift(c);
            col.second.x = size * mesh::kDorsalUpper[c][r + 1].x * (stretch(c) - 1.0f) + shift(c);
            col.first.y = col.second.y = size * w.dorsal[c];
            return col;
        });
    }
}

// Two fans from one root; both edges move toward +y together.
void CFishAngel::DrawPectoralFins(const Waves& w) {
    const float size = SizeFactor();
    const MeshPoint& root = mesh::kPectoralFin[0];
    for (bool mirror : {false, true}) {
        SetBendMatrix(w.bend[4], 0.0f, 0.0f, 1.0f);
        BeginPrimitive(GL_QUAD_STRIP);
        // Each step repeats the root and then takes point c+1, so the 8 table points make 7
        // spokes. Only the outer point gets p, on x and y alike.
        for (int c = 0; c < 7; ++c) {
            const float p = size * w.pectoral[c];
            EmitMeshPoint(*this, root, size, mirror);
            EmitMeshPoint(*this, mesh::kPectoralFin[c + 1], size, mirror, {p, p, 0.0f});
        }
        EndPrimitive();
    }
}

// The right fin is drawn with the bend the left one set, with the opposite
// displacement.
void CFishAngel::DrawPelvicFins(const Waves& w) {
    const float size = SizeFactor();
    // Variant 3 keeps 5 of the 8 columns and variant 4 keeps 4, which shortens the trailing fins.
    const int columns = 8 - (m_nVariant == 3 ? 3 : m_nVariant == 4 ? 4 : 0);
    SetBendMatrix(w.bend[4], 0.0f, 0.0f, 1.0f);
    for (bool mirror : {false, true}) {
        EmitStrip(*this, &mesh::kPelvicFin.at[0][0], &mesh::kPelvicFin.at[0][1], columns, 2, size, mirror, [&](int c) {
            StripColumn col;
            col.keepBend = true;
            const float v = size * w.pelvic[c];
            // With pelvic 0.01 at size 1, the stored fin moves (0, 0.01, 0.01) and the mirrored
            // one (0, -0.01, -0.01).
            col.first = {0.0f, mirror ? -v : v, mirror ? -v : v};
            col.second = col.first;
            return col;
        });
    }
}

void CFishAngel::DrawAnalFin(const Waves& w) {
    const float size = SizeFactor();
    // Only variant 3 reaches this raise, because Draw skips the anal fin for variant 4. The fin's
    // outer edge rises 0.1·size.
    const float raise = m_nVariant == 3 ? 0.1f * size : 0.0f;
    EmitStrip(*this, &mesh::kAnalFin.at[0][0], &mesh::kAnalFin.at[0][1], 8, 2, size, false, [&](int c) {
        StripColumn col;
        // The eight columns follow the bends of segments 7 to 14.
        col.angle = w.bend[c + 7];
        col.second.y = size * w.anal[c];
        col.second.z = raise;
        return col;
    });
}

void CFishAngel::DrawTailFin(const Waves& w) {
    const float size = SizeFactor();
    const int variant = m_nVariant;
    // The outer edge moves by -pull·size·k, where k is c up to column 6 and 15−c after. In variant
    // 4, column 3 at size 1 moves -0.042.
    const float pull = variant == 3 ? 0.005f : variant == 4 ? 0.014f : 0.0f;
    // Variant 3 shortens the outer edge's height by 20% through the z·(height−1) offset.
    const float height = variant == 3 ? 0.8f : 1.0f;
    SetBendMatrix(w.bend[15], 0.0f, 0.0f, 1.0f);
    EmitStrip(*this, &mesh::kTailFin.at[0][0], &mesh::kTailFin.at[0][1], 15, 2, size, false, [&](int c) {
        StripColumn col;
        col.keepBend = true;
        // The root edge carries the last segment's sway and sits 0.01·size along +x. The outer
        // edge adds the tail wave on top of that sway.
        col.first = {0.01f * size, size * w.body[15], 0.0f};
        col.second = {-pull * size * static_cast<float>(c <= 6 ? c : 15 - c), size * (w.body[15] + w.tail[c]),
                      size * mesh::kTailFin[c][1].z * (height - 1.0f)};
        return col;
    });
}

