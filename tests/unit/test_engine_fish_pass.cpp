// The view's fish pass in an offscreen context: fish counts changed as the
// dialogs change them, the Touch and Zoom tools on the fish under the
// cursor, and the Mark cone.
#include <gtest/gtest.h>

#include <GL/gl.h>
#include <GL/glu.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <vector>
#include <wx/init.h>

#include "app/AquariumView.h"
#include "settings/Settings.h"
#include "engine/Species.h"
#include "engine_test_fish.h"
#include "engine_test_gl.h"
#include "engine_test_pick.h"
#include "scenery/WireCone.h"

namespace {

constexpr int kWidth = 1920, kHeight = 1200;

class FishPassTest : public ::testing::Test {
protected:
    // The view's timer wants the library set up; nothing is shown.
    static void SetUpTestSuite() { static wxInitializer wx; }

    void SetUp() override {
        if (!m_gl.Available()) GTEST_SKIP() << "no offscreen OpenGL context";
        std::copy(std::begin(g_nFishCount), std::end(g_nFishCount), m_savedCounts);
        std::copy(std::begin(g_bFishCountChanged), std::end(g_bFishCountChanged), m_savedChanged);
        const int none[kSpeciesCount] = {};
        UpdateFishCounts(none);
        std::fill(std::begin(g_bFishCountChanged), std::end(g_bFishCountChanged), false);
        m_view = NewView();

        glViewport(0, 0, kWidth, kHeight);
        glMatrixMode(GL_PROJECTION);
        glLoadIdentity();
        gluPerspective(45.0, double(kWidth) / kHeight, 1.0, 1000.0);
        glMatrixMode(GL_MODELVIEW);
        glLoadIdentity();
        gluLookAt(0, 0, -1, 0, 0, -500, 0, 1, 0);  // the camera at rest
    }

    void TearDown() override {
        if (!m_gl.Available()) return;
        m_view->ReleaseFishEngine();
        std::copy(std::begin(m_savedCounts), std::end(m_savedCounts), g_nFishCount);
        std::copy(std::begin(m_savedChanged), std::end(m_savedChanged), g_bFishCountChanged);
    }

    static std::unique_ptr<CAquariumView> NewView() {
        auto view = std::make_unique<CAquariumView>();
        LayOutPickBars(view->m_fPickColumns, view->m_fPickRows, view->m_fMinX, view->m_fMaxX, view->m_fMinY,
                       view->m_fMaxY);
        return view;
    }

