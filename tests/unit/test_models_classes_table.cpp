// Every model class side by side: how it is constructed, how much it draws,
// the box it fills, its hull and head point, its wave clocks, and what
// scaling and heading do to its mesh. A new class adds its row here.
#include <algorithm>
#include <cmath>
#include <iterator>

#include "engine/Species.h"
#include "models/FishAmagoMesh.h"
#include "models/FishAngelMesh.h"
#include "models/FishAngelSMesh.h"
#include "models/FishAsiaArowanaMesh.h"
#include "models/FishBenizakeMesh.h"
#include "models/FishBlueTangMesh.h"
#include "models/FishDemeKinMesh.h"
#include "models/FishBoraMesh.h"
#include "models/FishGuppyBlueGrassMesh.h"
#include "models/FishHariyoMMesh.h"
#include "models/FishKazikaMesh.h"
#include "models/FishKihadaMesh.h"
#include "models/FishKoiMesh.h"
#include "models/FishManbouMesh.h"
#include "models/FishMantaMesh.h"
#include "models/FishMedakaFMesh.h"
#include "models/FishModel01Mesh.h"
#include "models/FishModel02Mesh.h"
#include "models/FishModel03Mesh.h"
#include "models/FishModel04Mesh.h"
#include "models/FishModel05Mesh.h"
#include "models/FishModel06Mesh.h"
#include "models/FishModel07Mesh.h"
#include "models/FishModel08Mesh.h"
#include "models/FishModel09Mesh.h"
#include "models/FishModel10Mesh.h"
#include "models/FishModel11Mesh.h"
#include "models/FishModel12Mesh.h"
#include "models/FishModel13Mesh.h"
#include "models/FishNamazuMesh.h"
#include "models/FishNeonTetraMesh.h"
#include "models/FishOikawaMesh.h"
#include "models/FishRantyuMesh.h"
#include "models/FishRedBettaMesh.h"
#include "models/FishRedDevilMesh.h"
#include "models/FishSharksuckerMesh.h"
#include "models/FishShovelNoseMesh.h"
#include "models/FishTurquoiseDiscusMesh.h"
#include "models/FishZatouMesh.h"
#include "models_test_util.h"

