// CFishGuppyBlueGrass, the guppy: its wave slots and their reset, its parts
// at rest, what each variant draws and how it is turned and scaled, the
// mouth, the body and tail waves, and its own rules for bending.
#include "models/FishGuppyBlueGrass.h"
#include "models_test_util.h"

namespace {

// Tests for CFishGuppyBlueGrass, each starting from an open-water fish built with seed 81. They
// check the wave slots before and after SetWaveParams, and the vertex spans of each part in a Draw
// of variant 0. They also check each variant's vertex, line, pupil and push counts, the z
// rotations and scales of variants 4, 5 and 7, the jaw drop and wave values from Animate, and
// BendBody's step in each case. The Part offsets rely on Draw emitting parts in a fixed order. The
// random-dependent checks predict draws with PeekRandom and reseed with plat::srand, so the fish
// uses the same numbers.
CFishGuppyBlueGrass MakeFish() { return OpenWaterFish<CFishGuppyBlueGrass>(81); }

// Where each part's vertices start in a Draw of variant 0.
enum Part {
    // The offsets chain the part sizes: body 368, dorsal 18, lower jaw 120, upper jaw 80,
    // pectorals 36, pelvics 28 and tail 74. The eyes therefore start at 724, and their 116
    // vertices bring variant 0 to 840.
    kBody = 0,
    kDorsal = 368,
    kLowerJaw = kDorsal + 18,
    kUpperJaw = kLowerJaw + 120,
    kPectorals = kUpperJaw + 80,
    kPelvics = kPectorals + 36,
    kTail = kPelvics + 28,
    kEyes = kTail + 74,
};

TEST(ModelGuppy, SlotsBeforeAndAfterAWanderEvent) {
    CFishGuppyBlueGrass fish = MakeFish();
    ExpectSlots(fish, {{0, 0.19634953f, 0.01f, 0.52359873f}, {1, 0, 0, 0},
                       {2, 0, 0.005f, 0},                    {3, 0.7853981f, 0.02f, 0.52359873f},
                       {4, 0.13089968f, 0.02f, 0.39269906f}, {5, 0.13089968f, 0.05f, 0.39269906f},
                       {6, 0.15707962f, 0.005f, 0.39269906f}, {7, 0.19634953f, 0.01f, 0.52359873f},
                       {8, 0.31415924f, 0.05f, 0.52359873f}, {9, 0, 0, 0},
                       {10, 0, 0, 0}},
                "constructed, slot");
    for (float speed : {0.1f, 0.3f}) {
        CFishGuppyBlueGrass reset = MakeFish();
        // Speeds of 0.2 and above scale slots 3 to 10 by 1.5, so 0.1 checks the base set and 0.3
        // the raised one. Slot 6's amplitude doubles to 0.01 even at base, and slots 9 and 10,
        // zero when constructed, get values only from the reset.
        const float k = speed >= 0.2f ? 1.5f : 1.0f;
        // One peeked number is enough: if SetWaveParams drew anything, the next plat::rand() would
        // no longer equal n[0].
        const std::vector<int> n = PeekRandom(82, 1);
        reset.SetWaveParams(speed, speed, speed, false);
        EXPECT_EQ(plat::rand(), n[0]) << "the reset draws nothing";
        ExpectSlots(reset,
                    {{0, 0.19634953f, 0.01f, 0.52359873f},
                     {2, 0, 0.005f, 0},
                     {3, 0.7853981f, 0.02f * k, 0.52359873f * k},
                     {4, 0.13089968f, 0.02f * k, 0.39269906f * k},
                     {5, 0.13089968f, 0.05f * k, 0.39269906f * k},
                     {6, 0.15707962f, 0.01f * k, 0.39269906f * k},
                     {7, 0.19634953f, 0.01f * k, 0.52359873f * k},
                     {8, 0.31415924f, 0.05f * k, 0.52359873f * k},
                     {9, 0.7853981f, 0.03f * k, 0.52359873f * k},
                     {10, 0.7853981f, 0.03f * k, 0.52359873f * k}},
                    "reset at " + std::to_string(speed) + ", slot");
    }
}

TEST(ModelGuppy, PartsAtRest) {
    CFishGuppyBlueGrass fish = MakeFish();
    StillFish(fish, 1);
    RecordingSink sink;
    fish.Draw(0);
    ExpectPartSpans(sink.vertices,
                    {
                        {"body", 368, {-0.486f, -0.054f, -0.09f}, {0.112f, 0.054f, 0.101f}, {0.023f, 0.722f},
                         {1.677f, 1.994f}},
                        {"dorsal fin", 18, {-0.142f, -0.01f, 0.068f}, {0.241f, 0.002f, 0.281f}, {0.005f, 0.483f},
                         {1.011f, 1.278f}},
                        {"lower jaw", 120, {-0.5f, -0.036f, -0.018f}, {-0.438f, 0.036f, 0.057f}, {0.005f, 0.079f},
                         {1.796f, 1.921f}},
                        {"upper jaw", 80, {-0.481f, -0.034f, 0.06f}, {-0.437f, 0.034f, 0.074f}, {0.028f, 0.079f},
                         {1.905f, 1.949f}},
                        {"pectorals", 36, {-0.35f, -0.119f, -0.06f}, {-0.258f, 0.119f, 0.057f}, {0.196f, 0.48f},
                         {1.292f, 1.56f}},
                        {"pelvics", 28, {-0.234f, -0.039f, -0.153f}, {-0.137f, 0.039f, -0.074f}, {0.732f, 0.987f},
                         {1.689f, 1.889f}},
                        {"tail fan", 74, {0.037f, -0.007f, -0.252f}, {0.491f, 0, 0.259f}, {0.494f, 0.984f},
                         {1.064f, 1.616f}},
                        {"eyes", 116, {-0.451f, -0.047f, -0.001f}, {-0.4f, 0.047f, 0.05f}, {0.005f, 0.182f},
                         {1.291f, 1.467f}},
                    },
                    1.0f, "guppy", 1e-3f);
    // Seven spokes: the columns of each repeat one root and one edge point.
    const int firsts[7] = {0, 5, 10, 15, 20, 25, 30};
    // The 74 tail vertices are 37 columns of two: six spokes of 5 columns and a last spoke of 7.
    // Each column's two vertices must share z with the first column of their spoke.
    const int counts[7] = {5, 5, 5, 5, 5, 5, 7};
    for (int spoke = 0; spoke < 7; ++spoke) {
        for (int c = firsts[spoke]; c < firsts[spoke] + counts[spoke]; ++c) {
            for (int k = 0; k < 2; ++k) {
                EXPECT_EQ(sink.vertices[kTail + 2 * c + k].pos[2], sink.vertices[kTail + 2 * firsts[spoke] + k].pos[2])
                    << "spoke " << spoke << " column " << c;
            }
        }
    }
}

TEST(ModelGuppy, EachVariantDrawsItsParts) {
    struct Row {
        int variant;
        std::size_t vertices;
        int lineTails;
        int pushes;  // beside the frame's own
    };
    // Variants 0, 3, 6 and 9 draw the plain 840. Variants 4 and 5 add line tails under three extra
    // pushes, and 7 adds 16 vertices under one extra push.
    const Row rows[] = {{0, 840, 0, 0}, {3, 840, 0, 0}, {6, 840, 0, 0}, {9, 840, 0, 0},
                        {4, 1266, 7, 3}, {5, 1398, 5, 3}, {7, 856, 0, 1}};
    for (const Row& r : rows) {
        CFishGuppyBlueGrass fish = MakeFish();
        fish.m_nWanderTick = 0;
        RecordingSink sink;
        fish.Draw(r.variant);
        EXPECT_EQ(sink.vertices.size(), r.vertices) << "variant " << r.variant;
        int lines = 0, quads = 0;
        for (unsigned mode : sink.modes) {
            lines += mode == GL_LINES;
            quads += mode == GL_QUADS;
        }
        EXPECT_EQ(lines, r.lineTails) << "variant " << r.variant;
        EXPECT_EQ(quads, 2) << "variant " << r.variant << ": the two pupils";
        EXPECT_EQ(sink.Count(ModelCall::Push), 1 + r.pushes) << "variant " << r.variant;
        EXPECT_EQ(sink.Count(ModelCall::Pop), 1 + r.pushes) << "variant " << r.variant;
    }
}

TEST(ModelGuppy, TheTurnedTailsAndTheScales) {
    // Collects only rotations about the z axis, which this test reads as the tail turns.
    const auto turns = [](const RecordingSink& sink) {
        std::vector<float> about;
        for (const ModelCall& c : sink.calls)
            if (c.kind == ModelCall::Rotate && c.v[2] == 1.0f) about.push_back(c.v[0]);
        return about;
    };
    CFishGuppyBlueGrass fan = MakeFish();
    RecordingSink fanSink;
    fan.Draw(4);
    // Variant 5's four turns below are exactly half of variant 4's first four.
    EXPECT_EQ(turns(fanSink), (std::vector<float>{-30, 60, -60, 120, -90, 180}));

    CFishGuppyBlueGrass pairs = MakeFish();
    RecordingSink pairSink;
    pairs.Draw(5);
    EXPECT_EQ(turns(pairSink), (std::vector<float>{-15, 30, -30, 60}));

    // Variant 7's proportions have no push of their own and last to the
    // frame's pop; its anal fin is shortened under a pushed scale.
    CFishGuppyBlueGrass short7 = MakeFish();
    RecordingSink sink;
    short7.Draw(7);
    std::vector<const ModelCall*> scales;
    for (const ModelCall& c : sink.calls)
        if (c.kind == ModelCall::Scale) scales.push_back(&c);
    // Exactly two scales are expected. The proportions (x 0.8, z 1.5) come straight after a
    // rotate, and the anal fin's 0.4 comes right after its own push.
    ASSERT_EQ(scales.size(), 2u);
    EXPECT_EQ(scales[0]->v[0], 0.8f);
    EXPECT_EQ(scales[0]->v[2], 1.5f);
    EXPECT_EQ(scales[1]->v[0], 0.4f);
    EXPECT_EQ((scales[1] - 1)->kind, ModelCall::Push);
    EXPECT_EQ((scales[0] - 1)->kind, ModelCall::Rotate) << "after the frame's tilt, not pushed";
}

TEST(ModelGuppy, TheJawsFrontDropsAndTheWaves) {
    std::vector<RecordingSink::Emitted> drawn[2];
    for (int open = 0; open < 2; ++open) {
        CFishGuppyBlueGrass fish = MakeFish();
        StillFish(fish, 4);
        fish.m_bFinFlag = open ? 0 : 1;
        RecordingSink sink;
        fish.Draw(0);
        drawn[open] = sink.vertices;
    }
    for (int i = kLowerJaw; i < kUpperJaw; ++i) {
        // Lower-jaw vertices come in strips of 12, six columns of two. When open, columns 0 to 4
        // drop by 0.02 x (6 - column), from 0.12 down to 0.04, and column 5 does not move.
        const int column = (i - kLowerJaw) % 12 / 2;
        const float drop = column < 5 ? 0.02f * static_cast<float>(6 - column) : 0.0f;
        EXPECT_NEAR(drawn[1][i].pos[2] - drawn[0][i].pos[2], -drop, 1e-5) << "lower jaw vertex " << i;
    }
    // The upper jaw does not move between the two flag states.
    for (int i = kUpperJaw; i < kPectorals; ++i) EXPECT_EQ(drawn[1][i].pos[2], drawn[0][i].pos[2]) << i;

    CFishGuppyBlueGrass fish = MakeFish();
    for (int frame = 0; frame < 30; ++frame) {
        CFishGuppyBlueGrass::Waves w{};
        // Stepping slot 0's phase by 0.3 each frame sweeps the wave. Body values 0 to 13 must stay
        // 0 at every phase, and tail values 22 to 25 must copy tail[21].
        fish.m_wave[0].phase = 0.3f * static_cast<float>(frame);
        fish.Animate(w);
        for (int i = 0; i <= 13; ++i) EXPECT_EQ(w.body[i], 0.0f) << "frame " << frame << " value " << i;
        for (int i = 22; i <= 25; ++i) EXPECT_EQ(w.tail[i], w.tail[21]) << "frame " << frame << " value " << i;
    }
}

TEST(ModelGuppy, ItsOwnBendRules) {
    // While feeding the head steps 5 + rand() % 3, one number on every call.
    CFishGuppyBlueGrass feeding = MakeFish();
    feeding.m_bFeeding = 1;
    feeding.m_fYaw = 0;
    feeding.m_fYawTarget = 90;
    feeding.m_nBendTick = 2;
    // Two numbers are peeked. The first sets this call's head step of 5 to 7, and the second must
    // still come next afterwards, so the call uses exactly one number.
    const std::vector<int> n = PeekRandom(83, 2);
    float bend[CFishGuppyBlueGrass::kSegments] = {};
    feeding.BendBody(bend, CFishGuppyBlueGrass::kSegments, 90);
    EXPECT_EQ(feeding.m_fYaw, static_cast<float>(5 + n[0] % 3));
    EXPECT_EQ(plat::rand(), n[1]);

    // Turned: the body catches up by 4 + rand() % 3 while feeding, by the
    // target's size at a side wall (toward a negative target too), else 2;
    // segment 2 follows segment 1.
    struct Row {
        const char* when;
        float target;
        bool feeding;
        int wall;
        int first;  // segment 1 after one call from 0
    };
    // The feeding body step uses the second number after seeding with 84, because the head step
    // uses the first. Each row reseeds with 84 right before BendBody, so this holds.
    const int feedStep = 4 + PeekRandom(84, 2)[1] % 3;  // after the head step's number
    for (const Row& r : {Row{"feeding", 40, true, 0, feedStep}, Row{"at a side wall", 40, false, 1, 40},
                         Row{"at a side wall, turning back", -40, false, 2, -40}, Row{"otherwise", 40, false, 0, 2}}) {
        CFishGuppyBlueGrass fish = MakeFish();
        fish.m_fYaw = fish.m_fYawTarget = fish.m_fBendTarget = r.target;
        // Yaw and target are already equal, with the head marked as turned, so only the body's
        // catch-up from segment yaw 0 is measured.
        fish.m_bHeadTurned = 1;
        fish.m_bFeeding = r.feeding;
        fish.m_nWall = r.wall;
        for (int& s : fish.m_nSegYaw) s = 0;
        fish.m_nSegYaw[1] = 0;
        plat::srand(84);
        fish.BendBody(bend, CFishGuppyBlueGrass::kSegments, r.target);
        // Segment 1 moves 40 at either side wall (code 1 or 2), matching the target's size and
        // sign. It moves 2 otherwise and 4 to 6 while feeding.
        EXPECT_EQ(bend[1], static_cast<float>(r.first)) << r.when;
        EXPECT_EQ(bend[2], bend[1]) << r.when;
        EXPECT_EQ(fish.m_nSegYaw[2], fish.m_nSegYaw[1]) << r.when;
    }
}

TEST(ModelGuppy, TheYawIsHeldWithinOneTurnAndLaidAlongAfterAWallSnap) {
    for (float yaw : {400.0f, -400.0f}) {
        CFishGuppyBlueGrass fish = MakeFish();
        fish.m_fYaw = fish.m_fYawTarget = fish.m_fBendTarget = yaw;
        CFishGuppyBlueGrass::Waves w{};
        fish.Animate(w);
        // One Animate call holds a yaw of 400 at 360 and -400 at -360.
        EXPECT_EQ(fish.m_fYaw, yaw > 0 ? 360.0f : -360.0f);
    }
    // A side wall snaps the heading onto the target; the next frames, still
    // counted as turning, draw the body along it, not at heading 0.
    CFishGuppyBlueGrass fish = MakeFish();
    fish.m_fYaw = 0;
    fish.m_fYawTarget = 150;
    // Wall code 1 snaps the yaw to 150 in one call. After it is cleared, the next frame draws
    // every segment at 150 and the head is no longer flagged as turned.
    fish.m_nWall = 1;
    CFishGuppyBlueGrass::Waves snap{};
    fish.Animate(snap);
    fish.m_nWall = 0;
    CFishGuppyBlueGrass::Waves next{};
    fish.Animate(next);
    EXPECT_EQ(fish.m_bHeadTurned, 0);
    for (int i = 0; i < CFishGuppyBlueGrass::kSegments; ++i) EXPECT_EQ(next.bend[i], 150.0f) << i;
}

}  // namespace
