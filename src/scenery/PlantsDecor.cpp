// The four plants the scene's decor lists are compiled from.
#include <GL/gl.h>

#include <cmath>

#include "scenery/Plants.h"

namespace {

bool g_bSyagaBendUp = true;  // shared by every Syaga

}  // namespace

CPlantSyaga::CPlantSyaga() {
    m_fWaveFreq = kPi / (RandomBelow(5) + 4);
    m_fWaveStep = (RandomBelow(5) + 1) * 0.01f;
    m_fBendStep = (RandomBelow(5) + 1) * 0.01f;
    m_fBend = RandomBelow(10);
    m_fFreq2 = kPi / (RandomBelow(5) + 15);
    // The Syaga keeps a fixed draw scale of 0.1 on every axis, where the other plants here call
    // DrawRandomScale.
    m_fDrawScale[0] = m_fDrawScale[1] = m_fDrawScale[2] = 0.1f;
}

void CPlantSyaga::Draw() {
    // Row r is ring r's leaf scale: ring 0 is even at 10, while rings 1 and 2 narrow in x and
    // stretch in z to 20 and 30.
    static const float kRingLeafScales[3][3] = {{10, 10, 10}, {1, 8, 20}, {1, 5, 30}};
    static const float kRingBendLimits[2] = {20, 45};
    Sway(0.1f);
    ApplyDrawScale();
    for (int ring = 0; ring < 3; ++ring) {
        if (ring > 0) {
            float bend[13];
            // Ring 1 takes limit 20 and ring 2 takes limit 45; ring 0 has no entry, hence the
            // index ring - 1.
            FillBendRamp(bend, 13, kRingBendLimits[ring - 1], 1.0f, g_bSyagaBendUp);
        }
        // Set before the translate below, because that offset is multiplied by the current leaf
        // scale.
        SetLeafScale(kRingLeafScales[ring][0], kRingLeafScales[ring][1], kRingLeafScales[ring][2]);
        for (int leaf = 0; leaf < 8; ++leaf) {
            glPushMatrix();
            glRotatef(m_fRotation[0] - 90.0f, 1, 0, 0);
            // The two z turns add up, so for example leaf 2 faces 90 + m_fRotation[2] - 160 =
            // m_fRotation[2] - 70 degrees.
            glRotatef(45.0f * leaf, 0, 0, 1);
            glRotatef(m_fRotation[2] - 160.0f, 0, 0, 1);
            TranslateByLeafScale(0.492957f, -0.403705f, 0.379808f);
            EmitPlainLeaf(GetLeafMesh(LeafKind::SyagaBlade));
            glPopMatrix();
        }
    }
}

CPlantKatakuri::CPlantKatakuri() {
    // Draw sets no leaf scale, so this one, made at construction, is what every leaf uses unless
    // other code changes it.
    SetLeafScale(5, 15, 25);
    m_fWaveFreq = kPi / (RandomBelow(5) + 4);
    m_fWaveStep = (RandomBelow(5) + 1) * 0.02f;
    m_fBend = RandomBelow(10);
    m_fFreq2 = kPi / (RandomBelow(5) + 5) * 0.2f;
    DrawRandomScale();
}

void CPlantKatakuri::Draw() {
    Sway(0.1f);
    ApplyDrawScale();
    // Four leaves a quarter turn apart; the push and pop keep each leaf's translate and turns from
    // reaching the next.
    for (int leaf = 0; leaf < 4; ++leaf) {
        glPushMatrix();
        glTranslatef(m_fPosition[0], m_fPosition[1], m_fPosition[2]);
        glRotatef(m_fRotation[0] + 90.0f, 1, 0, 0);
        glRotatef(m_fRotation[1], 0, 1, 0);
        glRotatef(90.0f * leaf, 0, 0, 1);
        TranslateByLeafScale(0.283128f, -0.263121f, -0.193716f);
        EmitPlainLeaf(GetLeafMesh(LeafKind::KatakuriLeaf));
        glPopMatrix();
    }
}

