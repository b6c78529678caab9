#pragma once

// One particle: 15 floats, in the order the emitters fill them.
struct Particle {
    float pos[3];
    float vel[3];    // per step
    float accel[3];  // per step; only y is ever applied
    float life;
    float fade;      // life lost per step
    float size;      // edge factor of the particle's quad
    float color[3];  // whole numbers 0..254, drawn at spawn, not drawn with
};

// An array of particles that a derived emitter spawns, draws and moves.
class CParticleSystem {
public:
    CParticleSystem() = default;
    CParticleSystem(const CParticleSystem&) = delete;
    CParticleSystem& operator=(const CParticleSystem&) = delete;
    virtual ~CParticleSystem();

    // Allocates `count` particles with zero position, velocity and
    // acceleration. False when the array cannot be had (the pointer is then
    // null and the capacity 0).
    virtual bool Init(int count);
    // One simulation step for the particles in use.
    virtual void Update() = 0;

    int m_nCount = 0;  // particles in use, never more than m_nCapacity
    Particle* m_pParticles = nullptr;
    int m_nCapacity = 0;  // particles allocated by Init
};
