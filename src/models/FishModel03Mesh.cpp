#include "models/FishModel03Mesh.h"

// Each point: position at size 1, normal of the stored (-y) side, skin coordinate.

namespace FishModel03Mesh {

// The body, side -y: one row per column (column k on segment k), from the dorsal
// midline down to the ventral midline. The +y side mirrors it.
constexpr MeshVertex kBodyShape[9][5] = {
    {  // column 0
        {-0.3770f, 0.0000f, 0.0940f, -0.3492f, -0.4450f, 0.8246f},  // dorsal midline
        {-0.3770f, -0.0630f, 0.0600f, -0.2017f, -0.7393f, 0.6425f},  // upper flank
        {-0.3770f, -0.0730f, 0.0100f, -0.1311f, -0.9912f, 0.0187f},  // middle flank
        {-0.3770f, -0.0650f, -0.0460f, -0.1780f, -0.7185f, -0.6724f},  // lower flank
        {-0.3770f, 0.0000f, -0.0680f, -0.3011f, -0.3057f, -0.9033f},  // ventral midline
    },
    {  // column 1
        {-0.2660f, 0.0000f, 0.1410f, -0.2316f, -0.5714f, 0.7873f},  // dorsal midline
        {-0.2660f, -0.0620f, 0.0960f, -0.0835f, -0.8565f, 0.5093f},  // upper flank
        {-0.2660f, -0.0880f, -0.0070f, -0.0618f, -0.9975f, -0.0331f},  // middle flank
        {-0.2660f, -0.0560f, -0.0850f, -0.1168f, -0.7390f, -0.6636f},  // lower flank
        {-0.2660f, 0.0000f, -0.1050f, -0.1964f, -0.3298f, -0.9234f},  // ventral midline
    },
    {  // column 2
        {-0.1560f, 0.0000f, 0.1590f, -0.0787f, -0.6712f, 0.7370f},  // dorsal midline
        {-0.1560f, -0.0560f, 0.1080f, -0.0096f, -0.8493f, 0.5278f},  // upper flank
        {-0.1560f, -0.0870f, 0.0190f, 0.0231f, -0.9955f, 0.0920f},  // middle flank
        {-0.1560f, -0.0730f, -0.0760f, -0.0461f, -0.8378f, -0.5440f},  // lower flank
        {-0.1560f, 0.0000f, -0.1150f, -0.0723f, -0.4700f, -0.8797f},  // ventral midline
    },
    {  // column 3
        {-0.0600f, 0.0000f, 0.1630f, 0.0298f, -0.6867f, 0.7263f},  // dorsal midline
        {-0.0600f, -0.0550f, 0.1110f, 0.0531f, -0.8732f, 0.4844f},  // upper flank
        {-0.0600f, -0.0810f, 0.0170f, 0.0918f, -0.9923f, 0.0833f},  // middle flank
        {-0.0470f, -0.0700f, -0.0820f, 0.0706f, -0.8662f, -0.4946f},  // lower flank
        {-0.0470f, 0.0000f, -0.1230f, 0.0354f, -0.5051f, -0.8623f},  // ventral midline
    },
    {  // column 4
        {0.0630f, 0.0000f, 0.1500f, 0.1704f, -0.7114f, 0.6818f},  // dorsal midline
        {0.0630f, -0.0460f, 0.1020f, 0.1838f, -0.8792f, 0.4396f},  // upper flank
        {0.0630f, -0.0670f, 0.0160f, 0.1571f, -0.9852f, 0.0683f},  // middle flank
        {0.0630f, -0.0580f, -0.0710f, 0.2448f, -0.8499f, -0.4667f},  // lower flank
        {0.0630f, 0.0000f, -0.1060f, 0.2333f, -0.5024f, -0.8326f},  // ventral midline
    },
    {  // column 5
        {0.1600f, 0.0000f, 0.1080f, 0.2233f, -0.7726f, 0.5943f},  // dorsal midline
        {0.1600f, -0.0300f, 0.0690f, 0.2518f, -0.8656f, 0.4328f},  // upper flank
        {0.1600f, -0.0460f, 0.0160f, 0.2118f, -0.9766f, 0.0362f},  // middle flank
        {0.1600f, -0.0340f, -0.0390f, 0.3220f, -0.8233f, -0.4675f},  // lower flank
        {0.1600f, 0.0000f, -0.0650f, 0.3082f, -0.5779f, -0.7557f},  // ventral midline
    },
    {  // column 6
        {0.2280f, 0.0000f, 0.0880f, 0.1047f, -0.8275f, 0.5517f},  // dorsal midline
        {0.2280f, -0.0200f, 0.0580f, 0.1207f, -0.8985f, 0.4220f},  // upper flank
        {0.2280f, -0.0310f, 0.0220f, 0.1831f, -0.9824f, 0.0383f},  // middle flank
        {0.2280f, -0.0230f, -0.0190f, 0.2216f, -0.8651f, -0.4500f},  // lower flank
        {0.2150f, 0.0000f, -0.0440f, 0.1947f, -0.6693f, -0.7170f},  // ventral midline
    },
    {  // column 7
        {0.2970f, 0.0000f, 0.0820f, 0.0092f, -0.8355f, 0.5495f},  // dorsal midline
        {0.3110f, -0.0130f, 0.0620f, 0.1246f, -0.9116f, 0.3918f},  // upper flank
        {0.3110f, -0.0170f, 0.0380f, 0.1879f, -0.9822f, 0.0000f},  // middle flank
        {0.3110f, -0.0130f, -0.0050f, 0.1601f, -0.9520f, -0.2610f},  // lower flank
        {0.3110f, 0.0000f, -0.0240f, 0.0602f, -0.8238f, -0.5637f},  // ventral midline
    },
    {  // column 8
        {0.3480f, 0.0000f, 0.0860f, 0.0000f, -1.0000f, 0.0000f},  // dorsal midline
        {0.3900f, 0.0000f, 0.0530f, 0.1736f, -0.9786f, 0.1105f},  // upper flank
        {0.3900f, 0.0000f, 0.0200f, 0.2073f, -0.9782f, -0.0141f},  // middle flank
        {0.3860f, 0.0000f, -0.0060f, 0.1670f, -0.9749f, -0.1470f},  // lower flank
        {0.3460f, 0.0000f, -0.0300f, 0.0000f, -1.0000f, 0.0000f},  // ventral midline
    },
};
const MeshGrid<9, 5> kBody = Textured(kBodyShape, SkinMap{{1.048f, 0.0f, 0.0f, 0.565f}, {0.0f, 0.0f, 1.374f, 1.537f}});

// The upper jaw, side -y, from the snout tip back to body column 0 (rows 0 to 2).
constexpr MeshVertex kUpperJawShape[5][3] = {
    {  // column 0
        {-0.4880f, 0.0000f, 0.0220f, -0.5298f, -0.6623f, 0.5298f},  // dorsal midline
        {-0.4910f, -0.0120f, 0.0040f, -0.6631f, -0.7083f, 0.2420f},  // upper flank
        {-0.4940f, -0.0060f, -0.0120f, -0.6871f, -0.7132f, -0.1386f},  // mouth line
    },
    {  // column 1
        {-0.4610f, 0.0000f, 0.0490f, -0.5481f, -0.5196f, 0.6554f},  // dorsal midline
        {-0.4620f, -0.0330f, 0.0220f, -0.6224f, -0.6847f, 0.3791f},  // upper flank
        {-0.4660f, -0.0320f, -0.0170f, -0.6283f, -0.7767f, 0.0445f},  // mouth line
    },
    {  // column 2
        {-0.4330f, 0.0000f, 0.0680f, -0.4485f, -0.5030f, 0.7388f},  // dorsal midline
        {-0.4330f, -0.0470f, 0.0360f, -0.5252f, -0.6954f, 0.4905f},  // upper flank
        {-0.4370f, -0.0520f, -0.0100f, -0.5133f, -0.8473f, 0.1367f},  // mouth line
    },
    {  // column 3
        {-0.4050f, 0.0000f, 0.0830f, -0.3704f, -0.4758f, 0.7977f},  // dorsal midline
        {-0.4050f, -0.0570f, 0.0490f, -0.4405f, -0.7016f, 0.5601f},  // upper flank
        {-0.4070f, -0.0650f, 0.0000f, -0.3742f, -0.9127f, 0.1643f},  // mouth line
    },
    {  // column 4
        {-0.3770f, 0.0000f, 0.0940f, -0.3267f, -0.4489f, 0.8317f},  // dorsal midline
        {-0.3770f, -0.0630f, 0.0600f, -0.3868f, -0.6961f, 0.6049f},  // upper flank
        {-0.3770f, -0.0730f, 0.0100f, -0.3107f, -0.9321f, 0.1864f},  // mouth line
    },
};
const MeshGrid<5, 3> kUpperJaw = Textured(kUpperJawShape, Project(FishModel03Skin::kHead, {Axis::X, -0.499f, -0.3745f}, {Axis::Z, -0.0908f, 0.0954f}));

// The lower jaw, side -y, from the chin back to body column 0 (rows 2 to 4); its
// mouth line meets the upper jaw's only in the last two columns.
constexpr MeshVertex kLowerJawShape[5][3] = {
    {  // column 0
        {-0.5000f, -0.0030f, 0.0180f, -0.6051f, -0.7862f, 0.1253f},  // mouth line
        {-0.4990f, -0.0060f, 0.0040f, -0.7804f, -0.5910f, -0.2040f},  // lower side
        {-0.4960f, 0.0000f, -0.0060f, -0.5813f, -0.6089f, -0.5397f},  // ventral midline
    },
    {  // column 1
        {-0.4700f, -0.0280f, 0.0060f, -0.5464f, -0.8147f, 0.1941f},  // mouth line
        {-0.4710f, -0.0340f, -0.0220f, -0.7207f, -0.5679f, -0.3976f},  // lower side
        {-0.4700f, 0.0000f, -0.0340f, -0.5980f, -0.2510f, -0.7611f},  // ventral midline
    },
    {  // column 2
        {-0.4400f, -0.0480f, -0.0020f, -0.4901f, -0.8587f, 0.1495f},  // mouth line
        {-0.4410f, -0.0530f, -0.0340f, -0.4878f, -0.6173f, -0.6173f},  // lower side
        {-0.4400f, 0.0000f, -0.0500f, -0.3855f, -0.2600f, -0.8853f},  // ventral midline
    },
    {  // column 3
        {-0.4070f, -0.0650f, 0.0000f, -0.3643f, -0.9309f, -0.0270f},  // mouth line
        {-0.4090f, -0.0630f, -0.0420f, -0.2562f, -0.6636f, -0.7029f},  // lower side
        {-0.4080f, 0.0000f, -0.0610f, -0.2642f, -0.2746f, -0.9246f},  // ventral midline
    },
    {  // column 4
        {-0.3770f, -0.0730f, 0.0100f, -0.2119f, -0.9675f, -0.1382f},  // mouth line
        {-0.3770f, -0.0650f, -0.0460f, -0.1299f, -0.7239f, -0.6775f},  // lower side
        {-0.3770f, 0.0000f, -0.0680f, -0.2092f, -0.3135f, -0.9263f},  // ventral midline
    },
};
const MeshGrid<5, 3> kLowerJaw = Textured(kLowerJawShape, Project(FishModel03Skin::kHead, {Axis::X, -0.5006f, -0.3745f}, {Axis::Z, -0.0706f, 0.0951f}));

}  // namespace FishModel03Mesh
