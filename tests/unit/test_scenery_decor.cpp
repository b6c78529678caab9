// The plants and props: their random numbers, in the order the view builds
// them, and the lists and primitives they compile.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "TempHome.h"
#include "engine_test_fish.h"
#include "scenery/HakuMokuren.h"
#include "scenery/Plants.h"
#include "scenery/PropModels.h"
#include "scenery_test_gl.h"

namespace {

// How many numbers building one object takes from the generator.
int DrawsOf(const std::function<void()>& build) {
    // The count relies on PeekRandom leaving the generator at the start of the numbers it returns.
    // Building then consumes some of them, and the next number drawn is looked up in the list. For
    // example, if build draws 6 numbers, the next one equals r[6] and 6 is returned. The first
    // index holding that value wins. -1 means no match within 1000.
    const std::vector<int> r = PeekRandom(5, 1000);
    build();
    const int next = plat::rand();
    for (int k = 0; k < 1000; ++k)
        if (r[k] == next) return k;
    return -1;
}

template <typename T>
std::function<void()> Construct() {
    // The object is built on the heap and dropped at once, so only construction and destruction
    // can take numbers.
    return [] { std::make_unique<T>(); };
}

TEST(DecorRandom, EachClassDrawsItsNumbers) {
    struct Row {
        const char* name;
        std::function<void()> build;
        int draws;
    };
    // Plants draw between 6 and 9 numbers each when built. Prop 05 takes 360. Prop 01, prop 06 and
    // the magnolia take none until they are initialised or built.
    const Row rows[] = {
        {"Syaga", Construct<CPlantSyaga>(), 6},       {"Katakuri", Construct<CPlantKatakuri>(), 8},
        {"TeteTete", Construct<CPlantTeteTete>(), 8}, {"Tuwabuki", Construct<CPlantTuwabuki>(), 8},
        {"KikuM", Construct<CPlantKikuM>(), 8},       {"Ajisai", Construct<CPlantAjisai>(), 9},
        {"Hasu", Construct<CPlantHasu>(), 6},         {"Cattleya", Construct<CPlantCattleya>(), 9},
        {"Calla", Construct<CPlantCalla>(), 8},       {"HoteiAT", Construct<CPlantHoteiAT>(), 9},
        {"prop 05", Construct<CPropModel05>(), 360},  {"prop 01", Construct<CPropModel01>(), 0},
        {"prop 06", Construct<CPropModel06>(), 0},    {"magnolia", Construct<CPlantHakuMokuren>(), 0},
    };
    for (const Row& row : rows) EXPECT_EQ(DrawsOf(row.build), row.draws) << row.name;
}

TEST(DecorRandom, ValuesFollowTheirDraws) {
    // The Katakuri constructor must take r[0] to r[7] in this order. For example, r[1] % 5 == 0
    // gives a wave frequency of pi / 4. For the draw scale, r % 10 == 3 gives 2 * 0.35 * 3 = 2.1.
    const std::vector<int> r = PeekRandom(5, 9);
    CPlantKatakuri katakuri;
    const float pi = 3.1415925f;
    EXPECT_EQ(katakuri.m_fSway, float(r[0] % 100));
    EXPECT_FLOAT_EQ(katakuri.m_fWaveFreq, pi / float(r[1] % 5 + 4));
    EXPECT_FLOAT_EQ(katakuri.m_fWaveStep, float(r[2] % 5 + 1) * 0.02f);
    EXPECT_EQ(katakuri.m_fBend, float(r[3] % 10));
    EXPECT_FLOAT_EQ(katakuri.m_fFreq2, pi / float(r[4] % 5 + 5) * 0.2f);
    for (int axis = 0; axis < 3; ++axis)
        EXPECT_FLOAT_EQ(katakuri.m_fDrawScale[axis], 2.0f * (float(r[5 + axis] % 10) * 0.1f + 0.05f) * 3.0f)
            << "axis " << axis << " has its own draw";
    // The leaf scale and wave phase are fixed values that use no draw.
    EXPECT_FLOAT_EQ(katakuri.m_fLeafScale[2], 25.0f);
    EXPECT_EQ(katakuri.m_fWavePhase, 5.0f);

    // Reseeding to 5 lets CPropModel05's constructor see the same r. Grain k comes from draw k,
    // for example 57 % 100 * 0.001 = 0.057.
    plat::srand(5);
    CPropModel05 prop;
    for (int k : {0, 8}) EXPECT_FLOAT_EQ(prop.m_fGrains[k], float(r[k] % 100) * 0.001f) << "grain " << k;
}

class DecorGlTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (!m_gl.Available()) GTEST_SKIP() << "no offscreen OpenGL context";
    }
    // Replays a compiled list under feedback and counts the triangles it emits.
    static size_t Triangles(GLuint list) { return RecordFeedback([&] { glCallList(list); }).triangles.size(); }

    TempHome m_home;
    SceneryGl m_gl;
};

