#pragma once

#include <GL/gl.h>

#include "scenery/ParticleSystem.h"

// The column of rising bubbles and, behind it, the swaying light-ray quad.
class CBubbleEmitter : public CParticleSystem {
public:
    static constexpr int kMaxBubbles = 1000;

    // Allocates and spawns `count` bubbles, then loads the three textures.
    // False, with nothing loaded, when the bubbles cannot be allocated.
    bool Init(int count) override;
    void SetDisabled(bool disabled) { m_bDisabled = disabled; }
    // The frame knows when the background picture, which lies in front of
    // the ray quad, covers the whole view: the ray then still sways but is
    // not sent to GL, where the depth test would discard every pixel of it.
    void SetRayHidden(bool hidden) { m_bRayHidden = hidden; }
    // Takes min(count, 1000, allocated) bubbles into use; unless disabled,
    // draws them (and the ray quad when showRays) in the current model-view
    // and advances them one step. The third argument is not used.
    void Render(int count, bool showRays, int lightIntensity);
    // `steps` calls of Render without a light ray, with the same random
    // numbers and motion but nothing sent to GL: the start-up warm-up, whose
    // drawing nobody would see.
    void WarmUp(int count, int steps);
    void Update() override;

    bool m_bDisabled = true;
    GLuint m_texBubble1 = 0;   // odd bubbles
    GLuint m_texBubble2 = 0;   // even bubbles, bubble 0 included
    GLuint m_texLightRay = 0;  // the ray quad
    float m_fRiseSpeed = 1.0f;

private:
    // Init's form draws a new size and a fade below 2.5; a respawn keeps the
    // size and draws a fade below 5.
    void Spawn(Particle& p, bool first);
    void DrawJitter();
    void DrawBubbles();
    void DrawLightRay();

    float m_jitter[kMaxBubbles][2] = {};  // this frame's x and z shimmer
    bool m_bRayHidden = false;
};

// The sway of the ray quad's texture: its offset along s and its direction.
extern float g_fRayTexOffset;
extern int g_bRayOffsetRising;
