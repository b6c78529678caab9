/*
 * Initialises the props. A mesh prop's Init stores its scale and rotation, then compiles a display
 * list that replays a static table of transform steps around its face mesh; the other props get
 * model list 0. DrawMesh reads the stored rotation and scale while the list is being compiled, so
 * they are baked in, and changing them after Init does not reach the list. The random per-prop
 * values come from plat::rand in a fixed order of draws.
 */
#include "scenery/PropModels.h"

#include <functional>
#include <vector>

#include "platform/Random.h"

namespace {

// n must be positive, because % 0 is undefined.
int RandomBelow(int n) { return plat::rand() % n; }

// One copy of a mesh: a transform, then the mesh, inside a push and a pop.
struct CopyStep {
    // d is read only by Rotate, as the axis's z component; T and S leave it 0.
    enum Kind { Translate, Rotate, Scale } kind;
    float a, b, c, d;
};

void ApplyStep(const CopyStep& step) {
    switch (step.kind) {
        case CopyStep::Translate: glTranslatef(step.a, step.b, step.c); break;
        case CopyStep::Rotate: glRotatef(step.a, step.b, step.c, step.d); break;
        case CopyStep::Scale: glScalef(step.a, step.b, step.c); break;
    }
}

constexpr CopyStep T(float x, float y, float z) { return {CopyStep::Translate, x, y, z, 0}; }
constexpr CopyStep R(float angle, float x, float y, float z) { return {CopyStep::Rotate, angle, x, y, z}; }
constexpr CopyStep S(float x, float y, float z) { return {CopyStep::Scale, x, y, z, 0}; }

using Copy = std::vector<CopyStep>;

// Each copy between a push and a pop: its transforms, then the mesh.
void DrawCopies(const std::vector<Copy>& copies, const std::function<void()>& drawMesh) {
    // Each step multiplies onto the current matrix, so the last step listed is the first one
    // applied to the mesh's vertices.
    for (const Copy& copy : copies) {
        glPushMatrix();
        for (const CopyStep& step : copy) ApplyStep(step);
        drawMesh();
        glPopMatrix();
    }
}

}  // namespace

void CPropModel::Store(float sx, float sy, float sz, float rx, float ry, float rz) {
    m_fScale[0] = sx;
    m_fScale[1] = sy;
    m_fScale[2] = sz;
    m_fRotation[0] = rx;
    m_fRotation[1] = ry;
    m_fRotation[2] = rz;
}

void CPropModel::BuildRampLists() {
    m_nRampLists[0] = BuildColorRampList1();
    m_nRampLists[1] = BuildColorRampList3();
    m_nRampLists[2] = BuildColorRampList2();
}

void CPropModel::InitWithoutMesh(float sx, float sy, float sz, float rx, float ry, float rz) {
    Store(sx, sy, sz, rx, ry, rz);
    m_nModelList = 0;
    BuildRampLists();
}

void CPropModel::DrawMesh(const FaceMesh& mesh) const {
    // Vertices are turned by z, then y, then x from the stored rotation, and only then by the
    // fixed 225 degrees about z.
    glRotatef(225.0f, 0, 0, 1);
    glRotatef(m_fRotation[0], 1, 0, 0);
    glRotatef(m_fRotation[1], 0, 1, 0);
    glRotatef(m_fRotation[2], 0, 0, 1);
    EmitFaceMesh(mesh, m_fScale[0], m_fScale[1], m_fScale[2]);
}

void CPropModel01::Init(float sx, float sy, float sz, float rx, float ry, float rz) {
    Store(sx, sy, sz, rx, ry, rz);
    // Store must come first, because BuildList reads the scale and rotation as it compiles.
    m_nModelList = BuildList();
    BuildRampLists();
}

GLuint CPropModel01::BuildList() const {
    // A pile of five stones, four of them smaller and turned.
    static const std::vector<Copy> kCopies = {
        {},
        {T(-2.5f, 0, 0.5f), R(270, 0, 1, 0), S(0.6f, 0.7f, 1)},
        {T(-2.1f, 2, 0.5f), R(-45, 0, 1, 0), S(0.6f, 0.7f, 1)},
        {T(3, 3, 0.5f), R(45, 0, 1, 0), S(0.6f, 0.7f, 1)},
        {T(5.5f, -1, 0.5f), R(135, 0, 1, 0), S(0.6f, 0.5f, 1)},
    };
    const GLuint list = glGenLists(1);
    glNewList(list, GL_COMPILE);
    // Recorded outside the copies' pushes, so it turns every stone and is still applied to the
    // caller's matrix after the list runs.
    glRotatef(-15.0f, 0, 0, 1);
    // The first, empty copy is the untouched stone.
    DrawCopies(kCopies, [this] { DrawMesh(GetFaceMesh(FaceMeshKind::Prop01)); });
    glEndList();
    return list;
}

