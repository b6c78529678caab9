#pragma once

#include "engine/FishTraits.h"
#include "engine/WaveOsc.h"

// The state and the behaviour kit every fish model class shares: position,
// heading, pitch, speed, size, swim box, wall handling, wandering, turning,
// the hull box, the wave oscillators, the body bend, the bend matrix and the
// vertex funnel. A model class adds its constructor values, its wave fills,
// its meshes and its Draw; what differs between classes lives in its
// FishTraits record. Angles are in degrees; positions in tank units
// (x across, y up, z depth, the camera looks toward -z).
//
// Every field starts at 0 (the in-class initialisers) before the model's
// constructor gives it its value, so a new fish is in the same state as one
// built on zero-filled storage.
class CFishBase {
public:
    static constexpr int kMaxWaveSlots = 14;
    static constexpr int kMaxSegments = 32;

    explicit CFishBase(const FishTraits& traits) : m_pTraits(&traits) {}
    virtual ~CFishBase() = default;

    const FishTraits& Traits() const { return *m_pTraits; }

    // --- movement kit -----------------------------------------------------
    // What asks for a turn, which decides how far TurnYaw and TurnPitch go.
    enum TurnKind : int {
        kTurnAtRandom = 0,       // a wander event: heading up to 169 degrees on, pitch 15..29 back across level
        kTurnAround = 1,         // a side wall: the heading half a turn on
        kTurnAside = 2,          // the front or back wall: 0..14 degrees away
        kTurnBack = 3,           // the top or the bottom: the pitch mirrored
        kTurnOutOfBand = 4,      // a quarter turn for a fish in the depth band
        kTurnFromNeighbour = 5,  // 10..19 degrees away; the pitch one degree
        kTurnHalf = 6,           // half a turn away
        kTurnBy = 7,             // by the amount given
    };
    // Which wall of the swim box the last move met (m_nWall).
    enum Wall : int {
        kNoWall = 0,
        kWallMinX = 1,
        kWallMaxX = 2,
        kWallBack = 3,
        kWallFront = 4,
        kWallTop = 5,
        kWallBottom = 6,
    };
    static bool IsSideWall(int wall) { return wall == kWallMinX || wall == kWallMaxX; }

    void MoveStep();
    void UpdateDirFlags();
    void KeepInBox();
    void TurnYaw(float amount, bool flag, int kind);
    void TurnPitch(float amount, bool up, int kind);
    void Wander();
    void SetBounds(float xmin, float xmax, float top, float bottom, float front, float z2);
    void EaseSpeed(float step, float target);
    void ChangeSize(float amount, bool grow);
    void SetFeeding(bool on) { m_bFeeding = on; }
    void InitHullPoints();
    void UpdateHullBox();
    bool InDepthBand() const;
    // One step of the wobble toward the pitch target's side, then once in
    // `odds` (each way, two draws) extraSteps more, held within the limit.
    void Wobble(int odds = 10, float extraSteps = 2.0f);

    // The factor that scales meshes, wave amplitudes and the hull.
    float SizeFactor() const;

    // --- waves and bending ------------------------------------------------
    // The wave reset of a wander event. Most classes use the table of their
    // traits; a class whose reset draws its rhythms at random overrides it.
    virtual void SetWaveParams(float speedTarget, float, float, bool finFlag);
    void BendBody(float* out, int n, float target);

    // The phase clock of a fill with the given period: the phase steps on
    // the period-th call, and a phase above 2 pi restarts at 0 (then it
    // returns true: a class may draw new rhythms at the wrap).
    bool AdvanceWave(int slot, int period);
    // out[i] = sin(i freq + phase) x size x amp.
    void FillWave(float* out, int n, int slot, int period = 7);
    // The same values without advancing the clock.
    void WaveValues(float* out, int n, int slot);
    // out[i] = sin(i freq + phase) x amp.
    void FillWaveUnscaled(float* out, int n, int slot, int period = 7);
    // out[i] = 0 below start, else r x sin(i freq + phase) (x size when
    // scaled) with r = (i - start) x factor, each r stored as the slot's amp.
    void FillWaveRamp(float* out, int n, int slot, int period, int start, float factor, bool scaled);
    // The ramp's values without advancing the clock.
    void WaveRampValues(float* out, int n, int slot, int start, float factor, bool scaled);
    // out[i] = sin(i freq + phase) x amp x (i + 1): a wing's beat, growing
    // toward its tip.
    void FillWingRamp(float* out, int n, int slot, int period = 7);
    // A ray's tail swing by m_nVariant: variants 0 and 4 swing by three
    // times the amp, 3 by twice, 5 by four times at three times the
    // frequency; any other leaves out as it was. Then the root is held
    // still, the next value halved and the last made the one before it
    // (n at least 2).
    void FillWingWave(float* out, int n, int slot, int period = 7);
    // The unscaled wave, then mirrored about index 5 (n must be at least 13).
    void FillWaveMirror(float* out, int n, int slot, int period = 7);
    // out[i] = i x amp x sin(i freq + phase), then mirrored (n >= 13).
    void FillWaveRampMirror(float* out, int n, int slot, int period = 7);

