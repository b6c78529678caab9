// The fish skins painted for the model classes: the generator paints the
// species the species table gives each class, and in the built skin of every
// such species each rectangle of its class's layout is painted.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "../../tools/assetgen/skins/PaintedSpecies.h"
#include "TempHome.h"
#include "pictures/BmpImage.h"
#include "resources/ResourceRoad.h"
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
#include "models/FishMantaMesh.h"
#include "models/FishModel01Mesh.h"
#include "models/FishModel02Mesh.h"
#include "models/FishModel03Mesh.h"
#include "models/FishModel04Mesh.h"
#include "models/FishModel05Mesh.h"
#include "models/FishModel06Mesh.h"
#include "models/FishModel07Mesh.h"
#include "models/FishModel08Mesh.h"
#include "models/FishModel10Mesh.h"
#include "models/FishModel11Mesh.h"
#include "models/FishModel09Mesh.h"
#include "models/FishNeonTetraMesh.h"
#include "models/FishOikawaMesh.h"
#include "models/FishRantyuMesh.h"
#include "models/FishShovelNoseMesh.h"
#include "models/FishZatouMesh.h"
#include "platform/AssetTable.h"

namespace {

// Pairs a class name with its own copy of that class's skin rectangles; LayoutOf matches the name
// by string comparison, and the tests treat the first rectangle as the one to compare between
// species.
struct ClassLayout {
    const char* className;
    std::vector<SkinRect> rects;
};

// N is deduced from the array reference, so the whole kAll array is copied without a separate
// count; a five-element array gives a vector of five rectangles.
template <std::size_t N>
ClassLayout Layout(const char* name, const SkinRect (&rects)[N]) {
    return {name, {rects, rects + N}};
}

// Built once on the first call, as a function-local static, so the pointers that LayoutOf returns
// stay valid until the program ends.
const std::vector<ClassLayout>& Layouts() {
    static const std::vector<ClassLayout> layouts = {
        Layout("CFishAmago", FishAmagoSkin::kAll),
        Layout("CFishAngel", FishAngelSkin::kAll),
        Layout("CFishAngelS", FishAngelSSkin::kAll),
        Layout("CFishAsiaArowana", FishAsiaArowanaSkin::kAll),
        Layout("CFishBenizake", FishBenizakeSkin::kAll),
        Layout("CFishBlueTang", FishBlueTangSkin::kAll),
        Layout("CFishDemeKin", FishDemeKinSkin::kAll),
        Layout("CFishGuppyBlueGrass", FishGuppyBlueGrassSkin::kAll),
        Layout("CFishHariyoM", FishHariyoMSkin::kAll),
        Layout("CFishKazika", FishKazikaSkin::kAll),
        Layout("CFishKihada", FishKihadaSkin::kAll),
        Layout("CFishManta", FishMantaSkin::kAll),
        Layout("CFishModel01", FishModel01Skin::kAll),
        Layout("CFishModel02", FishModel02Skin::kAll),
        Layout("CFishModel03", FishModel03Skin::kAll),
        Layout("CFishModel04", FishModel04Skin::kAll),
        Layout("CFishModel05", FishModel05Skin::kAll),
        Layout("CFishModel06", FishModel06Skin::kAll),
        Layout("CFishModel07", FishModel07Skin::kAll),
        Layout("CFishBora", FishBoraSkin::kAll),
        Layout("CFishModel08", FishModel08Skin::kAll),
        Layout("CFishModel10", FishModel10Skin::kAll),
        Layout("CFishModel11", FishModel11Skin::kAll),
        Layout("CFishModel09", FishModel09Skin::kAll),
        Layout("CFishNeonTetra", FishNeonTetraSkin::kAll),
        Layout("CFishOikawa", FishOikawaSkin::kAll),
        Layout("CFishRantyu", FishRantyuSkin::kAll),
        Layout("CFishShovelNose", FishShovelNoseSkin::kAll),
        Layout("CFishZatou", FishZatouSkin::kAll),
    };
    return layouts;
}

// A linear search that returns the first entry with that name, or nullptr when the class has no
// layout here; the first test skips such classes, and the second fails on them.
const ClassLayout* LayoutOf(const std::string& className) {
    for (const ClassLayout& l : Layouts())
        if (className == l.className) return &l;
    return nullptr;
}

// A built skin as the program reads it, 24-bit rows bottom-up.
struct Skin {
    // Filled by LoadSkin, which also copies the header's width and height into the two fields
    // below.
    BmpImage bmp;
    int width = 0, height = 0;
    // The pixel whose centre is at (s, t), red + green + blue and each.
    const std::uint8_t* At(int x, int row) const {
        // Rows are stepped by BmpRowBytes rather than width × 3, so any row padding is skipped.
        // The cast to size_t before the multiply keeps row × stride out of int arithmetic.
        return bmp.Pixels() + static_cast<std::size_t>(row) * BmpRowBytes(24, width) + x * 3;
    }
};

// Reports success only when the asset callback ran and the read succeeded, the image is 24-bit,
// and its height is positive; in BMP a negative height means top-down rows, which would break the
// bottom-up order assumed here.
bool LoadSkin(int species, Skin& skin) {
    bool read = false;
    LoadBuiltinAsset(plat::kFishSkinBaseId + species, "fish" + std::to_string(species),
                     [&](const std::string& path) { read = ReadBmpFile(path, skin.bmp); });
    // Copied even when the read failed, so a caller must check the return value before using them.
    skin.width = skin.bmp.info.width;
    skin.height = skin.bmp.info.height;
    return read && skin.bmp.info.bitCount == 24 && skin.height > 0;
}

// Calls visit(x, row) for every pixel whose centre lies in the rectangle
// shrunk by one pixel (its edge pixels are shared with the gaps around it).
template <class Visit>
void ForEachInside(const SkinRect& r, const Skin& skin, Visit visit) {
    const float w = static_cast<float>(skin.width), h = static_cast<float>(skin.height);
    for (int row = 0; row < skin.height; ++row) {
        // Row centres map into the range 1 to 2, and rectangle t bounds are compared in that
        // range. For example, with h = 256, row 0 gives t = 1.00195.
        const float t = 1.0f + (static_cast<float>(row) + 0.5f) / h;
        // The one-pixel shrink applies on both sides with inclusive bounds, and a row that fails
        // the test is skipped before any column is looked at.
        if (t < r.t0 + 1.0f / h || t > r.t1 - 1.0f / h) continue;
        for (int x = 0; x < skin.width; ++x) {
            // Column centres map into 0 to 1; with w = 256, x = 0 gives s = 0.00195.
            const float s = (static_cast<float>(x) + 0.5f) / w;
            if (s >= r.s0 + 1.0f / w && s <= r.s1 - 1.0f / w) visit(x, row);
        }
    }
}

}  // namespace

