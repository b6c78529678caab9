// CFishModel12: the jaws' ramps and the flip frame, the four forms and what
// they draw, and the parts of its mesh with the extents and skin they fill.
#include "models/FishModel12.h"
#include "models_test_util.h"

namespace {

// Every test builds its own fish through PlacedFish with the argument 12.
CFishModel12 MakeFish() { return PlacedFish<CFishModel12>(12); }

TEST(ModelModel12, JawRampsAndTheFlipFrame) {
    CFishModel12 fish = MakeFish();
    fish.m_bFinFlag = 0;  // the mouth open
    fish.m_wave[1].tick = 0;
    CFishModel12::Waves w{};
    w.lowerJaw[5] = w.upperJaw[5] = 0.5f;  // the last values are left as they were
    fish.Animate(w);
    // The open jaws fall by 0.012 per column over five columns, from 0.072 to 0.024.
    const float ramp[5] = {0.072f, 0.06f, 0.048f, 0.036f, 0.024f};
    for (int k = 0; k < 5; ++k) {
        EXPECT_NEAR(w.lowerJaw[k], ramp[k], 1e-6) << "lower jaw " << k;
        EXPECT_NEAR(w.upperJaw[k], ramp[k], 1e-6) << "upper jaw " << k;
    }
    EXPECT_EQ(w.lowerJaw[5], 0.5f);
    EXPECT_EQ(w.upperJaw[5], 0.5f);

    // The timer's limit is drawn anew on every call (15 to 24): past 24 it
    // always flips, and the upper jaw, filled after it, is already shut.
    fish.m_wave[1].tick = 25;
    // n[1] is compared with the value plat::rand returns after Animate. A match shows the call
    // consumed exactly one number.
    const std::vector<int> n = PeekRandom(5, 2);
    CFishModel12::Waves flip{};
    fish.Animate(flip);
    EXPECT_EQ(plat::rand(), n[1]) << "one number drawn per frame";
    EXPECT_NEAR(flip.lowerJaw[0], 0.072f, 1e-6);
    EXPECT_EQ(flip.upperJaw[0], 0.0f);
    // The flip frame also sets the timer back to 0.
    EXPECT_EQ(fish.m_wave[1].tick, 0);
}

TEST(ModelModel12, FormsDrawTheirPartsAndAllSwim) {
    struct Row {
        int variant;
        std::size_t vertices;
        int scales;
    };
    // Variants 0 and 1 draw 478 vertices. Variant 2 draws 414 and variant 3 draws 394, each under
    // one Scale call. Variants 4 and -1 draw nothing.
    const Row rows[] = {{0, 478, 0}, {1, 478, 0}, {2, 414, 1}, {3, 394, 1}, {4, 0, 0}, {-1, 0, 0}};
    CFishModel12 plain = MakeFish();
    StillFish(plain, 4);
    // A speed of 0.2 makes every fish move, so m_fX can show that each variant swims.
    plain.m_fSpeed = 0.2f;
    std::vector<RecordingSink::Emitted> variant0;
    {
        RecordingSink sink;
        plain.Draw(0);
        variant0 = sink.vertices;
    }
    for (const Row& r : rows) {
        CFishModel12 fish = MakeFish();
        StillFish(fish, 4);
        fish.m_fSpeed = 0.2f;
        RecordingSink sink;
        fish.Draw(r.variant);
        EXPECT_EQ(sink.vertices.size(), r.vertices) << "variant " << r.variant;
        EXPECT_EQ(sink.Count(ModelCall::Scale), r.scales) << "variant " << r.variant;
        if (r.scales) {
            // The half length: x halved inside the fish's own matrix.
            const auto scale = std::find_if(sink.calls.begin(), sink.calls.end(),
                                            [](const ModelCall& c) { return c.kind == ModelCall::Scale; });
            EXPECT_FLOAT_EQ(scale->v[0], 0.5f) << "variant " << r.variant;
            EXPECT_FLOAT_EQ(scale->v[1], 1.0f) << "variant " << r.variant;
            // The Scale call is not the first call, and the last call is a Pop. The half length is
            // applied inside a pushed matrix and undone at the end.
            EXPECT_GT(scale - sink.calls.begin(), 0);
            EXPECT_EQ(sink.calls.back().kind, ModelCall::Pop);
        }
        EXPECT_FLOAT_EQ(fish.m_fX, plain.m_fX) << "variant " << r.variant << " swims";
        EXPECT_FLOAT_EQ(fish.m_boxTight[1], plain.m_boxTight[1]) << "variant " << r.variant;
        // Variant 1 must match variant 0 vertex for vertex, not just in count.
        if (r.variant == 1) {
            ASSERT_EQ(sink.vertices.size(), variant0.size());
            for (std::size_t i = 0; i < variant0.size(); ++i)
                for (int a = 0; a < 3; ++a) ASSERT_EQ(sink.vertices[i].pos[a], variant0[i].pos[a]) << i;
        }
    }
}

TEST(ModelModel12, HalfFormsReshapeTheirFins) {
    // A point of a form's fin against the same point of the plain fish:
    // position x scale + size x (shift + column x perColumn), the mirror's
    // y shift negated.
    struct Move {
        float scale[3], shift[3], perColumn[3];
    };
    // kSame leaves a point where the plain fish has it.
    constexpr Move kSame = {{1, 1, 1}, {}, {}};
    struct Row {
        const char* part;
        int variant;
        int plainAt, formAt, columns;
        bool paired;
        Move outer, root;
    };
    // Form starts can differ from plain starts. Variant 3's anal fin begins at 344, where the
    // plain fish's pelvic fins begin, so 44 fewer vertices come before it.
    const Row rows[] = {
        {"second dorsal", 2, 264, 240, 10, false, {{1, 1, 1}, {0, 0, 0.01f}, {0, 0, -0.001f}}, kSame},
        {"pectorals", 2, 284, 260, 15, true, {{1, 1, 1}, {0, 0, -0.05f}, {}}, {{1, 1, 0.3f}, {0, 0, -0.05f}, {}}},
        {"pelvic disc", 2, 344, 320, 11, true, {{1, 0.03f, 1}, {0.1f, 0, 0}, {}}, {{1, 0.03f, 1}, {0.1f, 0, 0}, {}}},
        {"anal fin", 2, 388, 364, 11, false, {{1, 1, 1}, {}, {0, 0, 0.01f}}, kSame},
        {"tail", 2, 410, 386, 14, false, {{1, 1, 1.5f}, {}, {}}, kSame},
        {"second dorsal", 3, 264, 264, 10, false, {{1.2f, 1, 1}, {}, {}}, {{1.2f, 1, 1}, {}, {}}},
        {"pectorals", 3, 284, 284, 15, true, {{1, 1, 1}, {0, 0, -0.02f}, {}}, {{1, 1, 1.2f}, {0, 0, -0.02f}, {}}},
        {"anal fin", 3, 388, 344, 11, false, {{1.5f, 1, 1}, {}, {}}, kSame},
        {"tail", 3, 410, 366, 14, false, {{1, 1, 1.5f}, {0.1f, 0, 0}, {}}, kSame},
    };
    // Both fish are stilled at size 2, which is the factor 2 in each expected value.
    const auto drawn = [](int variant) {
        CFishModel12 fish = MakeFish();
        StillFish(fish, 2);
        RecordingSink sink;
        fish.Draw(variant);
        return sink.vertices;
    };
    const std::vector<RecordingSink::Emitted> plain = drawn(0);
    for (const Row& r : rows) {
        const std::vector<RecordingSink::Emitted> form = drawn(r.variant);
        // Each column has two points, the outer edge first and then the root. A paired part
        // doubles that with its mirror: the pectorals' 15 columns give 60 points.
        const int points = 2 * r.columns * (r.paired ? 2 : 1);
        for (int i = 0; i < points; ++i) {
            const Move& m = i % 2 == 0 ? r.outer : r.root;
            const int c = (i / 2) % r.columns;
            // Points past the first 2 x columns belong to the mirror, and their y shift is
            // negated.
            const float side[3] = {1, i >= 2 * r.columns ? -1.0f : 1.0f, 1};
            for (int a = 0; a < 3; ++a) {
                const float expected =
                    plain[r.plainAt + i].pos[a] * m.scale[a] + 2 * side[a] * (m.shift[a] + c * m.perColumn[a]);
                EXPECT_NEAR(form[r.formAt + i].pos[a], expected, 1e-5)
                    << r.part << " of variant " << r.variant << ": point " << i << " axis " << a;
            }
        }
    }
}

TEST(ModelModel12, MeshPartsFillTheirExtentsAndSkin) {
    CFishModel12 fish = MakeFish();
    StillFish(fish, 1);
    RecordingSink sink;
    fish.Draw(0);
    // Each row gives a part's name, its vertex count, its position bounds, and then two pairs of
    // skin bounds. The counts add up to 478, and the looser tolerance of 1e-3 applies to all of
    // them.
    ExpectPartSpans(
        sink.vertices,
        {{"body", 144, {-0.444f, -0.071f, -0.104f}, {0.301f, 0.071f, 0.045f}, {0.075f, 0.995f}, {0.369f, 0.660f}},
         {"upper jaw", 72, {-0.5f, -0.059f, -0.074f}, {-0.428f, 0.059f, 0.010f}, {0.006f, 0.122f}, {0.448f, 0.591f}},
         {"lower jaw", 24, {-0.5f, -0.046f, -0.081f}, {-0.416f, 0.046f, -0.040f}, {0.005f, 0.122f}, {0.413f, 0.495f}},
         {"dorsal fin", 24, {-0.234f, -0.002f, 0.039f}, {-0.075f, 0, 0.241f}, {0.005f, 0.400f}, {0.673f, 0.936f}},
         {"rear dorsal fin", 20, {-0.070f, -0.002f, 0.022f}, {0.237f, 0, 0.115f}, {0.005f, 0.530f}, {0.006f, 0.164f}},
         {"pectoral fins", 60, {-0.296f, -0.163f, -0.115f}, {-0.166f, 0.163f, 0.024f},
          {0.412f, 0.727f}, {0.675f, 0.936f}},
         {"pelvic fins", 44, {-0.290f, -0.076f, -0.145f}, {-0.128f, 0.076f, -0.095f},
          {0.744f, 0.995f}, {0.673f, 0.800f}},
         {"anal fin", 22, {-0.033f, 0, -0.138f}, {0.214f, 0.002f, -0.054f}, {0.005f, 0.530f}, {0.178f, 0.357f}},
         {"tail fin", 28, {0.249f, -0.003f, -0.101f}, {0.5f, 0, 0.081f}, {0.542f, 0.993f}, {0.007f, 0.335f}},
         {"eyes", 40, {-0.425f, -0.048f, -0.012f}, {-0.379f, 0.048f, 0.030f}, {0.744f, 0.928f}, {0.810f, 0.995f}}},
        1.0f, "CFishModel12", 1e-3f);
    for (const RecordingSink::Emitted& e : sink.vertices) {
        // The squared length is compared directly, so within 1e-3 of 1 is close enough.
        const float n = e.normal[0] * e.normal[0] + e.normal[1] * e.normal[1] + e.normal[2] * e.normal[2];
        ASSERT_NEAR(n, 1.0f, 1e-3f) << "normals have unit length";
    }
}

}  // namespace