    struct FinRamp {
        bool rising;    // out[i] = i x amp; else falling: amp x (n - i)
        bool scaled;    // times size
        int omit;       // values left unwritten at the end (0, 1 or 2)
        bool zeroLast;  // out[n - 1] = 0 afterwards
    };
    static constexpr int kRandomFlapLimit = -1;  // limit drawn as rand() % 10 + 15
    static constexpr FinRamp kRisingRamp = {true, false, 0, false};  // i x amp, unsized, over all n
    // A fin ramp from the slot's amp, all 0 while the fin flag is set.
    void FillFinRamp(float* out, int n, int slot, const FinRamp& ramp);
    // The fin ramp, then the slot's tick counts and the fin flag flips when
    // the tick before counting exceeded limit (or a limit drawn anew).
    void FlapFin(float* out, int n, int slot, const FinRamp& ramp, int limit);

    // The named fills several model classes share (the suffix Every<N>
    // steps the phase on every N-th call, without it on every 7th).
    void FillWave3(float* out, int n) { FillWave(out, n, 3); }
    void FillWave4(float* out, int n) { FillWave(out, n, 4); }
    void FillWave5(float* out, int n) { FillWave(out, n, 5); }
    void FillWave8(float* out, int n) { FillWave(out, n, 8); }
    void FillWave9(float* out, int n) { FillWave(out, n, 9); }
    void FillWave10(float* out, int n) { FillWave(out, n, 10); }
    void FillWave11(float* out, int n) { FillWave(out, n, 11); }
    void FillWave3Every5(float* out, int n) { FillWave(out, n, 3, 5); }
    void FillWave7HeadZero(float* out, int n) {
        FillWave(out, n, 7);
        out[0] = 0.0f;
    }
    void FillWaveUnscaled3(float* out, int n) { FillWaveUnscaled(out, n, 3); }
    void FillWaveUnscaled7(float* out, int n) { FillWaveUnscaled(out, n, 7); }
    // i x 0.005, so the first value is 0.
    void FillWaveRamp7(float* out, int n) { FillWaveRamp(out, n, 7, 7, 0, 0.005f, true); }
    // Still up to index 6, then (i - 7) x 0.01.
    void FillWaveRamp0(float* out, int n) { FillWaveRamp(out, n, 0, 5, 7, 0.01f, true); }
    // Still up to index 2, then (i - 3) / 70.
    void FillWaveRamp0Every5From3(float* out, int n) { FillWaveRamp(out, n, 0, 5, 3, 0.014285714f, true); }
    // The jaw ramps size x amp x (n - i) over all n values, and over n - 2.
    void FlapFin1Long(float* out, int n) { FlapFin(out, n, 1, {false, true, 0, false}, kRandomFlapLimit); }
    void FillFinRamp2Long(float* out, int n) { FillFinRamp(out, n, 2, {false, true, 0, false}); }
    void FillFinRamp2Short(float* out, int n) { FillFinRamp(out, n, 2, {false, true, 2, false}); }
    // The same ramps leaving the last value as it was.
    void FlapFin1(float* out, int n) { FlapFin(out, n, 1, {false, true, 1, false}, kRandomFlapLimit); }
    // ... and the last two.
    void FlapFin1Short(float* out, int n) { FlapFin(out, n, 1, {false, true, 2, false}, kRandomFlapLimit); }
    void FillFinRamp2Sized(float* out, int n) { FillFinRamp(out, n, 2, {false, true, 1, false}); }
    // i x amp, without the size: a ramp that opens from a still tip.
    void FillFinRamp1(float* out, int n) { FillFinRamp(out, n, 1, kRisingRamp); }
    // The mouth of the small-mouthed fish: that ramp, the flag flipping on
    // every 52nd flap.
    static constexpr int kMouthFlapLimit = 50;
    void FlapMouth1(float* out, int n) { FlapFin(out, n, 1, kRisingRamp, kMouthFlapLimit); }

