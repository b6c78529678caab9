// The skin coordinates of the classes whose parts have a texture formula:
// every vertex a part draws at rest takes (s, t) from its rest position by
// that formula, within the tolerance the formula comes with.
#include <cmath>
#include <string>

#include "engine/Species.h"
#include "models_test_util.h"

namespace {

// s = s[0] x + s[1] y + s[2] z + s[3], t alike; y is |y| where the formula
// reads the distance from the midplane.
struct FormulaRow {
    // Checks that, for the Benizake, Model03, Model04 and BlueTang classes, each listed part's
    // texture coordinates follow a linear formula of the vertex's rest position. Each row gives a
    // part's vertex range in draw order, the s and t coefficients and a tolerance. The test builds
    // each class fresh from the same seed, draws it once at rest into a recording sink, and
    // compares every vertex in the range with the formula.
    FishModel model;
    const char* part;
    // For example, Benizake's upper jaw starts at 192, right after the body's 192 vertices, and
    // covers indices 192 to 271.
    int first, count;  // the part's vertices in drawing order
    float s[4];
    float t[4];
    // Bodies get looser tolerances (0.02 to 0.04) than most fins (0.001).
    float tolerance;
};

// Ranges need not meet: Model03's body ends at 144 and its front dorsal fin starts at 224, so the
// vertices in between are not checked.
const FormulaRow kRows[] = {
    {FishModel::Benizake, "body", 0, 192, {1.0794f, 0, 0, 0.5456f}, {0, 0, 1.0794f, 1.5887f}, 0.02f},
    {FishModel::Benizake, "upper jaw", 192, 80, {1.0794f, 0, 0, 0.5456f}, {0, 0, 1.0794f, 1.5887f}, 0.001f},
    {FishModel::Benizake, "lower jaw", 272, 56, {1.0794f, 0, 0, 0.5456f}, {0, 0, 1.0794f, 1.5887f}, 0.02f},
    {FishModel::Benizake, "dorsal fin", 328, 8, {2.2786f, 0, 0, 0.0655f}, {0, 0, 2.2786f, 1.5456f}, 0.001f},
    {FishModel::Benizake, "rear back fin", 336, 10, {3.7742f, 0, 0, -0.4626f}, {0, 0, 3.7742f, 0.9222f}, 0.001f},
    {FishModel::Benizake, "pectoral fins", 346, 20, {1.7570f, 1.5184f, -0.3099f, 0.6774f},
     {-1.4819f, 1.7833f, 0.3354f, 1.4026f}, 0.001f},
    {FishModel::Benizake, "pelvic fins", 366, 12, {2.8162f, -0.4102f, -0.1689f, 0.6180f},
     {-0.1692f, -1.9965f, 2.0281f, 2.3165f}, 0.001f},
    {FishModel::Benizake, "anal fin", 378, 10, {3.3014f, 0, 0, -0.5333f}, {0, 0, 3.3014f, 1.6019f}, 0.001f},
    {FishModel::Benizake, "tail fin", 388, 22, {1.5737f, 0, 0, 0.2073f}, {0, 0, 1.5737f, 1.2455f}, 0.001f},

    {FishModel::Model03, "body", 0, 144, {1.048f, 0, 0, 0.565f}, {0, 0, 1.374f, 1.537f}, 0.035f},
    {FishModel::Model03, "front dorsal fin", 224, 10, {2.819f, 0, 0, 0.503f}, {0, 0, 2.819f, 1.363f}, 0.001f},
    {FishModel::Model03, "rear dorsal fin", 234, 16, {1.849f, 0, 0, 0.552f}, {0, 0, 1.849f, 1.617f}, 0.001f},
    {FishModel::Model03, "pectoral fins", 250, 44, {2.240f, 0, 0, 1.004f}, {0, 0, 2.194f, 1.228f}, 0.01f},
    {FishModel::Model03, "pelvic fins", 294, 32, {1.014f, 0, 0, 0.238f}, {0, 0, 1.013f, 1.213f}, 0.005f},
    {FishModel::Model03, "anal fin", 326, 20, {2.375f, 0, 0, -0.163f}, {0, 0, 2.375f, 1.441f}, 0.001f},
    {FishModel::Model03, "tail fin", 346, 26, {1.239f, 0, 0, 0.375f}, {0, 0, 1.239f, 1.120f}, 0.001f},

    {FishModel::Model04, "body and jaws", 0, 288, {1.15874f, 0, 0, 0.58523f}, {0, 0, 1.15874f, 1.25453f}, 0.001f},
    {FishModel::Model04, "rear dorsal fin", 316, 20, {1.15583f, 0, 0, 0.39501f}, {0, 0, 1.15582f, 1.64534f}, 0.001f},
    {FishModel::Model04, "anal fin", 408, 26, {0.97854f, 0, 0, 0.02217f}, {0, 0, 0.97854f, 1.81854f}, 0.001f},
    {FishModel::Model04, "tail fin", 434, 28, {1.32609f, 0, 0, 0.33110f}, {0, 0, 1.32609f, 1.77206f}, 0.001f},

    {FishModel::BlueTang, "body", 0, 448, {1.081f, 0, 0, 0.588f}, {0, 0, 0.666f, 1.18f}, 0.04f},
    {FishModel::BlueTang, "dorsal fin", 576, 22, {1.6117f, 0, 0, 0.5057f}, {0, 0, 0.8058f, 1.2899f}, 0.001f},
    {FishModel::BlueTang, "pectoral fins", 598, 32, {3.1528f, 0, 0.1949f, 0.9817f}, {0.3001f, 0, 1.6385f, 1.9278f},
     0.001f},
    {FishModel::BlueTang, "pelvic fins", 630, 60, {2.1316f, 0, 0, 1.3271f}, {0, 0, 1.0864f, 1.7820f}, 0.001f},
    {FishModel::BlueTang, "anal fin", 690, 12, {1.9279f, 0, 0, 0.1746f}, {0, 0, 0.9640f, 1.7437f}, 0.001f},
    {FishModel::BlueTang, "tail fin", 702, 12, {2.12f, 0, 0, -0.08f}, {-0.09f, 0, 1.18f, 1.89f}, 0.03f},
};

// Taking |y| gives both halves of the fish the same skin. For example, Benizake's body s at x =
// −0.5 is 1.0794 × −0.5 + 0.5456 ≈ 0.0059.
float Apply(const float (&f)[4], const float* p) {
    return f[0] * p[0] + f[1] * std::fabs(p[1]) + f[2] * p[2] + f[3];
}

}  // namespace

TEST(ModelSkinFormulas, EachPartTakesItsSkinByItsFormula) {
    for (const FormulaRow& r : kRows) {
        const FishClassInfo* info = FindFishClass(r.model);
        ASSERT_NE(info, nullptr);
        // Reseeding before each class gives every row the same random choices at construction.
        plat::srand(5);
        Held fish(*info);
        // Scale 1 with no motion draws the rest positions that the formulas take.
        StillFish(*fish, 1);
        RecordingSink sink;
        fish.Draw();
        const std::string label = std::string(info->name) + " " + r.part;
        // An ASSERT failure returns from the whole test, so the remaining rows go unchecked.
        ASSERT_LE(static_cast<std::size_t>(r.first + r.count), sink.vertices.size()) << label;
        for (int i = r.first; i < r.first + r.count; ++i) {
            const RecordingSink::Emitted& v = sink.vertices[i];
            EXPECT_NEAR(v.tex[0], Apply(r.s, v.pos), r.tolerance) << label << ": s of vertex " << i;
            EXPECT_NEAR(v.tex[1], Apply(r.t, v.pos), r.tolerance) << label << ": t of vertex " << i;
        }
    }
}
