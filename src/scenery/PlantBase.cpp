/*
 * Implements the helpers every plant shares: random draws, the leaf scale, the bend matrix and its
 * vertex emitter, and the sway, wave and bend-ramp counters that plants advance while drawing.
 * EmitPlainLeaf sends mesh positions, scaled by the leaf scale, straight to OpenGL. EmitBentLeaf
 * passes each vertex through EmitVertex, so the bend matrix set for each rung decides where the
 * vertex ends up.
 */
#include "scenery/PlantBase.h"

#include <GL/gl.h>

#include <cmath>

#include "engine/FishMath.h"
#include "platform/Random.h"

CPlantBase::CPlantBase() : m_fSway(RandomBelow(100)) { MatrixIdentity(m_matBend); }

// n must be positive, since n = 0 divides by zero.
float CPlantBase::RandomBelow(int n) { return static_cast<float>(plat::rand() % n); }

void CPlantBase::DrawRandomScale() {
    // With r from 0 to 9, each axis gets a scale from 0.3 to 5.7; for example, r = 4 gives 2.7.
    for (float& axis : m_fDrawScale) axis = 2.0f * (RandomBelow(10) * 0.1f + 0.05f) * 3.0f;
}

void CPlantBase::SetLeafScale(float x, float y, float z) {
    m_fLeafScale[0] = x;
    m_fLeafScale[1] = y;
    m_fLeafScale[2] = z;
}

void CPlantBase::SetBendMatrix(float angleDeg, float x, float y, float z) {
    // Converts degrees to radians, so 90 becomes about 1.5708.
    BuildRotationMatrix(m_matBend, static_cast<float>(angleDeg * 0.017453292519943295), x, y, z);
}

void CPlantBase::EmitVertex(float x, float y, float z, float nx, float ny, float nz, float s, float t) {
    const float* m = m_matBend;
    // The matrix is read in OpenGL's column-major layout with the translation in m[12..14]. Only
    // the upper three rows are used, with no w divide.
    const float p[3] = {m[0] * x + m[4] * y + m[8] * z + m[12], m[1] * x + m[5] * y + m[9] * z + m[13],
                        m[2] * x + m[6] * y + m[10] * z + m[14]};
    glNormal3f(nx, ny, nz);
    glTexCoord2f(s, t);
    glVertex3fv(p);
}

void CPlantBase::Sway(float step) {
    m_fSway += m_bSwayUp ? step : -step;
    // The direction flips only after the value has passed the limit, so it can overshoot by up to
    // one step. For example, 99.5 plus a step of 1 reaches 100.5 before it turns back.
    if (m_fSway > 100.0f) m_bSwayUp = false;
    if (m_fSway < -100.0f) m_bSwayUp = true;
}

void CPlantBase::AdvanceWavePhase() {
    if (m_nWaveCalls++ > 1) {
        m_fWavePhase += m_fWaveStep;
        m_nWaveCalls = 0;
    }
    // The wrap resets the phase to 0 rather than subtracting a full turn.
    if (m_fWavePhase > 6.283185f) m_fWavePhase = 0.0f;
}

void CPlantBase::FillWave(float* out, int n, float amplitude) {
    AdvanceWavePhase();
    for (int i = 0; i < n; ++i) out[i] = std::sin(i * m_fWaveFreq + m_fWavePhase) * amplitude;
    // Zeroing the first entry keeps the base rung still. n must be at least 1.
    out[0] = 0.0f;
}

void CPlantBase::FillBendRamp(float* out, int n, float limit, float factor, bool& up) {
    // up belongs to the caller, so a plant can keep its own direction while sharing m_fBend.
    if (m_nBendCalls++ > 1) {
        m_nBendCalls = 0;
        m_fBend += up ? m_fBendStep : -m_fBendStep;
        if (m_fBend > limit) {
            m_fBend = limit;
            up = false;
        } else if (m_fBend < -limit) {
            m_fBend = -limit;
            up = true;
        }
    }
    // For example, bend 10, n = 5 and factor 1 give 0, 2, 4, 6, 8. The last entry reaches bend *
    // (n - 1) / n, not bend itself.
    for (int i = 0; i < n; ++i) out[i] = (m_fBend / n) * i * factor;
}

void CPlantBase::ApplyDrawScale() const { glScalef(m_fDrawScale[0], m_fDrawScale[1], m_fDrawScale[2]); }

void CPlantBase::TranslateByLeafScale(float x, float y, float z) const {
    glTranslatef(m_fLeafScale[0] * x, m_fLeafScale[1] * y, m_fLeafScale[2] * z);
}

void CPlantBase::EmitPlainLeaf(const LeafMesh& mesh) const {
    glBegin(GL_QUADS);
    glEnd();
    for (int s = 0; s < mesh.strips; ++s) {
        glBegin(GL_QUAD_STRIP);
        for (int k = 0; k < mesh.rungs; ++k) {
            for (const LeafVertex* v : {&mesh.At(s, k), &mesh.At(s + 1, k)}) {
                glNormal3fv(v->normal);
                glTexCoord2fv(v->tex);
                glVertex3f(v->pos[0] * m_fLeafScale[0], v->pos[1] * m_fLeafScale[1], v->pos[2] * m_fLeafScale[2]);
            }
        }
        glEnd();
    }
}

void CPlantBase::EmitBentLeaf(const LeafMesh& mesh, const LeafBend& how) {
    glBegin(GL_QUADS);
    glEnd();
    const float* ls = m_fLeafScale;
    // Without a bend array, the matrix is set once to a 0-degree rotation so that an earlier bend
    // does not carry over.
    if (!how.bend) SetBendMatrix(0.0f, how.axis[0], how.axis[1], how.axis[2]);
    for (int s = 0; s < mesh.strips; ++s) {
        glBegin(GL_QUAD_STRIP);
        for (int k = 0; k < mesh.rungs; ++k) {
            // Any bend or wave array must hold at least rungs entries.
            if (how.bend) SetBendMatrix(how.bend[k], how.axis[0], how.axis[1], how.axis[2]);
            const float w = how.wave ? how.wave[k] : 0.0f;
            for (const LeafVertex* v : {&mesh.At(s, k), &mesh.At(s + 1, k)}) {
                // The wave moves x by waveX * w and y by w, both in leaf-scale units and before
                // the bend matrix is applied; z is not shifted.
                EmitVertex(v->pos[0] * ls[0] + how.waveX * w * ls[0], v->pos[1] * ls[1] + w * ls[1],
                           v->pos[2] * ls[2], v->normal[0], v->normal[1], v->normal[2], v->tex[0], v->tex[1]);
            }
        }
        glEnd();
    }
}
