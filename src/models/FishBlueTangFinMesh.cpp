#include "models/FishBlueTangMesh.h"

// Each point: position at size 1 and the normal of the stored (-y) side.

namespace FishBlueTangMesh {

// The long dorsal fin in the midplane.
constexpr MeshVertex kDorsalFinShape[11][2] = {
    {  // column 0
        {-0.3010f, 0.0000f, 0.2380f, 0.0000f, -1.0000f, 0.0000f},  // tip
        {-0.3100f, 0.0000f, 0.1590f, 0.0000f, -1.0000f, 0.0000f},  // root
    },
    {  // column 1
        {-0.1930f, 0.0000f, 0.2570f, 0.0000f, -1.0000f, 0.0000f},  // tip
        {-0.1750f, 0.0000f, 0.1680f, 0.0000f, -1.0000f, 0.0000f},  // root
    },
    {  // column 2
        {-0.0540f, 0.0000f, 0.2430f, 0.0000f, -1.0000f, 0.0000f},  // tip
        {-0.0640f, 0.0000f, 0.1570f, 0.0000f, -1.0000f, 0.0000f},  // root
    },
    {  // column 3
        {0.0480f, 0.0000f, 0.2090f, 0.0000f, -1.0000f, 0.0000f},  // tip
        {0.0150f, 0.0000f, 0.1440f, 0.0000f, -1.0000f, 0.0000f},  // root
    },
    {  // column 4
        {0.1050f, 0.0000f, 0.1900f, 0.0000f, -1.0000f, 0.0000f},  // tip
        {0.0770f, 0.0000f, 0.1280f, 0.0000f, -1.0000f, 0.0000f},  // root
    },
    {  // column 5
        {0.1820f, 0.0000f, 0.1490f, 0.0000f, -1.0000f, 0.0000f},  // tip
        {0.1340f, 0.0000f, 0.1080f, 0.0000f, -1.0000f, 0.0000f},  // root
    },
    {  // column 6
        {0.2350f, 0.0000f, 0.1070f, 0.0000f, -1.0000f, 0.0000f},  // tip
        {0.1830f, 0.0000f, 0.0850f, 0.0000f, -1.0000f, 0.0000f},  // root
    },
    {  // column 7
        {0.2700f, 0.0000f, 0.0740f, 0.0000f, -1.0000f, 0.0000f},  // tip
        {0.2220f, 0.0000f, 0.0630f, 0.0000f, -1.0000f, 0.0000f},  // root
    },
    {  // column 8
        {0.2910f, 0.0000f, 0.0550f, 0.0000f, -1.0000f, 0.0000f},  // tip
        {0.2560f, 0.0000f, 0.0430f, 0.0000f, -1.0000f, 0.0000f},  // root
    },
    {  // column 9
        {0.2980f, 0.0000f, 0.0450f, 0.0000f, -1.0000f, 0.0000f},  // tip
        {0.2770f, 0.0000f, 0.0360f, 0.0000f, -1.0000f, 0.0000f},  // root
    },
    {  // column 10
        {0.3030f, 0.0000f, 0.0340f, 0.0000f, -1.0000f, 0.0000f},  // tip
        {0.2950f, 0.0000f, 0.0330f, 0.0000f, -1.0000f, 0.0000f},  // root
    },
};
const MeshGrid<11, 2> kDorsalFin = Textured(kDorsalFinShape, SkinMap{{1.6117f, 0.0f, 0.0f, 0.5057f}, {0.0f, 0.0f, 0.8058f, 1.2899f}});

// The left pectoral fin: column 0 the outer tip, column 7 the root on the flank.
constexpr MeshVertex kPectoralFinShape[8][2] = {
    {  // column 0
        {-0.1980f, -0.1760f, 0.0700f, -0.4260f, -0.7761f, -0.4648f},  // front edge
        {-0.1840f, -0.1790f, 0.0610f, -0.4260f, -0.7761f, -0.4648f},  // rear edge
    },
    {  // column 1
        {-0.2169f, -0.1602f, 0.0610f, -0.4260f, -0.7761f, -0.4648f},  // front edge
        {-0.1838f, -0.1654f, 0.0390f, -0.4260f, -0.7761f, -0.4648f},  // rear edge
    },
    {  // column 2
        {-0.2346f, -0.1433f, 0.0491f, -0.4260f, -0.7761f, -0.4648f},  // front edge
        {-0.1874f, -0.1499f, 0.0170f, -0.4260f, -0.7761f, -0.4648f},  // rear edge
    },
    {  // column 3
        {-0.2511f, -0.1254f, 0.0344f, -0.4260f, -0.7761f, -0.4648f},  // front edge
        {-0.1948f, -0.1325f, -0.0050f, -0.4260f, -0.7761f, -0.4648f},  // rear edge
    },
    {  // column 4
        {-0.2666f, -0.1064f, 0.0169f, -0.4260f, -0.7761f, -0.4648f},  // front edge
        {-0.2061f, -0.1130f, -0.0270f, -0.4260f, -0.7761f, -0.4648f},  // rear edge
    },
    {  // column 5
        {-0.2809f, -0.0863f, -0.0036f, -0.4260f, -0.7761f, -0.4648f},  // front edge
        {-0.2212f, -0.0917f, -0.0490f, -0.4260f, -0.7761f, -0.4648f},  // rear edge
    },
    {  // column 6
        {-0.2940f, -0.0652f, -0.0269f, -0.4260f, -0.7761f, -0.4648f},  // front edge
        {-0.2402f, -0.0683f, -0.0710f, -0.4260f, -0.7761f, -0.4648f},  // rear edge
    },
    {  // column 7
        {-0.3060f, -0.0430f, -0.0530f, -0.4260f, -0.7761f, -0.4648f},  // front edge
        {-0.2630f, -0.0430f, -0.0930f, -0.4260f, -0.7761f, -0.4648f},  // rear edge
    },
};
const MeshGrid<8, 2> kPectoralFin = Textured(kPectoralFinShape, SkinMap{{3.1528f, 0.0f, 0.1949f, 0.9817f}, {0.3001f, 0.0f, 1.6385f, 1.9278f}});

// The left pelvic fin below the chest: the outer edge runs out to the tip (column 11)
// and back; five root points, each under three columns.
constexpr MeshVertex kPelvicFinShape[15][2] = {
    {  // column 0
        {-0.2360f, -0.0090f, -0.1960f, -0.0855f, -0.9929f, 0.0832f},  // outer edge
        {-0.2510f, -0.0070f, -0.1870f, -0.0855f, -0.9929f, 0.0832f},  // root
    },
    {  // column 1
        {-0.2280f, -0.0107f, -0.2001f, -0.0855f, -0.9929f, 0.0832f},  // outer edge
        {-0.2510f, -0.0070f, -0.1870f, -0.0855f, -0.9929f, 0.0832f},  // root
    },
    {  // column 2
        {-0.2200f, -0.0123f, -0.2044f, -0.0855f, -0.9929f, 0.0832f},  // outer edge
        {-0.2510f, -0.0070f, -0.1870f, -0.0855f, -0.9929f, 0.0832f},  // root
    },
    {  // column 3
        {-0.2122f, -0.0138f, -0.2089f, -0.0855f, -0.9929f, 0.0832f},  // outer edge
        {-0.2530f, -0.0075f, -0.1898f, -0.0855f, -0.9929f, 0.0832f},  // root
    },
    {  // column 4
        {-0.2047f, -0.0152f, -0.2136f, -0.0855f, -0.9929f, 0.0832f},  // outer edge
        {-0.2530f, -0.0075f, -0.1898f, -0.0855f, -0.9929f, 0.0832f},  // root
    },
    {  // column 5
        {-0.1975f, -0.0164f, -0.2188f, -0.0855f, -0.9929f, 0.0832f},  // outer edge
        {-0.2530f, -0.0075f, -0.1898f, -0.0855f, -0.9929f, 0.0832f},  // root
    },
    {  // column 6
        {-0.1906f, -0.0175f, -0.2243f, -0.0855f, -0.9929f, 0.0832f},  // outer edge
        {-0.2550f, -0.0080f, -0.1925f, -0.0855f, -0.9929f, 0.0832f},  // root
    },
    {  // column 7
        {-0.1840f, -0.0185f, -0.2303f, -0.0855f, -0.9929f, 0.0832f},  // outer edge
        {-0.2550f, -0.0080f, -0.1925f, -0.0855f, -0.9929f, 0.0832f},  // root
    },
    {  // column 8
        {-0.1777f, -0.0192f, -0.2366f, -0.0855f, -0.9929f, 0.0832f},  // outer edge
        {-0.2550f, -0.0080f, -0.1925f, -0.0855f, -0.9929f, 0.0832f},  // root
    },
    {  // column 9
        {-0.1717f, -0.0199f, -0.2432f, -0.0855f, -0.9929f, 0.0832f},  // outer edge
        {-0.2570f, -0.0085f, -0.1953f, -0.0855f, -0.9929f, 0.0832f},  // root
    },
    {  // column 10
        {-0.1658f, -0.0205f, -0.2500f, -0.0855f, -0.9929f, 0.0832f},  // outer edge
        {-0.2570f, -0.0085f, -0.1953f, -0.0855f, -0.9929f, 0.0832f},  // root
    },
    {  // column 11
        {-0.1600f, -0.0210f, -0.2570f, -0.0855f, -0.9929f, 0.0832f},  // outer edge
        {-0.2570f, -0.0085f, -0.1953f, -0.0855f, -0.9929f, 0.0832f},  // root
    },
    {  // column 12
        {-0.1822f, -0.0183f, -0.2485f, -0.0855f, -0.9929f, 0.0832f},  // outer edge
        {-0.2590f, -0.0090f, -0.1980f, -0.0855f, -0.9929f, 0.0832f},  // root
    },
    {  // column 13
        {-0.2079f, -0.0157f, -0.2349f, -0.0855f, -0.9929f, 0.0832f},  // outer edge
        {-0.2590f, -0.0090f, -0.1980f, -0.0855f, -0.9929f, 0.0832f},  // root
    },
    {  // column 14
        {-0.2370f, -0.0130f, -0.2160f, -0.0855f, -0.9929f, 0.0832f},  // outer edge
        {-0.2590f, -0.0090f, -0.1980f, -0.0855f, -0.9929f, 0.0832f},  // root
    },
};
const MeshGrid<15, 2> kPelvicFin = Textured(kPelvicFinShape, SkinMap{{2.1316f, 0.0f, 0.0f, 1.3271f}, {0.0f, 0.0f, 1.0864f, 1.782f}});

// The anal fin under the rear belly, column j on segment 6 + j.
constexpr MeshVertex kAnalFinShape[6][2] = {
    {  // column 0
        {-0.0560f, 0.0010f, -0.1870f, 0.0000f, 1.0000f, 0.0000f},  // root
        {-0.0250f, 0.0003f, -0.2390f, 0.0000f, 1.0000f, 0.0000f},  // edge
    },
    {  // column 1
        {-0.0110f, 0.0020f, -0.1780f, 0.0000f, 1.0000f, 0.0000f},  // root
        {0.0340f, 0.0003f, -0.2370f, 0.0000f, 1.0000f, 0.0000f},  // edge
    },
    {  // column 2
        {0.0590f, 0.0030f, -0.1630f, 0.0000f, 1.0000f, 0.0000f},  // root
        {0.0550f, 0.0003f, -0.2320f, 0.0000f, 1.0000f, 0.0000f},  // edge
    },
    {  // column 3
        {0.1310f, 0.0030f, -0.1360f, 0.0000f, 1.0000f, 0.0000f},  // root
        {0.1570f, 0.0003f, -0.2080f, 0.0000f, 1.0000f, 0.0000f},  // edge
    },
    {  // column 4
        {0.1930f, 0.0020f, -0.1010f, 0.0000f, 1.0000f, 0.0000f},  // root
        {0.2350f, 0.0003f, -0.1500f, 0.0000f, 1.0000f, 0.0000f},  // edge
    },
    {  // column 5
        {0.2470f, 0.0010f, -0.0560f, 0.0000f, 1.0000f, 0.0000f},  // root
        {0.3070f, 0.0003f, -0.0660f, 0.0000f, 1.0000f, 0.0000f},  // edge
    },
};
const MeshGrid<6, 2> kAnalFin = Textured(kAnalFinShape, SkinMap{{1.9279f, 0.0f, 0.0f, 0.1746f}, {0.0f, 0.0f, 0.964f, 1.7437f}});

// The tail fin: two upper points, the lower edge out to the tip.
constexpr MeshVertex kTailFinShape[6][2] = {
    {  // column 0
        {0.3050f, -0.0003f, 0.0350f, 0.0000f, -1.0000f, 0.0000f},  // upper point
        {0.3040f, -0.0003f, -0.0580f, 0.0000f, -1.0000f, 0.0000f},  // lower edge
    },
    {  // column 1
        {0.3050f, -0.0003f, 0.0350f, 0.0000f, -1.0000f, 0.0000f},  // upper point
        {0.3650f, -0.0003f, -0.0930f, 0.0000f, -1.0000f, 0.0000f},  // lower edge
    },
    {  // column 2
        {0.3050f, -0.0003f, 0.0350f, 0.0000f, -1.0000f, 0.0000f},  // upper point
        {0.3980f, -0.0003f, -0.1100f, 0.0000f, -1.0000f, 0.0000f},  // lower edge
    },
    {  // column 3
        {0.3620f, -0.0003f, 0.0780f, 0.0000f, -1.0000f, 0.0000f},  // upper point
        {0.4250f, -0.0003f, -0.1210f, 0.0000f, -1.0000f, 0.0000f},  // lower edge
    },
    {  // column 4
        {0.3620f, -0.0003f, 0.0780f, 0.0000f, -1.0000f, 0.0000f},  // upper point
        {0.4570f, -0.0003f, -0.1300f, 0.0000f, -1.0000f, 0.0000f},  // lower edge
    },
    {  // column 5
        {0.3620f, -0.0003f, 0.0780f, 0.0000f, -1.0000f, 0.0000f},  // upper point
        {0.4980f, -0.0003f, -0.1280f, 0.0000f, -1.0000f, 0.0000f},  // lower edge
    },
};
const MeshGrid<6, 2> kTailFin = Textured(kTailFinShape, SkinMap{{2.1198f, 0.0000240f, -0.0002941f, -0.079932f}, {-0.089649f, -0.00056696f, 1.1802f, 1.8899f}});

// The left eye's cap, drawn first: cap points to the iris ring, from the bottom toward the rear.
constexpr MeshVertex kEyeCapShape[9][2] = {
    {  // column 0
        {-0.3700f, -0.0547f, 0.0575f, 0.0000f, -0.9333f, -0.3590f},  // cap point
        {-0.3700f, -0.0516f, 0.0494f, 0.0000f, -0.7752f, -0.6317f},  // iris ring
    },
    {  // column 1
        {-0.3700f, -0.0547f, 0.0575f, 0.0000f, -0.9333f, -0.3590f},  // cap point
        {-0.3576f, -0.0516f, 0.0546f, 0.4467f, -0.7752f, -0.4467f},  // iris ring
    },
    {  // column 2
        {-0.3700f, -0.0547f, 0.0575f, 0.0000f, -0.9333f, -0.3590f},  // cap point
        {-0.3524f, -0.0516f, 0.0670f, 0.6317f, -0.7752f, 0.0000f},  // iris ring
    },
    {  // column 3
        {-0.3700f, -0.0547f, 0.0575f, 0.0000f, -0.9333f, -0.3590f},  // cap point
        {-0.3576f, -0.0516f, 0.0794f, 0.4467f, -0.7752f, 0.4467f},  // iris ring
    },
    {  // column 4
        {-0.3605f, -0.0547f, 0.0670f, 0.3590f, -0.9333f, 0.0000f},  // cap point
        {-0.3700f, -0.0516f, 0.0846f, 0.0000f, -0.7752f, 0.6317f},  // iris ring
    },
    {  // column 5
        {-0.3605f, -0.0547f, 0.0670f, 0.3590f, -0.9333f, 0.0000f},  // cap point
        {-0.3824f, -0.0516f, 0.0794f, -0.4467f, -0.7752f, 0.4467f},  // iris ring
    },
    {  // column 6
        {-0.3605f, -0.0547f, 0.0670f, 0.3590f, -0.9333f, 0.0000f},  // cap point
        {-0.3876f, -0.0516f, 0.0670f, -0.6317f, -0.7752f, 0.0000f},  // iris ring
    },
    {  // column 7
        {-0.3605f, -0.0547f, 0.0670f, 0.3590f, -0.9333f, 0.0000f},  // cap point
        {-0.3824f, -0.0516f, 0.0546f, -0.4467f, -0.7752f, -0.4467f},  // iris ring
    },
    {  // column 8
        {-0.3700f, -0.0547f, 0.0765f, 0.0000f, -0.9333f, 0.3590f},  // cap point
        {-0.3700f, -0.0516f, 0.0494f, 0.0000f, -0.7752f, -0.6317f},  // iris ring
    },
};
const MeshGrid<9, 2> kEyeCap = Textured(kEyeCapShape, Project(FishBlueTangSkin::kEye, {Axis::X, -0.3939f, -0.3451f}, {Axis::Z, 0.0426f, 0.0924f}));

// The left eye's ring: iris ring to the outer ring on the head.
constexpr MeshVertex kEyeRingShape[9][2] = {
    {  // column 0
        {-0.3700f, -0.0516f, 0.0494f, 0.0000f, -0.7752f, -0.6317f},  // iris ring
        {-0.3700f, -0.0364f, 0.0432f, 0.0000f, -0.2597f, -0.9657f},  // outer ring
    },
    {  // column 1
        {-0.3576f, -0.0516f, 0.0546f, 0.4467f, -0.7752f, -0.4467f},  // iris ring
        {-0.3532f, -0.0364f, 0.0502f, 0.6828f, -0.2597f, -0.6828f},  // outer ring
    },
    {  // column 2
        {-0.3524f, -0.0516f, 0.0670f, 0.6317f, -0.7752f, 0.0000f},  // iris ring
        {-0.3462f, -0.0364f, 0.0670f, 0.9657f, -0.2597f, 0.0000f},  // outer ring
    },
    {  // column 3
        {-0.3576f, -0.0516f, 0.0794f, 0.4467f, -0.7752f, 0.4467f},  // iris ring
        {-0.3532f, -0.0364f, 0.0838f, 0.6828f, -0.2597f, 0.6828f},  // outer ring
    },
    {  // column 4
        {-0.3700f, -0.0516f, 0.0846f, 0.0000f, -0.7752f, 0.6317f},  // iris ring
        {-0.3700f, -0.0364f, 0.0908f, 0.0000f, -0.2597f, 0.9657f},  // outer ring
    },
    {  // column 5
        {-0.3824f, -0.0516f, 0.0794f, -0.4467f, -0.7752f, 0.4467f},  // iris ring
        {-0.3868f, -0.0364f, 0.0838f, -0.6828f, -0.2597f, 0.6828f},  // outer ring
    },
    {  // column 6
        {-0.3876f, -0.0516f, 0.0670f, -0.6317f, -0.7752f, 0.0000f},  // iris ring
        {-0.3938f, -0.0364f, 0.0670f, -0.9657f, -0.2597f, 0.0000f},  // outer ring
    },
    {  // column 7
        {-0.3824f, -0.0516f, 0.0546f, -0.4467f, -0.7752f, -0.4467f},  // iris ring
        {-0.3868f, -0.0364f, 0.0502f, -0.6828f, -0.2597f, -0.6828f},  // outer ring
    },
    {  // column 8
        {-0.3700f, -0.0516f, 0.0494f, 0.0000f, -0.7752f, -0.6317f},  // iris ring
        {-0.3700f, -0.0364f, 0.0432f, 0.0000f, -0.2597f, -0.9657f},  // outer ring
    },
};
const MeshGrid<9, 2> kEyeRing = Textured(kEyeRingShape, Project(FishBlueTangSkin::kEye, {Axis::X, -0.3939f, -0.3451f}, {Axis::Z, 0.0425f, 0.0924f}));

}  // namespace FishBlueTangMesh
