/*
 * Owns the particle array. Init frees any earlier array before allocating and zeroing the motion
 * fields.
 */
#include "scenery/ParticleSystem.h"

#include <new>

CParticleSystem::~CParticleSystem() {
    delete[] m_pParticles;
    m_pParticles = nullptr;
}

bool CParticleSystem::Init(int count) {
    delete[] m_pParticles;
    m_pParticles = nullptr;
    m_nCapacity = m_nCount = 0;
    if (count < 0) return false;
    m_pParticles = new (std::nothrow) Particle[count];
    if (!m_pParticles) return false;
    m_nCapacity = m_nCount = count;
    for (int i = 0; i < count; ++i) {
        Particle& p = m_pParticles[i];
        // life, fade, size and color are left uninitialised here.
        for (int k = 0; k < 3; ++k) p.pos[k] = p.vel[k] = p.accel[k] = 0.0f;
    }
    return true;
}
