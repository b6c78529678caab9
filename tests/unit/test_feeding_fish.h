#pragma once

// Stand-in fish and food drops for the feeding tests: fish built on the
// engine's kit with the constants of the model classes whose feeding
// differs, placed by hand, and drops whose pellets are set without OpenGL.
#include "engine/FishBase.h"
#include "feeding/FoodDropping.h"
#include "feeding/FishFood.h"

namespace feeding_test {

// Most classes: a whole-number size of 2..6, speed 0.1..0.3.
inline const FishTraits& WholeSizeTraits() {
    static const FishTraits traits = [] {
        FishTraits t;
        t.name = "WholeSize";
        return t;
    }();
    return traits;
}

// The classes whose whole-number size runs 5..7.
inline const FishTraits& LargeWholeSizeTraits() {
    static const FishTraits traits = [] {
        FishTraits t;
        t.name = "LargeWholeSize";
        t.sizeMin = 5.0f;
        t.sizeMax = 7.0f;
        return t;
    }();
    return traits;
}

// The composite class: a real size 0.02..0.06 grown by 0.01 a pellet, the
// hull scaled by 80 x that size, speed up to 1.
inline const FishTraits& DemeKinTraits() {
    static const FishTraits traits = [] {
        FishTraits t;
        t.name = "DemeKin";
        t.sizeMode = SizeMode::ScaledReal;
        t.sizeMin = 0.02f;
        t.sizeMax = 0.06f;
        t.sizeStep = 0.01f;
        t.speedMax = 1.0f;
        t.hull.length = 1.0f;
        t.hull.width = 0.728646f;
        t.hull.height = 0.695804f;
        return t;
    }();
    return traits;
}

// The 25-kind class: a real size 2..6, speed up to 1.
inline const FishTraits& Model09Traits() {
    static const FishTraits traits = [] {
        FishTraits t;
        t.name = "Model09";
        t.sizeMode = SizeMode::Real;
        t.speedMax = 1.0f;
        t.hull.length = 0.64383f;
        t.hull.width = 1.0f;
        t.hull.height = 0.181513f;
        return t;
    }();
    return traits;
}

// A fish at (0, 0, -60) heading towards -x (yaw 0), its head point 2 ahead,
// turned to nothing yet, at size 4 (the real-size classes: 4 and 0.05).
class StandInFish : public CFishBase {
public:
    explicit StandInFish(const FishTraits& traits, float speed = 0.2f) : CFishBase(traits) {
        m_nSize = traits.sizeMode == SizeMode::ScaledReal ? 80 : 4;
        m_fSize = traits.sizeMode == SizeMode::ScaledReal ? 0.05f : 4.0f;
        m_fSpeed = speed;
        m_fZ = -60.0f;
        m_fHullLength = traits.hull.length;
        UpdateDirFlags();
        SetHead(-2.0f, 0.0f, -60.0f);
    }
    void SetHead(float x, float y, float z) {
        m_ptHead[0] = x;
        m_ptHead[1] = y;
        m_ptHead[2] = z;
    }
};

struct Point {
    float x, y, z;
};

// Makes the drop active with its three pellets present at the positions given.
inline void PlaceDrop(CFishFood& drop, const Point& p0, const Point& p1, const Point& p2) {
    const Point* points[3] = {&p0, &p1, &p2};
    for (int i = 0; i < 3; ++i) {
        drop.m_pellets[i].present = 1.0f;
        drop.m_pelletPos[i][0] = points[i]->x;
        drop.m_pelletPos[i][1] = points[i]->y;
        drop.m_pelletPos[i][2] = points[i]->z;
    }
    drop.SetActive(true);
}

inline void PlaceDrop(CFishFood& drop, const Point& p) { PlaceDrop(drop, p, p, p); }

}  // namespace feeding_test
