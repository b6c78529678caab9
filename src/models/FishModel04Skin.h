#pragma once

#include "models/MeshData.h"

// The skin layout of CFishModel04: one rectangle per part (s 0 the left of the
// skin picture, t 1 its bottom row and t 2 its top). The class, the asset
// generator and the tests read it from here.

namespace FishModel04Skin {

inline constexpr SkinRect kBody{"body side and jaws (side view: s = 1.15874x + 0.58523, t = 1.15874z + 1.25453)", 0.005f, 0.995f, 1.005f, 1.535f};
inline constexpr SkinRect kSpinyDorsal{"spiny front dorsal fin (side view, ray tips and notches alternate)", 0.005f, 0.475f, 1.815f, 1.995f};
inline constexpr SkinRect kSoftDorsal{"soft rear dorsal fin (side view)", 0.4f, 0.715f, 1.75f, 1.995f};
inline constexpr SkinRect kPectoral{"pectoral fins (s along x, t up)", 0.455f, 0.71f, 1.545f, 1.74f};
inline constexpr SkinRect kPelvic{"pelvic fins (s along x, t up)", 0.295f, 0.45f, 1.545f, 1.695f};
inline constexpr SkinRect kAnal{"anal fin (side view)", 0.005f, 0.285f, 1.545f, 1.735f};
inline constexpr SkinRect kTail{"tail fin (side view)", 0.725f, 0.995f, 1.545f, 1.995f};
inline constexpr SkinRect kEye{"eye (pupil at (0.346, 1.752), iris to 0.018, rim 0.047)", 0.295f, 0.395f, 1.705f, 1.8f};
inline constexpr SkinRect kAll[] = {kBody, kSpinyDorsal, kSoftDorsal, kPectoral, kPelvic, kAnal, kTail, kEye};

}  // namespace FishModel04Skin