void CPropModel02::Init(float sx, float sy, float sz, float rx, float ry, float rz) {
    Store(sx, sy, sz, rx, ry, rz);
    m_nModelList = BuildList();
}

GLuint CPropModel02::BuildList() const {
    // Four coral heads leaning different ways.
    static const std::vector<Copy> kCopies = {
        {T(0, 5, 0), S(1, 2, 1), R(-92, 1, 0, 0), R(62, 0, 0, 1)},
        {T(5, 0, 0), S(1.5f, 1, 1), R(-92, 1, 0, 0), R(-62, 0, 0, 1)},
        {T(10, 4, 1), S(1.1f, 2.2f, 1.3f), R(-92, 1, 0, 0), R(-45, 0, 0, 1)},
        {T(3, -1, 1), R(-45, 1, 0, 0), R(45, 0, 0, 1), R(45, 0, 0, 1)},
    };
    const GLuint list = glGenLists(1);
    glNewList(list, GL_COMPILE);
    DrawCopies(kCopies, [this] { DrawMesh(GetFaceMesh(FaceMeshKind::Prop02)); });
    glEndList();
    return list;
}

CPropModel04::CPropModel04() {
    // Store overwrites this in Init; the value of 50 only holds before that.
    m_fScale[0] = m_fScale[1] = m_fScale[2] = 50.0f;
}

void CPropModel04::Init(float sx, float sy, float sz, float rx, float ry, float rz) {
    Store(sx, sy, sz, rx, ry, rz);
    m_nModelList = BuildList();
    BuildRampLists();
}

GLuint CPropModel04::BuildList() const {
    // Four shells of different sizes.
    static const std::vector<Copy> kCopies = {
        {S(0.5f, 1, 0.5f), R(-90, 1, 0, 0), R(-90, 0, 0, 1)},
        {S(0.5f, 1, 0.5f), T(0.5f, 0, 0), R(-86, 1, 0, 0)},
        {R(-15, 1, 0, 0), S(0.8f, 0.8f, 0.8f), T(1.5f, 1, 1), R(-90, 1, 0, 0)},
        {R(-15, 1, 0, 0), S(0.2f, 0.8f, 0.2f), T(-1.5f, 1, 1), R(45, 1, 0, 0)},
    };
    const GLuint list = glGenLists(1);
    glNewList(list, GL_COMPILE);
    // -930 degrees is the same turn as 150 degrees, since -930 + 3 * 360 = 150.
    glRotatef(-930.0f, 0, 1, 0);
    // In the second copy the scale comes before the translate, so T(0.5, 0, 0) moves that shell
    // only 0.25 in the list's frame.
    DrawCopies(kCopies, [this] { DrawMesh(GetFaceMesh(FaceMeshKind::Prop04)); });
    glEndList();
    return list;
}

CPropModel05::CPropModel05() {
    // For a non-negative draw each grain lies between 0 and 0.099 in steps of 0.001; construction
    // uses up 360 draws.
    for (float& grain : m_fGrains) grain = static_cast<float>(RandomBelow(100)) * 0.001f;
}

void CPropModel06::Init(float sx, float sy, float sz, float rx, float ry, float rz) {
    // The ramp lists are built before any element draws.
    InitWithoutMesh(sx, sy, sz, rx, ry, rz);
    // One statement a draw: the order is part of the random sequence.
    for (PropElement& e : m_elements) {
        e.offset = static_cast<float>(RandomBelow(10));
        // For non-negative draws: offset 0 to 9, speed 0.10 to 0.19, drift 0 to 0.09, stepsX and
        // stepsY 1 to 10, angle 10 to 99, length 1 to 10.
        e.speed = static_cast<float>(RandomBelow(10)) * 0.01f + 0.1f;
        e.drift = static_cast<float>(RandomBelow(10)) * 0.01f;
        e.flipX = (plat::rand() & 1) != 0;
        e.stepsX = RandomBelow(10) + 1;
        e.flipY = (plat::rand() & 1) != 0;
        e.stepsY = RandomBelow(10) + 1;
        e.angle = static_cast<float>(RandomBelow(90) + 10);
        e.length = static_cast<float>(RandomBelow(10) + 1);
        e.base[0] = 0.0f;
        e.base[1] = 0.01f;
        e.base[2] = 1.0f;
        e.tint[0] = e.tint[1] = e.tint[2] = 1.0f;
    }
}
