/*
 * Holds the skin rectangles of each fish class as plain constants, plus the table of which species
 * are painted with which class. Each class namespace declares one Rect per part and ends with
 * kAll, which holds the same rectangles in declaration order so a check can walk them. A Rect maps
 * to canvas rows by (2 - t) times the height. For example, amago's kBody, t 1.39..1.717, covers
 * the rows from 0.283 to 0.61 of the height, counted down from the top.
 */
#pragma once

// The skin layouts of the fish model classes, as the generator paints them:
// one rectangle per part, in the order and with the numbers of the class's
// kSkin table in src/models/<Class>Mesh.h (those headers pull in OpenGL and
// the engine, so the generator keeps this copy; a unit test holds the two
// equal). s runs 0..1 across the picture, t 1..2 from its bottom row to its
// top. Plain data only, so the tests can include it too.

namespace skinlayout {

// Only the four bounds, with no name. In every rectangle here s0 < s1 and t0 < t1.
struct Rect {
    float s0, s1;
    float t0, t1;
};

// src/models/FishAmagoMesh.h
namespace amago {
// Three bands: the body in the middle, the dorsal and anal fins along the top, and the smaller
// fins and the eye along the bottom.
inline constexpr Rect kBody{0.005f, 0.994f, 1.39f, 1.717f};
inline constexpr Rect kDorsal{0.006f, 0.531f, 1.729f, 1.994f};
inline constexpr Rect kAnal{0.541f, 0.991f, 1.73f, 1.994f};
inline constexpr Rect kSideFins{0.322f, 0.683f, 1.162f, 1.379f};
inline constexpr Rect kBellyFins{0.006f, 0.311f, 1.006f, 1.382f};
inline constexpr Rect kRearDorsal{0.479f, 0.686f, 1.068f, 1.15f};
inline constexpr Rect kTail{0.696f, 0.994f, 1.006f, 1.382f};
inline constexpr Rect kEye{0.322f, 0.461f, 1.006f, 1.15f};
inline constexpr Rect kAll[] = {kBody, kDorsal, kAnal, kSideFins, kBellyFins, kRearDorsal, kTail, kEye};
}  // namespace amago

// src/models/FishAngelMesh.h
namespace angel {
// The body fills the lower left and the unpaired fins the upper half. The paired fins and the eye
// share the right of the lower half, beside the body.
inline constexpr Rect kBody{0.006f, 0.605f, 1.006f, 1.494f};
inline constexpr Rect kDorsal{0.008f, 0.412f, 1.506f, 1.994f};
inline constexpr Rect kAnal{0.424f, 0.666f, 1.506f, 1.994f};
inline constexpr Rect kTail{0.745f, 0.994f, 1.506f, 1.994f};
inline constexpr Rect kSideFins{0.623f, 0.798f, 1.007f, 1.184f};
inline constexpr Rect kBellyFins{0.626f, 0.841f, 1.197f, 1.482f};
inline constexpr Rect kEye{0.828f, 0.972f, 1.024f, 1.167f};
inline constexpr Rect kAll[] = {kBody, kDorsal, kAnal, kTail, kSideFins, kBellyFins, kEye};
}  // namespace angel

// src/models/FishAngelSMesh.h
namespace angels {
// kEyes (s 0.09..0.12, t 1.22..1.36) lies wholly inside kBack. Whichever part is painted later
// decides those pixels, or blends over them if its painter keeps what is there.
inline constexpr Rect kBack{0.01f, 0.99f, 1.0f, 1.58f};
inline constexpr Rect kEyes{0.09f, 0.12f, 1.22f, 1.36f};
inline constexpr Rect kBelly{0.01f, 0.63f, 1.6f, 2.0f};
inline constexpr Rect kTail{0.8f, 0.99f, 1.6f, 1.82f};
inline constexpr Rect kDorsals{0.8f, 0.99f, 1.83f, 1.99f};
inline constexpr Rect kAll[] = {kBack, kEyes, kBelly, kTail, kDorsals};
}  // namespace angels

// src/models/FishAsiaArowanaMesh.h
namespace arowana {
// The eye and the barbels share one column from s 0.811 at the right of the bottom band, with the
// barbels just above the eye.
inline constexpr Rect kBody{0.006f, 0.972f, 1.298f, 1.707f};
inline constexpr Rect kDorsal{0.006f, 0.502f, 1.729f, 1.993f};
inline constexpr Rect kAnal{0.514f, 0.988f, 1.722f, 1.994f};
inline constexpr Rect kSideFins{0.014f, 0.254f, 1.006f, 1.283f};
inline constexpr Rect kTail{0.268f, 0.575f, 1.006f, 1.284f};
inline constexpr Rect kBellyFins{0.588f, 0.788f, 1.006f, 1.284f};
inline constexpr Rect kEye{0.811f, 0.994f, 1.006f, 1.189f};
inline constexpr Rect kBarbels{0.811f, 0.979f, 1.207f, 1.285f};
inline constexpr Rect kAll[] = {kBody, kDorsal, kAnal, kSideFins, kTail, kBellyFins, kEye, kBarbels};
}  // namespace arowana

// src/models/FishBenizakeMesh.h
namespace benizake {
// kPectoral reaches t 2.0 and kAnal s 0.0, the very edges of the picture. SkinCanvas::Paint clips
// to the canvas, so these parts paint right up to the border.
inline constexpr Rect kBody{0.005f, 0.995f, 1.425f, 1.72f};
inline constexpr Rect kDorsal{0.005f, 0.32f, 1.73f, 1.995f};
inline constexpr Rect kPectoral{0.33f, 0.6f, 1.73f, 2.0f};
inline constexpr Rect kPelvic{0.615f, 0.835f, 1.735f, 1.995f};
inline constexpr Rect kAnal{0.0f, 0.435f, 1.005f, 1.42f};
inline constexpr Rect kAdipose{0.445f, 0.735f, 1.02f, 1.115f};
inline constexpr Rect kEye{0.45f, 0.735f, 1.13f, 1.415f};
inline constexpr Rect kTail{0.74f, 0.995f, 1.005f, 1.415f};
inline constexpr Rect kAll[] = {kBody, kDorsal, kPectoral, kPelvic, kAnal, kAdipose, kEye, kTail};
}  // namespace benizake

// src/models/FishBlueTangMesh.h
namespace bluetang {
// kMouth (s 0.005..0.17) overlaps the left end of kBody between s 0.07 and 0.17, over t
// 1.08..1.23. The part painted later decides those pixels.
inline constexpr Rect kBody{0.07f, 0.98f, 1.03f, 1.31f};
inline constexpr Rect kMouth{0.005f, 0.17f, 1.08f, 1.23f};
inline constexpr Rect kDorsal{0.005f, 0.995f, 1.315f, 1.5f};
inline constexpr Rect kPelvic{0.775f, 0.99f, 1.5f, 1.58f};
inline constexpr Rect kAnal{0.065f, 0.77f, 1.51f, 1.69f};
inline constexpr Rect kEye{0.79f, 0.975f, 1.595f, 1.69f};
inline constexpr Rect kTail{0.56f, 0.98f, 1.69f, 1.95f};
inline constexpr Rect kPectoral{0.005f, 0.415f, 1.695f, 1.985f};
inline constexpr Rect kAll[] = {kBody, kMouth, kDorsal, kPelvic, kAnal, kEye, kTail, kPectoral};
}  // namespace bluetang

// src/models/FishModel01Mesh.h
namespace model01 {
// kEye (s 0.17..0.2, t 1.82..1.86) lies inside kBody, so the eye is painted over body pixels.
inline constexpr Rect kBody{0.006f, 0.992f, 1.643f, 1.978f};
inline constexpr Rect kEye{0.17f, 0.2f, 1.82f, 1.86f};
inline constexpr Rect kSail{0.006f, 0.406f, 1.006f, 1.28f};
inline constexpr Rect kSideFins{0.04f, 0.292f, 1.295f, 1.594f};
inline constexpr Rect kTail{0.432f, 0.72f, 1.006f, 1.631f};
inline constexpr Rect kAll[] = {kBody, kEye, kSail, kSideFins, kTail};
}  // namespace model01

// src/models/FishModel02Mesh.h
namespace model02 {
// The fins fill the top band from t 1.66 up, with the eye above the anal fin's right end. The
// paired fins and the rear dorsal share the bottom band.
inline constexpr Rect kBody{0.006f, 0.96f, 1.26f, 1.65f};
inline constexpr Rect kDorsal{0.01f, 0.3f, 1.66f, 1.86f};
inline constexpr Rect kAnal{0.33f, 0.65f, 1.66f, 1.85f};
inline constexpr Rect kTail{0.66f, 0.99f, 1.66f, 1.99f};
inline constexpr Rect kEye{0.52f, 0.65f, 1.86f, 1.99f};
inline constexpr Rect kSideFins{0.01f, 0.34f, 1.01f, 1.24f};
inline constexpr Rect kBellyFins{0.35f, 0.54f, 1.01f, 1.24f};
inline constexpr Rect kRearDorsal{0.55f, 0.99f, 1.04f, 1.24f};
inline constexpr Rect kAll[] = {kBody, kDorsal, kAnal, kTail, kEye, kSideFins, kBellyFins, kRearDorsal};
}  // namespace model02

// src/models/FishModel03Mesh.h
namespace model03 {
// kHead (s 0.005..0.205) overlaps kBody, which starts at s 0.165, over t 1.42..1.68. That band
// lies within the body's rows, and the part painted later decides it.
inline constexpr Rect kBody{0.165f, 0.975f, 1.365f, 1.765f};
inline constexpr Rect kHead{0.005f, 0.205f, 1.42f, 1.68f};
inline constexpr Rect kSpinyDorsal{0.005f, 0.56f, 1.795f, 1.925f};
inline constexpr Rect kSoftDorsal{0.58f, 0.995f, 1.795f, 1.995f};
inline constexpr Rect kPectoral{0.445f, 0.755f, 1.11f, 1.33f};
inline constexpr Rect kPelvic{0.005f, 0.095f, 1.005f, 1.115f};
inline constexpr Rect kAnal{0.005f, 0.435f, 1.125f, 1.33f};
inline constexpr Rect kTail{0.765f, 0.995f, 1.005f, 1.325f};
inline constexpr Rect kEye{0.1f, 0.21f, 1.005f, 1.115f};
inline constexpr Rect kAll[] = {kBody, kHead, kSpinyDorsal, kSoftDorsal, kPectoral, kPelvic, kAnal, kTail, kEye};
}  // namespace model03

// src/models/FishModel04Mesh.h
namespace model04 {
// kSoftDorsal overlaps kSpinyDorsal for s 0.4..0.475 and t 1.815..1.995. Every other pair of
// rectangles here is disjoint.
inline constexpr Rect kBody{0.005f, 0.995f, 1.005f, 1.535f};
inline constexpr Rect kSpinyDorsal{0.005f, 0.475f, 1.815f, 1.995f};
inline constexpr Rect kSoftDorsal{0.4f, 0.715f, 1.75f, 1.995f};
inline constexpr Rect kPectoral{0.455f, 0.71f, 1.545f, 1.74f};
inline constexpr Rect kPelvic{0.295f, 0.45f, 1.545f, 1.695f};
inline constexpr Rect kAnal{0.005f, 0.285f, 1.545f, 1.735f};
inline constexpr Rect kTail{0.725f, 0.995f, 1.545f, 1.995f};
inline constexpr Rect kEye{0.295f, 0.395f, 1.705f, 1.8f};
inline constexpr Rect kAll[] = {kBody, kSpinyDorsal, kSoftDorsal, kPectoral, kPelvic, kAnal, kTail, kEye};
}  // namespace model04

// The species painted for their class, with the class's name as the
// species table of src/engine/Species.cpp gives it.
struct PaintedSpecies {
    // The species number. Several species can share one class.
    int species;
    const char* className;
};

// Not sorted, with each species number listed once. Classes repeat: CFishAmago serves eight
// species and CFishAngel four, so a lookup by species must scan the whole table.
inline constexpr PaintedSpecies kPaintedSpecies[] = {
    {0, "CFishAngel"},      {12, "CFishAngel"},      {65, "CFishAngel"},       {66, "CFishAngel"},
    {6, "CFishBlueTang"},   {9, "CFishAmago"},       {11, "CFishAmago"},       {13, "CFishBlueTang"},
    {22, "CFishAmago"},     {24, "CFishAmago"},      {25, "CFishModel02"},     {26, "CFishBenizake"},
    {27, "CFishModel01"},   {28, "CFishAngelS"},     {30, "CFishAsiaArowana"}, {31, "CFishModel03"},
    {39, "CFishModel04"},   {43, "CFishAsiaArowana"}, {45, "CFishModel03"},    {46, "CFishModel04"},
    {51, "CFishModel01"},   {59, "CFishAsiaArowana"}, {71, "CFishAmago"},      {72, "CFishAmago"},
    {73, "CFishAmago"},     {74, "CFishAmago"},
};

}  // namespace skinlayout