    // --- bend matrix and vertex funnel ------------------------------------
    void SetBendMatrix(float angleDeg, float x, float y, float z);
    // Transforms (x, y, z) by the bend matrix and emits it with the normal
    // (not rotated) and the texture coordinate. Every mesh vertex leaves
    // through here.
    void EmitVertex(float x, float y, float z, float nx, float ny, float nz, float s, float t);
    // A vertex sent as it stands, without the bend matrix (a part placed by
    // the model matrix alone). A null normal or skin coordinate is not sent,
    // so the one sent last stays in effect, as OpenGL keeps it.
    static void EmitUnbent(const float pos[3], const float* normal, const float* st);
    static void BeginPrimitive(unsigned mode);
    static void EndPrimitive();
    // The matrix and colour calls of a Draw take the same road as its
    // vertices, so a recording sink sees a variant's scale and the tilt.
    static void PushMatrix();
    static void PopMatrix();
    static void Rotate(float angleDeg, float x, float y, float z);
    static void Scale(float x, float y, float z);
    static void Translate(float x, float y, float z);
    static void Color(float r, float g, float b);
    static void BindTexture(unsigned texture);

    // The common frame of a model's Draw around its mesh parts: push the
    // matrix, turn model z up, ease the pitch and tilt by it, then wander
    // (for classes that wander). A kind's proportions, scale x, y, z, go
    // on inside the pushed matrix before the turns ...
    void OpenDrawFrame(const float* scale = nullptr);
    // ... and after the parts: move one step, refresh the hull, pop.
    void CloseDrawFrame();

    // --- fields -----------------------------------------------------------
    unsigned char m_bActive = 0;
    float m_matBend[16] = {};
    float m_bendOf[4] = {};      // the angle and axis m_matBend was built for ...
    bool m_bBendBuilt = false;   // ... once it has been built
    int m_nSize = 0;
    float m_fSize = 0.0f;  // the size of the classes that keep it as a real number
    unsigned char m_bFinFlag = 0;
    float m_fSpeed = 0.0f;
    float m_fPitchTarget = 0.0f;
    float m_fYawTarget = 0.0f;
    float m_fPitch = 0.0f;
    unsigned char m_bFeeding = 0;
    float m_fYaw = 0.0f;
    int m_nBendTick = 0;
    unsigned char m_bHeadTurned = 0;  // the head has reached the bend target
    unsigned char m_bBodyTurned = 0;  // every segment has reached it too
    int m_nSegYaw[kMaxSegments] = {};
    float m_fBendTarget = 0.0f;
    WaveOsc m_wave[kMaxWaveSlots] = {};
    float m_fWobbleLimit = 0.0f;
    float m_fWobble = 0.0f;
    float m_fWobbleStep = 0.0f;
    float m_fX = 0.0f;  // 0 marks a fish not yet placed
    float m_fY = 0.0f;
    float m_fZ = 0.0f;
    unsigned char m_bHeadNegX = 0;
    unsigned char m_bHeadPosX = 0;
    unsigned char m_bPitchUp = 0;
    unsigned char m_bPitchDown = 0;
    unsigned char m_bHeadNegZ = 0;
    unsigned char m_bHeadPosZ = 0;
    unsigned char m_bTargetNegX = 0;
    unsigned char m_bTargetPosX = 0;
    unsigned char m_bTargetUp = 0;
    unsigned char m_bTargetDown = 0;
    unsigned char m_bTargetNegZ = 0;
    unsigned char m_bTargetPosZ = 0;
    float m_fMinX = 0.0f;
    float m_fMaxX = 0.0f;
    float m_fMaxY = 0.0f;
    float m_fMinY = 0.0f;
    float m_fFrontZ = 0.0f;
    float m_fZ2 = 0.0f;
    int m_nWall = kNoWall;  // a Wall
    int m_nState = 0;  // 8: swimming freely
    int m_nWanderTick = 0;
    float m_fHullLength = 0.0f;
    float m_fHullWidth = 0.0f;
    float m_fHullHeight = 0.0f;
    float m_boxTight[6] = {};   // max x, min x, max y, min y, max z, min z
    float m_boxPadded[6] = {};
    float m_ptHead[3] = {};
    float m_ptTail[3] = {};
    float m_ptTop[3] = {};
    float m_ptBottom[3] = {};
    unsigned char m_bSelected = 0;
    int m_nVariant = 0;

protected:
    // The construction most classes share: active, the size and speed
    // given, fin flag set, state 8, then five draws in this order: target
    // pitch rand() % 45, target heading rand() % 180, the ticks of wave
    // slots 1 and 2 rand() % 15 each, the wander tick rand() % 200. A class
    // that starts fewer slot ticks at random (randomTicks 1: slot 1 only;
    // 0: none) draws that many fewer numbers.
    void InitSwimming(int size, float speed, int randomTicks = 2);

private:
    const FishTraits* m_pTraits;
};

// One GL_QUADS square, 2 x 2 one unit behind the current origin: what the
// picking passes draw in place of a fish.
void DrawPickQuad();
