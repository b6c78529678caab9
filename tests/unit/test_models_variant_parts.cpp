// What a variant does to a class's parts: each part's box at rest at size 1
// (before the variant's own scale, which the frame records beside it).
#include <string>

#include "engine/Species.h"
#include "models_test_util.h"

namespace {

struct VariantPart {
    FishModel model;
    int variant;
    const char* part;
    int first, count;  // the part's vertices in drawing order
    float lo[3], hi[3];
};

const VariantPart kRows[] = {
    // The angel: variant 4's longer jaws, variant 3's swept streamer and
    // variant 4's stub sail, the tail pulled in by 3 and more by 4.
    {FishModel::Angel, 0, "lower jaw", 576, 40, {-0.3215f, -0.02f, 0.036f}, {-0.3f, 0.02f, 0.063f}},
    {FishModel::Angel, 4, "lower jaw", 576, 40, {-0.3715f, -0.02f, 0.036f}, {-0.307f, 0.02f, 0.063f}},
    {FishModel::Angel, 0, "upper jaw", 616, 48, {-0.312f, -0.025f, 0.038f}, {-0.276f, 0.025f, 0.077f}},
    {FishModel::Angel, 4, "upper jaw", 616, 48, {-0.359f, -0.025f, 0.038f}, {-0.2845f, 0.025f, 0.077f}},
    {FishModel::Angel, 0, "dorsal sail", 664, 80, {-0.176f, -0.007f, 0.066f}, {0.225f, 0.0f, 0.5f}},
    {FishModel::Angel, 3, "dorsal sail", 664, 50, {-0.176f, -0.0045f, 0.066f}, {0.4388f, 0.0f, 0.5f}},
    {FishModel::Angel, 4, "dorsal sail", 664, 44, {-0.176f, -0.0026f, 0.0665f}, {0.189f, 0.0f, 0.51f}},
    {FishModel::Angel, 0, "tail fin", 820, 30, {0.145f, -0.003f, -0.187f}, {0.322f, 0.0f, 0.153f}},
    {FishModel::Angel, 3, "tail fin", 778, 30, {0.145f, -0.003f, -0.1496f}, {0.312f, 0.0f, 0.1224f}},
    {FishModel::Angel, 4, "tail fin", 752, 30, {0.145f, -0.003f, -0.187f}, {0.294f, 0.0f, 0.153f}},
    // The trout: variants 5 and 6 stretch the dorsal fin, 6 raises its
    // edge; 5 sweeps the tail back and lowers it, 6 sweeps it forward.
    {FishModel::Amago, 0, "dorsal fin", 576, 28, {-0.1083f, -0.0037f, 0.0801f}, {0.0961f, -0.0003f, 0.1834f}},
    {FishModel::Amago, 5, "dorsal fin", 576, 28, {-0.3249f, -0.0037f, 0.0301f}, {0.2883f, -0.0003f, 0.1834f}},
    {FishModel::Amago, 6, "dorsal fin", 576, 28, {-0.4332f, -0.0037f, 0.0301f}, {0.3844f, -0.0003f, 0.227f}},
    {FishModel::Amago, 0, "tail fin", 706, 40, {0.3038f, -0.0039f, -0.1114f}, {0.5f, -0.0003f, 0.1357f}},
    {FishModel::Amago, 5, "tail fin", 688, 40, {0.3038f, -0.0039f, -0.0891f}, {0.6108f, -0.0003f, 0.1086f}},
    {FishModel::Amago, 6, "tail fin", 656, 40, {0.3038f, -0.0039f, -0.1114f}, {0.4786f, -0.0003f, 0.1357f}},
    // The perch: variant 3 raises and stretches its fins and shortens the tail.
    {FishModel::Model05, 0, "dorsal fin", 240, 36, {-0.201f, 0, 0.102f}, {0.095f, 0, 0.224f}},
    {FishModel::Model05, 3, "dorsal fin", 240, 36, {-0.301f, 0, 0.092f}, {0.142f, 0, 0.276f}},
    {FishModel::Model05, 3, "second dorsal fin", 276, 16, {0.086f, 0, 0.028f}, {0.192f, 0, 0.245f}},
    {FishModel::Model05, 3, "anal fin", 364, 14, {0.114f, 0, -0.148f}, {0.289f, 0, -0.05f}},
    {FishModel::Model05, 3, "tail fin", 378, 18, {0.359f, 0, -0.099f}, {0.483f, 0, 0.1f}},
    // The slim fish: variant 3 raises its second dorsal fin into a sail and
    // halves the tail; variant 4 lifts the head, stretches the dorsal fin's
    // base and forks the tail.
    {FishModel::Model06, 0, "back of the tail stem", 12, 7, {0.215f, -0.0312f, 0.0126f}, {0.394f, 0, 0.058f}},
    {FishModel::Model06, 3, "back of the tail stem", 12, 7, {0.215f, -0.0312f, 0.0126f}, {0.394f, 0, 0.068f}},
    {FishModel::Model06, 0, "second dorsal fin", 276, 12, {0.226f, -0.001f, 0.037f}, {0.305f, 0, 0.075f}},
    {FishModel::Model06, 3, "second dorsal fin", 256, 12, {0.226f, -0.001f, 0.037f}, {0.3575f, 0, 0.1222f}},
    {FishModel::Model06, 3, "tail fin", 312, 26, {0.336f, -0.004f, -0.0655f}, {0.5f, 0, 0.049f}},
    {FishModel::Model06, 4, "body", 0, 160, {-0.377f, -0.072f, -0.092f}, {0.398f, 0.072f, 0.124f}},
    {FishModel::Model06, 4, "upper jaw", 160, 48, {-0.5f, -0.058f, -0.026f}, {-0.374f, 0.058f, 0.083f}},
    {FishModel::Model06, 4, "dorsal fin", 256, 20, {-0.111f, -0.012f, 0.063f}, {0.294f, 0, 0.193f}},
    {FishModel::Model06, 4, "anal fin", 328, 20, {0.111f, 0, -0.143f}, {0.291f, 0.003f, -0.058f}},
    {FishModel::Model06, 4, "tail fin", 348, 26, {0.336f, -0.004f, -0.131f}, {0.54f, 0, 0.098f}},
};

struct VariantScale {
    FishModel model;
    int variant;
    float scale[3];  // none recorded: {1, 1, 1}
};

const VariantScale kScales[] = {
    {FishModel::Angel, 0, {1, 1, 1}},         {FishModel::Angel, 3, {1.5f, 1, 1.2f}},
    {FishModel::Angel, 4, {1.2f, 1, 0.8f}},   {FishModel::Amago, 0, {1, 1, 1}},
    {FishModel::Amago, 5, {0.7f, 1, 1}},      {FishModel::Amago, 6, {0.5f, 1, 0.7f}},
    {FishModel::Amago, 7, {0.4f, 0.8f, 0.4f}}, {FishModel::Amago, 8, {0.8f, 0.8f, 0.9f}},
    {FishModel::Model06, 0, {1, 1, 1}},       {FishModel::Model06, 3, {0.8f, 1, 1}},
    {FishModel::Model06, 4, {0.6f, 1, 0.8f}}, {FishModel::Model06, 1, {1, 1, 1}},
};


std::vector<RecordingSink::Emitted> DrawAtRest(FishModel model, int variant, std::vector<ModelCall>* calls = nullptr) {
    plat::srand(5);
    Held fish(*FindFishClass(model));
    StillFish(*fish, 1);
    RecordingSink sink;
    DrawArgs args;
    args.variant = variant;
    fish.Draw(args);
    if (calls) *calls = sink.calls;
    return sink.vertices;
}

}  // namespace

