// The salmon, the perch-like fish, the deep bream and the blue tang side by
// side: how each is constructed, how much it draws, the box it fills, its
// hull and head point, and what scaling and heading do to its mesh.
#include <cmath>
#include <memory>

#include "models/FishBenizake.h"
#include "models/FishBenizakeMesh.h"
#include "models/FishBlueTang.h"
#include "models/FishBlueTangMesh.h"
#include "models/FishModel03.h"
#include "models/FishModel03Mesh.h"
#include "models/FishModel04.h"
#include "models/FishModel04Mesh.h"
#include "engine/Species.h"
#include "models_test_util.h"

namespace {

struct ModelRow {
    const char* name;
    const FishClassInfo& (*info)();
    std::vector<int> species;
    int slotTicksDrawn;  // slot ticks drawn between the heading and the wander tick
    std::size_t vertices;
    float lo[3], hi[3];  // the whole fish at size 1, heading 0
    float hullWidth, hullHeight;
    const SkinRect* skin;
    std::size_t skinRects;
};

const ModelRow kRows[] = {
    {"CFishBenizake", &FishBenizakeClass, {26}, 1, 450, {-0.5f, -0.172f, -0.197f}, {0.5f, 0.172f, 0.197f}, 0.36675f,
     0.331898f, FishBenizakeSkin::kAll, std::size(FishBenizakeSkin::kAll)},
    {"CFishModel03", &FishModel03Class, {31, 45}, 2, 412, {-0.5f, -0.139f, -0.204f}, {0.5f, 0.139f, 0.203f}, 0.36675f,
     0.331898f, FishModel03Skin::kAll, std::size(FishModel03Skin::kAll)},
    {"CFishModel04", &FishModel04Class, {39, 46}, 2, 502, {-0.5f, -0.226f, -0.336f}, {0.5f, 0.226f, 0.336f}, 0.36675f,
     0.331898f, FishModel04Skin::kAll, std::size(FishModel04Skin::kAll)},
    {"CFishBlueTang", &FishBlueTangClass, {6, 13}, 0, 786, {-0.5f, -0.179f, -0.257f}, {0.498f, 0.179f, 0.257f}, 0.514202f,
     0.36172f, FishBlueTangSkin::kAll, std::size(FishBlueTangSkin::kAll)},
};

// One fish of a class in storage of its own, built and ended through the
// class's description as the species arrays do.
class Held {
public:
    explicit Held(const FishClassInfo& info) : m_info(info), m_storage(new unsigned char[info.size + info.align]) {
        void* p = m_storage.get();
        std::size_t space = info.size + info.align;
        m_at = std::align(info.align, info.size, p, space);
        info.construct(m_at);
    }
    ~Held() { m_info.destroy(m_at); }
    Held(const Held&) = delete;
    Held& operator=(const Held&) = delete;

