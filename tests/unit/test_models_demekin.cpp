// CFishDemeKin: its construction, its own behaviour kit (bounds, speed,
// size, wander, reset), its rigid bend, fills and mouth, its parts and the
// kind drawings, down to the colour and picture each leaves behind.
#include <GL/gl.h>

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/Separation.h"
#include "engine_test_gl.h"
#include "models/FishDemeKin.h"
#include "models_test_util.h"

namespace {

// Tests for CFishDemeKin. Most start from a fish placed by PlacedFish with seed 41, or from a
// quiet copy that will not wander. Each checks one behaviour through the fish's fields, its wave
// slots, or what a RecordingSink records during Draw. Several tests fix the random sequence with
// PeekRandom or plat::srand and then expect the fish to use those numbers in a set order, so an
// added or removed rand() call in the model breaks them. Vertex indices such as 544, 616 and 712
// depend on the fixed order in which Draw emits parts. The last test needs a real offscreen OpenGL
// context and is skipped without one.
CFishDemeKin MakeFish() { return PlacedFish<CFishDemeKin>(41); }

// A fish that will not wander for a long while.
CFishDemeKin QuietFish() {
    CFishDemeKin fish = MakeFish();
    // A large negative tick keeps Wander from firing during the hundreds of Animate calls some
    // tests make, so no random reset changes the waves or slots they check.
    fish.m_nWanderTick = -100000;
    return fish;
}

TEST(ModelDemeKin, ConstructsWithItsSizeAndFourteenSlots) {
    CFishDemeKin fish = MakeFish();
    // 80 x 0.05 gives a hull 4 long; the zoom test below checks the same product at 0.06.
    EXPECT_EQ(fish.m_nSize, 80);
    EXPECT_FLOAT_EQ(fish.m_fSize, 0.05f);
    ExpectSlots(fish, {{0, 0.19634953f, 0.1f, 0.52359873f},  {1, 0, 0.01f, 0},
                       {2, 0, 0.02f, 0},                     {3, 0.7853981f, 0.5f, 0.52359873f},
                       {4, 0.13089968f, 0.05f, 0.39269906f}, {5, 0.13089968f, 0.05f, 0.39269906f},
                       {6, 0.15707962f, 0.001f, 0.39269906f}, {7, 0.19634953f, 0.01f, 0.52359873f},
                       {8, 0.15707962f, 0.001f, 0.39269906f}, {9, 0.7853981f, 0.03f, 0.52359873f},
                       {10, 0.7853981f, 0.05f, 0.52359873f}, {11, 0.7853981f, 0.05f, 0.52359873f},
                       {12, 1.5707963f, 0.01f, 0.52359873f}, {13, 0.7853981f, 0.03f, 0.52359873f}});
}

TEST(ModelDemeKin, KeepsTwentyInsideTheSidesAndHalfAUnitInAfterATurn) {
    plat::srand(42);
    CFishDemeKin fish;
    // The x limits come out 20 inside the given -100 and 100.
    fish.SetBounds(-100, 100, 30, -22, -41, 0);
    EXPECT_EQ(fish.m_fMinX, -80.0f);
    EXPECT_EQ(fish.m_fMaxX, 80.0f);
    fish.m_fX = -80.5f;
    fish.m_fZ = -60;
    fish.m_fYaw = fish.m_fYawTarget = 10;  // heading -x
    fish.UpdateDirFlags();
    // The fish starts 0.5 beyond -80 while heading toward -x. KeepInBox records the min-x wall,
    // puts the fish 0.5 inside the limit at -79.5, and adds 180 to the yaw target, taking it from
    // 10 to 190.
    fish.KeepInBox();
    EXPECT_EQ(fish.m_nWall, CFishBase::kWallMinX);
    EXPECT_FLOAT_EQ(fish.m_fX, -79.5f);
    EXPECT_FLOAT_EQ(fish.m_fYawTarget, 190.0f) << "turned about";
}

TEST(ModelDemeKin, TouchAndZoomKeepTheirRanges) {
    struct Row {
        const char* what;
        float from;
        bool size;  // else the speed, touched
        bool grow;
        std::vector<float> after;
    };
    // Each row sets a start value and takes three steps. EaseSpeed(0.5, 2.0) adds 0.5 until it
    // reaches 1.0 (0.2, 0.7, 1.0, 1.0). ChangeSize(1.0, grow) moves m_fSize by 0.01 and stops at
    // 0.06 going up or 0.02 going down (0.045, 0.055, 0.06).
    const Row rows[] = {
        {"three touches reach 1 and stop", 0.2f, false, false, {0.7f, 1.0f, 1.0f}},
        {"zoom in grows by 0.01 to 0.06", 0.045f, true, true, {0.055f, 0.06f, 0.06f}},
        {"zoom out shrinks to 0.02", 0.035f, true, false, {0.025f, 0.02f, 0.02f}},
    };
    for (const Row& r : rows) {
        CFishDemeKin fish = MakeFish();
        (r.size ? fish.m_fSize : fish.m_fSpeed) = r.from;
        for (float expected : r.after) {
            if (r.size) fish.ChangeSize(1.0f, r.grow);
            else fish.EaseSpeed(0.5f, 2.0f);
            EXPECT_NEAR(r.size ? fish.m_fSize : fish.m_fSpeed, expected, 1e-6) << r.what;
        }
    }
    // The hull follows the size at the next Draw: 80 x 0.06 long.
    CFishDemeKin fish = QuietFish();
    fish.m_fZ = -60;
    fish.m_fSize = 0.06f;
    fish.m_fYaw = fish.m_fYawTarget = fish.m_fBendTarget = 0;
    fish.m_fPitchTarget = fish.m_fPitch = 0;
    RecordingSink sink;
    fish.Draw(-1, 0);
    // The box's x span is the hull length, 80 x 0.06 = 4.8. This shows Draw rebuilt the box from
    // the new size; the constructed 0.05 would give 4.
    EXPECT_NEAR(fish.m_boxTight[0] - fish.m_boxTight[1], 4.8f, 1e-4);
}

TEST(ModelDemeKin, AWanderEventDrawsInOrderAndRetunesToTenTimesItsSpeed) {
    CFishDemeKin fish = MakeFish();
    fish.m_fZ = -65;  // in the depth band, so the heading turns too
    fish.m_fYaw = fish.m_fYawTarget = fish.m_fBendTarget = 20;
    fish.m_fPitch = fish.m_fPitchTarget = 10;
    fish.m_fSpeed = 0.5f;
    // A tick of 201 makes this Wander call fire its event. The seven peeked numbers are what the
    // event is expected to draw, in the order the checks below read them.
    fish.m_nWanderTick = 201;
    const std::vector<int> n = PeekRandom(43, 7);
    fish.Wander();
    // v is the speed goal drawn from n[1]. The slot values below scale by a = 10v, so a lies
    // between 1.0 and 1.9.
    const float v = static_cast<float>((n[1] % 10) * 0.01 + 0.1);
    EXPECT_EQ(fish.m_nWanderTick, n[0] % 100);
    EXPECT_FLOAT_EQ(fish.m_fSpeed, 0.49f) << "a touched fish eases 0.01 toward 0.10..0.19";
    // n[2] % 170 adds 0 to 169 degrees to the yaw target, and n[3] % 15 + 15 lowers the pitch
    // target by 15 to 29.
    EXPECT_EQ(fish.m_fYawTarget, 20.0f + static_cast<float>(n[2] % 170)) << "one number for the turn";
    EXPECT_EQ(fish.m_fPitchTarget, 10.0f - static_cast<float>(n[3] % 15 + 15));
    EXPECT_EQ(fish.m_bFinFlag, n[4] % 2 != 0);
    EXPECT_EQ(plat::rand(), n[6]) << "the reset drops one number";
    const float a = 10 * v;
    // Slots 0 and 3 to 9 get new first values, and their other two values are scaled by a. Slot 10
    // is listed unscaled to show the event leaves it at its constructed 0.05 and 0.52359873.
    ExpectSlots(fish, {{0, 0.19634953f, 0.05f * a, 0.52359873f * a}, {3, 0.7853981f, 0.02f * a, 0.7853981f * a},
                       {4, 0.19634953f, 0.01f * a, 0.52359873f * a}, {5, 0.13089968f, 0.05f * a, 0.39269906f * a},
                       {6, 0.19634953f, 0.01f * a, 0.52359873f * a}, {7, 0.19634953f, 0.01f * a, 0.52359873f * a},
                       {8, 1.5707963f, 0.01f * a, 0.52359873f * a},  {9, 0.7853981f, 0.03f * a, 0.52359873f * a},
                       {10, 0.7853981f, 0.05f, 0.52359873f}});
}

// Species 2 and 14 keep apart from their neighbours by a degree of pitch;
// the fancy kinds (100 to 124) never turn for that.
TEST(ModelDemeKin, TheTelescopeEyesKeepApartAndTheFancyKindsDoNot) {
    const FishSlot slots[] = {{0, 2, -60, 2, false}, {1, 1, -60, 14, false}, {2, 0, -60, 100, false}};
    CFishDemeKin fish[3] = {MakeFish(), MakeFish(), MakeFish()};
    // All three fish start at pitch target 10, so each fish's net separation turn reads as its
    // distance from 10.
    for (CFishDemeKin& f : fish) f.m_fPitchTarget = 10;
    CSeparationGrid grid;
    for (const SeparationTurn& t : grid.FindTurns(slots, 3)) fish[t.slot].TurnPitch(1.0f, t.up, 5);
    EXPECT_EQ(fish[0].m_fPitchTarget, 12.0f) << "the highest turns up from both";
    EXPECT_EQ(fish[1].m_fPitchTarget, 10.0f) << "down from the higher one, up from the fancy one";
    EXPECT_EQ(fish[2].m_fPitchTarget, 10.0f) << "species 100 holds its course";
}

TEST(ModelDemeKin, TurnsAsOneRigidBody) {
    struct Row {
        float target;
        int wall;
        float afterThirdCall;
    };
    // Each row gives the yaw target, a wall code and the yaw after three Animate calls. Starting
    // from 0, the head reaches 1 toward 4, 3 toward 8 and 10 toward 200. At the min-x wall it
    // jumps straight onto the target.
    const Row rows[] = {{4, 0, 1}, {8, 0, 3}, {200, 0, 10}, {200, CFishBase::kWallMinX, 200}};
    for (const Row& r : rows) {
        CFishDemeKin fish = QuietFish();
        fish.m_fYaw = 0;
        fish.m_fYawTarget = r.target;
        fish.m_nWall = r.wall;
        for (int call = 1; call <= 3; ++call) {
            fish.Animate();
            const float yaw = fish.m_fYaw;
            // Every segment angle equals the head's yaw on every call, so the body never bends.
            // With a wall set, each angle equals the target from the first call.
            for (float station : fish.m_waves.segAngle)
                ASSERT_EQ(station, r.wall ? r.target : yaw) << "target " << r.target << " call " << call;
            // Without a wall the head holds at 0 for two calls and moves only on the third.
            if (call < 3 && !r.wall) {
                EXPECT_EQ(yaw, 0.0f) << "target " << r.target << ": the head waits";
            }
        }
        EXPECT_EQ(fish.m_fYaw, r.afterThirdCall) << "target " << r.target;
    }
}

TEST(ModelDemeKin, OnlyTheRearStationsSwimAndTheMouthKeepsItsRhythm) {
    CFishDemeKin fish = QuietFish();
    // With slot 1's tick zeroed, the flag flips every 52 calls: five times in 300 calls, since a
    // sixth flip would come at call 312.
    fish.m_wave[1].tick = 0;
    int flips = 0, sinceFlip = 0;
    float widest = 0;
    bool wasShut = fish.m_bFinFlag;
    for (int call = 0; call < 300; ++call) {
        fish.Animate();
        const CFishDemeKin::Waves& w = fish.m_waves;
        // Stations 0 to 9 stay at 0 on every call. Station 16's largest swing is recorded for the
        // tail-root check.
        for (int i = 0; i < 10; ++i) ASSERT_EQ(w.body[i], 0.0f) << "station " << i;
        widest = std::max(widest, std::fabs(w.body[16]));
        const bool shut = fish.m_bFinFlag;
        ++sinceFlip;
        if (shut != wasShut) {
            EXPECT_EQ(sinceFlip, 52) << "flip " << flips;
            ++flips, sinceFlip = 0;
        }
        wasShut = shut;
    }
    EXPECT_EQ(flips, 5);
    EXPECT_NEAR(widest, 0.075f, 2e-3f) << "the tail root swings 0.075";
    // After the run, slot 0's amplitude has settled at the same 0.075 the tail root reached.
    EXPECT_FLOAT_EQ(fish.m_wave[0].amp, 0.075f);

    struct Ramps {
        bool shut;
        std::array<float, 3> lower, upper;
    };
    // With the flag set, all jaw values are 0. With it clear, one call after a tick reset gives
    // the lower jaw 0, 0.01, 0.026 and the upper jaw 0, 0, 0.013 at indices 0 to 2.
    for (const Ramps& r : {Ramps{true, {0, 0, 0}, {0, 0, 0}}, Ramps{false, {0, 0.01f, 0.026f}, {0, 0, 0.013f}}}) {
        fish.m_bFinFlag = r.shut;
        fish.m_wave[1].tick = 0;
        fish.Animate();
        for (int i = 0; i < 3; ++i) {
            EXPECT_FLOAT_EQ(fish.m_waves.lowerJaw[i], r.lower[i]) << "shut " << r.shut << " lower " << i;
            EXPECT_FLOAT_EQ(fish.m_waves.upperJaw[i], r.upper[i]) << "shut " << r.shut << " upper " << i;
        }
    }
}

// The vertices of one Draw of a kind, with the calls around them.
struct Drawn {
    std::vector<RecordingSink::Emitted> vertices;
    std::vector<ModelCall> calls;
};
// Draws a single kind with the fish passed through StillFish(fish, 80) and its float size set to
// the constructed 0.05. Returns the vertices and model calls the sink recorded during that one
// Draw.
Drawn DrawKindAtRest(int kind, unsigned texture = 5) {
    CFishDemeKin fish = MakeFish();
    StillFish(fish, 80);
    fish.m_fSize = 0.05f;
    RecordingSink sink;
    fish.Draw(kind, texture);
    return {sink.vertices, sink.calls};
}

TEST(ModelDemeKin, EachKindDrawsItsVerticesAndOtherKindsNone) {
    // Kinds with the same vertex count share a row. -1, 0, 3, 4 and 20 give the base 932, 19 and
    // 22 give the largest count, 5584, and 25 and -2 emit no vertices.
    const std::pair<std::vector<int>, std::size_t> rows[] = {
        {{-1, 0, 4, 3, 20}, 932}, {{1}, 2648}, {{2}, 1062}, {{5}, 946},     {{6}, 1996},   {{7}, 772},
        {{8, 24}, 1054},          {{9}, 816},  {{10}, 1496}, {{11}, 1742},  {{12}, 848},   {{13}, 876},
        {{14, 17}, 752},          {{15}, 2044}, {{16}, 836}, {{18}, 896},   {{19, 22}, 5584}, {{21}, 1138},
        {{23}, 780},              {{25, -2}, 0},
    };
    for (const auto& [kinds, count] : rows) {
        for (int kind : kinds) {
            CFishDemeKin fish = MakeFish();
            const float x = fish.m_fX;
            RecordingSink sink;
            fish.Draw(kind, 5);
            // Even kinds 25 and -2, which emit nothing, must keep Push and Pop counts equal and
            // still change the fish's x.
            EXPECT_EQ(sink.vertices.size(), count) << "kind " << kind;
            EXPECT_EQ(sink.Count(ModelCall::Push), sink.Count(ModelCall::Pop)) << "kind " << kind;
            EXPECT_NE(fish.m_fX, x) << "kind " << kind << " still swims";
        }
    }
}

// Every part but the dorsal fin (vertices 712 to 731), which stands just
// off the middle.
TEST(ModelDemeKin, AtRestTheLeftAndRightPartsMirror) {
    std::vector<std::array<float, 3>> points, mirrored;
    const std::vector<RecordingSink::Emitted> drawn = DrawKindAtRest(-1).vertices;
    for (std::size_t i = 0; i < drawn.size(); ++i) {
        if (i >= 712 && i < 732) continue;
        const RecordingSink::Emitted& v = drawn[i];
        // Rounding to 1e-4 absorbs float noise between a point and its mirror. Adding 0.0f turns
        // -0.0 into +0.0, so a midline point at y = 0 equals its negated copy.
        const auto round = [](float f) { return std::round(f * 1e4f) / 1e4f + 0.0f; };
        points.push_back({round(v.pos[0]), round(v.pos[1]), round(v.pos[2])});
        mirrored.push_back({round(v.pos[0]), round(-v.pos[1]), round(v.pos[2])});
    }
    // Sorting both lists compares them as multisets, so mirrored points need not be emitted in the
    // same order.
    std::sort(points.begin(), points.end());
    std::sort(mirrored.begin(), mirrored.end());
    EXPECT_EQ(points, mirrored);
}

TEST(ModelDemeKin, PartsMoveAsTheirFormulasSay) {
    namespace mesh = FishDemeKinMesh;
    CFishDemeKin fish = QuietFish();
    StillFish(fish, 80);
    // The serrated dorsal fin: every other tip at 0.8 of its height.
    {
        RecordingSink sink;
        // The rigid dorsal fin emits two vertices per column, and 2c + 1 is the tip. Its height is
        // the mesh height times 80 in even columns and 0.8 of that in odd ones.
        fish.DrawDorsalFinRigid(true);
        for (int c = 0; c < 10; ++c)
            EXPECT_FLOAT_EQ(sink.vertices[2 * c + 1].pos[2], (c % 2 ? 0.8f : 1.0f) * 80 * mesh::kDorsalFin.at[c][1].z)
                << "column " << c;
    }
    // The open mouth: the upper lip's edge up 1.04, the lower jaw's middle
    // and edge down 0.8 and 2.08 (each point of a strip's column alike).
    std::vector<RecordingSink::Emitted> drawn[2];
    for (int open = 0; open < 2; ++open) {
        // open = 0 sets the flag (mouth shut) and open = 1 clears it. Animate runs after each
        // change, so the jaw waves that DrawBodySet uses follow the new state.
        fish.m_bFinFlag = !open;
        fish.Animate();
        RecordingSink sink;
        fish.DrawBodySet(1, 1, 1);
        drawn[open] = sink.vertices;
    }
    // The body set's 616 vertices end with the lower jaw's 36, starting at 544, and the upper
    // jaw's 36, starting at 580.
    ASSERT_EQ(drawn[0].size(), 616u);
    const auto lift = [&](std::size_t i) { return drawn[1][i].pos[2] - drawn[0][i].pos[2]; };
    const float lowerDrop[3] = {0, -0.8f, -2.08f}, upperRise[3] = {1.04f, 0, 0};
    for (std::size_t strip = 0; strip < 6; ++strip) {
        for (int c = 0; c < 3; ++c) {
            // Each of the six strips holds three columns of two vertices. 2c picks the first
            // vertex of column c, and the upper jaw's matching vertex lies 36 later.
            const std::size_t lower = 544 + strip * 6 + 2 * c, upper = lower + 36;
            EXPECT_NEAR(lift(lower), lowerDrop[c], 1e-4) << "lower, column " << c;
            EXPECT_NEAR(lift(upper), upperRise[c], 1e-4) << "upper, column " << c;
        }
    }
}

TEST(ModelDemeKin, KindFiveIgnoresItsPicture) {
    // Positions must match exactly whether texture 7 or 99 is passed, and no Texture call may be
    // recorded, so kind 5's drawing does not bind the picture it is given.
    const Drawn a = DrawKindAtRest(5, 7), b = DrawKindAtRest(5, 99);
    ASSERT_EQ(a.vertices.size(), b.vertices.size());
    for (std::size_t i = 0; i < a.vertices.size(); ++i)
        ASSERT_TRUE(std::equal(a.vertices[i].pos, a.vertices[i].pos + 3, b.vertices[i].pos)) << i;
    for (const ModelCall& c : a.calls) EXPECT_NE(c.kind, ModelCall::Texture);
}

// Kind 0's head growth: its placement in the order written, scale before
// translation, on a matrix of its own under the heading, and its colour the
// skin point sent last, the upper lip's corner.
TEST(ModelDemeKin, AGrowthIsPlacedByItsChainInTheGrowthsColour) {
    const Drawn d = DrawKindAtRest(0);
    const std::vector<ModelCall>& c = d.calls;
    // The Scale whose y factor is 0.5 marks the growth. Its index must be at least 3 because the
    // three calls before it are checked.
    const auto at = std::find_if(c.begin(), c.end(), [](const ModelCall& m) { return m.kind == ModelCall::Scale && m.v[1] == 0.5f; });
    ASSERT_NE(at, c.end());
    const std::size_t i = static_cast<std::size_t>(at - c.begin());
    ASSERT_GE(i, 3u);
    EXPECT_EQ(c[i - 3].kind, ModelCall::Push);
    EXPECT_EQ(c[i - 2].kind, ModelCall::Rotate) << "the heading";
    EXPECT_EQ(c[i - 1].kind, ModelCall::Push) << "the growth's own matrix";
    EXPECT_EQ(c[i + 1].kind, ModelCall::Translate);
    EXPECT_FLOAT_EQ(c[i + 1].v[1], 4.0f);
    EXPECT_EQ(c[i + 2].kind, ModelCall::Rotate);
    EXPECT_FLOAT_EQ(c[i + 2].v[0], -74.0f);
    // The growth's 96 vertices follow the 616 of the body set, and each carries the growth
    // colour's texture coordinates.
    for (std::size_t v = 616; v < 616 + 96; ++v) {
        EXPECT_FLOAT_EQ(d.vertices[v].tex[0], FishDemeKinSkin::kGrowthS) << v;
        EXPECT_FLOAT_EQ(d.vertices[v].tex[1], FishDemeKinSkin::kGrowthT) << v;
    }
}

// What the black pupils and the pale sacs leave behind: white, and the
// kind's picture bound.
TEST(ModelDemeKin, KindsLeaveTheColourWhiteAndTheirPictureBound) {
    // The result is read back from OpenGL state, so a real context is needed. Where none is
    // available the test is skipped, not failed.
    TestGlContext gl;
    if (!gl.Available()) GTEST_SKIP() << "no offscreen OpenGL context";
    GLuint picture = 0;
    glGenTextures(1, &picture);
    for (int kind : {1, 6, 15}) {
        CFishDemeKin fish = MakeFish();
        // A non-white colour and texture 0 are set before each Draw, so white and the bound
        // picture afterwards can only come from the draw.
        glColor3f(0.2f, 0.3f, 0.4f);
        glBindTexture(GL_TEXTURE_2D, 0);
        fish.Draw(kind, picture);
        GLfloat colour[4];
        glGetFloatv(GL_CURRENT_COLOR, colour);
        GLint bound = 0;
        glGetIntegerv(GL_TEXTURE_BINDING_2D, &bound);
        // A sum of exactly 3 means each channel is 1, that is, white.
        EXPECT_EQ(colour[0] + colour[1] + colour[2], 3.0f) << "kind " << kind;
        EXPECT_EQ(static_cast<GLuint>(bound), picture) << "kind " << kind;
    }
    glDeleteTextures(1, &picture);
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
}

}  // namespace
