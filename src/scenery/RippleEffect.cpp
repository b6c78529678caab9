/*
 * Distorts a copy of the screen with up to seven expanding circular waves. AddRipple claims a free
 * slot and sets its centre cell and its end clock. Update ages every slot's clock and rebuilds
 * each grid vertex's texture coordinate from its rest value plus every slot's push. Draw emits the
 * grid, and DrawScreenRipple draws it, then ages the waves once per frame. Init must succeed
 * first, since every step returns early while the grid is not ready.
 */
#include "scenery/RippleEffect.h"

#include <GL/gl.h>

#include <algorithm>
#include <cmath>

#include "scenery/Unmodulated.h"


namespace {

// Each Update adds 7, so a new wave's clock reads 35 after its first frame.
constexpr int kClockStep = 7;
constexpr int kStartClock = 28;
// Clocks keep counting after their wave has ended; they stop here instead of
// overflowing, far past the point where a wave contributes anything.
constexpr int kClockCeiling = 1 << 30;

// The pixel's share of the screen maps to cells 0 to 31; for example pixel 960 of 1920 gives cell
// 16.
int CellOf(int pixel, int size) {
    const float cell = static_cast<float>(pixel) / static_cast<float>(size) * 32.0f;
    return std::clamp(static_cast<int>(cell), 0, kRippleCells - 1);
}

}  // namespace

float RippleDistance(int x1, int y1, int x2, int y2) {
    const float dx = static_cast<float>(x1 - x2), dy = static_cast<float>(y1 - y2);
    return std::sqrt(dx * dx + dy * dy);
}

CRippleEffect::CRippleEffect() {
    // Clocks of 2048 against end clocks of 0 mark every slot as free.
    std::fill(m_clock, m_clock + kSlots, kRippleAmplitudes);
}

void CRippleEffect::Init(int width, int height) {
    if (width < 1 || height < 1) return;
    m_nWidth = width;
    m_nHeight = height;
    // For example, 1920 by 1080 gives a diagonal of 2202, so each clock starts at 4250, above its
    // end of 0, and the slot is free.
    m_nDiagonal = static_cast<int>(std::sqrt(double(width) * width + double(height) * height));
    for (int k = 0; k < kSlots; ++k) {
        m_clock[k] = m_nDiagonal + kRippleAmplitudes;
        m_max[k] = 0;
        m_cx[k] = m_cy[k] = 0;
    }
    for (int i = 0; i < kRippleCells; ++i) {
        for (int j = 0; j < kRippleCells; ++j) {
            RippleVertex& v = m_grid[i][j];
            v.x = 2.0f * i / 31.0f - 1.0f;
            v.y = 2.0f * j / 31.0f - 1.0f;
            v.s = v.s0 = i / 31.0f;
            v.t = v.t0 = j / 31.0f;
        }
    }
    m_bReady = true;
}

int CRippleEffect::ComputeRippleEnd(int cx, int cy) const {
    static const int kCorners[4][2] = {{0, 0}, {32, 0}, {32, 32}, {0, 32}};
    float e = 0.0f;
    for (const auto& corner : kCorners) e = std::max(e, RippleDistance(cx, cy, corner[0], corner[1]));
    // For a centre of (16, 16) the farthest corner is 22.63 cells away; at width 1920 the end is
    // int(1920 * 0.707 + 341) = 1698.
    return static_cast<int>(static_cast<float>(m_nWidth) * (e * 0.03125f) + 341.0f);
}

void CRippleEffect::AddRipple(int x, int y) {
    if (!m_bReady) return;
    for (int k = 0; k < kSlots; ++k) {
        // A slot is busy while its clock is below its end clock.
        if (m_clock[k] < m_max[k]) continue;
        m_cx[k] = CellOf(x, m_nWidth);
        m_cy[k] = CellOf(y, m_nHeight);
        m_clock[k] = kStartClock;
        m_max[k] = ComputeRippleEnd(m_cx[k], m_cy[k]);
        return;
    }
}

void CRippleEffect::Update(int, int) {
    if (!m_bReady) return;
    for (int& clock : m_clock) clock = std::min(clock + kClockStep, kClockCeiling);
    for (int i = 0; i < kRippleCells; ++i) {
        for (int j = 0; j < kRippleCells; ++j) {
            RippleVertex& vertex = m_grid[i][j];
            double s = vertex.s0, t = vertex.t0;
            // Every slot adds its share; a finished wave's share is zero.
            for (int k = 0; k < kSlots; ++k) {
                const int di = i - m_cx[k], dj = j - m_cy[k];
                // The table covers only non-negative offsets; the sign is restored when the push
                // is added.
                const RippleVector& v = g_rippleVectors[std::abs(di)][std::abs(dj)];
                const int c = m_clock[k];
                // Entry 0 is 0, so a cell that the wave has not reached yet (c below v.r) gets no
                // push.
                const double amplitude = g_rippleAmplitude[std::clamp(c - v.r, 0, kRippleAmplitudes - 1)];
                // The fade is (1 - c / 2048) squared; at c = 1024 it is 0.25.
                const double fade = (1.0 - c * 0.00048828125) * (1.0 - c * 0.00048828125);
                // The sign follows the offset, so coordinates are pushed away from the wave's
                // centre.
                s += (di < 0 ? -1 : 1) * fade * v.dx * amplitude;
                t += (dj < 0 ? -1 : 1) * fade * v.dy * amplitude;
            }
            vertex.s = static_cast<float>(s);
            vertex.t = static_cast<float>(t);
        }
    }
}

void CRippleEffect::Draw() const {
    if (!m_bReady) return;
    // Each cell is a four-cornered polygon split as a fan from its first
    // corner, all 961 of them in one batch.
    glBegin(GL_TRIANGLES);
    for (int i = 0; i + 1 < kRippleCells; ++i) {
        for (int j = 0; j + 1 < kRippleCells; ++j) {
            const RippleVertex* corners[4] = {&m_grid[i][j], &m_grid[i][j + 1], &m_grid[i + 1][j + 1],
                                              &m_grid[i + 1][j]};
            for (int k : {0, 1, 2, 0, 2, 3}) {
                glTexCoord2f(corners[k]->s, corners[k]->t);
                glVertex3f(corners[k]->x, corners[k]->y, 0.0f);
            }
        }
    }
    glEnd();
}

void DrawScreenRipple(CRippleEffect& ripple, CScreenCopy& screen, int width, float eyeX, float eyeZ) {
    screen.Refill();
    // Waves push coordinates past the picture's edges; there the edge pixels
    // stretch, rather than the opposite edge showing through.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    // These parameters apply to the texture bound at this point.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glPushMatrix();
    glTranslatef(eyeX, 0.0f, eyeZ - 2.4f);
    // Screens at least 1920 wide stretch the grid 2.05 in x; narrower ones use 1.65 by 0.97.
    if (width >= 1920) glScalef(2.05f, 1.0f, 1.0f);
    else glScalef(1.65f, 0.97f, 1.0f);
    DrawUnmodulated([&] { ripple.Draw(); });
    ripple.Update(0, 0);
    glPopMatrix();
}
