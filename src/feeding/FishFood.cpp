/*
 * Runs food drops. Drop and Restart give three pellets random offsets around a drop point. Draw
 * renders the present pellets through a display list built once, stores their positions for the
 * feeding code and then sinks every pellet by one step. Pellets that reach the bottom at -40 are
 * removed, and a drop with no pellet drawn turns itself off.
 */
#include "feeding/FishFood.h"

#include <GL/gl.h>

#include <cmath>

#include "platform/Random.h"

namespace {

// Each factor a/32767 of the drift formulas is one single-precision constant.
constexpr float kOffXScale = 1.38f / 32767.0f;
// For example, a difference of 32767 gives an x offset of 1.38.
constexpr float kOffZScale = 0.38f / 32767.0f;
constexpr float kAngleScale = 180.0f / 32767.0f;
constexpr float kDriftScale = 0.002f / 32767.0f;
constexpr float kTiltSettleScale = 0.2f / 32767.0f;
constexpr float kSpinSettleScale = 1.0f / 32767.0f;
constexpr float kBottom = -40.0f;

// (rand() - rand()) with the left number drawn first.
int RandDifference() {
    // The two draws are separate statements because the operand order in left - right is
    // unspecified in C++.
    const int left = plat::rand();
    const int right = plat::rand();
    return left - right;
}

}  // namespace

CFishFood::CFishFood() = default;

void CFishFood::Drop(float x, float y, float z) {
    m_fOriginX = x;
    m_fOriginY = y;
    m_fOriginZ = z;
    Restart();
}

void CFishFood::Restart() {
    for (int i = 0; i < 3; ++i) {
        FoodPellet& p = m_pellets[i];
        p.offX = RandDifference() * kOffXScale;
        // Pellets start 1 above the drop point and are drawn 0.2 lower, at 0.8.
        p.offY = 1.0f;
        p.offZ = RandDifference() * kOffZScale;
        p.tilt = RandDifference() * kAngleScale;
        // The spin is the sum of two scaled differences, so it can reach twice the range of the
        // tilt.
        const float spin = RandDifference() * kAngleScale;
        p.spin = spin + RandDifference() * kAngleScale;
        // rand() % 10 gives 0..9, so the speed runs from 0.005 to 0.005 + 9 × 0.0005 = 0.0095.
        p.sinkSpeed = static_cast<float>(0.005 + (plat::rand() % 10) * 0.0005);
        p.present = 1.0f;
        m_pelletPos[i][0] = m_pelletPos[i][1] = m_pelletPos[i][2] = 0.0f;
    }
    // The mesh never changes, so one list serves every restart.
    if (m_nPelletList == 0) BuildPelletList();
}

void CFishFood::BuildPelletList() {
    // glGenLists gives 0 on failure; the list then stays 0, and the next Restart tries again.
    m_nPelletList = glGenLists(1);
    if (m_nPelletList == 0) return;
    glNewList(m_nPelletList, GL_COMPILE);
    // The scale is compiled into the list, so each pellet is drawn at 0.3 × 0.5 × 0.7 of the mesh.
    glScalef(0.3f, 0.5f, 0.7f);
    DrawPelletMesh();
    glEndList();
}

void CFishFood::ReleaseList() {
    if (m_nPelletList != 0) glDeleteLists(m_nPelletList, 1);
    m_nPelletList = 0;
}

void CFishFood::Draw() {
    glTranslatef(m_fOriginX, m_fOriginY, m_fOriginZ);
    glPushMatrix();
    bool drawn = false;
    for (int i = 0; i < 3; ++i) {
        const FoodPellet& p = m_pellets[i];
        // Truncation to int means any present value below 1 skips the pellet.
        if (static_cast<int>(p.present) == 0) continue;
        glPushMatrix();
        // The pellet spins about the vertical axis through the drop point, is moved out by its
        // offset and is then tilted about its own x axis.
        glRotated(p.spin, 0.0, 1.0, 0.0);
        glTranslatef(p.offX, p.offY - 0.2f, p.offZ);
        glRotated(p.tilt, 1.0, 0.0, 0.0);
        glCallList(m_nPelletList);
        glPopMatrix();
        // The stored position leaves out the spin: fish aim at the offset.
        SetPelletPos(i, p.offX, p.offY - 0.2f, p.offZ);
        drawn = true;
    }
    glPopMatrix();
    // drawn is checked before Sink, so a pellet that Sink removes keeps the drop active until the
    // next Draw.
    if (!drawn) SetActive(false);
    Sink();
}

void CFishFood::Sink() {
    for (int i = 0; i < 3; ++i) {
        FoodPellet& p = m_pellets[i];
        // The test comes before the step, so a pellet may end one step
        // below the bottom and is removed at the next.
        if (p.offY > kBottom) {
            p.offX += RandDifference() * kDriftScale;
            p.offY -= p.sinkSpeed;
            p.offZ += RandDifference() * kDriftScale;
            p.tilt += 0.4f;
            p.spin += 2.0f;
        } else {
            p.offY = kBottom;
            p.tilt -= plat::rand() * kTiltSettleScale;
            p.spin += plat::rand() * kSpinSettleScale;
            RemovePellet(i);
        }
    }
}

void CFishFood::SetPelletPos(int index, float x, float y, float z) {
    // Absolute position is the offset plus the drop point.
    m_pelletPos[index][0] = x + m_fOriginX;
    m_pelletPos[index][1] = y + m_fOriginY;
    m_pelletPos[index][2] = z + m_fOriginZ;
}

bool CFishFood::IsPelletGone(int index) const { return std::fabs(m_pellets[index].present) < 0.001f; }

void CFishFood::MovePellet(int index, float dx, float dy, float dz) {
    m_pellets[index].offX += dx;
    m_pellets[index].offY += dy;
    m_pellets[index].offZ += dz;
}

void DrawPelletMesh() {
    // A slightly deformed 30-degree wedge of the top cap of a unit sphere.
    constexpr float kDegree = 0.017453333f;
    // h is a parabola in b with its least value, -14, at b = 14.5; for example, h(0) ≈ 1.02.
    const auto h = [](int b) { return (b - 14.5f) * (b - 14.5f) * (1.0f / 14.0f) - 14.0f; };
    const auto theta = [&](int b, int k) { return k * kDegree + 0.016534736f * h(b) + 1.0472f; };
    const auto vertex = [&](int b, int k) {
        // The radius bends by 0.01·h(b), a bend that fades to nothing as k nears 35.
        const float r = 1.0f + 0.01f * h(b) * (1.0f - k / 35.0f);
        const float t = theta(b, k);
        const float phi = b * kDegree;
        glVertex3f(r * std::cos(t) * std::cos(phi), r * std::sin(t), -r * std::cos(t) * std::sin(phi));
    };
    glPushMatrix();
    // The list switches to red untextured drawing for the mesh and back to white textured drawing
    // after it.
    glDisable(GL_TEXTURE_2D);
    glColor3ub(255, 0, 0);
    for (int b = 0; b < 30; ++b) {
        glBegin(GL_QUAD_STRIP);
        for (int k = 0; k < 35; ++k) {
            // Angles at or above 1.5708 are skipped, so strips can differ in length.
            if (theta(b, k) >= 1.5708f) continue;
            vertex(b, k);
            vertex(b + 1, k);
        }
        glEnd();
    }
    glColor3ub(255, 255, 255);
    glEnable(GL_TEXTURE_2D);
    glPopMatrix();
}
