#pragma once

#include <string>
#include <vector>

// Names and resource ids of the built-in assets, shared by the generator that
// stores them and the program that restores them.
namespace plat {

inline constexpr int kBackgroundCount = 10;
inline constexpr int kBackgroundIds[kBackgroundCount] = {154, 155, 261, 263, 376,
                                                         377, 378, 379, 380, 381};
inline constexpr int kFishSkinCount = 150;
inline constexpr int kFishSkinBaseId = 10000;
inline constexpr int kPlantTextureCount = 18;
inline constexpr int kPlantTextureBaseId = 2000;

inline constexpr int kParticle1Id = 166;
inline constexpr int kParticle2Id = 308;
inline constexpr int kLightRayId = 164;
inline constexpr int kWaterId = 165;
inline constexpr int kLightSpotsId = 262;
inline constexpr int kMusicId = 227;

struct BuiltinAsset {
    int id;
    std::string name;
};

// Every built-in asset, in the order the program loads them at start.
inline std::vector<BuiltinAsset> AllBuiltinAssets() {
    std::vector<BuiltinAsset> all;
    for (int k = 0; k < kBackgroundCount; ++k)
        all.push_back({kBackgroundIds[k], "BackGround" + std::to_string(k)});
    for (int n = 0; n < kFishSkinCount; ++n)
        all.push_back({kFishSkinBaseId + n, "fish" + std::to_string(n)});
    for (int n = 0; n < kPlantTextureCount; ++n)
        all.push_back({kPlantTextureBaseId + n, "cao" + std::to_string(n)});
    all.push_back({kParticle1Id, "Particle1"});
    all.push_back({kParticle2Id, "Particle2"});
    all.push_back({kLightRayId, "GuangXian"});
    all.push_back({kWaterId, "Water"});
    all.push_back({kLightSpotsId, "guangban0"});
    all.push_back({kMusicId, "Music"});
    return all;
}

}  // namespace plat
