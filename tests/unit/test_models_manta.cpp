// CFishManta, the ray: its variants' parts, the rigid turn, the size
// range, the wing and tail waves and the disc's fixed points.
#include <cmath>

#include "models/FishManta.h"
#include "models_test_util.h"

namespace {

// Each test gets a fresh fish from the shared helper, so no test's changes reach another.
CFishManta MakeFish() { return OpenWaterFish<CFishManta>(71); }

// at() throws on an index past the end, so a wrong offset fails the test instead of reading stray
// memory.
RecordingSink::Emitted Point(const RecordingSink& sink, std::size_t i) { return sink.vertices.at(i); }

// Where each part's vertices start in a variant 0 Draw.
enum Part {
    kFiller = 0,
    // The disc starts after the 12 filler strip vertices.
    kDisc = 12,
    // The disc has 7 bands of 52 vertices, one 26-vertex half per side, so the tail starts at 12 +
    // 364 = 376.
    kTail = kDisc + 7 * 52,
    kDorsal = kTail + 80,
    kLobes = kDorsal + 16,
    // The eyes start at 376 + 80 + 16 + 252 = 724, and their 40 vertices bring the total to
    // variant 0's 764.
    kEyes = kLobes + 252,
};

// Each variant's vertex count is checked, along with how many Push/Pop pairs it adds to the
// frame's own pair. Variants 1 and 7 draw nothing.
TEST(ModelManta, EachVariantDrawsItsParts) {
    struct Row {
        int variant;
        std::size_t vertices;
        int pushes;  // beside the frame's own
    };
    // Variants 4 and 5 each add one pair, which is the pushed frame for their Scale call.
    for (const Row& r : {Row{0, 764, 0}, Row{3, 396, 0}, Row{4, 248, 1}, Row{5, 96, 1}, Row{1, 0, 0}, Row{7, 0, 0}}) {
        CFishManta fish = MakeFish();
        fish.m_nWanderTick = 0;
        const float x = fish.m_fX;
        // The sink is never passed to Draw. It is built before the call and read after it, so it
        // holds what Draw sends while it exists.
        RecordingSink sink;
        fish.Draw(r.variant);
        EXPECT_EQ(sink.vertices.size(), r.vertices) << "variant " << r.variant;
        EXPECT_EQ(sink.Count(ModelCall::Push), 1 + r.pushes) << "variant " << r.variant;
        EXPECT_EQ(sink.Count(ModelCall::Pop), 1 + r.pushes) << "variant " << r.variant;
        // Every strip the model opens must be a quad strip.
        for (unsigned mode : sink.modes) EXPECT_EQ(mode, static_cast<unsigned>(GL_QUAD_STRIP)) << r.variant;
        // The fish must move every time it is drawn, even for variants 1 and 7, which draw no
        // vertices.
        EXPECT_NE(fish.m_fX, x) << "variant " << r.variant << " still swims";
    }
    // The stretched underside and the half-size tail go out under their own scale.
    struct Scaled {
        int variant;
        float scale[3];
    };
    // Variant 4 stretches x and z by 2 and halves y. Variant 5 halves all three axes.
    for (const Scaled& s : {Scaled{4, {2, 0.5f, 2}}, Scaled{5, {0.5f, 0.5f, 0.5f}}}) {
        CFishManta fish = MakeFish();
        RecordingSink sink;
        fish.Draw(s.variant);
        ASSERT_EQ(sink.Count(ModelCall::Scale), 1) << s.variant;
        for (std::size_t i = 0; i < sink.calls.size(); ++i) {
            if (sink.calls[i].kind != ModelCall::Scale) continue;
            // The Scale must come straight after its own Push, so it cannot leak into the outer
            // frame.
            EXPECT_EQ(sink.calls[i - 1].kind, ModelCall::Push) << s.variant;
            for (int a = 0; a < 3; ++a) EXPECT_EQ(sink.calls[i].v[a], s.scale[a]) << s.variant;
        }
        EXPECT_EQ(sink.calls.back().kind, ModelCall::Pop);
        // The last two calls must both be Pops: first the scale's, then the frame's.
        EXPECT_EQ(sink.calls[sink.calls.size() - 2].kind, ModelCall::Pop) << "the scale ends before the frame";
    }
}

// The span rows follow the Part offsets: 12 + 364 + 80 + 16 + 252 + 40 = 764.
TEST(ModelManta, PartsAtRestAndTheDiscsFixedPoints) {
    CFishManta fish = MakeFish();
    StillFish(fish, 1);
    RecordingSink sink;
    fish.Draw(0);
    ExpectPartSpans(sink.vertices,
                    {
                        {"filler strips", 12, {-0.451f, -0.122f, -0.026f}, {-0.438f, 0.122f, -0.013f}},
                        {"disc", 364, {-0.439f, -0.5f, -0.08f}, {0.011f, 0.5f, 0.081f}, {0.031f, 0.852f},
                         {1.005f, 1.5f}},
                        {"tail", 80, {-0.001f, -0.005f, -0.046f}, {0.488f, 0.005f, -0.002f}, {0.871f, 0.93f},
                         {1.006f, 1.668f}},
                        {"dorsal fin", 16, {-0.078f, -0.01f, -0.019f}, {0.015f, 0, 0.042f}, {0.701f, 0.983f},
                         {1.814f, 1.995f}},
                        {"head lobes", 252, {-0.487f, -0.119f, -0.081f}, {-0.379f, 0.119f, -0.017f},
                         {0.485f, 0.688f}, {1.816f, 1.991f}},
                        {"eyes", 40, {-0.428f, -0.131f, -0.034f}, {-0.411f, 0.131f, -0.015f}, {0.873f, 0.995f},
                         {1.677f, 1.803f}},
                    },
                    1.0f, "ray", 1e-3f);
    // All 12 filler vertices share one texture coordinate and the first vertex's x normal,
    // compared exactly.
    for (int i = kFiller; i < kDisc; ++i) {
        EXPECT_EQ(sink.vertices[i].tex[0], 0.024698f) << "filler " << i;
        EXPECT_EQ(sink.vertices[i].tex[1], 1.62222f) << "filler " << i;
        EXPECT_EQ(sink.vertices[i].normal[0], sink.vertices[0].normal[0]) << "filler " << i;
    }
    // Band 3's second row is the wing's edge: column 6 the tip at y 0.5.
    EXPECT_EQ(Point(sink, kDisc + 3 * 52 + 13).pos[1], 0.5f);
    // Adding 26 moves to the same point on the other half, which mirrors the first. kDisc + 3 x 52
    // + 13 = 181 has y 0.5, and 207 must have y -0.5.
    EXPECT_EQ(Point(sink, kDisc + 3 * 52 + 26 + 13).pos[1], -0.5f);
    // For each of the 13 columns, band 0's first point and band 6's second point lie on y 0.
    for (int c = 0; c < 13; ++c) {
        EXPECT_EQ(Point(sink, kDisc + 2 * c).pos[1], 0.0f) << "the underside's midline, column " << c;
        EXPECT_EQ(Point(sink, kDisc + 6 * 52 + 2 * c + 1).pos[1], 0.0f) << "the back's midline, column " << c;
    }
    // Every row of the tail meets in one tip.
    for (int band = 0; band < 4; ++band) {
        for (int k = 0; k < 2; ++k) {
            for (int a = 0; a < 3; ++a) {
                // Each of the 4 tail bands has 20 vertices. Its last pair, offsets 18 and 19 (for
                // band 2, kTail + 58 and 59), must equal vertex kTail + 18 in every axis.
                EXPECT_EQ(Point(sink, kTail + band * 20 + 18 + k).pos[a], Point(sink, kTail + 18).pos[a]) << band;
            }
        }
    }
}

// Starting from yaw 0 with a target of 100, every one of 80 Animate calls must bend all segments
// alike and give them the same segment yaw. By the end the yaw must reach 100 exactly.
TEST(ModelManta, TheBodyTurnsAsOnePiece) {
    CFishManta fish = MakeFish();
    fish.m_fYaw = 0;
    fish.m_fYawTarget = 100;
    for (int draw = 0; draw < 80; ++draw) {
        CFishManta::Waves w{};
        // Animate reads m_nVariant, as TheTailWaveByVariant shows, so it is held at 0 on every
        // pass.
        fish.m_nVariant = 0;
        fish.Animate(w);
        for (int i = 1; i < CFishManta::kSegments; ++i) {
            ASSERT_EQ(w.bend[i], w.bend[0]) << "draw " << draw << " segment " << i;
            ASSERT_EQ(fish.m_nSegYaw[i], fish.m_nSegYaw[0]) << "draw " << draw << " segment " << i;
        }
    }
    EXPECT_EQ(fish.m_fYaw, 100.0f);
}

// The fish starts at 6. Three grow calls stop at 7 and four shrink calls stop at 5, so each bound
// holds against extra calls.
TEST(ModelManta, SizeKeepsWithinFiveToSeven) {
    CFishManta fish = MakeFish();
    EXPECT_EQ(fish.m_nSize, 6);
    for (int i = 0; i < 3; ++i) fish.ChangeSize(1.0f, true);
    EXPECT_EQ(fish.m_nSize, 7);
    for (int i = 0; i < 4; ++i) fish.ChangeSize(1.0f, false);
    EXPECT_EQ(fish.m_nSize, 5);
}

// The tail wave is sin(spread x i x 0.31415924 + phase) x 0.01 x times. For variant 5 at i = 2
// that is sin(6 x 0.314 + 0.7) x 0.04, about 0.0211. Variant 2's times of 0 makes every value 0.
TEST(ModelManta, TheTailWaveByVariant) {
    struct Row {
        int variant;
        float times;
        int spread;
    };
    for (const Row& r : {Row{0, 3, 1}, Row{4, 3, 1}, Row{3, 2, 1}, Row{5, 4, 3}, Row{2, 0, 1}}) {
        CFishManta fish = MakeFish();
        fish.m_nVariant = r.variant;
        fish.m_wave[1].phase = 0.7f;
        CFishManta::Waves w{};
        fish.Animate(w);
        const auto wave = [&](int i) {
            const float angle = static_cast<float>(r.spread * i) * 0.31415924f + 0.7f;
            return static_cast<float>(std::sin(angle)) * 0.01f * r.times;
        };
        // Value 0 is held at 0 and value 1 is halved. Value 9 repeats value 8 rather than taking a
        // wave of its own.
        EXPECT_EQ(w.tail[0], 0.0f) << "variant " << r.variant << ": the root is still";
        EXPECT_FLOAT_EQ(w.tail[1], wave(1) * 0.5f) << "variant " << r.variant;
        for (int i = 2; i < 9; ++i) EXPECT_FLOAT_EQ(w.tail[i], wave(i)) << "variant " << r.variant << " value " << i;
        EXPECT_EQ(w.tail[9], w.tail[8]) << "variant " << r.variant;
    }
}

TEST(ModelManta, TheWingTipRisesBy024AtSizeSix) {
    CFishManta rest = MakeFish();
    StillFish(rest, 6);
    RecordingSink still;
    // The sink named still collects the flat draw made at rest.
    rest.Draw(0);
    const std::vector<RecordingSink::Emitted> flat = still.vertices;

    CFishManta fish = MakeFish();
    StillFish(fish, 6);
    fish.m_wave[0] = {1.5707963f, 0, 0.0f, 0.01f, 0.0f};  // every value sin(pi/2) x 0.01 x (i + 1)
    RecordingSink sink;
    fish.Draw(0);
    // Band 4 (rows 4 and 5), column 6: the tip, below and above.
    for (int k = 0; k < 2; ++k) {
        // Index 12 + 208 + 12 = 232 and the next one are column 6's two points. The 0.24 rise is
        // value 3, 0.04, times size 6. Column 3's 0.06 below is value 0, 0.01, times 6, so column
        // c takes value c - 3.
        const int i = kDisc + 4 * 52 + 12 + k;
        EXPECT_NEAR(sink.vertices[i].pos[2] - flat[i].pos[2], 0.24f, 1e-5) << k;
        EXPECT_NEAR(sink.vertices[i + 26].pos[2] - flat[i + 26].pos[2], 0.24f, 1e-5) << "mirrored " << k;
    }
    // Column 3 rises by value 0, column 2 not at all.
    EXPECT_NEAR(sink.vertices[kDisc + 4 * 52 + 6].pos[2] - flat[kDisc + 4 * 52 + 6].pos[2], 0.06f, 1e-5);
    // Column 2, at offset 4 in the band, lies inside the columns the wing wave leaves unmoved.
    EXPECT_EQ(sink.vertices[kDisc + 4 * 52 + 4].pos[2], flat[kDisc + 4 * 52 + 4].pos[2]);
}

// Both fish are at rest, so the variant 3 draw can be compared point by point with variant 0's.
TEST(ModelManta, NarrowWingsAndThePulledPoint) {
    CFishManta wide = MakeFish();
    StillFish(wide, 1);
    RecordingSink full;
    wide.Draw(0);
    CFishManta fish = MakeFish();
    StillFish(fish, 1);
    RecordingSink sink;
    fish.Draw(3);
    const int disc = 0;  // no filler strips in variant 3
    // Row 4 of columns 3 to 8 takes row 3's points at columns 5 and 6.
    const auto row = [](int band, int c, int point) { return 52 * band + 2 * c + point; };
    for (int c = 3; c <= 8; ++c) {
        const int from = c <= 5 ? 5 : 6;
        for (int a = 0; a < 3; ++a) {
            // For c = 4, variant 3's vertex 52 x 3 + 8 + 1 = 165 must equal variant 0's vertex 12
            // + 156 + 10 = 178, which is band 3's first point at column 5.
            EXPECT_EQ(sink.vertices[disc + row(3, c, 1)].pos[a], full.vertices[kDisc + row(3, from, 0)].pos[a]) << c;
        }
    }
    // Band 6 pulls its first point forward by 0.15; band 5 keeps it.
    EXPECT_NEAR(sink.vertices[disc + row(6, 0, 0)].pos[0], full.vertices[kDisc + row(6, 0, 0)].pos[0] - 0.15f, 1e-6);
    // Both the first half's point and its mirror, 26 vertices on, take the same pulled x.
    EXPECT_NEAR(sink.vertices[disc + row(6, 0, 0) + 26].pos[0], full.vertices[kDisc + row(6, 0, 0)].pos[0] - 0.15f,
                1e-6);
    // Band 5's second point at column 0 keeps variant 0's x exactly.
    EXPECT_EQ(sink.vertices[disc + row(5, 0, 1)].pos[0], full.vertices[kDisc + row(5, 0, 1)].pos[0]);
}

}  // namespace