namespace {

// One row per model class, filled positionally in kRows. Each test walks the rows and reads only
// the fields it needs. Trailing fields left out of a row take the defaults written here.
struct ModelRow {
    const char* name;
    FishModel model;
    // Every species listed must resolve to this class (SwimAsTheirSpecies). species[0] alone
    // supplies the draw arguments through ArgsOf, so at least one entry is required.
    std::vector<int> species;
    bool aims;           // the first two numbers drawn become the target pitch and heading (else both stay 0)
    int slotTicksDrawn;  // slot ticks drawn between the heading and the wander tick
    // Expected SizeFactor() right after construction.
    int size;
    // Expected m_fSpeed right after construction.
    float speed;
    // Vertex count of one still draw at size 1. It is also the count given to the single "whole
    // fish" span check.
    std::size_t vertices;
    float lo[3], hi[3];  // the whole fish at size 1, heading 0
    // Used by HullBoxAndHeadPointAfterADraw at size 4. hullLength sets the head and tail offset
    // along x, hullHeight the y half-extent and hullWidth the z half-extent.
    float hullLength, hullWidth, hullHeight;
    // Texture rectangles: every emitted (s, t) must lie inside at least one of them, with 1e-3 of
    // slack on each edge.
    std::vector<SkinRect> skin;
    // The frame in which a slot's phase first steps, from tick 0.
    std::vector<std::pair<int, int>> slotFirstStep;
    // Cleared to a default WaveOsc in the size-scaling test, because a wave added without the size
    // factor would break the factor-3 comparison.
    int unscaledSlot = -1;  // a wave the class adds without the size factor
    int ownDraws = 0;       // numbers for the class's own use after the slot ticks
    // Rows at -1 are skipped by ADrawDrawsItsNumbers. For example, 2 means the number following
    // two draws must be the one after the Draw.
    int drawnPerDraw = -1;  // numbers one Draw of a fish in open water draws (-1: see the class's tests)
    // false makes the funnel test expect exactly one Rotate call and an unchanged m_fPitch.
    bool tilts = true;      // the frame tilts by the eased pitch
    int resetDraws = -1;    // numbers the wave reset of a wander event draws (-1: not checked here)
    int turnDraws = -1;     // numbers a random turn of the heading draws (-1: not checked here)
    // Only rows with this set run AnInactiveFishDrawsNothingButSwims.
    bool hidesInactive = false;  // draws nothing while inactive
};

// Copies a whole SkinRect array into a vector. N is deduced from the array type, so every entry of
// a kAll table is taken.
template <std::size_t N>
std::vector<SkinRect> Rects(const SkinRect (&rects)[N]) {
    // Builds the vector from the pointer range [rects, rects + N).
    return {rects, rects + N};
}

// Fields past slotFirstStep follow in this order: unscaledSlot, ownDraws, drawnPerDraw, tilts,
// resetDraws, turnDraws, hidesInactive. So GuppyBlueGrass's "-1, 0, 2, true, 0, 1" reads as no
// unscaled slot, no own draws, two numbers a draw, tilts, none per reset and one per turn. A row
// ending at slotFirstStep, like Angel, keeps every default, and ADrawDrawsItsNumbers skips it.
const ModelRow kRows[] = {
    {"CFishAngel", FishModel::Angel, {0, 12, 65, 66}, false, 2, 4, 0.1f, 890, {-0.3215f, -0.0905f, -0.5f},
     {0.322f, 0.0905f, 0.5f}, 0.64383f, 1.0f, 0.181513f, Rects(FishAngelSkin::kAll),
     {{0, 7}, {3, 4}, {4, 4}, {6, 7}, {8, 3}, {9, 3}}},
    {"CFishGuppyBlueGrass", FishModel::GuppyBlueGrass, {3, 15, 60, 61, 62, 63, 64}, true, 2, 4, 0.1f, 840,
     {-0.5f, -0.119f, -0.2517f}, {0.4907f, 0.119f, 0.2807f}, 1.0f, 0.610842f, 0.23883f,
     Rects(FishGuppyBlueGrassSkin::kAll), {{0, 12}, {3, 3}, {4, 7}, {6, 7}, {8, 3}}, -1, 0, 2, true, 0, 1},
    {"CFishHariyoM", FishModel::HariyoM, {4, 16}, true, 2, 4, 0.1f, 870, {-0.5f, -0.1387f, -0.173025f},
     {0.5f, 0.1387f, 0.173025f}, 1.0f, 0.34605f, 0.2778f, Rects(FishHariyoMSkin::kAll),
     {{0, 7}, {3, 7}, {4, 4}, {6, 7}, {8, 7}, {9, 7}}, -1, 0, 2, true, 0, 1},
    {"CFishKihada", FishModel::Kihada, {7, 18}, true, 2, 4, 0.1f, 938, {-0.5f, -0.334516f, -0.205176f},
     {0.5f, 0.334516f, 0.205176f}, 1.0f, 0.410352f, 0.669032f, Rects(FishKihadaSkin::kAll),
     {{0, 7}, {3, 7}, {6, 7}, {8, 7}, {12, 7}}, -1, 0, 2, true, 0, 1},
    {"CFishKazika", FishModel::Kazika, {8, 17}, true, 2, 4, 0.1f, 990, {-0.5f, -0.1907f, -0.1717f},
     {0.5f, 0.1907f, 0.1727f}, 1.0f, 0.35038799f, 0.38044801f, Rects(FishKazikaSkin::kAll),
     {{0, 7}, {3, 7}, {4, 4}, {5, 4}, {7, 4}, {9, 7}, {10, 7}}, -1, 0, 2, true, 0, 1},
    {"CFishBlueTang", FishModel::BlueTang, {6, 13}, true, 0, 4, 0.1f, 786, {-0.5f, -0.179f, -0.257f},
     {0.498f, 0.179f, 0.257f}, 1.0f, 0.514202f, 0.36172f, Rects(FishBlueTangSkin::kAll),
     {{0, 7}, {3, 7}, {4, 4}, {6, 7}}},
    {"CFishAmago", FishModel::Amago, {9, 11, 22, 24, 71, 72, 73, 74}, true, 2, 4, 0.2f, 818,
     {-0.5f, -0.1642f, -0.1834f},
     {0.5f, 0.1642f, 0.1834f}, 1.0f, 0.34605f, 0.2778f, Rects(FishAmagoSkin::kAll),
     {{0, 5}, {3, 7}, {5, 7}, {7, 7}, {9, 7}, {10, 7}},
     10},  // the tail edge sways sideways by its tail wave as it is
    // Draws no slot ticks; its whole body turns as one.
    {"CFishManta", FishModel::Manta, {10, 19, 75, 76, 77}, true, 0, 6, 0.1f, 764, {-0.4867f, -0.5f, -0.0807f},
     {0.4877f, 0.5f, 0.081f}, 0.975276f, 1.998394f, 1.95248f, Rects(FishMantaSkin::kAll), {{0, 7}, {1, 7}},
     -1, 0, 2, true, 0, 1},
    {"CFishModel02", FishModel::Model02, {25}, true, 2, 4, 0.1f, 424, {-0.5f, -0.1357f, -0.221f},
     {0.4997f, 0.1357f, 0.2211f}, 1.0f, 0.36675f, 0.331898f, Rects(FishModel02Skin::kAll),
     {{0, 5}, {3, 4}, {5, 4}, {7, 5}, {9, 7}, {10, 7}}},  // slot 3 runs twice a frame
    {"CFishBenizake", FishModel::Benizake, {26}, true, 1, 4, 0.1f, 450, {-0.5f, -0.172f, -0.197f},
     {0.5f, 0.172f, 0.197f}, 1.0f, 0.36675f, 0.331898f, Rects(FishBenizakeSkin::kAll), {}},
    {"CFishModel01", FishModel::Model01, {27, 51}, true, 2, 4, 0.1f, 398, {-0.5f, -0.178f, -0.164f},
     {0.498f, 0.177f, 0.197f}, 1.0f, 0.36675f, 0.331898f, Rects(FishModel01Skin::kAll),
     {{0, 5}, {3, 7}, {5, 4}, {7, 7}}},
    {"CFishAngelS", FishModel::AngelS, {28}, true, 2, 6, 0.1f, 180, {-0.4965f, -0.283f, -0.0868f},
     {0.4998f, 0.283f, 0.0867f}, 1.0f, 0.36675f, 0.331898f, Rects(FishAngelSSkin::kAll),
     {{0, 5}, {5, 7}, {7, 7}, {9, 7}, {11, 7}}},
    // Mirrored about y = 0.053: it sits beside its position.
    {"CFishModel07", FishModel::Model07, {29}, true, 2, 4, 0.1f, 440, {-0.5f, -0.107f, -0.185f},
     {0.5f, 0.213f, 0.185f}, 1.0f, 0.36675f, 0.331898f, Rects(FishModel07Skin::kAll),
     {{0, 5}, {3, 4}, {6, 7}, {7, 7}, {10, 7}, {11, 7}}},  // slot 3 runs twice a frame
    {"CFishAsiaArowana", FishModel::AsiaArowana, {30, 43, 59}, true, 2, 4, 0.1f, 374, {-0.5f, -0.199f, -0.164f},
     {0.499f, 0.199f, 0.164f}, 1.0f, 0.36675f, 0.331898f, Rects(FishAsiaArowanaSkin::kAll),
     {{0, 5}, {3, 7}, {4, 7}, {6, 7}, {8, 7}, {9, 7}}},
    {"CFishModel03", FishModel::Model03, {31, 45}, true, 2, 4, 0.1f, 412, {-0.5f, -0.139f, -0.204f},
     {0.5f, 0.139f, 0.203f}, 1.0f, 0.36675f, 0.331898f, Rects(FishModel03Skin::kAll),
     {{0, 5}, {3, 5}, {4, 7}, {5, 7}, {7, 7}, {9, 7}, {10, 7}}},
    {"CFishModel05", FishModel::Model05, {32, 47, 58}, true, 2, 4, 0.1f, 436, {-0.499f, -0.142f, -0.224f},
     {0.499f, 0.142f, 0.224f}, 1.0f, 0.36675f, 0.331898f, Rects(FishModel05Skin::kAll),
     {{0, 5}, {3, 4}, {5, 7}, {7, 7}, {9, 7}}},  // slot 3 runs twice a frame
    {"CFishModel06", FishModel::Model06, {33, 48, 69, 70}, true, 2, 4, 0.1f, 438, {-0.5f, -0.184f, -0.193f},
     {0.5f, 0.184f, 0.193f}, 1.0f, 0.36675f, 0.331898f, Rects(FishModel06Skin::kAll),
     {{0, 5}, {3, 5}, {5, 7}, {7, 7}, {9, 7}, {10, 7}, {11, 7}}},
    {"CFishModel08", FishModel::Model08, {34, 49}, true, 2, 4, 0.1f, 520, {-0.5f, -0.18f, -0.219f},
     {0.5f, 0.18f, 0.221f}, 1.0f, 0.36675f, 0.331898f, Rects(FishModel08Skin::kAll),
     {{0, 5}, {3, 5}, {4, 7}, {5, 7}, {7, 7}, {9, 7}, {10, 7}}, -1, 0, -1, true, 0, 1},
    {"CFishModel10", FishModel::Model10, {35, 41}, true, 2, 4, 0.1f, 460, {-0.5f, -0.154f, -0.269f},
     {0.5f, 0.154f, 0.27f}, 1.0f, 0.36675f, 0.331898f, Rects(FishModel10Skin::kAll),
     {{0, 7}, {3, 5}, {4, 7}, {5, 7}, {7, 7}, {9, 7}, {10, 7}}, -1, 0, -1, true, 0, 1},
    {"CFishModel11", FishModel::Model11, {36, 44, 54, 55}, true, 2, 4, 0.1f, 484, {-0.5f, -0.129f, -0.119f},
     {0.5f, 0.129f, 0.119f}, 1.0f, 0.36675f, 0.331898f, Rects(FishModel11Skin::kAll),
     {{0, 5}, {3, 5}, {4, 7}, {6, 7}, {8, 7}, {9, 7}}},
    {"CFishModel04", FishModel::Model04, {39, 46}, true, 2, 4, 0.1f, 502, {-0.5f, -0.226f, -0.336f},
     {0.5f, 0.226f, 0.336f}, 1.0f, 0.36675f, 0.331898f, Rects(FishModel04Skin::kAll),
     {{0, 5}, {3, 4}, {5, 7}, {7, 7}, {9, 7}, {10, 7}}},  // slot 3 runs twice a frame
    {"CFishBora", FishModel::Bora, {78}, true, 2, 4, 0.2f, 672, {-0.5f, -0.112f, -0.181f}, {0.5f, 0.112f, 0.181f}, 1.0f,
     0.34605f, 0.2778f, Rects(FishBoraSkin::kAll), {{0, 5}, {5, 7}, {7, 7}}},
    // Draws the mouth's period and the body wave's start station in place of slot ticks.
    {"CFishModel09", FishModel::Model09, {125, 137, 149}, false, 0, 4, 0.1f, 1640, {-0.5f, -0.231f, -0.2937f},
     {0.447f, 0.231f, 0.3063f}, 0.64383f, 1.0f, 0.181513f, Rects(FishModel09Skin::kAll),
     {{0, 7}, {3, 7}, {4, 4}, {5, 4}, {7, 4}, {9, 3}, {10, 4}}, -1, 2},
    {"CFishOikawa", FishModel::Oikawa, {83, 98}, true, 2, 4, 0.2f, 872, {-0.5f, -0.175f, -0.261f},
     {0.5f, 0.175f, 0.262f}, 1.0f, 0.34605f, 0.2778f, Rects(FishOikawaSkin::kAll),
     {{0, 5}, {3, 7}, {4, 7}, {7, 7}, {8, 7}, {9, 7}}, -1, 0, -1, true, -1, -1, true},
    {"CFishNeonTetra", FishModel::NeonTetra, {84, 92, 93}, true, 2, 4, 0.2f, 838, {-0.5f, -0.224f, -0.235f},
     {0.499f, 0.224f, 0.235f}, 1.0f, 0.34605f, 0.2778f, Rects(FishNeonTetraSkin::kAll),
     {{0, 5}, {5, 7}, {7, 7}, {9, 7}, {10, 7}}, -1, 0, -1, true, -1, -1, true},
    {"CFishZatou", FishModel::Zatou, {85}, true, 2, 4, 0.2f, 598, {-0.5f, -0.295f, -0.1466f},
     {0.5f, 0.295f, 0.1646f}, 1.0f, 0.34605f, 0.2778f, Rects(FishZatouSkin::kAll), {{0, 5}, {3, 7}, {9, 7}}, -1, 0, -1, true, -1, -1, true},
    {"CFishShovelNose", FishModel::ShovelNose, {86, 99}, true, 2, 4, 0.2f, 412, {-0.5f, -0.1721f, -0.1037f},
     {0.5f, 0.1721f, 0.1131f}, 1.0f, 0.34605f, 0.2778f, Rects(FishShovelNoseSkin::kAll), {{0, 5}}, -1, 0, -1, true, -1, -1, true},
    {"CFishRantyu", FishModel::Rantyu, {89, 94}, true, 2, 4, 0.2f, 972, {-0.5f, -0.27f, -0.297f},
     {0.5f, 0.27f, 0.298f}, 1.0f, 0.34605f, 0.2778f, Rects(FishRantyuSkin::kAll),
     {{0, 5}, {3, 7}, {6, 7}, {8, 7}, {10, 7}}, -1, 0, -1, true, -1, -1, true},
    {"CFishSharksucker", FishModel::Sharksucker, {87}, true, 2, 4, 0.2f, 806, {-0.5f, -0.1f, -0.104f},
     {0.5f, 0.1f, 0.104f}, 1.0f, 0.34605f, 0.2778f, Rects(FishSharksuckerSkin::kAll), {{0, 5}}, -1, 0, 0, true, -1, -1, true},
    {"CFishRedDevil", FishModel::RedDevil, {5, 20, 67, 68}, true, 2, 4, 0.1f, 970, {-0.5f, -0.2206f, -0.2966f},
     {0.5f, 0.2206f, 0.2766f}, 1.0f, 0.59327f, 0.441172f, Rects(FishRedDevilSkin::kAll),
     {{0, 7}, {3, 7}, {4, 4}, {6, 7}, {8, 7}, {9, 7}}, -1, 0, 2},
    {"CFishTurquoiseDiscus", FishModel::TurquoiseDiscus, {1, 21, 23, 50, 52, 53}, true, 2, 4, 0.1f, 716,
     {-0.422f, -0.226f, -0.5f}, {0.421f, 0.226f, 0.497f}, 0.843674f, 1.0f, 0.453688f,
     Rects(FishTurquoiseDiscusSkin::kAll), {{0, 7}, {3, 7}, {4, 7}, {5, 4}, {7, 7}, {8, 7}, {9, 7}, {10, 7}},
     -1, 0, 2},
    {"CFishRedBetta", FishModel::RedBetta, {88, 90, 91}, true, 2, 4, 0.2f, 832, {-0.5f, -0.109f, -0.367f},
     {0.5f, 0.109f, 0.367f}, 1.0f, 0.34605f, 0.2778f, Rects(FishRedBettaSkin::kAll),
     {{0, 5}, {3, 7}, {4, 7}, {6, 7}, {8, 7}, {9, 7}}, -1, 0, 0, true, -1, -1, true},
    // Drawn at a geometry scale under a real size (0.05 x 80 = 4); species 2 is the plain kind.
    {"CFishDemeKin", FishModel::DemeKin, {2, 14, 100, 124}, true, 2, 4, 0.2f, 932, {-0.5f, -0.3475f, -0.3625f},
     {0.5f, 0.3475f, 0.3575f}, 1.0f, 0.728646f, 0.695804f, Rects(FishDemeKinSkin::kAll),
     {{0, 4}, {3, 7}, {4, 4}, {6, 7}, {8, 7}, {10, 4}}, 3},
    // Its skin rectangles lie below t 1, which the repeating skin shows as t 1..2.
    {"CFishModel12", FishModel::Model12, {37, 42, 56, 57}, true, 2, 4, 0.1f, 478, {-0.5f, -0.163f, -0.145f},
     {0.5f, 0.163f, 0.241f}, 1.0f, 0.36675f, 0.331898f, Rects(FishModel12Skin::kAll),
     {{0, 5}, {3, 5}, {4, 7}, {5, 7}, {7, 7}, {9, 7}, {10, 7}}, -1, 0, 1, true, 0, 1},  // the mouth's limit
    {"CFishModel13", FishModel::Model13, {38, 40}, true, 2, 4, 0.1f, 574, {-0.5f, -0.144f, -0.256f},
     {0.5f, 0.144f, 0.257f}, 1.0f, 0.36675f, 0.331898f, Rects(FishModel13Skin::kAll),
     {{0, 5}, {3, 4}, {5, 7}, {7, 7}, {9, 7}, {10, 7}}, -1, 0, 1, true, 0, 1},  // slot 3 runs twice a frame
    {"CFishKoi", FishModel::Koi, {81, 95, 96}, true, 2, 4, 0.2f, 736, {-0.5f, -0.211f, -0.211f},
     {0.5f, 0.211f, 0.211f}, 1.0f, 0.34605f, 0.2778f, Rects(FishKoiSkin::kAll),
     {{0, 5}, {3, 7}, {4, 7}, {5, 7}, {9, 7}}, -1, 0, 0, true, 0, 1},
    {"CFishMedakaF", FishModel::MedakaF, {79}, true, 2, 4, 0.2f, 638, {-0.5f, -0.156f, -0.148f},
     {0.499f, 0.156f, 0.148f}, 1.0f, 0.34605f, 0.2778f, Rects(FishMedakaFSkin::kAll),
     {{0, 5}, {3, 7}, {7, 7}, {9, 7}}, -1, 0, 0, true, 0, 1},
    {"CFishManbou", FishModel::Manbou, {80, 97}, true, 2, 4, 0.2f, 1002, {-0.324f, -0.164f, -0.5f},
     {0.324f, 0.164f, 0.499f}, 1.0f, 0.34605f, 0.2778f, Rects(FishManbouSkin::kAll), {{9, 7}},
     -1, 0, 0, true, 0, 1},
    // Never tilts; it has no wave reset.
    {"CFishNamazu", FishModel::Namazu, {82}, true, 2, 4, 0.2f, 746, {-0.5f, -0.157f, -0.112f},
     {0.5f, 0.157f, 0.112f}, 1.0f, 0.34605f, 0.2778f, Rects(FishNamazuSkin::kAll),
     {{0, 5}, {7, 7}, {9, 7}, {11, 7}}, -1, 0, 0, false, -1, 1},
};

// Every test reaches a row's class through this lookup by model, so SwimAsTheirSpecies can compare
// record addresses.
const FishClassInfo& Info(const ModelRow& r) { return *FindFishClass(r.model); }

// The arguments the class's first species is drawn with.
DrawArgs ArgsOf(const ModelRow& r) {
    // Static storage, so the table outlives the call whatever SpeciesDrawArgs does with it.
    static const unsigned kNoPlants[18] = {};
    return SpeciesDrawArgs(r.species[0], kNoPlants);
}

// Starting position (10, 5, -60). The hull and inactive tests derive their expected x from the 10
// here, so this and those expectations change together.
void Place(CFishBase& fish) {
    fish.SetBounds(-85, 85, 30, -22, -41, 0);
    fish.m_fX = 10;
    fish.m_fY = 5;
    fish.m_fZ = -60;
}

// Stills the fish at the given size, then draws once with the species arguments. The sink is
// created just before Draw, so it holds only that draw's vertices.
std::vector<RecordingSink::Emitted> DrawStill(const Held& fish, const ModelRow& r, int size) {
    StillFish(*fish, size);
    RecordingSink sink;
    fish.Draw(ArgsOf(r));
    return sink.vertices;
}

// Compares record addresses. Two classes that merely look alike would not pass.
TEST(ModelClasses, SwimAsTheirSpecies) {
    for (const ModelRow& r : kRows) {
        for (int species : r.species) {
            EXPECT_EQ(FindFishClass(GetSpecies(species).model), &Info(r)) << r.name << ": species " << species;
        }
    }
}

// n holds the numbers construction is expected to draw plus one more. The extra one proves nothing
// further was drawn.
TEST(ModelClasses, ConstructWithTheirDrawsInOrder) {
    for (const ModelRow& r : kRows) {
        // The three fixed draws are the two aiming numbers and the wander tick, counted even for
        // rows that do not aim. Angel gives 3 + 2 + 0 = 5: n[2] and n[3] feed the slot ticks, n[4]
        // the wander tick, and n[5] must be the next rand(). Model09 gives 3 + 0 + 2 = 5 with its
        // wander tick at n[4].
        const int draws = 3 + r.slotTicksDrawn + r.ownDraws;
        const std::vector<int> n = PeekRandom(21, draws + 1);
        Held fish(Info(r));
        EXPECT_EQ(fish->SizeFactor(), r.size) << r.name;
        EXPECT_FLOAT_EQ(fish->m_fSpeed, r.speed) << r.name;
        EXPECT_EQ(fish->m_bFinFlag, 1) << r.name << ": the mouth starts shut";
        EXPECT_EQ(fish->m_nState, 8) << r.name;
        EXPECT_EQ(fish->m_fX, 0.0f) << r.name << ": not yet placed";
        // With aims false, n[0] and n[1] are still consumed, but both targets stay 0.
        EXPECT_EQ(fish->m_fPitchTarget, r.aims ? static_cast<float>(n[0] % 45) : 0.0f) << r.name;
        EXPECT_EQ(fish->m_fYawTarget, r.aims ? static_cast<float>(n[1] % 180) : 0.0f) << r.name;
        // A slot tick comes from the draws only when that many slot ticks are drawn. Benizake
        // draws one, so slot 1 gets n[2] % 15, slot 2 stays 0, and its wander tick is n[3].
        EXPECT_EQ(fish->m_wave[1].tick, r.slotTicksDrawn > 0 ? n[2] % 15 : 0) << r.name;
        EXPECT_EQ(fish->m_wave[2].tick, r.slotTicksDrawn > 1 ? n[3] % 15 : 0) << r.name;
        // Always the last counted draw, whatever comes before it.
        EXPECT_EQ(fish->m_nWanderTick, n[draws - 1] % 200) << r.name;
        EXPECT_EQ(plat::rand(), n[draws]) << r.name << ": " << draws << " numbers drawn";
    }
}

// Each class is drawn at size 1 from seed 2. The test checks the vertex count, the span of the
// whole fish, and the texture coordinate of every vertex.
TEST(ModelClasses, DrawTheirVerticesInsideTheirSkinLayout) {
    for (const ModelRow& r : kRows) {
        plat::srand(2);
        Held fish(Info(r));
        Place(*fish);
        const std::vector<RecordingSink::Emitted> v = DrawStill(fish, r, 1);
        EXPECT_EQ(v.size(), r.vertices) << r.name;
        ExpectPartSpans(v, {{"whole fish", static_cast<int>(r.vertices), {r.lo[0], r.lo[1], r.lo[2]},
                             {r.hi[0], r.hi[1], r.hi[2]}}},
                        1.0f, r.name);
        // The loop uses ASSERT, so the first vertex outside every rectangle ends the whole test,
        // not just this row.
        for (std::size_t i = 0; i < v.size(); ++i) {
            const bool inside = std::any_of(r.skin.begin(), r.skin.end(), [&](const SkinRect& k) {
                return v[i].tex[0] >= k.s0 - 1e-3f && v[i].tex[0] <= k.s1 + 1e-3f && v[i].tex[1] >= k.t0 - 1e-3f &&
                       v[i].tex[1] <= k.t1 + 1e-3f;
            });
            ASSERT_TRUE(inside) << r.name << ": vertex " << i << " outside the skin layout";
        }
    }
}

TEST(ModelClasses, ADrawDrawsItsNumbers) {
    // The eyes' wobble draws two numbers a frame; nothing else draws while
    // the fish swims freely, away from the walls and not wandering.
    for (const ModelRow& r : kRows) {
        // Rows at -1 are tested elsewhere.
        if (r.drawnPerDraw < 0) continue;
        plat::srand(5);
        Held fish(Info(r));
        Place(*fish);
        // Cleared before peeking, so the wander tick set at construction plays no part in this
        // draw.
        fish->m_nWanderTick = 0;
        // n[drawnPerDraw] must be the next rand() after Draw. For Sharksucker, at 0, that means
        // n[0]: the draw takes no numbers at all.
        const std::vector<int> n = PeekRandom(7, r.drawnPerDraw + 1);
        fish.Draw();
        EXPECT_EQ(plat::rand(), n[r.drawnPerDraw]) << r.name;
    }
}

// slotFirstStep lists are flattened into (row, slot, frame) triples. Rows with an empty list, like
// Benizake, add none.
TEST(ModelClasses, WaveSlotsStepOnTheirPeriods) {
    // The salmon's are in its own tests.
    struct Row {
        // A reference into kRows, whose static lifetime outlives every Row.
        const ModelRow& model;
        int slot, frame;
    };
    std::vector<Row> rows;
    for (const ModelRow& m : kRows)
        for (const auto& [slot, frame] : m.slotFirstStep) rows.push_back({m, slot, frame});
    for (const Row& r : rows) {
        plat::srand(3);
        Held fish(Info(r.model));
        Place(*fish);
        WaveOsc& w = fish->m_wave[r.slot];
        // A tick of 0 and a phase of 0.5 mark the start. The loop counts draws until the phase
        // leaves 0.5.
        w.tick = 0;
        w.phase = 0.5f;
        int frame = 0;
        // The cap of 20 frames stops a slot that never steps. Such a slot ends at frame 20 and
        // fails the frame check.
        while (w.phase == 0.5f && frame < 20) {
            // Reset before every draw, so each frame sees the same wander state.
            fish->m_nWanderTick = 0;
            fish.Draw(ArgsOf(r.model));
            ++frame;
        }
        // For Angel slot 0, expected at 7, the phase stays 0.5 through six draws and changes on
        // the seventh.
        EXPECT_EQ(frame, r.frame) << r.model.name << " slot " << r.slot;
        // The phase must have moved by exactly one step, not two or more.
        EXPECT_FLOAT_EQ(w.phase, 0.5f + w.step) << r.model.name << " slot " << r.slot;
    }
}

TEST(ModelClasses, KeepToTheWaveSlotsTheyDeclare) {
    // Swimming, wandering and waving over many frames leave every slot past
    // the declared count as it was made.
    for (const ModelRow& r : kRows) {
        // Sixty frames, with the wander tick cleared every tenth frame, give the slot-using code
        // many chances to touch slots it does not own.
        plat::srand(9);
        Held fish(Info(r));
        Place(*fish);
        for (int frame = 0; frame < 60; ++frame) {
            if (frame % 10 == 0) fish->m_nWanderTick = 0;
            fish.Draw(ArgsOf(r));
        }
        // Slots from Traits().waveSlots up to kMaxWaveSlots must keep every field at zero. A class
        // that declares all slots checks nothing here.
        for (int s = fish->Traits().waveSlots; s < CFishBase::kMaxWaveSlots; ++s) {
            const WaveOsc& w = fish->m_wave[s];
            EXPECT_TRUE(w.phase == 0 && w.tick == 0 && w.freq == 0 && w.amp == 0 && w.step == 0)
                << r.name << " slot " << s << " of " << fish->Traits().waveSlots;
        }
    }
}

TEST(ModelClasses, AWaveResetAndARandomTurnDrawTheirNumbers) {
    for (const ModelRow& r : kRows) {
        plat::srand(5);
        Held fish(Info(r));
        Place(*fish);
        // Each check peeks its own numbers just before its call, so the turn check counts from
        // wherever the reset left the generator.
        if (r.resetDraws >= 0) {
            const std::vector<int> n = PeekRandom(7, r.resetDraws + 1);
            // For rows at 0, the next rand() must equal n[0]: the reset takes no numbers.
            fish->SetWaveParams(0.3f, 0.3f, 0.3f, true);
            EXPECT_EQ(plat::rand(), n[r.resetDraws]) << r.name << ": " << r.resetDraws << " numbers a reset";
        }
        if (r.turnDraws >= 0) {
            // Heading and target both start at 0 before the random turn.
            fish->m_fYaw = fish->m_fYawTarget = 0;
            const std::vector<int> n = PeekRandom(8, r.turnDraws + 1);
            // The turn must consume exactly turnDraws numbers. Namazu skips the reset check (-1)
            // but still draws one number per turn.
            fish->TurnYaw(0, true, CFishBase::kTurnAtRandom);
            EXPECT_EQ(plat::rand(), n[r.turnDraws]) << r.name << ": " << r.turnDraws << " numbers a random turn";
        }
    }
}

TEST(ModelClasses, TheHeadWhileTheBodyTurns) {
    // A fish turning from heading 0 toward 90, its head yet to step: the
    // body fans out behind the head, which keeps its own heading or takes
    // the first segment's; or the whole body holds the head's heading.
    const struct {
        FishModel model;
        BendHead head;
    } kHeads[] = {
        {FishModel::GuppyBlueGrass, BendHead::CopyNext},
        {FishModel::HariyoM, BendHead::Keep},
        {FishModel::Kazika, BendHead::Keep},
        {FishModel::Kihada, BendHead::Keep},
        {FishModel::Manta, BendHead::Rigid},
    };
    for (const auto& h : kHeads) {
        // The result is dereferenced without a check. Each model in kHeads has a row in kRows.
        const ModelRow& r = *std::find_if(std::begin(kRows), std::end(kRows),
                                          [&](const ModelRow& row) { return row.model == h.model; });
        plat::srand(6);
        Held fish(Info(r));
        Place(*fish);
        // Head and bend target at 0 and target at 90 with a bend tick of 0, so one draw bends the
        // body while the head keeps heading 0.
        fish->m_fYaw = fish->m_fBendTarget = 0;
        fish->m_fYawTarget = 90;
        fish->m_nBendTick = 0;
        fish.Draw(ArgsOf(r));
        const int* seg = fish->m_nSegYaw;
        EXPECT_EQ(fish->m_fYaw, 0.0f) << r.name << ": the head has not stepped";
        // Segment 2 lagging segment 1 means the body fans out behind. A Rigid head keeps the body
        // as one piece.
        EXPECT_EQ(seg[2] < seg[1], h.head != BendHead::Rigid) << r.name << ": the body fans out";
        // A CopyNext head takes segment 1's value. Keep and Rigid heads leave segment 0 at 0.
        EXPECT_EQ(seg[0], h.head == BendHead::CopyNext ? seg[1] : 0) << r.name << ": segment 0";
    }
}

TEST(ModelClasses, HullBoxAndHeadPointAfterADraw) {
    for (const ModelRow& r : kRows) {
        plat::srand(4);
        Held fish(Info(r));
        Place(*fish);
        // Size 4 and speed 0.2 fix the scale of every expected value below.
        StillFish(*fish, 4);
        fish->m_fSpeed = 0.2f;
        fish.Draw(ArgsOf(r));
        // Heading 0: the fish moved 0.2 toward -x and its head leads by half its length.
        const float x = 10.0f - 0.2f;
        // Angel's hullLength of 0.64383 gives g = 1.28766, so the head sits at x = 9.8 - 1.28766 =
        // 8.51234 and the tail at 11.08766.
        const float g = 4 * r.hullLength / 2;
        EXPECT_FLOAT_EQ(fish->m_fX, x) << r.name;
        EXPECT_FLOAT_EQ(fish->m_ptHead[0], x - g) << r.name;
        EXPECT_FLOAT_EQ(fish->m_ptHead[1], 5.0f) << r.name;
        EXPECT_FLOAT_EQ(fish->m_ptHead[2], -60.0f) << r.name;
        EXPECT_FLOAT_EQ(fish->m_ptTail[0], x + g) << r.name;
        // Angel: halfY = 4 × 0.181513 / 2 = 0.363026 and halfZ = 4 × 1.0 / 2 = 2.
        const float halfY = 4 * r.hullHeight / 2, halfZ = 4 * r.hullWidth / 2;
        // Each box is laid out as x max, x min, y max, y min, z max, z min around the moved
        // centre.
        const float tight[6] = {x + g, x - g, 5 + halfY, 5 - halfY, -60 + halfZ, -60 - halfZ};
        // The padded box doubles the x half-extent and adds half again in y and z. For Angel its x
        // range is 9.8 ± 2.57532.
        const float padded[6] = {x + 2 * g,        x - 2 * g,          5 + 1.5f * halfY,
                                 5 - 1.5f * halfY, -60 + 1.5f * halfZ, -60 - 1.5f * halfZ};
        for (int i = 0; i < 6; ++i) {
            EXPECT_NEAR(fish->m_boxTight[i], tight[i], 1e-5) << r.name << " tight box " << i;
            EXPECT_NEAR(fish->m_boxPadded[i], padded[i], 1e-5) << r.name << " padded box " << i;
        }
    }
}

TEST(ModelClasses, AnInactiveFishDrawsNothingButSwims) {
    for (const ModelRow& r : kRows) {
        if (!r.hidesInactive) continue;
        plat::srand(5);
        Held fish(Info(r));
        Place(*fish);
        StillFish(*fish, 4);
        fish->m_fSpeed = 0.2f;
        // Inactive and moving at 0.2, the fish must emit nothing yet still advance x by the same
        // 0.2 as an active fish.
        fish->m_bActive = 0;
        RecordingSink sink;
        fish.Draw();
        EXPECT_TRUE(sink.vertices.empty()) << r.name;
        EXPECT_FLOAT_EQ(fish->m_fX, 10.0f - 0.2f) << r.name << ": moved all the same";
    }
}

TEST(ModelClasses, ASizeSixFishIsASizeTwoFishScaledByThree) {
    for (const ModelRow& r : kRows) {
        std::vector<RecordingSink::Emitted> drawn[2];
        for (int k = 0; k < 2; ++k) {
            // Both sizes start from seed 8 and the same settings, so every random draw matches
            // between the two meshes.
            plat::srand(8);
            Held fish(Info(r));
            Place(*fish);
            SetSize(*fish, k == 0 ? 2 : 6);
            fish->m_bFinFlag = 0;  // the mouth open
            fish->m_nWanderTick = 0;
            // The open mouth, the turn and every phase at 1 make each moving part contribute, so
            // any unscaled offset would show.
            fish->m_fYawTarget = 60;  // turning, so the body bends
            for (WaveOsc& w : fish->m_wave) w.phase = 1.0f;
            // DemeKin clears slot 3 and Amago slot 10. A wave added without the size factor would
            // otherwise spoil the factor of 3.
            if (r.unscaledSlot >= 0) fish->m_wave[r.unscaledSlot] = WaveOsc{};  // still, whatever fills it
            RecordingSink sink;
            fish.Draw(ArgsOf(r));
            drawn[k] = sink.vertices;
        }
        // The same vertex count is required before comparing the meshes vertex by vertex.
        ASSERT_EQ(drawn[0].size(), drawn[1].size()) << r.name;
        for (std::size_t i = 0; i < drawn[0].size(); ++i) {
            for (int a = 0; a < 3; ++a) {
                // Every coordinate at size 6 must be three times its size-2 value, within 2e-5.
                ASSERT_NEAR(drawn[1][i].pos[a], 3 * drawn[0][i].pos[a], 2e-5)
                    << r.name << ": vertex " << i << " axis " << a;
            }
        }
    }
}

// Draws a still fish of the row at size 2 whose heading is `heading`,
// either settled there (every segment turned) or just set there by a side
// wall before it counts as turned, and checks that it is its rest mesh
// turned by the heading.
void ExpectRestMeshTurnedBy(const ModelRow& r, float heading, bool settled) {
    // The heading-0 rest mesh, from the same seed 6, so the turned draw consumes identical
    // numbers.
    plat::srand(6);
    Held rest(Info(r));
    Place(*rest);
    const std::vector<RecordingSink::Emitted> straight = DrawStill(rest, r, 2);

    plat::srand(6);
    Held fish(Info(r));
    Place(*fish);
    StillFish(*fish, 2);
    // Heading, target and bend target all equal, so nothing is left to turn. Only the settled
    // flags and the segment yaws differ between the two callers.
    fish->m_fYaw = fish->m_fYawTarget = fish->m_fBendTarget = heading;
    fish->m_bHeadTurned = fish->m_bBodyTurned = settled;
    fish->m_nBendTick = 0;
    // A settled fish has every segment at the heading. An unsettled one leaves them at 0 for the
    // draw to place.
    for (int& segment : fish->m_nSegYaw) segment = settled ? static_cast<int>(heading) : 0;
    RecordingSink sink;
    fish.Draw(ArgsOf(r));
    // One draw must not flip the head-turned flag from the value set above.
    EXPECT_EQ(fish->m_bHeadTurned, settled) << r.name;
    ASSERT_EQ(sink.vertices.size(), straight.size()) << r.name;
    // Each rest vertex is rotated about z by the heading. At 30°, (1, 0, z) is expected at (0.866,
    // 0.5, z).
    const double a = heading * 3.14159265358979 / 180;
    for (std::size_t i = 0; i < straight.size(); ++i) {
        const float* p = straight[i].pos;
        ASSERT_NEAR(sink.vertices[i].pos[0], p[0] * std::cos(a) - p[1] * std::sin(a), 1e-5) << r.name << " " << i;
        ASSERT_NEAR(sink.vertices[i].pos[1], p[0] * std::sin(a) + p[1] * std::cos(a), 1e-5) << r.name << " " << i;
        ASSERT_NEAR(sink.vertices[i].pos[2], p[2], 1e-6) << r.name << " " << i;
    }
}

// Every row is drawn at heading 30 with all segments already turned.
TEST(ModelClasses, ASettledFishIsItsRestMeshTurnedByItsHeading) {
    for (const ModelRow& r : kRows) ExpectRestMeshTurnedBy(r, 30, true);
}

// Every row is drawn at heading 150 with the turned flags clear.
TEST(ModelClasses, AFishSnappedAtASideWallIsDrawnAtItsNewHeading) {
    // The wall sets the heading to the target before the fish counts as
    // turned: the segments lie along that heading, not at 0.
    for (const ModelRow& r : kRows) ExpectRestMeshTurnedBy(r, 150, false);
}

TEST(ModelClasses, TheFrameTurnsAndTiltsThroughTheFunnel) {
    for (const ModelRow& r : kRows) {
        plat::srand(9);
        Held fish(Info(r));
        Place(*fish);
        StillFish(*fish, 4);
        // Heading settled at 30, with the pitch at 5 and a target of 10, so a tilting class eases
        // its pitch during this one draw.
        fish->m_fYaw = fish->m_fYawTarget = fish->m_fBendTarget = 30;
        fish->m_fPitch = 5;
        fish->m_fPitchTarget = 10;
        RecordingSink sink;
        fish.Draw(ArgsOf(r));
        const std::vector<ModelCall>& calls = sink.calls;
        // Only a tint may come before the frame, and a kind's proportions
        // right after the push.
        std::size_t push = 0;
        while (push < calls.size() && calls[push].kind == ModelCall::Color) ++push;
        // An optional Scale right after the Push shifts the rotations by one place.
        const std::size_t turns = push + 1 < calls.size() && calls[push + 1].kind == ModelCall::Scale ? push + 1 : push;
        // A tilting class needs the up rotation, the tilt and a closing Pop after index turns. A
        // non-tilting class needs one fewer call.
        ASSERT_GE(calls.size(), turns + (r.tilts ? 4 : 3)) << r.name;
        EXPECT_EQ(calls[push].kind, ModelCall::Push) << r.name;
        EXPECT_EQ(calls.back().kind, ModelCall::Pop) << r.name;
        // Pushes and pops must balance over the whole draw, not just at the outer frame.
        EXPECT_EQ(sink.Count(ModelCall::Push), sink.Count(ModelCall::Pop)) << r.name;
        // Model z turned up, then the tilt by the eased pitch about the
        // horizontal axis across the heading.
        const ModelCall& up = calls[turns + 1];
        const ModelCall& tilt = calls[turns + 2];
        EXPECT_EQ(up.kind, ModelCall::Rotate) << r.name;
        // v[0] holds the angle and v[1..3] the axis, so this is -90° about x.
        EXPECT_FLOAT_EQ(up.v[0], -90.0f) << r.name;
        EXPECT_FLOAT_EQ(up.v[1], 1.0f) << r.name;
        // A class that does not tilt makes only the one Rotate call and leaves m_fPitch at 5.
        if (!r.tilts) {
            EXPECT_EQ(sink.Count(ModelCall::Rotate), 1) << r.name << ": no tilt";
            EXPECT_EQ(fish->m_fPitch, 5.0f) << r.name << ": the pitch is not eased";
            continue;
        }
        EXPECT_EQ(tilt.kind, ModelCall::Rotate) << r.name;
        // With the pitch at 5 and the target at 10, the eased pitch is 6 and enters the tilt
        // negated.
        EXPECT_FLOAT_EQ(tilt.v[0], -6.0f) << r.name;
        // At heading 30 the axis is (sin 30°, -cos 30°) = (0.5, -0.866): horizontal and across the
        // heading.
        EXPECT_NEAR(tilt.v[1], std::sin(30 * 3.14159265 / 180), 1e-6) << r.name;
        EXPECT_NEAR(tilt.v[2], -std::cos(30 * 3.14159265 / 180), 1e-6) << r.name;
    }
}

}  // namespace