TEST(ModelVariants, EachVariantShapesItsParts) {
    for (const VariantPart& r : kRows) {
        const std::vector<RecordingSink::Emitted> v = DrawAtRest(r.model, r.variant);
        const std::string label = std::string(FindFishClass(r.model)->name) + " variant " + std::to_string(r.variant);
        ASSERT_LE(static_cast<std::size_t>(r.first + r.count), v.size()) << label;
        const std::vector<RecordingSink::Emitted> part(v.begin() + r.first, v.begin() + r.first + r.count);
        const PartSpan span = {r.part, r.count, {r.lo[0], r.lo[1], r.lo[2]}, {r.hi[0], r.hi[1], r.hi[2]}};
        ExpectPartSpans(part, {span}, 1.0f, label);
    }
}

TEST(ModelVariants, AVariantsScaleGoesThroughTheFunnelInsideTheFrame) {
    for (const VariantScale& r : kScales) {
        std::vector<ModelCall> calls;
        DrawAtRest(r.model, r.variant, &calls);
        const std::string label = std::string(FindFishClass(r.model)->name) + " variant " + std::to_string(r.variant);
        float scale[3] = {1, 1, 1};
        int depth = 0;
        for (const ModelCall& c : calls) {
            depth += c.kind == ModelCall::Push ? 1 : c.kind == ModelCall::Pop ? -1 : 0;
            if (c.kind != ModelCall::Scale) continue;
            EXPECT_EQ(depth, 1) << label << ": scaled inside the pushed frame";
            for (int k = 0; k < 3; ++k) scale[k] *= c.v[k];
        }
        EXPECT_EQ(depth, 0) << label;
        for (int k = 0; k < 3; ++k) EXPECT_FLOAT_EQ(scale[k], r.scale[k]) << label << " axis " << k;
    }
}
