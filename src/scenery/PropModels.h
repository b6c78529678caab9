#pragma once

#include <GL/gl.h>

#include "scenery/FaceMesh.h"

// The props: stones, corals and shells compiled into display lists at
// start-up (the scene keeps the lists; the frame draws none of them).
class CPropModel {
public:
    CPropModel(const CPropModel&) = delete;
    CPropModel& operator=(const CPropModel&) = delete;
    virtual ~CPropModel() = default;

    float m_fScale[3] = {10, 10, 10};
    float m_fRotation[3] = {10, 10, 10};  // degrees about x, y, z
    GLuint m_nModelList = 0;
    GLuint m_nRampLists[3] = {};  // made in the order ramp 1, ramp 3, ramp 2

protected:
    CPropModel() = default;
    void Store(float sx, float sy, float sz, float rx, float ry, float rz);
    // The ramps' lists, in their fixed order.
    void BuildRampLists();
    // The props without a mesh of their own: model list 0, then the ramps.
    void InitWithoutMesh(float sx, float sy, float sz, float rx, float ry, float rz);
    // The mesh turned 225 degrees about z, then by the stored rotation, its
    // positions multiplied by the stored scale.
    void DrawMesh(const FaceMesh& mesh) const;
};

class CPropModel01 : public CPropModel {
public:
    void Init(float sx, float sy, float sz, float rx, float ry, float rz);
    GLuint BuildList() const;
};

class CPropModel02 : public CPropModel {
public:
    void Init(float sx, float sy, float sz, float rx, float ry, float rz);
    GLuint BuildList() const;
};

// 03 and 05 share one initialisation; 03 only differs in three unused sizes.
class CPropModel03 : public CPropModel {
public:
    void Init(float sx, float sy, float sz, float rx, float ry, float rz) { InitWithoutMesh(sx, sy, sz, rx, ry, rz); }
    int m_nSize[3] = {50, 50, 50};
};

class CPropModel04 : public CPropModel {
public:
    CPropModel04();
    void Init(float sx, float sy, float sz, float rx, float ry, float rz);
    GLuint BuildList() const;
};

class CPropModel05 : public CPropModel {
public:
    static constexpr int kGrains = 360;
    // Draws the 360 grain values.
    CPropModel05();
    void Init(float sx, float sy, float sz, float rx, float ry, float rz) { InitWithoutMesh(sx, sy, sz, rx, ry, rz); }
    int m_nSize[3] = {10, 10, 10};
    float m_fGrains[kGrains] = {};
};

// One of CPropModel06's sub-elements.
struct PropElement {
    float offset;
    float speed;
    float drift;
    bool flipX;
    int stepsX;
    bool flipY;
    int stepsY;
    float angle;
    float length;
    float base[3];  // 0, 0.01, 1
    float tint[3];  // 1, 1, 1
};

class CPropModel06 : public CPropModel {
public:
    static constexpr int kElements = 100;
    // The model list 0 and the ramps, then the sub-elements' random values.
    void Init(float sx, float sy, float sz, float rx, float ry, float rz);
    int m_nSize[3] = {10, 10, 10};
    PropElement m_elements[kElements] = {};
};

// The colour-ramp lists: a scale, then 45 steps that each set a byte colour
// around an empty piece; each returns its new list.
GLuint BuildColorRampList1();
GLuint BuildColorRampList2();
GLuint BuildColorRampList3();
