// Food drops: pellets, sinking, the pellet list, automatic and clicked food.
#include <gtest/gtest.h>

#include <GL/gl.h>

#include "feeding/FoodDropping.h"
#include "engine_test_fish.h"
#include "engine_test_gl.h"
#include "feeding/FishFood.h"

namespace {

class FoodTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Seeding with 1 gives every test the same random sequence, which the tests compare
        // against PeekRandom.
        if (!m_gl.Available()) GTEST_SKIP() << "no offscreen OpenGL context";
        plat::srand(1);
    }
    // Frees each drop's display list while the context still exists; a list already released has a
    // name of 0.
    void TearDown() override {
        for (CFishFood& f : m_food) f.ReleaseList();
    }

    // Declared before m_food, so the drops are destroyed before the context is, because members
    // are destroyed in reverse order.
    TestGlContext m_gl;
    CFishFood m_food[kFoodDropCount];
};

// Dividing by 32767 turns the difference of two random numbers into a fraction of 1.38, 0.38 or
// 180. For example, 41 - 18467 = -18426 gives an offX of about -0.776.
constexpr float k138 = 1.38f / 32767.0f;
constexpr float k038 = 0.38f / 32767.0f;
constexpr float k180 = 180.0f / 32767.0f;

// A fresh drop starts inactive with an origin z of -70. Drop draws eleven numbers for each of its
// three pellets.
TEST_F(FoodTest, RestartFromTheDefaultSeed) {
    CFishFood& drop = m_food[0];
    EXPECT_FLOAT_EQ(drop.m_fOriginZ, -70.0f);
    EXPECT_FALSE(drop.IsActive());
    const std::vector<int> n = PeekRandom(1, 34);
    drop.Drop(3, 4, -70);
    EXPECT_FALSE(drop.IsActive()) << "Drop leaves the in-use flag alone";
    EXPECT_FLOAT_EQ(drop.m_pellets[0].offX, (41 - 18467) * k138);
    for (int i = 0; i < 3; ++i) {
        // Pellet i uses numbers 11i to 11i + 10. sinkSpeed takes r[10] % 10, so it lies between
        // 0.005 and 0.0095; for example, r[10] = 27 gives 0.0085.
        const int* r = &n[11 * i];
        const FoodPellet& p = drop.m_pellets[i];
        EXPECT_FLOAT_EQ(p.offX, (r[0] - r[1]) * k138) << "pellet " << i;
        EXPECT_FLOAT_EQ(p.offY, 1.0f) << "pellet " << i;
        EXPECT_FLOAT_EQ(p.offZ, (r[2] - r[3]) * k038) << "pellet " << i;
        EXPECT_FLOAT_EQ(p.tilt, (r[4] - r[5]) * k180) << "pellet " << i;
        EXPECT_FLOAT_EQ(p.spin, (r[6] - r[7]) * k180 + (r[8] - r[9]) * k180) << "pellet " << i;
        EXPECT_FLOAT_EQ(p.sinkSpeed, static_cast<float>(0.005 + (r[10] % 10) * 0.0005)) << "pellet " << i;
        EXPECT_EQ(p.present, 1.0f) << "pellet " << i;
        for (float v : drop.m_pelletPos[i]) EXPECT_EQ(v, 0.0f) << "pellet " << i;
    }
    EXPECT_EQ(plat::rand(), n[33]) << "eleven numbers per pellet";
}

TEST_F(FoodTest, PelletsSinkToTheBottomAndTheDropEnds) {
    CFishFood& drop = m_food[0];
    drop.Drop(0, 0, -50);
    drop.SetActive(true);
    // Placed so that a single sink step carries the pellets past -40.
    for (FoodPellet& p : drop.m_pellets) p.offY = -39.999f;

    drop.Draw();  // drawn; the sink step carries them just below -40
    EXPECT_TRUE(drop.IsActive());
    for (const FoodPellet& p : drop.m_pellets) EXPECT_LT(p.offY, -40.0f);
    // The stored position is taken before this frame's sink step: the old offY, lowered by 0.2.
    EXPECT_FLOAT_EQ(drop.m_pelletPos[0][1], -39.999f - 0.2f);

    drop.Draw();  // still drawn there; this sink step removes them
    EXPECT_TRUE(drop.IsActive());
    for (int i = 0; i < 3; ++i) {
        // This step pins offY at -40 and removes each pellet, but the drop stays active until the
        // next Draw finds nothing to draw.
        EXPECT_EQ(drop.m_pellets[i].offY, -40.0f);
        EXPECT_TRUE(drop.IsPelletGone(i));
    }

    drop.Draw();  // nothing left to draw
    EXPECT_FALSE(drop.IsActive());

    // A drop whose pellets were eaten ends at its next Draw as well, and the
    // stored position leaves out the spin.
    CFishFood& eaten = m_food[1];
    eaten.Drop(5, 6, -70);
    eaten.SetActive(true);
    eaten.m_pellets[0].spin = 90;
    eaten.m_pellets[0].offX = 1;
    eaten.m_pellets[0].offZ = 0;
    eaten.RemovePellet(1);
    eaten.RemovePellet(2);
    eaten.Draw();
    // An origin x of 5 plus an offX of 1 gives 6 even with a spin of 90, so the stored position
    // has no rotation applied; z is the origin z of -70 plus an offZ of 0.
    EXPECT_FLOAT_EQ(eaten.m_pelletPos[0][0], 6.0f);
    EXPECT_FLOAT_EQ(eaten.m_pelletPos[0][2], -70.0f);
    eaten.RemovePellet(0);
    eaten.Draw();
    EXPECT_FALSE(eaten.IsActive());
}

