#include <GL/gl.h>

#include <algorithm>
#include <cmath>

#include "engine/FishBase.h"
#include "engine/FishMath.h"
#include "engine/VertexSink.h"

namespace {

VertexSink* g_pVertexSink = nullptr;

// The normal and skin coordinate sent last, which a vertex sent without its
// own takes, as in OpenGL: the sink sees what would be drawn.
float g_normal[3] = {0.0f, 0.0f, 1.0f};
float g_st[2] = {0.0f, 0.0f};

constexpr double kPiOver180 = 3.14159265358979323846 / 180.0;

}  // namespace

VertexSink* SetVertexSink(VertexSink* sink) {
    VertexSink* previous = g_pVertexSink;
    g_pVertexSink = sink;
    return previous;
}

void CFishBase::SetBendMatrix(float angleDeg, float x, float y, float z) {
    // A settled fish bends every column by the same angle: the matrix of the
    // last call serves again.
    const float key[4] = {angleDeg, x, y, z};
    if (m_bBendBuilt && std::equal(key, key + 4, m_bendOf)) return;
    BuildRotationMatrix(m_matBend, static_cast<float>(angleDeg * kPiOver180), x, y, z);
    std::copy(key, key + 4, m_bendOf);
    m_bBendBuilt = true;
}

void CFishBase::EmitVertex(float x, float y, float z, float nx, float ny, float nz, float s, float t) {
    const float* m = m_matBend;
    const float p[3] = {m[0] * x + m[4] * y + m[8] * z + m[12], m[1] * x + m[5] * y + m[9] * z + m[13],
                        m[2] * x + m[6] * y + m[10] * z + m[14]};
    const float normal[3] = {nx, ny, nz};
    const float st[2] = {s, t};
    EmitUnbent(p, normal, st);
}

void CFishBase::EmitUnbent(const float pos[3], const float* normal, const float* st) {
    if (normal) std::copy(normal, normal + 3, g_normal);
    if (st) std::copy(st, st + 2, g_st);
    if (g_pVertexSink) {
        g_pVertexSink->Vertex(pos, g_normal[0], g_normal[1], g_normal[2], g_st[0], g_st[1]);
        return;
    }
    if (normal) glNormal3fv(normal);
    if (st) glTexCoord2fv(st);
    glVertex3fv(pos);
}

void CFishBase::BeginPrimitive(unsigned mode) {
    if (g_pVertexSink) g_pVertexSink->Begin(mode);
    else glBegin(mode);
}

void CFishBase::EndPrimitive() {
    if (g_pVertexSink) g_pVertexSink->End();
    else glEnd();
}

namespace {

// Hands a call to the sink, or reports that OpenGL should take it.
bool ToSink(ModelCall::Kind kind, float a, float b, float c, float d = 0.0f) {
    if (!g_pVertexSink) return false;
    g_pVertexSink->Call({kind, {a, b, c, d}});
    return true;
}

}  // namespace

void CFishBase::PushMatrix() {
    if (!ToSink(ModelCall::Push, 0.0f, 0.0f, 0.0f)) glPushMatrix();
}

void CFishBase::PopMatrix() {
    if (!ToSink(ModelCall::Pop, 0.0f, 0.0f, 0.0f)) glPopMatrix();
}

void CFishBase::Rotate(float angleDeg, float x, float y, float z) {
    if (!ToSink(ModelCall::Rotate, angleDeg, x, y, z)) glRotatef(angleDeg, x, y, z);
}

void CFishBase::Scale(float x, float y, float z) {
    if (!ToSink(ModelCall::Scale, x, y, z)) glScalef(x, y, z);
}

void CFishBase::Translate(float x, float y, float z) {
    if (!ToSink(ModelCall::Translate, x, y, z)) glTranslatef(x, y, z);
}

void CFishBase::Color(float r, float g, float b) {
    if (!ToSink(ModelCall::Color, r, g, b)) glColor3f(r, g, b);
}

void CFishBase::BindTexture(unsigned texture) {
    if (!ToSink(ModelCall::Texture, static_cast<float>(texture), 0.0f, 0.0f)) glBindTexture(GL_TEXTURE_2D, texture);
}

void CFishBase::OpenDrawFrame(const float* scale) {
    PushMatrix();
    if (scale) Scale(scale[0], scale[1], scale[2]);
    Rotate(-90.0f, 1.0f, 0.0f, 0.0f);  // model z becomes the tank's up
    // Both tests run, so a target that is not a whole number of degrees
    // away is never reached.
    if (m_fPitch < m_fPitchTarget) m_fPitch += 1.0f;
    if (m_fPitch > m_fPitchTarget) m_fPitch -= 1.0f;
    const double a = m_fYaw * 0.017453292f;
    Rotate(-m_fPitch, static_cast<float>(std::sin(a)), static_cast<float>(-std::cos(a)), 0.0f);
    Wander();
}

void CFishBase::CloseDrawFrame() {
    MoveStep();
    UpdateHullBox();
    PopMatrix();
}

void DrawPickQuad() {
    glBegin(GL_QUADS);
    glVertex3f(-1.0f, -1.0f, -1.0f);
    glVertex3f(1.0f, -1.0f, -1.0f);
    glVertex3f(1.0f, 1.0f, -1.0f);
    glVertex3f(-1.0f, 1.0f, -1.0f);
    glEnd();
}
