// CFishOikawa: its mesh, the fringed fins of variant 1 and the large anal
// fin; and the small mouths it shares with the tetras.
#include <cmath>

#include "engine/Species.h"
#include "models/FishOikawa.h"
#include "models/FishOikawaMesh.h"
#include "models_test_util.h"

namespace {

CFishOikawa MakeChub() { return PlacedFish<CFishOikawa>(83); }

// The sink lives for exactly one Draw, so it returns only that frame's vertices.
std::vector<RecordingSink::Emitted> DrawnStill(int variant, int size) {
    CFishOikawa fish = MakeChub();
    StillFish(fish, size);
    RecordingSink sink;
    fish.Draw(variant);
    return sink.vertices;
}

// The body's 10 strips of 36 vertices come first, so the head starts at vertex 360.
constexpr std::size_t kHead = 360;
constexpr std::size_t kJaw = kHead + 72;
constexpr std::size_t kDorsal = kJaw + 48;
constexpr std::size_t kPectoral = kDorsal + 20;
constexpr std::size_t kPelvic = kPectoral + 80;
constexpr std::size_t kAnal = kPelvic + 68;
// Each offset adds the previous part's count from the strip table. The anal fin starts at 648 and
// the tail at 648 + 90 = 738.
constexpr std::size_t kTail = kAnal + 90;

TEST(ModelOikawa, DrawsItsPartsInTheirBoxes) {
    struct Row {
        int variant;
        float dorsalTop, pectoralBack, pelvicBack, tailEnd;
    };
    // Variant 1 raises the dorsal top from 0.262 to 0.292 and moves the pectoral, pelvic and tail
    // ends back. The rest of each box is the same in both variants.
    for (const Row& r : {Row{0, 0.262f, -0.16f, 0.032f, 0.5f}, Row{1, 0.292f, -0.131f, 0.052f, 0.599f}}) {
        const std::string label = "variant " + std::to_string(r.variant);
        CFishOikawa fish = MakeChub();
        StillFish(fish, 1);
        RecordingSink sink;
        fish.Draw(r.variant);
        ExpectQuadStrips(sink, {{10, 36}, {6, 12}, {4, 12}, {1, 20}, {2, 40}, {2, 34}, {1, 90}, {1, 62}, {4, 18}},
                         label);
        ExpectPartSpans(sink.vertices,
                        {{"body", 360, {-0.459f, -0.071f, -0.077f}, {0.333f, 0.071f, 0.123f}},
                         {"upper head", 72, {-0.5f, -0.033f, -0.006f}, {-0.448f, 0.033f, 0.064f}},
                         {"lower jaw", 48, {-0.495f, -0.033f, -0.021f}, {-0.458f, 0.033f, 0.009f}},
                         {"dorsal fin", 20, {-0.119f, -0.002f, 0.098f}, {0.069f, 0.0f, r.dorsalTop}},
                         {"pectoral fins", 80, {-0.316f, -0.175f, -0.067f}, {r.pectoralBack, 0.175f, 0.027f}},
                         {"pelvic fins", 68, {-0.099f, -0.107f, -0.161f}, {r.pelvicBack, 0.107f, -0.059f}},
                         {"anal fin", 90, {0.025f, -0.003f, -0.261f}, {0.319f, 0.0f, -0.009f}},
                         {"tail fin", 62, {0.269f, -0.004f, -0.081f}, {r.tailEnd, 0.0f, 0.173f}},
                         {"eyes", 72, {-0.443f, -0.05f, 0.014f}, {-0.397f, 0.05f, 0.059f}}},
                        1.0f, label, 5e-4f);
        ExpectInSkinLayout(sink.vertices, FishOikawaSkin::kAll, label);
    }
}

TEST(ModelOikawa, VariantOneFringesEverySecondOutlinePoint) {
    const std::vector<RecordingSink::Emitted> plain = DrawnStill(0, 4);
    const std::vector<RecordingSink::Emitted> fringed = DrawnStill(1, 4);
    const std::vector<RecordingSink::Emitted> other = DrawnStill(5, 4);
    struct Row {
        const char* fin;
        std::size_t first;
        int columns, outline, axis;
        float by;
    };
    // The dorsal outline is its second point and moves in z. The other fins move their first point
    // in x. Each row checks one strip, for example 17 pelvic columns = 34 vertices.
    const Row rows[] = {{"dorsal", kDorsal, 10, 1, 2, 0.12f},
                        {"pectoral", kPectoral, 20, 0, 0, 0.12f},
                        {"pelvic", kPelvic, 17, 0, 0, 0.08f},
                        {"tail", kTail, 31, 0, 0, 0.4f}};
    for (const Row& r : rows) {
        for (int c = 0; c < r.columns; ++c) {
            for (int point = 0; point < 2; ++point) {
                const std::size_t i = r.first + 2 * static_cast<std::size_t>(c) + point;
                // Only odd columns move. Tail column 3's outline vertex, kTail + 6, moves 0.4 at
                // size 4, while column 2's stays put.
                const float moved = point == r.outline && c % 2 == 1 ? r.by : 0.0f;
                EXPECT_NEAR(fringed[i].pos[r.axis] - plain[i].pos[r.axis], moved, 1e-5)
                    << r.fin << " column " << c << " point " << point;
            }
        }
    }
    // Variant 5 draws the same vertices as variant 0.
    for (std::size_t i = 0; i < plain.size(); ++i)
        for (int a = 0; a < 3; ++a) ASSERT_EQ(other[i].pos[a], plain[i].pos[a]) << "variant 5, vertex " << i;
}

TEST(ModelOikawa, TheFrontHalfKeepsStillAndTheAnalFinSwaysWithTheBelly) {
    CFishOikawa fish = MakeChub();
    for (WaveOsc& w : fish.m_wave) w.phase = 1.0f;
    CFishOikawa::Waves w{};
    fish.Animate(w);
    for (int i = 0; i <= 10; ++i) EXPECT_EQ(w.sway[i], 0.0f) << "column " << i;
    EXPECT_NE(w.sway[11], 0.0f);

    // The four root groups of the anal fin ride segments 14, 13, 12 and 11.
    const std::vector<RecordingSink::Emitted> still = DrawnStill(0, 4);
    // The fish is reset after the Animate call, so its draw starts from the same state as the
    // still reference.
    StillFish(fish, 4);
    fish.m_wave[0] = WaveOsc{1.0f, 0, 0.7853981f, 0.0f, 0.39269906f};
    RecordingSink sink;
    fish.Draw(0);
    for (int pair = 0; pair < 45; ++pair) {
        // The 45 root pairs form groups of 11 on segments 14, 13 and 12, and 12 pairs on segment
        // 11.
        const int segment = pair < 11 ? 14 : pair < 22 ? 13 : pair < 33 ? 12 : 11;
        // The swing grows 0.02 per segment past 10. For pair 0 on segment 14 it is 4 x 4 x 0.02 x
        // sin(14 x pi/4 + 1), about -0.173.
        const float sway = 4 * (segment - 10) * 0.02f * std::sin(segment * 0.7853981f + 1.0f);
        const std::size_t root = kAnal + 2 * static_cast<std::size_t>(pair);
        EXPECT_NEAR(sink.vertices[root].pos[1] - still[root].pos[1], sway, 1e-5) << "pair " << pair;
    }
}

// The tetras' and the chub's mouths: shut until the 52nd draw after the
// slot-1 tick t; then the upper head rises by i x 0.003 (up to its last
// moving column) and the jaw sinks (up to column 3), times the size.
TEST(ModelSmallMouths, OpenOnDrawFiftyTwoLessTheTick) {
    struct Row {
        FishModel model;
        std::size_t head, jaw, strip;  // first vertices, vertices per strip
        int headMoving, jawStrips;
    };
    // The tetra's head starts after its 400 body vertices and the chub's after 360. The head and
    // jaw strips hold 14 and 12 vertices.
    const Row rows[] = {{FishModel::NeonTetra, 400, 484, 14, 6, 4}, {FishModel::Oikawa, kHead, kJaw, 12, 6, 4}};
    for (const Row& r : rows) {
        const FishClassInfo& info = *FindFishClass(r.model);
        for (int tick : {0, 7, 14}) {
            // Both fish are built through the class table from the same seed and bounds, so the
            // draw count depends only on the slot-1 start tick.
            plat::srand(5);
            Held fish(info);
            fish->SetBounds(-85, 85, 30, -22, -41, 0);
            fish->m_fX = 1;
            StillFish(*fish, 4);
            fish->m_wave[1].tick = tick;
            int draws = 0;
            while (fish->m_bFinFlag && draws < 60) {
                // The wander counter is held at 0 before every draw. Only slot 1's clock then
                // counts toward the flip: 52, 45 and 38 draws from ticks 0, 7 and 14.
                fish->m_nWanderTick = 0;
                fish.Draw();
                ++draws;
            }
            EXPECT_EQ(draws, 52 - tick) << info.name << ": slot 1 starting at tick " << tick;
        }
        std::vector<RecordingSink::Emitted> drawn[2];
        for (int open = 0; open < 2; ++open) {
            plat::srand(5);
            Held fish(info);
            fish->SetBounds(-85, 85, 30, -22, -41, 0);
            fish->m_fX = 1;
            StillFish(*fish, 4);
            // Draw 0 keeps the mouth shut and draw 1 opens it.
            fish->m_bFinFlag = open ? 0 : 1;
            RecordingSink sink;
            fish.Draw();
            drawn[open] = sink.vertices;
        }
        const std::size_t jawEnd = r.jaw + r.jawStrips * r.strip;
        for (std::size_t i = r.head; i < jawEnd; ++i) {
            const bool head = i < r.jaw;
            // Two vertices make a column. For example, tetra head vertex 417 is (17 % 14) / 2 =
            // column 1 and rises 4 x 0.003 = 0.012. Jaw vertex 491 is column 3 and sinks 0.036.
            // Tetra head column 6 and jaw columns 4 and up stay put.
            const int column = static_cast<int>(((i - (head ? r.head : r.jaw)) % r.strip) / 2);
            const float lift = head ? (column < r.headMoving ? column : 0) : (column < 4 ? -column : 0);
            EXPECT_NEAR(drawn[1][i].pos[2] - drawn[0][i].pos[2], 4 * 0.003f * lift, 1e-6)
                << info.name << ": vertex " << i;
        }
    }
}

}  // namespace
