#pragma once

#include <GL/gl.h>

// The sea floor grid and its drifting light spots.
// TODO: the floor grid, its list and the light spots arrive with the fish
// engine and the scenery effects.
class CSeaFloor {
public:
    void Init(int rows, int cols, int height);
    void DrawFrame(int, bool showLight, bool showTerra, int background, int);

    GLuint m_texWater = 0;
    GLuint m_texLightRay = 0;
    GLuint m_texLightSpots = 0;
};
