// The chrysanthemum, the hydrangea and the lotus. The scene's decor lists
// hold none of them (their loops there run no passes); the lotus alone is
// drawn once, into its own list.
#include <GL/gl.h>

#include <cmath>

#include "resources/Textures.h"
#include "scenery/Plants.h"

namespace {

bool g_bKikuMBendUp = true;   // shared by every KikuM
bool g_bAjisaiBendUp = true;  // shared by every Ajisai

// The chrysanthemum's two materials: its textured petals and its bare stem.
struct PlantMaterial {
    // RGBA colours passed straight to glMaterialfv; shininess is the specular exponent given to
    // glMaterialf.
    float ambient[4], diffuse[4], specular[4], emission[4];
    float shininess;
    // When false, SelectMaterial binds texture 0 in place of the one it is given.
    bool textured;
};

const PlantMaterial kPetalMaterial = {
    {0.6f, 0.6f, 0.6f, 1}, {0.9f, 0.9f, 0.85f, 1}, {0.1f, 0.1f, 0.1f, 1}, {0, 0, 0, 1}, 8.0f, true};
const PlantMaterial kStemMaterial = {
    {0.2f, 0.35f, 0.15f, 1}, {0.3f, 0.55f, 0.2f, 1}, {0, 0, 0, 1}, {0, 0, 0, 1}, 0.0f, false};

// Sets front and back faces alike, so petals seen from behind are lit the same way; binding 0 for
// the stem keeps the petal image off it.
void SelectMaterial(const PlantMaterial& m, GLuint texture) {
    glMaterialfv(GL_FRONT_AND_BACK, GL_AMBIENT, m.ambient);
    glMaterialfv(GL_FRONT_AND_BACK, GL_DIFFUSE, m.diffuse);
    glMaterialfv(GL_FRONT_AND_BACK, GL_SPECULAR, m.specular);
    glMaterialfv(GL_FRONT_AND_BACK, GL_EMISSION, m.emission);
    glMaterialf(GL_FRONT_AND_BACK, GL_SHININESS, m.shininess);
    glBindTexture(GL_TEXTURE_2D, m.textured ? texture : 0);
}

}  // namespace

CPlantKikuM::CPlantKikuM() {
    m_fWaveFreq = kPi / (RandomBelow(5) + 4);
    m_fWaveStep = (RandomBelow(5) + 1) * 0.05f;
    m_fBend = RandomBelow(10);
    m_fFreq2 = kPi / (RandomBelow(5) + 16);
    DrawRandomScale();
}

int CPlantKikuM::InitTextures() {
    // Returns 1 whatever the load does; m_texKikuM is the texture that the petal material binds.
    LoadBmpTexture("KikuM0.mp_0.bmp", m_texKikuM);
    return 1;
}

void CPlantKikuM::Draw() {
    // Per tier: the petal's leaf scale (z of 25, 20 and 10 from the bottom up) and its turn about
    // y (0, 45 and -45 degrees).
    static const float kPetalScales[3][3] = {{10, 10, 25}, {10, 10, 20}, {10, 10, 10}};
    static const float kPetalTurns[3] = {0, 45, -45};
    Sway(0.1f);
    ApplyDrawScale();
    float wave[13];
    FillWave(wave, 13, 0.05f);
    float bend[13];
    FillBendRamp(bend, 13, 10.0f, 2.0f, g_bKikuMBendUp);
    LeafBend petal;
    petal.bend = bend;
    // Copies 0 to 10, each turned a further 36 degrees about y.
    for (int copy = 0; copy <= 10; ++copy) {
        glPushMatrix();
        glRotatef(36.0f * copy, 0, 1, 0);
        for (int leaf = 0; leaf < 3; ++leaf) {
            glPushMatrix();
            // The tiers sit 0, 2 and 4 units up the y axis inside the copy's turn.
            glTranslatef(0, 2.0f * leaf, 0);
            glRotatef(m_fRotation[0] - 120.0f, 1, 0, 0);
            SetLeafScale(kPetalScales[leaf][0], kPetalScales[leaf][1], kPetalScales[leaf][2]);
            glRotatef(kPetalTurns[leaf], 0, 1, 0);
            glRotatef(m_fRotation[2] - 160.0f, 0, 0, 1);
            TranslateByLeafScale(-0.00855551f, 0.466179f, 0.260047f);
            // Petal and stem alternate, so the material is switched twice per tier, 66 times in
            // each Draw.
            SelectMaterial(kPetalMaterial, m_texKikuM);
            EmitBentLeaf(GetLeafMesh(LeafKind::KikuMPetal), petal);
            // The stem keeps the petal's transform up to this point but takes its own scale, and
            // it is drawn unbent through a default LeafBend.
            SetLeafScale(5, 10, 10);
            SelectMaterial(kStemMaterial, m_texKikuM);
            EmitBentLeaf(GetLeafMesh(LeafKind::KikuMStem), LeafBend());
            glPopMatrix();
        }
        glPopMatrix();
    }
}

CPlantAjisai::CPlantAjisai() {
    m_fWaveFreq = kPi / (RandomBelow(5) + 10);
    m_fWaveStep = (RandomBelow(5) + 1) * 0.025f;
    m_fBendStep = (RandomBelow(5) + 1) * 0.005f;
    m_fBend = RandomBelow(10);
    m_fFreq2 = kPi / (RandomBelow(5) + 15);
    m_fFreq3 = 0.2f * m_fFreq2;
    DrawRandomScale();
}

