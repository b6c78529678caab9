#include "models/FishBenizakeMesh.h"

// Each point: position at size 1, normal of the stored (-y) side, skin coordinate.

namespace FishBenizakeMesh {

// The body, side -y: one row per column (column k on segment k), from the bottom
// centre line up to the back centre line. The +y side mirrors it.
constexpr MeshVertex kBodyShape[12][5] = {
    {  // column 0
        {-0.4220f, 0.0000f, -0.0830f, -0.3704f, -0.3245f, -0.8704f},  // bottom centre
        {-0.3940f, -0.0400f, -0.0800f, -0.0741f, -0.6552f, -0.7518f},  // lower flank
        {-0.3920f, -0.0470f, -0.0450f, -0.1060f, -0.9676f, 0.2292f},  // middle flank
        {-0.3900f, -0.0235f, -0.0085f, -0.8179f, -0.4623f, 0.3425f},  // upper flank
        {-0.3880f, 0.0000f, 0.0280f, -0.1251f, -0.8311f, 0.5419f},  // back centre
    },
    {  // column 1
        {-0.3750f, 0.0000f, -0.1030f, -0.2774f, -0.4263f, -0.8610f},  // bottom centre
        {-0.3750f, -0.0365f, -0.0849f, -0.1836f, -0.7756f, -0.6040f},  // lower flank
        {-0.3750f, -0.0480f, -0.0414f, -0.1496f, -0.9888f, 0.0000f},  // middle flank
        {-0.3750f, -0.0365f, 0.0098f, -0.3562f, -0.7787f, 0.5165f},  // upper flank
        {-0.3750f, 0.0000f, 0.0310f, -0.2613f, -0.4850f, 0.8346f},  // back centre
    },
    {  // column 2
        {-0.2730f, 0.0000f, -0.1310f, -0.1994f, -0.4603f, -0.8651f},  // bottom centre
        {-0.2730f, -0.0494f, -0.1047f, -0.1619f, -0.7991f, -0.5790f},  // lower flank
        {-0.2730f, -0.0650f, -0.0413f, -0.1258f, -0.9921f, 0.0000f},  // middle flank
        {-0.2730f, -0.0494f, 0.0331f, -0.2298f, -0.8282f, 0.5112f},  // upper flank
        {-0.2730f, 0.0000f, 0.0640f, -0.3155f, -0.5027f, 0.8049f},  // back centre
    },
    {  // column 3
        {-0.2015f, 0.0000f, -0.1430f, -0.1067f, -0.5197f, -0.8477f},  // bottom centre
        {-0.2015f, -0.0532f, -0.1104f, -0.0448f, -0.8457f, -0.5318f},  // lower flank
        {-0.2015f, -0.0700f, -0.0317f, -0.0210f, -0.9998f, 0.0000f},  // middle flank
        {-0.2015f, -0.0532f, 0.0607f, -0.1502f, -0.8715f, 0.4668f},  // upper flank
        {-0.2015f, 0.0000f, 0.0990f, -0.2881f, -0.5594f, 0.7772f},  // back centre
    },
    {  // column 4
        {-0.1300f, 0.0000f, -0.1490f, -0.0209f, -0.5699f, -0.8215f},  // bottom centre
        {-0.1300f, -0.0517f, -0.1131f, 0.0280f, -0.8737f, -0.4856f},  // lower flank
        {-0.1300f, -0.0680f, -0.0266f, 0.0444f, -0.9990f, 0.0000f},  // middle flank
        {-0.1300f, -0.0517f, 0.0749f, -0.0181f, -0.9037f, 0.4278f},  // upper flank
        {-0.1300f, 0.0000f, 0.1170f, -0.1077f, -0.6278f, 0.7709f},  // back centre
    },
    {  // column 5
        {-0.0440f, 0.0000f, -0.1470f, 0.0464f, -0.6016f, -0.7974f},  // bottom centre
        {-0.0440f, -0.0479f, -0.1109f, 0.0596f, -0.8889f, -0.4542f},  // lower flank
        {-0.0440f, -0.0630f, -0.0237f, 0.0638f, -0.9980f, 0.0000f},  // middle flank
        {-0.0440f, -0.0479f, 0.0786f, 0.0758f, -0.9142f, 0.3980f},  // upper flank
        {-0.0440f, 0.0000f, 0.1210f, 0.0781f, -0.6610f, 0.7463f},  // back centre
    },
    {  // column 6
        {0.0420f, 0.0000f, -0.1390f, 0.0928f, -0.5925f, -0.8002f},  // bottom centre
        {0.0420f, -0.0433f, -0.1069f, 0.0873f, -0.8836f, -0.4600f},  // lower flank
        {0.0420f, -0.0570f, -0.0295f, 0.0866f, -0.9962f, 0.0000f},  // middle flank
        {0.0420f, -0.0433f, 0.0613f, 0.1463f, -0.9043f, 0.4011f},  // upper flank
        {0.0420f, 0.0000f, 0.0990f, 0.2055f, -0.6420f, 0.7386f},  // back centre
    },
    {  // column 7
        {0.1285f, 0.0000f, -0.1270f, 0.2553f, -0.5746f, -0.7776f},  // bottom centre
        {0.1285f, -0.0365f, -0.1000f, 0.1912f, -0.8702f, -0.4540f},  // lower flank
        {0.1285f, -0.0480f, -0.0350f, 0.1186f, -0.9929f, 0.0000f},  // middle flank
        {0.1285f, -0.0365f, 0.0414f, 0.1535f, -0.9030f, 0.4013f},  // upper flank
        {0.1285f, 0.0000f, 0.0730f, 0.2024f, -0.6417f, 0.7398f},  // back centre
    },
    {  // column 8
        {0.2430f, 0.0000f, -0.0730f, 0.3145f, -0.5053f, -0.8036f},  // bottom centre
        {0.2430f, -0.0251f, -0.0572f, 0.2446f, -0.8266f, -0.5068f},  // lower flank
        {0.2430f, -0.0330f, -0.0192f, 0.1433f, -0.9897f, 0.0000f},  // middle flank
        {0.2430f, -0.0251f, 0.0255f, 0.1688f, -0.8737f, 0.4563f},  // upper flank
        {0.2430f, 0.0000f, 0.0440f, 0.2068f, -0.5810f, 0.7872f},  // back centre
    },
    {  // column 9
        {0.3150f, 0.0000f, -0.0540f, 0.0371f, -0.5497f, -0.8345f},  // bottom centre
        {0.3150f, -0.0160f, -0.0435f, 0.1312f, -0.8556f, -0.5008f},  // lower flank
        {0.3150f, -0.0210f, -0.0181f, 0.1801f, -0.9836f, 0.0000f},  // middle flank
        {0.3150f, -0.0160f, 0.0117f, 0.1667f, -0.8824f, 0.4400f},  // upper flank
        {0.3150f, 0.0000f, 0.0240f, 0.0991f, -0.6087f, 0.7872f},  // back centre
    },
    {  // column 10
        {0.3780f, 0.0000f, -0.0670f, 0.0261f, -0.9181f, -0.3956f},  // bottom centre
        {0.3829f, -0.0053f, -0.0543f, 0.1658f, -0.9689f, -0.1837f},  // lower flank
        {0.3850f, -0.0070f, -0.0238f, 0.2036f, -0.9791f, 0.0000f},  // middle flank
        {0.3829f, -0.0053f, 0.0121f, 0.1665f, -0.9734f, 0.1572f},  // upper flank
        {0.3780f, 0.0000f, 0.0270f, 0.0265f, -0.9384f, 0.3444f},  // back centre
    },
    {  // column 11
        {0.4060f, 0.0000f, -0.0480f, 0.0000f, -1.0000f, 0.0000f},  // bottom centre
        {0.4130f, 0.0000f, -0.0392f, 0.2072f, -0.9758f, -0.0693f},  // lower flank
        {0.4160f, 0.0000f, -0.0181f, 0.2203f, -0.9754f, 0.0000f},  // middle flank
        {0.4130f, 0.0000f, 0.0067f, 0.1829f, -0.9818f, 0.0521f},  // upper flank
        {0.4060f, 0.0000f, 0.0170f, 0.0000f, -1.0000f, 0.0000f},  // back centre
    },
};
const MeshGrid<12, 5> kBody = Textured(kBodyShape, SkinMap{{1.0794f, 0.0f, 0.0f, 0.5456f}, {0.0f, 0.0f, 1.0794f, 1.5887f}});

// The top half of the snout, side -y, from the snout tip back to body column 0.
constexpr MeshVertex kUpperJawShape[10][3] = {
    {  // column 0
        {-0.5000f, 0.0000f, -0.0080f, -0.2822f, -0.1881f, 0.9407f},  // top centre
        {-0.5000f, 0.0000f, -0.0080f, 0.0000f, -0.1806f, 0.9836f},  // upper flank
        {-0.4950f, 0.0000f, -0.0080f, 0.0000f, -0.5458f, 0.8379f},  // mouth line
    },
    {  // column 1
        {-0.4876f, 0.0000f, -0.0004f, -0.4052f, -0.5771f, 0.7091f},  // top centre
        {-0.4880f, -0.0116f, -0.0101f, -0.5390f, -0.7500f, 0.3833f},  // upper flank
        {-0.4838f, -0.0099f, -0.0144f, -0.6373f, -0.2527f, -0.7280f},  // mouth line
    },
    {  // column 2
        {-0.4751f, 0.0000f, 0.0062f, -0.3401f, -0.6493f, 0.6803f},  // top centre
        {-0.4760f, -0.0199f, -0.0132f, -0.3890f, -0.8032f, 0.4511f},  // upper flank
        {-0.4726f, -0.0170f, -0.0218f, -0.6590f, -0.5869f, -0.4703f},  // mouth line
    },
    {  // column 3
        {-0.4627f, 0.0000f, 0.0120f, -0.2837f, -0.6939f, 0.6619f},  // top centre
        {-0.4640f, -0.0270f, -0.0169f, -0.3111f, -0.8357f, 0.4526f},  // upper flank
        {-0.4613f, -0.0230f, -0.0295f, -0.6031f, -0.7144f, -0.3547f},  // mouth line
    },
    {  // column 4
        {-0.4502f, 0.0000f, 0.0169f, -0.2308f, -0.7274f, 0.6462f},  // top centre
        {-0.4520f, -0.0330f, -0.0209f, -0.2397f, -0.8628f, 0.4450f},  // upper flank
        {-0.4501f, -0.0281f, -0.0375f, -0.5408f, -0.7879f, -0.2946f},  // mouth line
    },
    {  // column 5
        {-0.4378f, 0.0000f, 0.0209f, -0.1801f, -0.7551f, 0.6304f},  // top centre
        {-0.4400f, -0.0380f, -0.0252f, -0.1668f, -0.8860f, 0.4327f},  // upper flank
        {-0.4389f, -0.0323f, -0.0457f, -0.4744f, -0.8416f, -0.2581f},  // mouth line
    },
    {  // column 6
        {-0.4253f, 0.0000f, 0.0240f, -0.1313f, -0.7793f, 0.6128f},  // top centre
        {-0.4280f, -0.0419f, -0.0298f, -0.0904f, -0.9049f, 0.4158f},  // upper flank
        {-0.4277f, -0.0357f, -0.0541f, -0.4020f, -0.8854f, -0.2333f},  // mouth line
    },
    {  // column 7
        {-0.4129f, 0.0000f, 0.0262f, -0.0846f, -0.8011f, 0.5925f},  // top centre
        {-0.4160f, -0.0447f, -0.0347f, -0.0110f, -0.9190f, 0.3942f},  // upper flank
        {-0.4164f, -0.0381f, -0.0626f, -0.3227f, -0.9218f, -0.2147f},  // mouth line
    },
    {  // column 8
        {-0.4004f, 0.0000f, 0.0276f, -0.0406f, -0.8215f, 0.5688f},  // top centre
        {-0.4040f, -0.0464f, -0.0397f, 0.0697f, -0.9274f, 0.3675f},  // upper flank
        {-0.4052f, -0.0395f, -0.0713f, -0.2368f, -0.9508f, -0.1995f},  // mouth line
    },
    {  // column 9
        {-0.3880f, 0.0000f, 0.0280f, -0.0194f, -0.8402f, 0.5420f},  // top centre
        {-0.3920f, -0.0470f, -0.0450f, 0.1044f, -0.9345f, 0.3403f},  // upper flank
        {-0.3940f, -0.0400f, -0.0800f, -0.1843f, -0.9658f, -0.1826f},  // mouth line
    },
};
const MeshGrid<10, 3> kUpperJaw = Textured(kUpperJawShape, SkinMap{{1.0794f, 0.0f, 0.0f, 0.5456f}, {0.0f, 0.0f, 1.0794f, 1.5887f}});

// The bottom half of the snout, side -y, from the lip corner back to body column 0.
constexpr MeshVertex kLowerJawShape[7][3] = {
    {  // column 0
        {-0.4950f, 0.0000f, -0.0080f, -0.2762f, -0.2762f, -0.9206f},  // bottom centre
        {-0.4950f, 0.0000f, -0.0080f, -0.2075f, -0.6917f, -0.6917f},  // lower flank
        {-0.4950f, 0.0000f, -0.0080f, -0.2075f, -0.6917f, -0.6917f},  // mouth line
    },
    {  // column 1
        {-0.4828f, 0.0000f, -0.0265f, -0.7384f, -0.4346f, -0.5157f},  // bottom centre
        {-0.4807f, -0.0061f, -0.0243f, -0.7062f, -0.5329f, -0.4662f},  // lower flank
        {-0.4782f, -0.0136f, -0.0180f, -0.6798f, -0.5954f, -0.4282f},  // mouth line
    },
    {  // column 2
        {-0.4707f, 0.0000f, -0.0428f, -0.6916f, -0.4649f, -0.5527f},  // bottom centre
        {-0.4665f, -0.0103f, -0.0394f, -0.6563f, -0.5601f, -0.5055f},  // lower flank
        {-0.4613f, -0.0230f, -0.0295f, -0.6329f, -0.6202f, -0.4635f},  // mouth line
    },
    {  // column 3
        {-0.4585f, 0.0000f, -0.0569f, -0.6397f, -0.4691f, -0.6088f},  // bottom centre
        {-0.4522f, -0.0136f, -0.0530f, -0.6105f, -0.5634f, -0.5566f},  // lower flank
        {-0.4445f, -0.0303f, -0.0416f, -0.6009f, -0.6220f, -0.5021f},  // mouth line
    },
    {  // column 4
        {-0.4463f, 0.0000f, -0.0684f, -0.5668f, -0.4471f, -0.6920f},  // bottom centre
        {-0.4379f, -0.0160f, -0.0649f, -0.5519f, -0.5431f, -0.6327f},  // lower flank
        {-0.4277f, -0.0357f, -0.0541f, -0.5714f, -0.6053f, -0.5542f},  // mouth line
    },
    {  // column 5
        {-0.4342f, 0.0000f, -0.0768f, -0.4281f, -0.3631f, -0.8276f},  // bottom centre
        {-0.4237f, -0.0175f, -0.0746f, -0.4487f, -0.4641f, -0.7638f},  // lower flank
        {-0.4108f, -0.0389f, -0.0669f, -0.5513f, -0.5545f, -0.6234f},  // mouth line
    },
    {  // column 6
        {-0.4220f, 0.0000f, -0.0810f, -0.3132f, -0.2447f, -0.9176f},  // bottom centre
        {-0.4094f, -0.0180f, -0.0805f, -0.3748f, -0.2844f, -0.8824f},  // lower flank
        {-0.3940f, -0.0400f, -0.0800f, -0.5743f, -0.4180f, -0.7039f},  // mouth line
    },
};
const MeshGrid<7, 3> kLowerJaw = Textured(kLowerJawShape, SkinMap{{1.0794f, 0.0f, 0.0f, 0.5456f}, {0.0f, 0.0f, 1.0794f, 1.5887f}});

// The dorsal fin in the midplane, on segment 6.
constexpr MeshVertex kDorsalFinShape[4][2] = {
    {  // column 0
        {0.0340f, 0.0000f, 0.1970f, 0.0000f, -1.0000f, 0.0000f},  // tip
        {-0.0260f, 0.0000f, 0.1170f, 0.0000f, -1.0000f, 0.0000f},  // root
    },
    {  // column 1
        {0.0780f, 0.0000f, 0.1470f, 0.0000f, -1.0000f, 0.0000f},  // tip
        {0.0190f, 0.0000f, 0.1060f, 0.0000f, -1.0000f, 0.0000f},  // root
    },
    {  // column 2
        {0.1060f, 0.0000f, 0.1020f, 0.0000f, -1.0000f, 0.0000f},  // tip
        {0.0640f, 0.0000f, 0.0940f, 0.0000f, -1.0000f, 0.0000f},  // root
    },
    {  // column 3
        {0.1110f, 0.0000f, 0.0850f, 0.0000f, -1.0000f, 0.0000f},  // tip
        {0.1090f, 0.0000f, 0.0830f, 0.0000f, -1.0000f, 0.0000f},  // root
    },
};
const MeshGrid<4, 2> kDorsalFin = Textured(kDorsalFinShape, SkinMap{{2.2786f, 0.0f, 0.0f, 0.0655f}, {0.0f, 0.0f, 2.2786f, 1.5456f}});

// The small rear back fin over body columns 8 and 9.
constexpr MeshVertex kAdiposeFinShape[5][2] = {
    {  // column 0
        {0.2410f, 0.0000f, 0.0420f, 0.0000f, -1.0000f, 0.0000f},  // upper edge
        {0.2410f, 0.0000f, 0.0420f, 0.0000f, -1.0000f, 0.0000f},  // root
    },
    {  // column 1
        {0.2600f, 0.0000f, 0.0470f, 0.0000f, -1.0000f, 0.0000f},  // upper edge
        {0.2600f, 0.0000f, 0.0380f, 0.0000f, -1.0000f, 0.0000f},  // root
    },
    {  // column 2
        {0.2790f, 0.0000f, 0.0500f, 0.0000f, -1.0000f, 0.0000f},  // upper edge
        {0.2790f, 0.0000f, 0.0340f, 0.0000f, -1.0000f, 0.0000f},  // root
    },
    {  // column 3
        {0.2980f, 0.0000f, 0.0510f, 0.0000f, -1.0000f, 0.0000f},  // upper edge
        {0.2980f, 0.0000f, 0.0300f, 0.0000f, -1.0000f, 0.0000f},  // root
    },
    {  // column 4
        {0.3160f, 0.0000f, 0.0480f, 0.0000f, -1.0000f, 0.0000f},  // upper edge
        {0.3160f, 0.0000f, 0.0260f, 0.0000f, -1.0000f, 0.0000f},  // root
    },
};
const MeshGrid<5, 2> kAdiposeFin = Textured(kAdiposeFinShape, SkinMap{{3.7742f, 0.0f, 0.0f, -0.4626f}, {0.0f, 0.0f, 3.7742f, 0.9222f}});

// The -y pectoral fin under the chest, on segment 4, spread nearly flat.
constexpr MeshVertex kPectoralFinShape[5][2] = {
    {  // column 0
        {-0.1790f, -0.0600f, -0.1200f, 0.1368f, 0.0130f, 0.9905f},  // tip
        {-0.2360f, -0.0480f, -0.1070f, 0.1368f, 0.0130f, 0.9905f},  // root
    },
    {  // column 1
        {-0.1760f, -0.0900f, -0.1180f, 0.1368f, 0.0130f, 0.9905f},  // tip
        {-0.2423f, -0.0490f, -0.1065f, 0.1368f, 0.0130f, 0.9905f},  // root
    },
    {  // column 2
        {-0.1810f, -0.1200f, -0.1160f, 0.1368f, 0.0130f, 0.9905f},  // tip
        {-0.2485f, -0.0500f, -0.1070f, 0.1368f, 0.0130f, 0.9905f},  // root
    },
    {  // column 3
        {-0.1950f, -0.1490f, -0.1130f, 0.1368f, 0.0130f, 0.9905f},  // tip
        {-0.2548f, -0.0510f, -0.1075f, 0.1368f, 0.0130f, 0.9905f},  // root
    },
    {  // column 4
        {-0.2180f, -0.1720f, -0.1100f, 0.1368f, 0.0130f, 0.9905f},  // tip
        {-0.2610f, -0.0520f, -0.1070f, 0.1368f, 0.0130f, 0.9905f},  // root
    },
};
const MeshGrid<5, 2> kPectoralFin = Textured(kPectoralFinShape, SkinMap{{1.757f, 1.5184f, -0.3099f, 0.6774f}, {-1.4819f, 1.7833f, 0.3354f, 1.4026f}, true});

// The -y pelvic fin under the belly, on segment 5.
constexpr MeshVertex kPelvicFinShape[3][2] = {
    {  // column 0
        {0.0200f, -0.0890f, -0.1970f, 0.1290f, -0.6991f, 0.7032f},  // outer edge
        {-0.0040f, -0.0280f, -0.1330f, 0.1290f, -0.6991f, 0.7032f},  // root
    },
    {  // column 1
        {0.0580f, -0.0650f, -0.1810f, 0.1290f, -0.6991f, 0.7032f},  // outer edge
        {0.0000f, -0.0280f, -0.1340f, 0.1290f, -0.6991f, 0.7032f},  // root
    },
    {  // column 2
        {0.0710f, -0.0260f, -0.1440f, 0.1290f, -0.6991f, 0.7032f},  // outer edge
        {0.0040f, -0.0270f, -0.1330f, 0.1290f, -0.6991f, 0.7032f},  // root
    },
};
const MeshGrid<3, 2> kPelvicFin = Textured(kPelvicFinShape, SkinMap{{2.8162f, -0.4102f, -0.1689f, 0.618f}, {-0.1692f, -1.9965f, 2.0281f, 2.3165f}, true});

// The anal fin in the midplane, over segments 7 and 8.
constexpr MeshVertex kAnalFinShape[5][2] = {
    {  // column 0
        {0.2110f, 0.0000f, -0.1710f, 0.0000f, -1.0000f, 0.0000f},  // tip
        {0.1630f, 0.0000f, -0.1110f, 0.0000f, -1.0000f, 0.0000f},  // root
    },
    {  // column 1
        {0.2320f, 0.0000f, -0.1800f, 0.0000f, -1.0000f, 0.0000f},  // tip
        {0.1950f, 0.0000f, -0.0960f, 0.0000f, -1.0000f, 0.0000f},  // root
    },
    {  // column 2
        {0.2700f, 0.0000f, -0.1120f, 0.0000f, -1.0000f, 0.0000f},  // tip
        {0.2280f, 0.0000f, -0.0800f, 0.0000f, -1.0000f, 0.0000f},  // root
    },
    {  // column 3
        {0.2800f, 0.0000f, -0.0890f, 0.0000f, -1.0000f, 0.0000f},  // tip
        {0.2600f, 0.0000f, -0.0680f, 0.0000f, -1.0000f, 0.0000f},  // root
    },
    {  // column 4
        {0.2930f, 0.0000f, -0.0580f, 0.0000f, -1.0000f, 0.0000f},  // tip
        {0.2920f, 0.0000f, -0.0560f, 0.0000f, -1.0000f, 0.0000f},  // root
    },
};
const MeshGrid<5, 2> kAnalFin = Textured(kAnalFinShape, SkinMap{{3.3014f, 0.0f, 0.0f, -0.5333f}, {0.0f, 0.0f, 3.3014f, 1.6019f}});

// The forked tail fin in the midplane, from the upper lobe round to the lower one.
constexpr MeshVertex kTailFinShape[11][2] = {
    {  // column 0
        {0.4700f, 0.0000f, 0.1020f, 0.0000f, -1.0000f, 0.0000f},  // outer edge
        {0.3460f, 0.0000f, 0.0180f, 0.0000f, -1.0000f, 0.0000f},  // root
    },
    {  // column 1
        {0.4990f, 0.0000f, 0.1060f, 0.0000f, -1.0000f, 0.0000f},  // outer edge
        {0.3654f, 0.0000f, 0.0108f, 0.0000f, -1.0000f, 0.0000f},  // root
    },
    {  // column 2
        {0.4940f, 0.0000f, 0.0820f, 0.0000f, -1.0000f, 0.0000f},  // outer edge
        {0.3806f, 0.0000f, 0.0036f, 0.0000f, -1.0000f, 0.0000f},  // root
    },
    {  // column 3
        {0.4880f, 0.0000f, 0.0480f, 0.0000f, -1.0000f, 0.0000f},  // outer edge
        {0.3914f, 0.0000f, -0.0036f, 0.0000f, -1.0000f, 0.0000f},  // root
    },
    {  // column 4
        {0.4840f, 0.0000f, 0.0190f, 0.0000f, -1.0000f, 0.0000f},  // outer edge
        {0.3978f, 0.0000f, -0.0108f, 0.0000f, -1.0000f, 0.0000f},  // root
    },
    {  // column 5
        {0.4750f, 0.0000f, -0.0140f, 0.0000f, -1.0000f, 0.0000f},  // outer edge
        {0.4000f, 0.0000f, -0.0180f, 0.0000f, -1.0000f, 0.0000f},  // root
    },
    {  // column 6
        {0.4810f, 0.0000f, -0.0430f, 0.0000f, -1.0000f, 0.0000f},  // outer edge
        {0.3976f, 0.0000f, -0.0248f, 0.0000f, -1.0000f, 0.0000f},  // root
    },
    {  // column 7
        {0.4870f, 0.0000f, -0.0830f, 0.0000f, -1.0000f, 0.0000f},  // outer edge
        {0.3906f, 0.0000f, -0.0316f, 0.0000f, -1.0000f, 0.0000f},  // root
    },
    {  // column 8
        {0.4940f, 0.0000f, -0.1240f, 0.0000f, -1.0000f, 0.0000f},  // outer edge
        {0.3788f, 0.0000f, -0.0384f, 0.0000f, -1.0000f, 0.0000f},  // root
    },
    {  // column 9
        {0.5000f, 0.0000f, -0.1500f, 0.0000f, -1.0000f, 0.0000f},  // outer edge
        {0.3622f, 0.0000f, -0.0452f, 0.0000f, -1.0000f, 0.0000f},  // root
    },
    {  // column 10
        {0.4940f, 0.0000f, -0.1240f, 0.0000f, -1.0000f, 0.0000f},  // outer edge
        {0.3410f, 0.0000f, -0.0520f, 0.0000f, -1.0000f, 0.0000f},  // root
    },
};
const MeshGrid<11, 2> kTailFin = Textured(kTailFinShape, SkinMap{{1.5737f, 0.0f, 0.0f, 0.2073f}, {0.0f, 0.0f, 1.5737f, 1.2455f}});

// The -y eye: rim on the head, inner ring, centre point; top, rear, bottom, front, top.
const MeshGrid<5, 3> kEye = {{
    {  // top
        {-0.3920f, -0.0370f, -0.0130f, 0.0000f, -0.6866f, 0.7270f, 0.5905f, 1.4141f},  // rim
        {-0.3940f, -0.0480f, -0.0240f, -0.0691f, -0.9678f, 0.2420f, 0.5905f, 1.3741f},  // inner ring
        {-0.3940f, -0.0490f, -0.0310f, -0.0688f, -0.9976f, 0.0000f, 0.5905f, 1.2741f},  // centre
    },
    {  // rear
        {-0.3740f, -0.0370f, -0.0310f, 0.7270f, -0.6866f, 0.0000f, 0.7305f, 1.2741f},  // rim
        {-0.3870f, -0.0490f, -0.0310f, 0.1699f, -0.9855f, 0.0000f, 0.6455f, 1.2741f},  // inner ring
        {-0.3940f, -0.0490f, -0.0310f, -0.0688f, -0.9976f, 0.0000f, 0.5905f, 1.2741f},  // centre
    },
    {  // bottom
        {-0.3920f, -0.0370f, -0.0490f, 0.0000f, -0.6866f, -0.7270f, 0.5905f, 1.1341f},  // rim
        {-0.3940f, -0.0480f, -0.0380f, -0.0691f, -0.9678f, -0.2420f, 0.5905f, 1.2191f},  // inner ring
        {-0.3940f, -0.0490f, -0.0310f, -0.0688f, -0.9976f, 0.0000f, 0.5905f, 1.2741f},  // centre
    },
    {  // front
        {-0.4100f, -0.0370f, -0.0310f, -0.7270f, -0.6866f, 0.0000f, 0.4505f, 1.2741f},  // rim
        {-0.4010f, -0.0500f, -0.0310f, -0.2873f, -0.9578f, 0.0000f, 0.5355f, 1.2741f},  // inner ring
        {-0.3940f, -0.0490f, -0.0310f, -0.0688f, -0.9976f, 0.0000f, 0.5905f, 1.2741f},  // centre
    },
    {  // top again
        {-0.3920f, -0.0370f, -0.0130f, 0.0000f, -0.6866f, 0.7270f, 0.5905f, 1.4141f},  // rim
        {-0.3940f, -0.0480f, -0.0240f, -0.0691f, -0.9678f, 0.2420f, 0.5905f, 1.3741f},  // inner ring
        {-0.3940f, -0.0490f, -0.0310f, -0.0688f, -0.9976f, 0.0000f, 0.5905f, 1.2741f},  // centre
    },
}};

}  // namespace FishBenizakeMesh
