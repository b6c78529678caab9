#include "scenery/BubbleEmitter.h"

#include <algorithm>

#include "resources/ResourceRoad.h"
#include "resources/Textures.h"
#include "platform/AssetTable.h"
#include "platform/Random.h"

float g_fRayTexOffset = 0.0f;
int g_bRayOffsetRising = 1;

namespace {

// rand() % n of the shared generator, as a float.
float RandomBelow(int n) { return static_cast<float>(plat::rand() % n); }

}  // namespace

bool CBubbleEmitter::Init(int count) {
    if (!CParticleSystem::Init(count)) return false;
    for (int i = 0; i < m_nCapacity; ++i) Spawn(m_pParticles[i], true);
    LoadBuiltinAsset(plat::kParticle1Id, "Particle1",
                     [this](const std::string& path) { LoadBmpTexture(path, m_texBubble1); });
    LoadBuiltinAsset(plat::kParticle2Id, "Particle2",
                     [this](const std::string& path) { LoadBmpTexture(path, m_texBubble2); });
    LoadBuiltinAsset(plat::kLightRayId, "GuangXian",
                     [this](const std::string& path) { LoadBmpTexture(path, m_texLightRay); });
    return true;
}

void CBubbleEmitter::Spawn(Particle& p, bool first) {
    // Each number is drawn in its own statement: the order of the draws is
    // part of the program's random sequence.
    p.pos[0] = RandomBelow(9) * 0.005f;
    p.pos[1] = RandomBelow(9) * 0.005f - 1.0f;
    p.pos[2] = RandomBelow(6) * 0.005f;
    const float driftA = RandomBelow(9000);
    const float driftB = RandomBelow(9000);
    p.vel[0] = (driftA - driftB) * 7e-6f;
    p.vel[1] = RandomBelow(9000) * 4.2e-5f * m_fRiseSpeed;
    p.vel[2] = RandomBelow(9000) * 1e-6f;
    p.accel[0] = 0.0f;
    p.accel[1] = m_fRiseSpeed * 0.005f;
    p.accel[2] = 0.0f;
    p.life = 200.0f;
    if (first) {
        p.size = (RandomBelow(10) + 1.0f) * 0.1f;
        p.fade = RandomBelow(50) * 0.05f;
    } else {
        p.fade = RandomBelow(100) * 0.05f;
    }
    for (float& c : p.color) c = RandomBelow(255);
}

void CBubbleEmitter::Render(int count, bool showRays, int) {
    m_nCount = std::clamp(count, 0, std::min(kMaxBubbles, m_nCapacity));
    if (m_bDisabled || !m_pParticles) return;
    DrawBubbles();
    if (showRays) DrawLightRay();
    m_fRiseSpeed = 5.0f;
    Update();
}

void CBubbleEmitter::WarmUp(int count, int steps) {
    for (int step = 0; step < steps; ++step) {
        m_nCount = std::clamp(count, 0, std::min(kMaxBubbles, m_nCapacity));
        if (m_bDisabled || !m_pParticles) return;
        DrawJitter();
        m_fRiseSpeed = 5.0f;
        Update();
    }
}

void CBubbleEmitter::DrawJitter() {
    // A fresh sideways jitter every frame makes the bubbles shimmer; it is
    // drawn bubble by bubble, in order.
    for (int i = 0; i < m_nCount; ++i) {
        m_jitter[i][0] = RandomBelow(20) * 0.1f;
        m_jitter[i][1] = RandomBelow(20) * 0.1f;
    }
}

void CBubbleEmitter::DrawBubbles() {
    DrawJitter();
    // Even bubbles wear one picture, odd ones the other. Each picture's
    // bubbles go out as one batch: a texture change between single quads
    // costs a software renderer a flush per bubble.
    for (int parity = 0; parity < 2; ++parity) {
        glBindTexture(GL_TEXTURE_2D, parity ? m_texBubble1 : m_texBubble2);
        glBegin(GL_QUADS);
        for (int i = parity; i < m_nCount; i += 2) {
            const Particle& p = m_pParticles[i];
            const float x = p.pos[0] + m_jitter[i][0], y = p.pos[1], z = p.pos[2] + m_jitter[i][1];
            const float h = p.size * 0.4f;
            glTexCoord2f(0, 0); glVertex3f(x - h, y - h, z);
            glTexCoord2f(1, 0); glVertex3f(x - h, y + h, z);
            glTexCoord2f(1, 1); glVertex3f(x + h, y + h, z);
            glTexCoord2f(0, 1); glVertex3f(x + h, y - h, z);
        }
        glEnd();
    }
}

void CBubbleEmitter::DrawLightRay() {
    glBindTexture(GL_TEXTURE_2D, m_texLightRay);
    g_fRayTexOffset += g_bRayOffsetRising ? 0.0001f : -0.0001f;
    if (g_fRayTexOffset > 0.01f) g_bRayOffsetRising = 0;
    if (g_fRayTexOffset < -0.01f) g_bRayOffsetRising = 1;
    // Far behind the background picture on purpose: the depth test shows the
    // rays only where the picture leaves the view open.
    if (m_bRayHidden) return;
    const float o = g_fRayTexOffset, z = -108.0f;
    glBegin(GL_QUADS);
    glTexCoord2f(o, 0); glVertex3f(-180, -110, z);
    glTexCoord2f(o + 1, 0); glVertex3f(200, -110, z);
    glTexCoord2f(o + 1, 1); glVertex3f(200, 204, z);
    glTexCoord2f(o, 1); glVertex3f(-180, 204, z);
    glEnd();
}

void CBubbleEmitter::Update() {
    for (int i = 0; i < m_nCount; ++i) {
        Particle& p = m_pParticles[i];
        for (int k = 0; k < 3; ++k) p.pos[k] += p.vel[k];
        p.vel[1] += p.accel[1];
        p.life -= p.fade;
        if (p.pos[1] <= -25.0f || p.pos[1] >= 140.0f || p.life <= 0.0f) Spawn(p, false);
    }
}
