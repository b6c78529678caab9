#pragma once

#include <GL/gl.h>

#include "scenery/RippleTables.h"
#include "scenery/ScreenCopy.h"

// One vertex of the ripple grid: its place (-1..1), its current texture
// coordinate and its rest one.
struct RippleVertex {
    float x, y;
    float s, t;
    float s0, t0;
};

// The Ripple tool's water waves over the whole picture: a 32 x 32 grid whose
// texture coordinates up to seven circular waves push out and back.
class CRippleEffect {
public:
    static constexpr int kSlots = 7;

    // All slots free, centred on cell (0, 0); inert until Init succeeds.
    CRippleEffect();
    virtual ~CRippleEffect() = default;

    // Takes the screen size (both at least 1, otherwise nothing happens),
    // frees every slot and lays the grid at rest.
    void Init(int width, int height);
    // Starts a wave at window pixel (x, y), y from the bottom, in the first
    // free slot; ignored while all seven run. A point off the screen starts
    // at the nearest edge cell.
    void AddRipple(int x, int y);
    // Ages every wave one step and recomputes the grid's texture coordinates.
    void Update(int, int);
    // The grid as 31 x 31 textured cells at z = 0.
    void Draw() const;
    // The clock value at which a wave centred on cell (cx, cy) has died away.
    int ComputeRippleEnd(int cx, int cy) const;
    bool IsReady() const { return m_bReady; }

    RippleVertex m_grid[kRippleCells][kRippleCells] = {};
    int m_cx[kSlots] = {}, m_cy[kSlots] = {};
    int m_clock[kSlots] = {};
    int m_max[kSlots] = {};
    int m_nDiagonal = 0;
    int m_nWidth = 0, m_nHeight = 0;

private:
    bool m_bReady = false;
};

float RippleDistance(int x1, int y1, int x2, int y2);

// One frame of the ripple over the picture just drawn: refills the screen
// copy from it, draws the grid 2.4 units in front of the eye at (eyeX, eyeZ)
// with last frame's distortion, and moves the waves on. width is the
// screen's, which chooses the grid's stretch.
void DrawScreenRipple(CRippleEffect& ripple, CScreenCopy& screen, int width, float eyeX, float eyeZ);
