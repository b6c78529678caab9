#pragma once

#include "models/MeshData.h"

// The skin layout of CFishModel05 (s 0..1 left to right, t 1..2 bottom
// to top), read by the mesh below, the skin painter and the tests. The jaws
// take their own side views of the head, reaching into the body's rectangle.
// Variant 3's taller fins lay over the same rectangles as variant 0's.
namespace FishModel05Skin {

inline constexpr SkinRect kBody{"body side (side view, snout left, back up; the eye painted on)", 0.143f, 0.992f,
                                1.007f, 1.407f};
inline constexpr SkinRect kUpperJaw{"upper jaw (side view of the snout)", 0.039f, 0.197f, 1.140f, 1.330f};
inline constexpr SkinRect kLowerJaw{"lower jaw (side view of the chin)", 0.007f, 0.197f, 1.075f, 1.252f};
inline constexpr SkinRect kSpinyDorsal{"spiny dorsal fin (side view)", 0.006f, 0.508f, 1.787f, 1.994f};
inline constexpr SkinRect kSoftDorsal{"soft dorsal fin (side view)", 0.547f, 0.993f, 1.787f, 1.992f};
inline constexpr SkinRect kPectoral{"pectoral fins (s along x, t up)", 0.006f, 0.412f, 1.425f, 1.643f};
inline constexpr SkinRect kPelvic{"pelvic fins (s along x, t up)", 0.553f, 0.733f, 1.604f, 1.774f};
inline constexpr SkinRect kAnal{"anal fin (side view)", 0.424f, 0.731f, 1.423f, 1.589f};
inline constexpr SkinRect kTail{"tail fin (side view)", 0.744f, 0.993f, 1.424f, 1.777f};
inline constexpr SkinRect kEye{"eye (side view, pupil at the centre)", 0.006f, 0.127f, 1.654f, 1.775f};
inline constexpr SkinRect kAll[] = {kBody,     kUpperJaw, kLowerJaw, kSpinyDorsal, kSoftDorsal,
                                    kPectoral, kPelvic,   kAnal,     kTail,        kEye};

// Where the body's skin shows the eye (the eye mesh covers it when drawn).
inline constexpr float kBodyEyeS = 0.1607f, kBodyEyeT = 1.2786f;

}  // namespace FishModel05Skin

// The designed mesh of CFishModel05, a perch with a spiny and a soft dorsal
// fin: positions at size 1, x from the lower jaw's tip (-0.5) to the tail's
// rear edge (+0.5), y across (the stored side is -y, its mirror +y), z up.
// The Tall and Short tables are variant 3's fins.
namespace FishModel05Mesh {

extern const MeshGrid<10, 5> kBody;
extern const MeshGrid<5, 3> kUpperJaw;
extern const MeshGrid<5, 3> kLowerJaw;
extern const MeshGrid<18, 2> kDorsalFin;
extern const MeshGrid<18, 2> kDorsalFinTall;
extern const MeshGrid<8, 2> kSecondDorsalFin;
extern const MeshGrid<8, 2> kSecondDorsalFinTall;
extern const MeshGrid<11, 2> kPectoralFin;
extern const MeshGrid<7, 2> kPelvicFin;
extern const MeshGrid<7, 2> kAnalFin;
extern const MeshGrid<7, 2> kAnalFinTall;
extern const MeshGrid<9, 2> kTailFin;
extern const MeshGrid<9, 2> kTailFinShort;
extern const MeshGrid<5, 3> kEye;

}  // namespace FishModel05Mesh