TEST_F(DecorGlTest, PropsCompileTheirLists) {
    CPropModel01 p1;
    CPropModel02 p2;
    CPropModel03 p3;
    CPropModel04 p4;
    CPropModel05 p5;
    CPropModel06 p6;
    // The first three arguments are the scale and the last three the rotation, as the p3 checks
    // below show.
    p1.Init(16, 17, 18, 3, -4, 2);
    p2.Init(11, 12, 13, 0, 0, 0);
    p3.Init(10.5f, 10.4f, 10.05f, 5, 6, 7);
    p4.Init(20.5f, 10.4f, 20.05f, 0, 0, 0);
    p5.Init(52, 53, 54, 1, 2, 3);
    // The last element's base[1] of 0.01 is checked after the 900 draws.
    const int draws = DrawsOf([&] { p6.Init(20.5f, 20.4f, 20.05f, 0, 0, 0); });
    EXPECT_EQ(draws, 900) << "nine numbers for each of the 100 elements";
    EXPECT_EQ(p6.m_elements[99].base[1], 0.01f);

    struct Row {
        const char* name;
        const CPropModel& prop;
        size_t modelTriangles;
        bool ramps;
    };
    // A model count of zero means the prop must have no model list at all. Prop 02 is the only one
    // expected to have no valid ramp lists.
    const Row rows[] = {{"01", p1, 5 * 1120, true}, {"02", p2, 4 * 15419, false}, {"03", p3, 0, true},
                        {"04", p4, 4 * 318, true},  {"05", p5, 0, true},          {"06", p6, 0, true}};
    for (const Row& row : rows) {
        EXPECT_EQ(row.prop.m_nModelList != 0, row.modelTriangles != 0) << row.name;
        if (row.modelTriangles) {
            EXPECT_EQ(Triangles(row.prop.m_nModelList), row.modelTriangles) << row.name;
        }
        for (GLuint ramp : row.prop.m_nRampLists) EXPECT_EQ(glIsList(ramp) == GL_TRUE, row.ramps) << row.name;
    }
    EXPECT_FLOAT_EQ(p3.m_fScale[1], 10.4f);
    EXPECT_FLOAT_EQ(p3.m_fRotation[2], 7.0f);

    // A ramp leaves its last step's colour behind.
    glCallList(p1.m_nRampLists[1]);  // ramp 3
    GLfloat color[4];
    glGetFloatv(GL_CURRENT_COLOR, color);
    EXPECT_NEAR(color[0] * 255, 4 * 44 + 50, 0.5);
    EXPECT_NEAR(color[2] * 255, 2 * 44 + 50, 0.5);
}