CPlantTeteTete::CPlantTeteTete() {
    m_fWaveFreq = kPi / (RandomBelow(5) + 4);
    m_fWaveStep = (RandomBelow(5) + 1) * 0.1f;
    m_fBend = RandomBelow(10);
    m_fFreq2 = kPi / (RandomBelow(4) + 5) * 0.5f;
    DrawRandomScale();
}

// angleStep must be negative: angles run down from firstAngle while they stay at or above
// lastAngle, so lastAngle itself is drawn when a step hits it exactly.
void CPlantTeteTete::DrawLeaves(float firstAngle, float lastAngle, float angleStep) {
    Sway(0.1f);
    // The leaf sways more the higher up it goes; its foot stays put.
    float wave[14];
    AdvanceWavePhase();
    // The sway grows with i, so the top rung, i = 13, swings by at most 13 * 0.00075 = 0.00975.
    for (int i = 0; i < 14; ++i) wave[i] = i < 3 ? 0.0f : i * std::sin(i * m_fWaveFreq + m_fWavePhase) * 0.00075f;
    float bend[14];
    FillBendRamp(bend, 14, 10.0f, 1.0f, m_bBendUp);
    LeafBend how;
    how.wave = wave;
    for (float angle = firstAngle; angle >= lastAngle; angle += angleStep) {
        glPushMatrix();
        glTranslatef(m_fPosition[0], m_fPosition[1], m_fPosition[2]);
        glRotatef(m_fRotation[0] + 90.0f, 1, 0, 0);
        glRotatef(angle, 0, 0, 1);
        glRotatef(m_fRotation[2], 0, 0, 1);
        TranslateByLeafScale(-0.0980393f, -0.0957351f, -0.497306f);
        EmitBentLeaf(GetLeafMesh(LeafKind::TeteTeteLeaf), how);
        glPopMatrix();
    }
}

void CPlantTeteTete::Draw() {
    ApplyDrawScale();
    SetLeafScale(10, 10, 20);
    // Angles -150, -210, -270, -330, -390 and -450 give six leaves 60 degrees apart.
    DrawLeaves(-150.0f, -450.0f, -60.0f);
}

void CPlantTeteTete::DrawTilted() {
    glPushMatrix();
    // The 45 degree tilt ends at the pop; this path applies no draw scale of its own.
    glRotatef(45.0f, 1, 0, 0);
    SetLeafScale(2, 2, 0.6f);
    // Angles from -150 down to -470 give nine leaves 40 degrees apart.
    DrawLeaves(-150.0f, -470.0f, -40.0f);
    glPopMatrix();
}

CPlantTuwabuki::CPlantTuwabuki() {
    m_fWaveFreq = kPi / (RandomBelow(5) + 2);
    m_fWaveStep = (RandomBelow(5) + 1) * 0.05f;
    m_fBend = RandomBelow(10);
    m_fFreq2 = kPi / (RandomBelow(5) + 5);
    DrawRandomScale();
}

void CPlantTuwabuki::Draw() {
    Sway(0.1f);
    ApplyDrawScale();
    for (int k = 1; k <= 4; ++k) {
        glPushMatrix();
        glRotatef(m_fRotation[0] - 90.0f, 1, 0, 0);
        // Both z turns add up, so leaf k faces m_fRotation[1] + m_fRotation[2] - 90k degrees.
        glRotatef(m_fRotation[1] - 90.0f * k, 0, 0, 1);
        glRotatef(m_fRotation[2], 0, 0, 1);
        // The offset uses the leaf scale of the leaf before.
        TranslateByLeafScale(-0.0905328f, -0.184795f, 0.232735f);
        // Leaf k stretches to 5k in z (5, 10, 15, 20); for k = 1 the offset above takes the scale
        // left by the last leaf of the previous Draw, 10, 10, 20, unless something has set another
        // since.
        SetLeafScale(10, 10, 5.0f * k);
        EmitPlainLeaf(GetLeafMesh(LeafKind::TuwabukiLeaf));
        glPopMatrix();
    }
}
