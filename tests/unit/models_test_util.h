#pragma once

// Helpers for the model class tests: a fish at rest (every wave still,
// every heading 0) and the spans of the mesh parts it emits.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/FishClass.h"
#include "engine_test_fish.h"
#include "models/ModelKit.h"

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
    void Draw(const DrawArgs& args = {}) const { m_info.draw(**this, args); }

private:
    const FishClassInfo& m_info;
    std::unique_ptr<unsigned char[]> m_storage;
    void* m_at = nullptr;
};

// A fish of class T built after srand(seed), its swim box the tank's, and
// placed (x 1), so it neither counts as new nor meets a wall.
template <class T>
T PlacedFish(unsigned seed) {
    plat::srand(seed);
    T fish;
    fish.SetBounds(-85, 85, 30, -22, -41, 0);
    fish.m_fX = 1;
    return fish;
}

// The same, in open water (y 5, z -60), away from every wall.
template <class T>
T OpenWaterFish(unsigned seed) {
    T fish = PlacedFish<T>(seed);
    fish.m_fY = 5;
    fish.m_fZ = -60;
    return fish;
}

// Gives the fish a size as its class keeps it: whole, a real number, or a
// geometry scale under a real size of 1.
inline void SetSize(CFishBase& fish, int size) {
    fish.m_nSize = size;
    if (fish.Traits().sizeMode == SizeMode::Real) fish.m_fSize = static_cast<float>(size);
    if (fish.Traits().sizeMode == SizeMode::ScaledReal) fish.m_fSize = 1.0f;
}

// Stills every wave (a sine of phase 0 and frequency 0 is 0, and ramps and
// fin fills give 0 with the fin flag set), lays the fish along heading 0
// and keeps it from wandering this frame.
inline void StillFish(CFishBase& fish, int size) {
    for (WaveOsc& w : fish.m_wave) {
        w.phase = 0.0f;
        w.freq = 0.0f;
        w.step = 0.0f;
        w.tick = 0;
    }
    fish.m_bFinFlag = 1;
    SetSize(fish, size);
    fish.m_fYaw = fish.m_fYawTarget = fish.m_fBendTarget = 0.0f;
    fish.m_fPitch = fish.m_fPitchTarget = 0.0f;
    fish.m_fWobble = fish.m_fWobbleStep = 0.0f;
    fish.m_nWanderTick = 0;
}

// The construction most classes share: five numbers drawn in this order,
// target pitch % 45, target heading % 180, the ticks of wave slots 1 and 2
// % 15 each, the wander tick % 200. n holds the generator's next six numbers
// as they were before the fish was built.
inline void ExpectFiveDrawStart(const CFishBase& fish, const std::vector<int>& n) {
    EXPECT_EQ(fish.m_fPitchTarget, static_cast<float>(n[0] % 45));
    EXPECT_EQ(fish.m_fYawTarget, static_cast<float>(n[1] % 180));
    EXPECT_EQ(fish.m_wave[1].tick, n[2] % 15);
    EXPECT_EQ(fish.m_wave[2].tick, n[3] % 15);
    EXPECT_EQ(fish.m_nWanderTick, n[4] % 200);
    EXPECT_EQ(plat::rand(), n[5]) << "five numbers drawn";
}

// The frequency, amplitude and step of the listed wave slots.
struct SlotValues {
    int slot;
    float freq, amp, step;
};
inline void ExpectSlots(const CFishBase& fish, const std::vector<SlotValues>& slots,
                        const std::string& label = "slot") {
    for (const SlotValues& s : slots) {
        EXPECT_FLOAT_EQ(fish.m_wave[s.slot].freq, s.freq) << label << " " << s.slot;
        EXPECT_FLOAT_EQ(fish.m_wave[s.slot].amp, s.amp) << label << " " << s.slot;
        EXPECT_FLOAT_EQ(fish.m_wave[s.slot].step, s.step) << label << " " << s.slot;
    }
}

// One mesh part: how many vertices it emits and the box they fill at rest,
// and where a part's skin coordinates are given, the range they cover.
struct PartSpan {
    const char* name;
    int count;
    float lo[3];
    float hi[3];
    float s[2] = {0.0f, 0.0f};
    float t[2] = {0.0f, 0.0f};
};

// Checks each part's span of the recorded vertices in emission order, and
// that the parts account for every vertex.
inline void ExpectPartSpans(const std::vector<RecordingSink::Emitted>& v, const std::vector<PartSpan>& parts,
                            float scale, const std::string& label, float tolerance = 6e-4f) {
    std::size_t at = 0;
    for (const PartSpan& p : parts) {
        ASSERT_LE(at + p.count, v.size()) << label << ": " << p.name;
        float lo[3] = {1e9f, 1e9f, 1e9f};
        float hi[3] = {-1e9f, -1e9f, -1e9f};
        for (std::size_t i = at; i < at + p.count; ++i) {
            for (int k = 0; k < 3; ++k) {
                lo[k] = std::min(lo[k], v[i].pos[k] / scale);
                hi[k] = std::max(hi[k], v[i].pos[k] / scale);
            }
        }
        for (int k = 0; k < 3; ++k) {
            EXPECT_NEAR(lo[k], p.lo[k], tolerance) << label << ": " << p.name << " min of axis " << k;
            EXPECT_NEAR(hi[k], p.hi[k], tolerance) << label << ": " << p.name << " max of axis " << k;
        }
        if (p.s[1] > 0.0f) {
            const auto [s0, s1] = std::minmax_element(v.begin() + at, v.begin() + at + p.count,
                                                      [](const auto& a, const auto& b) { return a.tex[0] < b.tex[0]; });
            const auto [t0, t1] = std::minmax_element(v.begin() + at, v.begin() + at + p.count,
                                                      [](const auto& a, const auto& b) { return a.tex[1] < b.tex[1]; });
            EXPECT_NEAR(s0->tex[0], p.s[0], 1e-3) << label << ": " << p.name << " skin s from";
            EXPECT_NEAR(s1->tex[0], p.s[1], 1e-3) << label << ": " << p.name << " skin s to";
            EXPECT_NEAR(t0->tex[1], p.t[0], 1e-3) << label << ": " << p.name << " skin t from";
            EXPECT_NEAR(t1->tex[1], p.t[1], 1e-3) << label << ": " << p.name << " skin t to";
        }
        at += p.count;
    }
    EXPECT_EQ(at, v.size()) << label << ": vertices beyond the listed parts";
}

