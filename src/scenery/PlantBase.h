#pragma once

#include "scenery/LeafMesh.h"

// What every water plant shares: its place and rotation, the leaf scale the
// next leaf is drawn with, the bend matrix of the leaves that go through the
// vertex emitter, and the sway, wave and bend-ramp state that advances with
// every Draw. The plants are compiled into display lists at start-up only.
class CPlantBase {
public:
    CPlantBase(const CPlantBase&) = delete;
    CPlantBase& operator=(const CPlantBase&) = delete;
    virtual ~CPlantBase() = default;

    // The initialisation of plants without a list of their own: nothing.
    int InitModelDefault() { return 1; }
    void SetLeafScale(float x, float y, float z);
    // Rotation by angleDeg about (x, y, z) for the following EmitVertex calls.
    void SetBendMatrix(float angleDeg, float x, float y, float z);
    // One vertex through the bend matrix; the normal is sent untransformed.
    void EmitVertex(float x, float y, float z, float nx, float ny, float nz, float s, float t);

    float m_fRotation[3] = {};  // degrees about x, y, z
    float m_fPosition[3] = {};
    float m_fLeafScale[3] = {5, 5, 5};
    float m_matBend[16] = {};
    float m_fSway = 0;
    bool m_bSwayUp = true;
    float m_fWaveFreq = 0;
    float m_fWavePhase = 5.0f;
    float m_fWaveStep = 0;
    float m_fBend = 0;
    float m_fBendStep = 0;
    int m_nWaveCalls = 0;
    int m_nBendCalls = 0;
    float m_fDrawScale[3] = {};

protected:
    static constexpr float kPi = 3.1415925f;

    // Draws the sway value, the first of every plant's random numbers.
    CPlantBase();

    // The sway value drifts by `step` between -100 and 100.
    void Sway(float step);
    // Advances the wave phase by its step on every third call, wrapping
    // above a full turn.
    void AdvanceWavePhase();
    // n values sin(i * frequency + phase) * amplitude, the first set to 0.
    void FillWave(float* out, int n, float amplitude);
    // Moves the bend towards +limit or -limit on every third call, turning at
    // the limits, and writes the ramp (bend / n) * i * factor.
    void FillBendRamp(float* out, int n, float limit, float factor, bool& up);
    // The draw scale as glScalef.
    void ApplyDrawScale() const;
    // The leaf scale times a leaf's offset from its pivot, as glTranslatef.
    void TranslateByLeafScale(float x, float y, float z) const;

    // A leaf mesh sent as it is: positions times the leaf scale.
    void EmitPlainLeaf(const LeafMesh& mesh) const;
    // A leaf mesh through the emitter. Rung k is bent by bend[k] degrees
    // about `axis` (with bend null: 0 degrees) and shifted by wave[k] (with
    // wave null: not at all), x by waveX times the shift.
    struct LeafBend {
        const float* bend = nullptr;
        const float* wave = nullptr;
        float waveX = 1.0f;
        float axis[3] = {1, 1, 1};
    };
    void EmitBentLeaf(const LeafMesh& mesh, const LeafBend& how);

    // A random draw r(n) as a float.
    static float RandomBelow(int n);
    // The three-axis draw scale 2 * (r(10) * 0.1 + 0.05) * 3, one draw an axis.
    void DrawRandomScale();
};
