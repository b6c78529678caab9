// Draws every species whose model class exists, alone, offscreen: from the
// side and from above under a light black fog, and its skin with the mesh's
// texture coordinates outlined. The skins come from the program's own
// built-in assets by the program's own loading road.
//
//   fishgallery OUT_DIR   writes OUT_DIR/fishNNN_{side,above,layout,swim}.png and
//                         OUT_DIR/species.txt ("NNN ClassName" per line)
#include <cstdio>
#include <string>

#include "../../tests/unit/engine_test_gl.h"
#include "FishShots.h"
#include "PngFile.h"
#include "resources/ResourceRoad.h"
#include "resources/Textures.h"
#include "engine/Species.h"
#include "platform/AssetTable.h"
#include "platform/Random.h"

namespace {

constexpr int kShotWidth = 512;
constexpr int kShotHeight = 256;
// Far enough into the swim for the mouth, the turns and every wave to have
// moved.
constexpr int kSwimFrames = 150;

std::string Numbered(int species) {
    char name[16];
    std::snprintf(name, sizeof name, "fish%03d", species);
    return name;
}

GLuint LoadSkin(int species) {
    GLuint texture = 0;
    LoadBuiltinAsset(plat::kFishSkinBaseId + species, "fish" + std::to_string(species),
                     [&](const std::string& path) { LoadBmpTexture(path, texture); });
    return texture;
}

// The plant pictures, which some kinds lay on their ornaments.
struct PlantTextures {
    unsigned names[plat::kPlantTextureCount] = {};
    PlantTextures() {
        for (int n = 0; n < plat::kPlantTextureCount; ++n)
            LoadBuiltinAsset(plat::kPlantTextureBaseId + n, "cao" + std::to_string(n),
                             [&](const std::string& path) { LoadBmpTexture(path, names[n]); });
    }
    ~PlantTextures() { glDeleteTextures(plat::kPlantTextureCount, names); }
    PlantTextures(const PlantTextures&) = delete;
    PlantTextures& operator=(const PlantTextures&) = delete;
};

bool ShootSpecies(int species, const std::string& dir, const PlantTextures& plants) {
    const FishClassInfo* cls = FindFishClass(GetSpecies(species).model);
    CFishArray fish;
    fish.SetClass(cls);
    fish.SetSize(1);
    const DrawArgs args = SpeciesDrawArgs(species, plants.names);
    const GLuint skin = LoadSkin(species);
    const std::string base = dir + Numbered(species);
    const bool ok =
        WritePng(base + "_side.png", ShootFish(fish, args, skin, FishView::Side, kShotWidth, kShotHeight)) &&
        WritePng(base + "_above.png", ShootFish(fish, args, skin, FishView::Above, kShotWidth, kShotHeight)) &&
        WritePng(base + "_layout.png", ShootSkinLayout(fish, args, skin, kShotWidth, kShotHeight)) &&
        WritePng(base + "_swim.png", ShootSwimming(fish, args, skin, kSwimFrames, kShotWidth, kShotHeight));
    glDeleteTextures(1, &skin);
    return ok;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: fishgallery OUT_DIR\n");
        return 2;
    }
    const std::string dir = std::string(argv[1]) + "/";
    TestGlContext gl(kShotWidth, kShotHeight);
    if (!gl.Available()) {
        std::fprintf(stderr, "fishgallery: no offscreen OpenGL context\n");
        return 1;
    }
    std::FILE* list = std::fopen((dir + "species.txt").c_str(), "w");
    if (!list) {
        std::fprintf(stderr, "fishgallery: cannot write to %s\n", dir.c_str());
        return 1;
    }
    const PlantTextures plants;
    plat::srand(1);
    bool ok = true;
    for (int s = 0; s < kSpeciesTableSize && ok; ++s) {
        const FishClassInfo* cls = FindFishClass(GetSpecies(s).model);
        if (!cls) continue;
        ok = ShootSpecies(s, dir, plants);
        std::fprintf(list, "%03d %s\n", s, cls->name);
    }
    std::fclose(list);
    if (!ok) std::fprintf(stderr, "fishgallery: cannot write the pictures to %s\n", dir.c_str());
    return ok ? 0 : 1;
}
