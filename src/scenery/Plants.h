#pragma once

#include <GL/gl.h>

#include "scenery/PlantBase.h"

// The ten water plants. Each constructor draws its random parameters from the
// shared generator in a fixed order, so constructing them takes their place in
// the program's sequence of random numbers. Draw emits the plant in immediate
// mode under the caller's matrix (the scene compiles it into decor lists).

// A tuft of grass blades in three rings of eight.
class CPlantSyaga : public CPlantBase {
public:
    CPlantSyaga();
    void Draw();
    float m_fFreq2 = 0;
};

// Four broad leaves crossing at right angles.
class CPlantKatakuri : public CPlantBase {
public:
    CPlantKatakuri();
    void Draw();
    float m_fFreq2 = 0;
};

// Six tall waving leaves; DrawTilted is the nine-leaf version laid over.
class CPlantTeteTete : public CPlantBase {
public:
    CPlantTeteTete();
    void Draw();
    void DrawTilted();
    float m_fFreq2 = 0;
    bool m_bBendUp = true;  // this plant's own bend direction

private:
    void DrawLeaves(float firstAngle, float lastAngle, float angleStep);
};

// Four round leaves, each taller than the last.
class CPlantTuwabuki : public CPlantBase {
public:
    CPlantTuwabuki();
    void Draw();
    float m_fFreq2 = 0;
};

// A chrysanthemum: eleven copies of three petals around a stem, with its own
// texture and materials.
class CPlantKikuM : public CPlantBase {
public:
    CPlantKikuM();
    // Loads "KikuM0.mp_0.bmp" from the current directory into a new texture.
    int InitTextures();
    void Draw();
    float m_fFreq2 = 0;
    GLuint m_texKikuM = 0;
};

// A hydrangea: eight bent leaves.
class CPlantAjisai : public CPlantBase {
public:
    CPlantAjisai();
    void Draw();
    float m_fFreq2 = 0;
    float m_fFreq3 = 0;
};

// A lotus: four floating pads on stalks, compiled into its own list by Init.
class CPlantHasu : public CPlantBase {
public:
    CPlantHasu();
    int Init();
    GLuint BuildList();
    void Draw();
    float m_fFreq2 = 0;
    float m_fFreq3 = 0;
    float m_fPadPhase = 0;  // the pads' rim ripple
    int m_nPadCalls = 0;
    GLuint m_nList = 0;

private:
    void DrawPad(const float* rim);
};

// Three further plants that are only constructed: their random numbers are
// all they contribute. Calla draws no wave frequency.
class CPlantBare : public CPlantBase {
public:
    int m_nParts = 5;
    float m_fFreq2 = 0, m_fFreq3 = 0;
    float m_fSize[3] = {};

protected:
    explicit CPlantBare(bool drawsFrequency);
};

class CPlantCattleya : public CPlantBare {
public:
    CPlantCattleya() : CPlantBare(true) {}
};

class CPlantCalla : public CPlantBare {
public:
    CPlantCalla() : CPlantBare(false) {}
    int m_nFlowers = 1;
    float m_fFlowerFreq = 1.5707963f;
};

class CPlantHoteiAT : public CPlantBare {
public:
    CPlantHoteiAT() : CPlantBare(true) {}
};
