#pragma once

#include <GL/gl.h>

// The sea floor: fills the floor grid that the scene set-up and the fish
// population place things on, compiles the floor into a list (kept, never
// drawn), and draws the drifting light spots every display frame.
class CSeaFloor {
public:
    CSeaFloor() = default;
    CSeaFloor(const CSeaFloor&) = delete;
    CSeaFloor& operator=(const CSeaFloor&) = delete;
    virtual ~CSeaFloor() = default;

    // Loads the textures, fills rows x cols of the floor grid with relief
    // `height` (a grid over a million points is reported with "MAP SIZE
    // ERROR"; nothing is written past the grid) and compiles the floor list.
    void Init(int rows, int cols, int height);
    // The light spots, for backgrounds 0 to 3 with both flags on; nothing
    // otherwise. The first and last arguments are not used.
    void DrawFrame(int, bool showLight, bool showTerra, int background, int);
    void DrawLightSpots(int background);

    int m_nRows = 1;
    int m_nCols = 1;
    int m_nHeight = 1;
    GLuint m_texFloor = 0;
    GLuint m_texLightSpots = 0;
    GLuint m_texWater = 0;
    GLuint m_texLightRay = 0;
    GLuint m_nFloorList = 0;
    int m_nTint = 0;  // 0 green, 1 blue, 2 magenta, 3 cyan

private:
    void DrawFloor();
    void BuildFloorList();
};

// The light spots' scroll along t and this frame's shimmer.
extern float g_fSpotScroll;
extern float g_fSpotJitter;