TEST_F(DecorGlTest, MagnoliaCompilesPartsAndPieces) {
    CPlantHakuMokurenParts parts;
    // Part lists 0 to 2 are reported as parts 3 to 5, with 901, 840 and 820 triangles.
    parts.Build(-85, 85, 30, -22, -50, 0);
    const size_t partFaces[3] = {901, 840, 820};
    for (int k = 0; k < 3; ++k) EXPECT_EQ(Triangles(parts.m_nPartLists[k]), partFaces[k]) << "part " << k + 3;

    CPlantHakuMokuren magnolia;
    magnolia.Build();
    // A strip of 19 rungs gives 18 quads and one of 9 rungs gives 8, so one piece is (126 + 16) *
    // 2 = 284 triangles. List 2, for example, holds 15 * 284 = 4260.
    const size_t piece = (7 * 18 + 2 * 8) * 2;  // quads of 7 strips of 19 rungs and 2 of 9
    const size_t pieces[4] = {45, 15, 45, 45};
    for (int k = 0; k < 4; ++k) EXPECT_EQ(Triangles(magnolia.m_nLists[k]), pieces[k] * piece) << "list " << k + 1;
}

TEST_F(DecorGlTest, PlantsEmitTheirLeaves) {
    CPlantSyaga syaga;
    CPlantKatakuri katakuri;
    CPlantTeteTete tete;
    CPlantTuwabuki tuwabuki;
    CPlantKikuM kikuM;
    CPlantAjisai ajisai;
    // The draw scale, which the constructors set from random draws, is pinned to 1 so the drawing
    // no longer depends on those numbers.
    for (CPlantBase* plant : std::initializer_list<CPlantBase*>{&syaga, &katakuri, &tete, &tuwabuki, &kikuM, &ajisai})
        plant->m_fDrawScale[0] = plant->m_fDrawScale[1] = plant->m_fDrawScale[2] = 1.0f;
    struct Row {
        const char* name;
        std::function<void()> draw;
        size_t quads;
    };
    const Row rows[] = {
        {"Syaga: 24 blades of 3 x 12", [&] { syaga.Draw(); }, 24 * 3 * 12},
        {"Katakuri: 4 leaves of 13", [&] { katakuri.Draw(); }, 4 * 13},
        {"TeteTete: 6 leaves of 3 x 13", [&] { tete.Draw(); }, 6 * 3 * 13},
        {"TeteTete tilted: 9 leaves", [&] { tete.DrawTilted(); }, 9 * 3 * 13},
        {"Tuwabuki: 4 leaves of 2 x 11", [&] { tuwabuki.Draw(); }, 4 * 2 * 11},
        {"KikuM: 33 petals of 3 x 7 and stems of 12", [&] { kikuM.Draw(); }, 33 * (3 * 7 + 12)},
        {"Ajisai: 8 leaves of 9", [&] { ajisai.Draw(); }, 8 * 9},
    };
    // Each quad reaches feedback as two triangles.
    for (const Row& row : rows) EXPECT_EQ(RecordFeedback(row.draw).triangles.size(), 2 * row.quads) << row.name;

    // The lotus compiles its own list; what goes into it is read from a
    // direct Draw, as feedback replays of lists mixing fans and strips are
    // unreliable in the software renderer. Four pads: 7 x 3 spoke quads, a
    // fan of 31 triangles and a stalk of 8 quads.
    CPlantHasu hasu;
    EXPECT_EQ(hasu.Init(), 1);
    EXPECT_TRUE(glIsList(hasu.m_nList));
    hasu.m_fDrawScale[0] = hasu.m_fDrawScale[1] = hasu.m_fDrawScale[2] = 1.0f;
    // Each pad gives 42 + 31 + 16 = 89 triangles, so four pads give 356.
    EXPECT_EQ(RecordFeedback([&] { hasu.Draw(); }).triangles.size(), 4u * (7 * 3 * 2 + 31 + 8 * 2));
}

TEST_F(DecorGlTest, KikuMReadsItsPictureFromTheCurrentDirectory) {
    CPlantKikuM kikuM;
    // InitTextures returns 1 and creates a texture name even when the picture is not found in the
    // test's home directory.
    EXPECT_EQ(kikuM.InitTextures(), 1);
    EXPECT_NE(kikuM.m_texKikuM, 0u) << "a name even without the file";
}

}  // namespace