TEST_F(FoodTest, EveryDropKeepsOnePelletList) {
    CFishFood& drop = m_food[0];
    drop.Drop(0, 0, -70);
    // The first Drop creates the list, and the hundred Restart and Drop rounds must reuse that
    // same name.
    const unsigned list = drop.m_nPelletList;
    ASSERT_NE(list, 0u);
    for (int i = 0; i < 100; ++i) {
        drop.Restart();
        drop.Drop(1, 1, -70);
    }
    EXPECT_EQ(drop.m_nPelletList, list);
    EXPECT_EQ(glIsList(list), GL_TRUE);
    const unsigned next = glGenLists(1);
    EXPECT_EQ(next, list + 1) << "no list names were used up by the restarts";
    glDeleteLists(next, 1);
    // Deletes the list and sets the name to 0, so TearDown's second release finds nothing to free.
    drop.ReleaseList();
    EXPECT_EQ(glIsList(list), GL_FALSE);
    EXPECT_EQ(drop.m_nPelletList, 0u);
}

TEST_F(FoodTest, AutoFeedDropsOnTheFirstCallAndEvery501st) {
    int tick = 0;
    const std::vector<int> n = PeekRandom(1, 3);
    AutoFeed(m_food, tick);
    ASSERT_TRUE(m_food[0].IsActive());
    // n[0] % 10 gives the magnitude of x and n[2] gives its sign; n[1] % 10 gives y. For example,
    // n[0] = 41 with an even n[2] gives x = -1.
    const float x = static_cast<float>(n[2] % 2 == 0 ? -(n[0] % 10) : n[0] % 10);
    EXPECT_FLOAT_EQ(m_food[0].m_fOriginX, x);
    EXPECT_FLOAT_EQ(m_food[0].m_fOriginY, static_cast<float>(n[1] % 10));
    EXPECT_FLOAT_EQ(m_food[0].m_fOriginZ, -50.0f);

    int call = 1;
    // The first call was call 1, so drop 1 is taken at call 502, 501 calls later. The bound of
    // 2000 keeps a drop that never comes from looping forever.
    while (!m_food[1].IsActive() && call < 2000) {
        ++call;
        AutoFeed(m_food, tick);
    }
    EXPECT_EQ(call, 502);

    // With every drop busy the three numbers are drawn and nothing dropped.
    for (CFishFood& f : m_food) f.SetActive(true);
    // Resetting tick makes the next call a dropping call. m[3] being the next number afterwards
    // shows that the call drew three numbers.
    tick = 0;
    const float before = m_food[5].m_fOriginX;
    const std::vector<int> m = PeekRandom(4, 4);
    AutoFeed(m_food, tick);
    EXPECT_EQ(m_food[5].m_fOriginX, before);
    EXPECT_EQ(plat::rand(), m[3]);
}

TEST_F(FoodTest, ClickedFoodTakesAFreeDropOrRestartsABusyOne) {
    m_food[0].SetActive(true);
    // Drop 0 is busy, so the first inactive drop, drop 1, takes the food. Its origin is 2 below
    // the clicked y (20 → 18) and its z is -70.
    DropClickedFood(m_food, 10, 20);
    EXPECT_TRUE(m_food[1].IsActive());
    EXPECT_FLOAT_EQ(m_food[1].m_fOriginX, 10.0f);
    EXPECT_FLOAT_EQ(m_food[1].m_fOriginY, 18.0f);
    EXPECT_FLOAT_EQ(m_food[1].m_fOriginZ, -70.0f);

    // All busy: drop rand() % 10 is restarted, then dropped (two restarts of
    // 33 numbers each).
    for (CFishFood& f : m_food) f.SetActive(true);
    const std::vector<int> n = PeekRandom(8, 68);
    DropClickedFood(m_food, -30, 5);
    CFishFood& reused = m_food[n[0] % 10];
    EXPECT_TRUE(reused.IsActive());
    EXPECT_FLOAT_EQ(reused.m_fOriginX, -30.0f);
    EXPECT_FLOAT_EQ(reused.m_fOriginY, 3.0f);
    // n[0] picks the drop, and n[1..33] and n[34..66] feed the two rounds. So the second round's
    // first pellet uses n[34] and n[35], and n[67] is the next number drawn.
    EXPECT_FLOAT_EQ(reused.m_pellets[0].offX, (n[34] - n[35]) * k138);
    EXPECT_EQ(plat::rand(), n[67]);
}

}  // namespace