    TestGlContext m_gl{kWidth, kHeight};
    std::unique_ptr<CAquariumView> m_view;
    int m_savedCounts[kSpeciesCount] = {};
    bool m_savedChanged[kSpeciesCount] = {};
};

TEST_F(FishPassTest, ChangedCountsRepopulateTheirSpecies) {
    // Species 0 and 9 have model classes; the counts change through the
    // update the dialogs call, and the next pass follows them.
    constexpr int kFirst = 0, kSecond = 9;
    ASSERT_NE(FindFishClass(GetSpecies(kSecond).model), nullptr);
    struct Step {
        const char* name;
        int first, second;  // the counts asked for
        int fishFirst, fishSecond;
    };
    const Step steps[] = {
        {"one species filled", 0, 3, 0, 3},
        {"the other filled as well", 4, 3, 4, 3},
        {"one shrinks, one empties", 1, 0, 1, 0},
        {"a count over the cap", 60, 2, 50, 2},
    };
    for (const Step& step : steps) {
        int counts[kSpeciesCount] = {};
        counts[kFirst] = step.first;
        counts[kSecond] = step.second;
        UpdateFishCounts(counts);
        m_view->DrawFishPass();
        EXPECT_EQ(m_view->m_arrFish[kFirst].GetSize(), step.fishFirst) << step.name;
        EXPECT_EQ(m_view->m_arrFish[kSecond].GetSize(), step.fishSecond) << step.name;
        EXPECT_FALSE(g_bFishCountChanged[kFirst] || g_bFishCountChanged[kSecond]) << step.name;
        for (int s : {kFirst, kSecond})
            for (int i = 0; i < m_view->m_arrFish[s].GetSize(); ++i) {
                const CFishBase& fish = m_view->m_arrFish[s][i];
                EXPECT_TRUE(fish.m_fX >= m_view->m_fMinX - 1 && fish.m_fX <= m_view->m_fMaxX + 1)
                    << step.name << ": species " << s << " fish " << i << " placed in the tank";
            }
    }
    EXPECT_EQ(m_view->m_arrOffscreenFish.GetSize(), 1) << "the stand-in while species 0 had no fish";
}

TEST_F(FishPassTest, TouchAndZoomActOnTheFishUnderTheRegion) {
    // One fish of species 0 (its own class) and one of species 110, each
    // alone under the cursor in its row. At depth -66 the fish's 2 x 2 square
    // is about 44 pixels wide on this viewport, so with the 50-pixel region
    // a click 45 pixels from the fish still catches the square's edge and one
    // 55 pixels away does not.
    constexpr int kLow = 0, kHigh = 110;
    m_view->SetSpeciesCount(kLow, 1);
    m_view->m_arrFish[kHigh].SetClass(&TestFishClass());
    m_view->m_arrFish[kHigh].SetSize(1);
    int edge0, edge1, unused;
    PixelOf(-1, 0, -67, edge0, unused);
    PixelOf(1, 0, -67, edge1, unused);
    ASSERT_NEAR(std::abs(edge1 - edge0), 44, 1) << "the square's width in pixels";

    struct Row {
        const char* name;
        int tool, species;
        float z;
        int dx, dy;  // the click, in pixels from the fish
        bool hit;
    };
    const Row rows[] = {
        {"Touch on the fish, in the depth band", ID_TOUCH_FISH, kLow, -66, 0, 0, true},
        {"Touch 45 px right", ID_TOUCH_FISH, kLow, -66, 45, 0, true},
        {"Touch 55 px right", ID_TOUCH_FISH, kLow, -66, 55, 0, false},
        {"Touch above the depth band", ID_TOUCH_FISH, kLow, -55, 0, 0, true},
        {"Touch on the high species", ID_TOUCH_FISH, kHigh, -66, 0, 45, true},
        {"Zoom In 45 px below", ID_ZOOM_IN_FISH, kLow, -66, 0, 45, true},
        {"Zoom In 55 px below", ID_ZOOM_IN_FISH, kLow, -66, 0, 55, false},
        {"Zoom In on the high species", ID_ZOOM_IN_FISH, kHigh, -66, -45, 0, true},
        {"Zoom Out 45 px left", ID_ZOOM_OUT_FISH, kLow, -66, -45, 0, true},
        {"Zoom Out 55 px above", ID_ZOOM_OUT_FISH, kLow, -66, 0, -55, false},
        {"Zoom Out on the high species, 55 px left", ID_ZOOM_OUT_FISH, kHigh, -66, -55, 0, false},
    };
    for (const Row& r : rows) {
        for (int s : {kLow, kHigh}) {
            CFishBase& fish = m_view->m_arrFish[s][0];
            const bool target = s == r.species;
            fish.m_fX = target ? 0.0f : 60.0f;  // the other one far off to the side
            fish.m_fY = 0.0f;
            fish.m_fZ = target ? r.z : -66.0f;
            fish.m_fSpeed = 0.1f;
            fish.m_nSize = 3;
            fish.m_fYaw = fish.m_fYawTarget = 30.0f;  // not turning
        }
        CFishBase& fish = m_view->m_arrFish[r.species][0];
        int px, py;
        PixelOf(0, 0, r.z - 1, px, py);
        m_view->m_nToolMode = r.tool;
        m_view->m_nMouseX = px + r.dx;
        m_view->m_nMouseY = py + r.dy;
        m_view->PickFishLow();
        m_view->PickFishHigh();

        const FishTraits& traits = fish.Traits();
        const bool touched = r.hit && r.tool == ID_TOUCH_FISH;
        EXPECT_FLOAT_EQ(fish.m_fSpeed, touched ? std::min(0.6f, traits.speedMax) : 0.1f) << r.name;
        EXPECT_FLOAT_EQ(fish.m_fYawTarget, touched && fish.InDepthBand() ? 120.0f : 30.0f) << r.name;
        const int grown = r.tool == ID_ZOOM_IN_FISH ? 4 : r.tool == ID_ZOOM_OUT_FISH ? 2 : 3;
        EXPECT_EQ(fish.m_nSize, r.hit ? grown : 3) << r.name;
        const CFishBase& other = m_view->m_arrFish[r.species == kLow ? kHigh : kLow][0];
        EXPECT_EQ(other.m_fSpeed, 0.1f) << r.name << ": the fish off to the side";
        EXPECT_EQ(other.m_nSize, 3) << r.name << ": the fish off to the side";
    }
}

TEST_F(FishPassTest, CloseFishTurnApartPassByPass) {
    // Two fish a unit apart in height, side by side: each pass registers
    // where they swam and turns each of a turning species a degree away from
    // the other, the higher one up, the lower one down; the fish follow their
    // targets a degree a pass. Species 0..25 turn as the first of a pair,
    // 0..24 as the second; fish 5 or more apart on an axis keep their way.
    constexpr int kPasses = 8;
    struct Row {
        const char* name;
        int lowerSpecies, upperSpecies;
        float dx;
        int lowerTurn, upperTurn;  // degrees a pass
    };
    const Row rows[] = {
        {"two angels side by side", 0, 0, 3, -1, 1},
        {"two angels 6 apart", 0, 0, 6, 0, 0},
        {"a fish of species 5 below an angel", 5, 0, 3, -1, 1},
        {"an angel below a fish that does not turn", 0, 30, 3, -1, 0},
        {"a fish that does not turn below an angel", 30, 0, 3, 0, 1},
        {"species 25 turns only as the first of a pair", 25, 25, 3, -1, 0},
    };
    for (const Row& r : rows) {
        auto view = NewView();
        view->m_nAutoFeedTick = 1;  // no food to swim to
        view->SetSpeciesCount(r.lowerSpecies, 1);
        view->SetSpeciesCount(r.upperSpecies, r.upperSpecies == r.lowerSpecies ? 2 : 1);
        CFishBase& lower = view->m_arrFish[r.lowerSpecies][0];
        CFishBase& upper = view->m_arrFish[r.upperSpecies][r.upperSpecies == r.lowerSpecies ? 1 : 0];
        for (CFishBase* fish : {&lower, &upper}) {
            fish->m_fX = fish == &lower ? 0.0f : r.dx;
            fish->m_fY = fish == &lower ? 4.0f : 5.0f;
            fish->m_fZ = -25.0f;
            fish->m_fSpeed = 0.0f;
            fish->m_fYaw = fish->m_fYawTarget = fish->m_fBendTarget = 90.0f;
            fish->m_fPitch = fish->m_fPitchTarget = 0.0f;
            fish->m_nWanderTick = 0;
        }
        for (int pass = 0; pass < kPasses; ++pass) view->DrawFishPass();
        EXPECT_FLOAT_EQ(lower.m_fPitchTarget, r.lowerTurn * kPasses) << r.name << ": the lower fish's aim";
        EXPECT_FLOAT_EQ(upper.m_fPitchTarget, r.upperTurn * kPasses) << r.name << ": the upper fish's aim";
        // The aim changes after the fish has drawn, so the fish is a pass behind.
        EXPECT_FLOAT_EQ(lower.m_fPitch, r.lowerTurn * (kPasses - 1)) << r.name << ": the lower fish's tilt";
        EXPECT_FLOAT_EQ(upper.m_fPitch, r.upperTurn * (kPasses - 1)) << r.name << ": the upper fish's tilt";
        view->ReleaseFishEngine();
    }
}

// Dark pixels in a square of half-width radius around (x, y), y down.
int DarkPixelsAround(int x, int y, int radius) {
    const int side = 2 * radius + 1;
    std::vector<unsigned char> rgb(3 * side * side);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(x - radius, kHeight - 1 - y - radius, side, side, GL_RGB, GL_UNSIGNED_BYTE, rgb.data());
    int dark = 0;
    for (std::size_t i = 0; i < rgb.size(); i += 3)
        dark += rgb[i] < 64 && rgb[i + 1] < 64 && rgb[i + 2] < 64;
    return dark;
}

TEST_F(FishPassTest, MarkConeOnlyWithTheMarkTool) {
    // A click waits while the bars sweep; the black cone appears at the
    // picked point once both coordinates are caught, only while Mark is the
    // tool, whichever click caught them.
    ShapeListNode* const savedCones = g_shapeLists[kWireConeKind];
    g_shapeLists[kWireConeKind] = nullptr;  // lists of earlier contexts are gone
    struct Row {
        const char* name;
        int tool;
        bool pickClick, markClick;
        bool cone;
    };
    const Row rows[] = {
        {"a Mark click", ID_TOOL_MARK, false, true, true},
        {"a Pick click with Mark the tool", ID_TOOL_MARK, true, false, true},
        {"Pick the tool after a Mark click", ID_TOOL_PICK, true, true, false},
    };
    int px, py;
    PixelOf(-20.7f, 3.3f, -69, px, py);
    for (const Row& r : rows) {
        auto view = NewView();
        view->m_nToolMode = r.tool;
        view->m_bPickClick = r.pickClick;
        view->m_bMarkClick = r.markClick;
        view->m_nMouseX = px;
        view->m_nMouseY = py;
        bool coneSeen = false;
        for (int pass = 0; pass < 44 && !coneSeen; ++pass) {
            glClearColor(1, 1, 1, 1);
            glClear(GL_COLOR_BUFFER_BIT);
            view->DrawFishPass();
            coneSeen = DarkPixelsAround(px, py, 120) > 0;
        }
        EXPECT_EQ(coneSeen, r.cone) << r.name;
        EXPECT_EQ(view->m_pickLatch.Complete(), !r.cone) << r.name << ": the cone uses up the point";
        view->ReleaseFishEngine();
    }
    g_shapeLists[kWireConeKind] = savedCones;
}

// The skin bound while a species' fish draws is the texture made from its
// own resource "fish" followed by the species number.
TEST_F(FishPassTest, EverySpeciesWearsItsOwnSkin) {
    constexpr GLuint kFirstSkin = 7000;
    for (int s = 0; s < kSpeciesCount; ++s) m_view->m_texFish[s] = kFirstSkin + s;
    // The texture bound on OpenGL as each of the fish's primitives begins.
    struct SkinSink : RecordingSink {
        void Begin(unsigned mode) override {
            RecordingSink::Begin(mode);
            GLint bound = 0;
            glGetIntegerv(GL_TEXTURE_BINDING_2D, &bound);
            skins.push_back(static_cast<GLuint>(bound));
        }
        std::vector<GLuint> skins;
    };
    for (int s = 0; s < kSpeciesCount; ++s) {
        if (!FindFishClass(GetSpecies(s).model)) continue;
        int counts[kSpeciesCount] = {};
        counts[s] = 1;
        UpdateFishCounts(counts);
        SkinSink sink;
        m_view->DrawFishPass();
        // Species 0's stand-in swims in its own skin first while it has no fish.
        const auto own = std::find(sink.skins.begin(), sink.skins.end(), kFirstSkin + s);
        ASSERT_NE(own, sink.skins.end()) << "species " << s << " drew nothing in its skin";
        EXPECT_EQ(std::count(own, sink.skins.end(), kFirstSkin + s), sink.skins.end() - own)
            << "species " << s << " drew in another skin";
        EXPECT_EQ(std::count(sink.skins.begin(), own, kFirstSkin), own - sink.skins.begin())
            << "species " << s << ": the stand-in drew in another skin";
    }
}

}  // namespace