    CFishBase& operator*() const { return *m_info.base(m_at); }
    CFishBase* operator->() const { return m_info.base(m_at); }
    void Draw() const { m_info.draw(**this, DrawArgs{}); }

private:
    const FishClassInfo& m_info;
    std::unique_ptr<unsigned char[]> m_storage;
    void* m_at = nullptr;
};

void Place(CFishBase& fish) {
    fish.SetBounds(-85, 85, 30, -22, -41, 0);
    fish.m_fX = 10;
    fish.m_fY = 5;
    fish.m_fZ = -60;
}

std::vector<RecordingSink::Emitted> DrawStill(const Held& fish, int size) {
    StillFish(*fish, size);
    RecordingSink sink;
    fish.Draw();
    return sink.vertices;
}

TEST(ModelClasses, SwimAsTheirSpecies) {
    for (const ModelRow& r : kRows) {
        for (int species : r.species) {
            EXPECT_EQ(FindFishClass(GetSpecies(species).model), &r.info()) << r.name << ": species " << species;
        }
    }
}

TEST(ModelClasses, ConstructWithTheirDrawsInOrder) {
    for (const ModelRow& r : kRows) {
        const int draws = 3 + r.slotTicksDrawn;
        const std::vector<int> n = PeekRandom(21, draws + 1);
        Held fish(r.info());
        EXPECT_EQ(fish->m_nSize, 4) << r.name;
        EXPECT_FLOAT_EQ(fish->m_fSpeed, 0.1f) << r.name;
        EXPECT_EQ(fish->m_bFinFlag, 1) << r.name << ": the mouth starts shut";
        EXPECT_EQ(fish->m_nState, 8) << r.name;
        EXPECT_EQ(fish->m_fX, 0.0f) << r.name << ": not yet placed";
        EXPECT_EQ(fish->m_fPitchTarget, static_cast<float>(n[0] % 45)) << r.name;
        EXPECT_EQ(fish->m_fYawTarget, static_cast<float>(n[1] % 180)) << r.name;
        EXPECT_EQ(fish->m_wave[1].tick, r.slotTicksDrawn > 0 ? n[2] % 15 : 0) << r.name;
        EXPECT_EQ(fish->m_wave[2].tick, r.slotTicksDrawn > 1 ? n[3] % 15 : 0) << r.name;
        EXPECT_EQ(fish->m_nWanderTick, n[draws - 1] % 200) << r.name;
        EXPECT_EQ(plat::rand(), n[draws]) << r.name << ": " << draws << " numbers drawn";
    }
}

TEST(ModelClasses, DrawTheirVerticesInsideTheirSkinLayout) {
    for (const ModelRow& r : kRows) {
        plat::srand(2);
        Held fish(r.info());
        Place(*fish);
        const std::vector<RecordingSink::Emitted> v = DrawStill(fish, 1);
        EXPECT_EQ(v.size(), r.vertices) << r.name;
        ExpectPartSpans(v, {{"whole fish", static_cast<int>(r.vertices), {r.lo[0], r.lo[1], r.lo[2]},
                             {r.hi[0], r.hi[1], r.hi[2]}}},
                        1.0f, r.name);
        for (std::size_t i = 0; i < v.size(); ++i) {
            const bool inside = std::any_of(r.skin, r.skin + r.skinRects, [&](const SkinRect& k) {
                return v[i].tex[0] >= k.s0 - 1e-3f && v[i].tex[0] <= k.s1 + 1e-3f && v[i].tex[1] >= k.t0 - 1e-3f &&
                       v[i].tex[1] <= k.t1 + 1e-3f;
            });
            ASSERT_TRUE(inside) << r.name << ": vertex " << i << " outside the skin layout";
        }
    }
}

TEST(ModelClasses, WaveSlotsStepOnTheirPeriods) {
    // The frame in which a slot's phase first steps, from tick 0; the
    // salmon's are in its own tests.
    struct Row {
        const ModelRow& model;
        int slot, frame;
    };
    const Row rows[] = {
        {kRows[1], 0, 5}, {kRows[1], 3, 5}, {kRows[1], 4, 7}, {kRows[1], 5, 7}, {kRows[1], 7, 7},
        {kRows[1], 9, 7}, {kRows[1], 10, 7},
        {kRows[2], 0, 5}, {kRows[2], 3, 4},  // slot 3 runs twice a frame
        {kRows[2], 5, 7}, {kRows[2], 7, 7}, {kRows[2], 9, 7}, {kRows[2], 10, 7},
        {kRows[3], 0, 7}, {kRows[3], 3, 7}, {kRows[3], 4, 4}, {kRows[3], 6, 7},
    };
    for (const Row& r : rows) {
        plat::srand(3);
        Held fish(r.model.info());
        Place(*fish);
        WaveOsc& w = fish->m_wave[r.slot];
        w.tick = 0;
        w.phase = 0.5f;
        int frame = 0;
        while (w.phase == 0.5f && frame < 20) {
            fish->m_nWanderTick = 0;
            fish.Draw();
            ++frame;
        }
        EXPECT_EQ(frame, r.frame) << r.model.name << " slot " << r.slot;
        EXPECT_FLOAT_EQ(w.phase, 0.5f + w.step) << r.model.name << " slot " << r.slot;
    }
}

TEST(ModelClasses, HullBoxAndHeadPointAfterADraw) {
    for (const ModelRow& r : kRows) {
        plat::srand(4);
        Held fish(r.info());
        Place(*fish);
        StillFish(*fish, 4);
        fish->m_fSpeed = 0.2f;
        fish.Draw();
        // Heading 0: the fish moved 0.2 toward -x and its head leads by half its length.
        const float x = 10.0f - 0.2f;
        EXPECT_FLOAT_EQ(fish->m_fX, x) << r.name;
        EXPECT_FLOAT_EQ(fish->m_ptHead[0], x - 2.0f) << r.name;
        EXPECT_FLOAT_EQ(fish->m_ptHead[1], 5.0f) << r.name;
        EXPECT_FLOAT_EQ(fish->m_ptHead[2], -60.0f) << r.name;
        EXPECT_FLOAT_EQ(fish->m_ptTail[0], x + 2.0f) << r.name;
        const float halfY = 4 * r.hullHeight / 2, halfZ = 4 * r.hullWidth / 2;
        const float tight[6] = {x + 2, x - 2, 5 + halfY, 5 - halfY, -60 + halfZ, -60 - halfZ};
        const float padded[6] = {x + 4,          x - 4,          5 + 1.5f * halfY,
                                 5 - 1.5f * halfY, -60 + 1.5f * halfZ, -60 - 1.5f * halfZ};
        for (int i = 0; i < 6; ++i) {
            EXPECT_NEAR(fish->m_boxTight[i], tight[i], 1e-5) << r.name << " tight box " << i;
            EXPECT_NEAR(fish->m_boxPadded[i], padded[i], 1e-5) << r.name << " padded box " << i;
        }
    }
}

TEST(ModelClasses, ASizeSixFishIsASizeTwoFishScaledByThree) {
    for (const ModelRow& r : kRows) {
        std::vector<RecordingSink::Emitted> drawn[2];
        for (int k = 0; k < 2; ++k) {
            plat::srand(8);
            Held fish(r.info());
            Place(*fish);
            fish->m_nSize = k == 0 ? 2 : 6;
            fish->m_bFinFlag = 0;  // the mouth open
            fish->m_nWanderTick = 0;
            fish->m_fYawTarget = 60;  // turning, so the body bends
            for (WaveOsc& w : fish->m_wave) w.phase = 1.0f;
            RecordingSink sink;
            fish.Draw();
            drawn[k] = sink.vertices;
        }
        ASSERT_EQ(drawn[0].size(), drawn[1].size()) << r.name;
        for (std::size_t i = 0; i < drawn[0].size(); ++i) {
            for (int a = 0; a < 3; ++a) {
                ASSERT_NEAR(drawn[1][i].pos[a], 3 * drawn[0][i].pos[a], 2e-5)
                    << r.name << ": vertex " << i << " axis " << a;
            }
        }
    }
}

TEST(ModelClasses, ASettledFishIsItsRestMeshTurnedByItsHeading) {
    for (const ModelRow& r : kRows) {
        plat::srand(6);
        Held rest(r.info());
        Place(*rest);
        const std::vector<RecordingSink::Emitted> straight = DrawStill(rest, 2);

        plat::srand(6);
        Held fish(r.info());
        Place(*fish);
        StillFish(*fish, 2);
        fish->m_fYaw = fish->m_fYawTarget = fish->m_fBendTarget = 30;
        fish->m_bHeadTurned = fish->m_bBodyTurned = 1;
        for (int& segment : fish->m_nSegYaw) segment = 30;
        RecordingSink sink;
        fish.Draw();
        ASSERT_EQ(sink.vertices.size(), straight.size()) << r.name;
        const double a = 30 * 3.14159265358979 / 180;
        for (std::size_t i = 0; i < straight.size(); ++i) {
            const float* p = straight[i].pos;
            EXPECT_NEAR(sink.vertices[i].pos[0], p[0] * std::cos(a) - p[1] * std::sin(a), 1e-5) << r.name << " " << i;
            EXPECT_NEAR(sink.vertices[i].pos[1], p[0] * std::sin(a) + p[1] * std::cos(a), 1e-5) << r.name << " " << i;
            EXPECT_NEAR(sink.vertices[i].pos[2], p[2], 1e-6) << r.name << " " << i;
        }
    }
}

}  // namespace