// Every skin coordinate of a draw lies in s 0..1, t 1..2.
inline void ExpectSkinInRange(const std::vector<RecordingSink::Emitted>& v, const std::string& label) {
    for (std::size_t i = 0; i < v.size(); ++i) {
        ASSERT_TRUE(v[i].tex[0] >= 0.0f && v[i].tex[0] <= 1.0f && v[i].tex[1] >= 1.0f && v[i].tex[1] <= 2.0f)
            << label << ": vertex " << i << " at (" << v[i].tex[0] << ", " << v[i].tex[1] << ")";
    }
}

// Every skin coordinate of a draw lies in one of the class's skin rectangles.
template <std::size_t N>
void ExpectInSkinLayout(const std::vector<RecordingSink::Emitted>& v, const SkinRect (&rects)[N],
                        const std::string& label) {
    for (std::size_t i = 0; i < v.size(); ++i) {
        const float s = v[i].tex[0];
        const float t = v[i].tex[1];
        const bool inside = std::any_of(rects, rects + N, [&](const SkinRect& r) {
            return s >= r.s0 - 1e-3f && s <= r.s1 + 1e-3f && t >= r.t0 - 1e-3f && t <= r.t1 + 1e-3f;
        });
        ASSERT_TRUE(inside) << label << ": vertex " << i << " at (" << s << ", " << t << ") outside the skin layout";
    }
}

// Strips of the same size in a row: count strips of `vertices` each.
struct StripRun {
    int count;
    std::size_t vertices;
};

// The draw went out as these quad strips, in this order, and nothing else.
inline void ExpectQuadStrips(const RecordingSink& sink, std::initializer_list<StripRun> runs,
                             const std::string& label) {
    std::vector<std::size_t> expected;
    for (const StripRun& r : runs)
        for (int i = 0; i < r.count; ++i) expected.push_back(r.vertices);
    std::vector<std::size_t> sizes;
    std::size_t before = 0;
    for (std::size_t end : sink.stripEnds) {
        sizes.push_back(end - before);
        before = end;
    }
    EXPECT_EQ(sizes, expected) << label << ": vertices per strip";
    for (unsigned mode : sink.modes) EXPECT_EQ(mode, static_cast<unsigned>(GL_QUAD_STRIP)) << label;
}

// The vertices of one Draw of the fish stilled (StillFish) at the given size.
template <class T, class... Variant>
std::vector<RecordingSink::Emitted> DrawStillAt(T& fish, int size, Variant... variant) {
    StillFish(fish, size);
    RecordingSink sink;
    fish.Draw(variant...);
    return sink.vertices;
}

// A still fish of size 1 whose body has settled along segment headings of
// 7 x i degrees (segment i), so every segment is told apart by its heading.
template <class T, class... Variant>
std::vector<RecordingSink::Emitted> DrawWithSpreadSegments(T& fish, Variant... variant) {
    StillFish(fish, 1);
    fish.m_bHeadTurned = fish.m_bBodyTurned = 1;
    for (int i = 0; i < CFishBase::kMaxSegments; ++i) fish.m_nSegYaw[i] = 7 * i;
    RecordingSink sink;
    fish.Draw(variant...);
    return sink.vertices;
}

// A part that turns as one piece with one segment: count vertices from first.
struct RigidPart {
    const char* name;
    std::size_t first, count;
    int segment;
};

// Each vertex of each part is its rest position turned about z by the
// part's segment heading (7 x segment degrees, as DrawWithSpreadSegments).
inline void ExpectPartsTurnWithTheirSegments(const std::vector<RecordingSink::Emitted>& rest,
                                             const std::vector<RecordingSink::Emitted>& bent,
                                             const std::vector<RigidPart>& parts, const std::string& label) {
    ASSERT_EQ(rest.size(), bent.size()) << label;
    for (const RigidPart& p : parts) {
        const double a = 7 * p.segment * 3.14159265358979 / 180;
        for (std::size_t i = p.first; i < p.first + p.count; ++i) {
            const float* r = rest[i].pos;
            ASSERT_NEAR(bent[i].pos[0], r[0] * std::cos(a) - r[1] * std::sin(a), 1e-5) << label << ": " << p.name;
            ASSERT_NEAR(bent[i].pos[1], r[0] * std::sin(a) + r[1] * std::cos(a), 1e-5) << label << ": " << p.name;
        }
    }
}
