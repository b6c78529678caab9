#pragma once

// The constants by which the fish model classes differ. Every class runs the
// one movement, wave and bending kit of CFishBase; a class is described by
// one FishTraits record (its sizes, ranges, hull and wave reset) plus the few
// switches below where a class's behaviour really departs from the rest.
// The defaults are the values most classes use.

// How the size is kept and what scales the meshes and the hull.
enum class SizeMode {
    Whole,       // m_nSize, truncated to a whole number on every change
    Real,        // m_fSize, a real number
    ScaledReal,  // m_fSize changed by amount x sizeStep; the hull uses m_nSize x m_fSize
};

// What TurnYaw does with a target heading outside -360..360.
enum class YawRange {
    Clamp,  // pinned to the nearer limit
    Wrap,   // above 360 jumps to -360, below -360 to 360
};

// How BendBody lays out the segments while the head is still turning.
enum class BendHead {
    CopyNext,  // fanned out behind the head, segment 0 then takes segment 1's value
    Keep,      // fanned out, segment 0 keeps the head's own heading
    Rigid,     // every segment carries the head's heading: the body turns as one piece
};

// The target speed a wander event picks.
enum class WanderSpeed {
    Tenths,     // (rand() % 4 + 1) x 0.1, approached in steps of 0.05
    Hundredths, // (rand() % 10) x 0.01 + 0.1, approached in steps of 0.01
};

// What a wander event does to the fin (mouth) flag.
enum class WanderFin {
    Flip,    // inverted
    Close,   // always set
    Random,  // set by one more draw, rand() % 2 != 0
};

struct HullConstants {
    float length = 1.0f;  // body length, width (z extent) and height (y extent)
    float width = 0.36675f;
    float height = 0.331898f;
    float head[3] = {0.5f, -0.0002503f, -0.0913785f};  // in size units
    float tail[3] = {-0.5f, 0.0f, -0.0032454f};
    float top[3] = {-0.229587f, 0.165949f, -0.0275428f};
    float bottom[3] = {-0.229587f, -0.165949f, -0.0275428f};
};

// The hull of the tall angel, which the big-headed model 09 shares.
inline constexpr HullConstants kAngelHull{0.64383f,
                                          1.0f,
                                          0.181513f,
                                          {0.321915f, -0.000149923f, 0.153061f},
                                          {-0.321915f, 0.0f, 0.0558026f},
                                          {-0.081601f, 0.0907566f, 0.0106835f},
                                          {-0.081601f, -0.0907566f, 0.0106835f}};

// The hull of the slim, eleven-slot layout: the trout's and the grey
// mullet's, which the neon tetra, the pale chub, the lionhead, the
// guitarfish and the whale share.
inline constexpr HullConstants kSlenderHull{1.0f,
                                            0.34605f,
                                            0.2778f,
                                            {0.5f, -0.00025f, -0.0117898f},
                                            {-0.5f, 0.0f, -0.0176491f},
                                            {-0.0763215f, 0.1389f, -0.0055011f},
                                            {-0.0763215f, -0.1389f, -0.0055011f}};

// pi/180 worked out in double from the float pi (3.1415925), as some
// classes' hull boxes turn their degrees.
inline constexpr double kFloatPiRadiansPerDegree = 0.017453291681077746;

// One slot written by the wave reset of a wander event. The amplitude and
// the step are multiplied by 1.5 at a target speed of 0.2 or more unless the
// slot keeps them fixed; a slot whose amplitude a ramp fill owns keeps the
// one it has.
struct WaveParam {
    int slot = 0;
    float freq = 0.0f;
    float amp = 0.0f;
    float step = 0.0f;
    bool ampScaled = true;
    bool stepScaled = true;
    bool keepsAmp = false;
};

struct WaveParamSet {
    static constexpr int kMaxParams = 8;
    int count = 0;
    WaveParam params[kMaxParams] = {};
    bool drawsRandom = true;  // most copies draw one number and drop it
    // When set, amplitudes and steps scale by this times the target speed
    // (in place of 1.5 from a speed of 0.2 on).
    float perSpeed = 0.0f;
};

struct BendTraits {
    BendHead head = BendHead::CopyNext;
    int headStep = 10;             // head step toward a target heading of 10 degrees or more
    bool wallStepIsTarget = true;  // at a side wall the head step is the target itself
    int feedHeadStep = 10;         // head step while feeding ...
    int feedHeadStepRandom = 0;    // ... plus rand() % this, drawn on every call, when not 0
    int settleStep = 2;            // segment catch-up per call
    int feedSettleStep = 10;       // catch-up while feeding ...
    int feedSettleStepRandom = 0;  // ... plus rand() % this, drawn on every catch-up call
    bool settleWallStepIsTarget = false;  // catch-up step is the target at a side wall
    bool copySegment1To2 = false;  // after the head has turned, segment 2 follows segment 1
};

struct WanderTraits {
    bool enabled = true;
    int threshold = 400;  // an event when the tick before counting exceeds this
    int restart = 200;    // the tick restarts at rand() % restart
    WanderSpeed speed = WanderSpeed::Tenths;
    WanderFin fin = WanderFin::Flip;
};

struct FishTraits {
    const char* name = "";
    int segments = 15;   // body segments BendBody spreads the heading over
    int waveSlots = 12;  // WaveOsc slots the class uses
    SizeMode sizeMode = SizeMode::Whole;
    float sizeMin = 2.0f;
    float sizeMax = 6.0f;
    float sizeStep = 1.0f;  // ScaledReal: change per unit of ChangeSize's amount
    float speedMin = 0.1f;
    float speedMax = 0.3f;
    YawRange yawRange = YawRange::Clamp;
    bool randomTurnDropsDraw = true;  // TurnYaw's random turn draws a number it drops first
    float wallPushBack = 2.0f;  // how far inside the x limit a side-wall turn puts the fish
    float boundsInsetX = 0.0f;  // SetBounds narrows the x range by this on both sides
    bool boundsClearWall = false;
    float meshMidplaneY = 0.0f;  // y at size 1 of the plane the mesh is mirrored about
    HullConstants hull;
    // Radians per degree of the hull box's heading and pitch: the float
    // pi/180 by default; some classes divide the float pi by 180 in double.
    double hullRadiansPerDegree = static_cast<double>(0.017453292f);
    WaveParamSet waveParams;
    BendTraits bend;
    WanderTraits wander;
};

// The wave reset shared by most classes (slots 0, 3 and 5).
WaveParamSet StandardWaveParams();

// The reset of the wander copy that CFishAngelS shares with CFishAmago's
// layout, CFishModel02, CFishBenizake and CFishModel07: slots 0 and 3 as
// the standard one, slot 5 quicker and smaller (pi/16, 0.01, pi/6).
WaveParamSet AngelSWaveParams();

// The reset CFishModel04 shares with CFishModel05: the standard one with
// slot 5 at half the amplitude.
WaveParamSet HalfPectoralWaveParams();