void CPlantAjisai::Draw() {
    Sway(0.1f);
    // Scales straight to 0.8 of the stored draw scale, in place of ApplyDrawScale.
    glScalef(0.8f * m_fDrawScale[0], 0.8f * m_fDrawScale[1], 0.8f * m_fDrawScale[2]);
    float wave[13];
    FillWave(wave, 13, 0.02f);
    float bend[13];
    FillBendRamp(bend, 13, 10.0f, 4.0f, g_bAjisaiBendUp);
    LeafBend how;
    how.bend = bend;
    how.wave = wave;
    how.waveX = 0.5f;
    // Angles 90 to 405 in 45 degree steps give eight leaves; the last, at 405 = 45 degrees, fills
    // the one eighth of a turn the others leave.
    for (int angle = 90; angle <= 405; angle += 45) {
        glPushMatrix();
        glRotatef(m_fRotation[0] + 60.0f, 1, 0, 0);
        glRotatef(m_fRotation[1], 0, 1, 0);
        glRotatef(m_fRotation[2] - 160.0f + angle, 0, 0, 1);
        SetLeafScale(10, 2, 10);
        TranslateByLeafScale(-0.474594f, 0.0955728f, -0.123621f);
        EmitBentLeaf(GetLeafMesh(LeafKind::AjisaiLeaf), how);
        glPopMatrix();
    }
}

CPlantHasu::CPlantHasu() {
    // Zero until Draw sets each pad's own scale.
    SetLeafScale(0, 0, 0);
    m_fWaveFreq = kPi / (RandomBelow(5) + 5);
    m_fWaveStep = (RandomBelow(5) + 1) * 0.0001f;
    m_fBend = RandomBelow(10);
    m_fFreq2 = kPi / (RandomBelow(5) + 30);
    m_fFreq3 = kPi / (RandomBelow(5) + 30);
}

int CPlantHasu::Init() {
    // The list records only the GL calls that Draw makes this once, so the sway and ripple values
    // computed on the CPU stay frozen in the list.
    m_nList = BuildList();
    return 1;
}

GLuint CPlantHasu::BuildList() {
    const GLuint list = glGenLists(1);
    glNewList(list, GL_COMPILE);
    Draw();
    glEndList();
    return list;
}

void CPlantHasu::Draw() {
    static const float kPadScales[4][3] = {{10, 10, 13}, {10, 10, 11}, {10, 10, 8}, {10, 10, 11}};
    Sway(0.001f);
    float stalkWave[17];
    FillWave(stalkWave, 17, 0.02f);
    // The pads' rims ripple on a slower clock of their own.
    if (m_nPadCalls++ > 1) {
        m_fPadPhase += 0.06283185f;
        m_nPadCalls = 0;
    }
    float rim[33];
    for (int i = 0; i < 33; ++i) rim[i] = std::sin(i * 0.31415924f + m_fPadPhase) * 0.02f;
    rim[0] = rim[32];
    // The stalk bobs along its nine rungs; the wave's period is four rungs,
    // so the last rung repeats the pattern rather than reading past it.
    float bob[9];
    for (int i = 0; i < 9; ++i) bob[i] = std::sin(i * 1.5707963f + m_fWavePhase) * 0.1f;
    LeafBend stalk;
    stalk.wave = bob;
    for (int pad = 0; pad < 4; ++pad) {
        glPushMatrix();
        glRotatef(90.0f * pad, 0, 1, 0);
        // Inside the push, so the draw scale applies once per pad instead of compounding across
        // the four pads.
        ApplyDrawScale();
        // Set before the translate, which is multiplied by it.
        SetLeafScale(kPadScales[pad][0], kPadScales[pad][1], kPadScales[pad][2]);
        glRotatef(120.0f, 1, 0, 0);
        glRotatef(-160.0f, 0, 0, 1);
        TranslateByLeafScale(-0.0441879f, -0.0470131f, 1.077805f);
        DrawPad(rim);
        EmitBentLeaf(GetLeafMesh(LeafKind::HasuStem), stalk);
        glPopMatrix();
    }
}

// The pad: its spokes (every rung after the first pushed out five times in
// z), then the disc as a fan whose rim rides the ripple.
void CPlantHasu::DrawPad(const float* rim) {
    const LeafMesh& spokes = GetLeafMesh(LeafKind::HasuPad);
    const float* ls = m_fLeafScale;
    SetBendMatrix(0.0f, 1, 1, 1);
    glBegin(GL_QUADS);
    glEnd();
    // Strip s joins columns s and s + 1, so the mesh must hold strips + 1 columns.
    for (int s = 0; s < spokes.strips; ++s) {
        glBegin(GL_QUAD_STRIP);
        for (int k = 0; k < spokes.rungs; ++k) {
            const float zFactor = k == 0 ? 1.0f : 5.0f;
            for (const LeafVertex* v : {&spokes.At(s, k), &spokes.At(s + 1, k)})
                EmitVertex(v->pos[0] * ls[0], v->pos[1] * ls[1], v->pos[2] * ls[2] * zFactor, v->normal[0],
                           v->normal[1], v->normal[2], v->tex[0], v->tex[1]);
        }
        glEnd();
    }
    glBegin(GL_TRIANGLE_FAN);
    EmitVertex(0, 0, 0, 0, 0, 1, 0.5f, 0.5f);
    for (int i = 0; i < 32; ++i) {
        // The step divides by 31, so i = 0 and i = 31 both land at angle 0 and the fan closes on
        // itself.
        const float a = i * (2.0f * kPi / 31.0f);
        const float c = std::cos(a), s = std::sin(a);
        // The texture coordinates map the rim circle onto the square 0 to 1 around (0.5, 0.5); for
        // example c = 1 and s = 0 give (1, 0.5).
        EmitVertex(c * 0.5f * ls[0], s * 0.5f * ls[1], rim[i] * ls[2], 0, 0, 1, 0.5f + 0.5f * c, 0.5f + 0.5f * s);
    }
    glEnd();
}