// Every species of a class with a painter is painted, and for that class.
TEST(FishSkins, PaintedSpeciesFollowTheSpeciesTable) {
    // Checks the painter's side: each painted species must resolve to a class, and that class must
    // be the one the painter names.
    for (const assetgen::PaintedSpecies& p : assetgen::kPaintedSpecies) {
        const FishClassInfo* cls = FindFishClass(GetSpecies(p.species).model);
        ASSERT_NE(cls, nullptr) << "species " << p.species;
        EXPECT_STREQ(cls->name, p.className) << "species " << p.species;
    }
    // Checks the table's side: every species whose class has a layout must be in the painter's
    // list. Species with an unknown model, or a class without a layout, are skipped.
    for (int s = 0; s < kSpeciesTableSize; ++s) {
        const FishClassInfo* cls = FindFishClass(GetSpecies(s).model);
        if (!cls || !LayoutOf(cls->name)) continue;
        bool painted = false;
        for (const assetgen::PaintedSpecies& p : assetgen::kPaintedSpecies) painted |= p.species == s;
        EXPECT_TRUE(painted) << "species " << s << " of " << cls->name << " keeps the generic skin";
    }
}

TEST(FishSkins, EveryLayoutRectangleIsPainted) {
    TempHome home;
    for (const assetgen::PaintedSpecies& p : assetgen::kPaintedSpecies) {
        const ClassLayout* layout = LayoutOf(p.className);
        ASSERT_NE(layout, nullptr) << p.className;
        Skin skin;
        ASSERT_TRUE(LoadSkin(p.species, skin)) << "species " << p.species;
        for (const SkinRect& r : layout->rects) {
            // Counting pixels makes a rectangle too thin to have any interior fail the test,
            // instead of passing with zero black pixels.
            int pixels = 0, black = 0;
            ForEachInside(r, skin, [&](int x, int row) {
                const std::uint8_t* px = skin.At(x, row);
                ++pixels;
                // A pixel counts as black only when all three bytes are 0, so the order of the
                // colour channels does not matter here.
                black += px[0] == 0 && px[1] == 0 && px[2] == 0;
            });
            EXPECT_GT(pixels, 0) << "species " << p.species << ": " << r.part;
            EXPECT_EQ(black, 0) << "species " << p.species << ": " << r.part << ", of " << pixels << " pixels";
        }
    }
}

// Two species of one class never share a look: their bodies differ by a
// clear average amount per pixel.
TEST(FishSkins, SpeciesOfOneClassDiffer) {
    TempHome home;
    for (const assetgen::PaintedSpecies& a : assetgen::kPaintedSpecies) {
        for (const assetgen::PaintedSpecies& b : assetgen::kPaintedSpecies) {
            // Visits each unordered pair of distinct species once. If a.species >= b.species, the
            // pair is either the same entry or the reverse of one already seen; pairs from
            // different classes are skipped.
            if (a.species >= b.species || std::strcmp(a.className, b.className) != 0) continue;
            Skin sa, sb;
            ASSERT_TRUE(LoadSkin(a.species, sa) && LoadSkin(b.species, sb));
            // The sizes must match because pixel positions taken from sa are also read from sb.
            ASSERT_TRUE(sa.width == sb.width && sa.height == sb.height);
            long difference = 0, pixels = 0;
            // Only the layout's first rectangle is compared, and the shrunk interior is computed
            // from sa's dimensions.
            ForEachInside(LayoutOf(a.className)->rects[0], sa, [&](int x, int row) {
                // The bytes are promoted to int before subtracting, so negative differences do not
                // wrap before std::abs.
                for (int k = 0; k < 3; ++k) difference += std::abs(sa.At(x, row)[k] - sb.At(x, row)[k]);
                ++pixels;
            });
            // The three channels of a pixel must differ by more than 30 in total on average. Over
            // 1000 pixels that means more than 30000, for example 11 per channel, which gives 33
            // per pixel.
            EXPECT_GT(difference, 30 * pixels) << "species " << a.species << " and " << b.species;
        }
    }
}
