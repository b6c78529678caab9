#pragma once

#include <GL/gl.h>

// Base of the particle effects.
class CParticleSystem {
public:
    virtual ~CParticleSystem() = default;
};

// The rising bubbles and the swaying light-ray quad.
// TODO: particles, drawing and motion arrive with the scenery effects; until
// then the emitter only loads its textures and draws nothing.
class CBubbleEmitter : public CParticleSystem {
public:
    virtual bool Init(int count);
    void SetDisabled(bool disabled) { m_bDisabled = disabled; }
    void Render(int count, bool showRays, int lightIntensity);

    GLuint m_texBubble1 = 0;
    GLuint m_texBubble2 = 0;
    GLuint m_texLightRay = 0;
    int m_nCount = 0;
    bool m_bDisabled = true;
};
