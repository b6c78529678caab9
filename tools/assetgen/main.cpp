// Paints, composes and stores the program's built-in assets: every picture
// and the music are made here from code, the same bytes on every run.
//
//   assetgen OUT_DIR           writes OUT_DIR/rcad.bin, the scrambled table,
//                              and OUT_DIR/settings_thumbs.rgb, the Settings
//                              dialog's thumbnails of the backgrounds
//   assetgen --plain OUT_DIR   writes every asset as its own .bmp/.wav file
#include <atomic>
#include <cstdio>
#include <cstring>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "Backgrounds.h"
#include "Effects.h"
#include "FishSkins.h"
#include "Formats.h"
#include "Music.h"
#include "Plants.h"
#include "RcadWriter.h"
#include "Thumbnails.h"
#include "platform/AssetTable.h"

namespace {

using namespace assetgen;

std::vector<std::uint8_t> Bmp(const Image& img) { return EncodeBmp24(img); }

std::vector<std::uint8_t> MakeAsset(const plat::BuiltinAsset& asset) {
    const std::string& n = asset.name;
    auto numberAfter = [&](const char* prefix) { return std::stoi(n.substr(std::strlen(prefix))); };
    if (n.rfind("BackGround", 0) == 0) return Bmp(PaintBackground(numberAfter("BackGround")));
    if (n.rfind("fish", 0) == 0) return Bmp(PaintFishSkin(numberAfter("fish")));
    if (n.rfind("cao", 0) == 0) return Bmp(PaintPlantTexture(numberAfter("cao")));
    if (n == "Particle1") return Bmp(PaintBubbleSprite());
    if (n == "Particle2") return Bmp(PaintSoftBubbleSprite());
    if (n == "GuangXian") return Bmp(PaintLightRay());
    if (n == "Water") return Bmp(PaintWaterTexture());
    if (n == "guangban0") return Bmp(PaintLightSpots());
    return EncodeWav16Mono(ComposeAmbientLoop(), kMusicSampleRate);
}

// Each asset is independent of the others, so they are made in parallel;
// the order of the results does not depend on the threads.
std::vector<std::vector<std::uint8_t>> MakeAll(const std::vector<plat::BuiltinAsset>& assets) {
    std::vector<std::vector<std::uint8_t>> made(assets.size());
    std::atomic<std::size_t> next{0};
    auto worker = [&] {
        for (std::size_t i = next++; i < assets.size(); i = next++) made[i] = MakeAsset(assets[i]);
    };
    const unsigned threads = std::max(2u, std::thread::hardware_concurrency());
    std::vector<std::thread> pool;
    for (unsigned t = 0; t < threads; ++t) pool.emplace_back(worker);
    for (std::thread& t : pool) t.join();
    return made;
}

// The stored backgrounds, in background order.
std::vector<const std::vector<std::uint8_t>*> Backgrounds(const std::vector<plat::BuiltinAsset>& assets,
                                                          const std::vector<std::vector<std::uint8_t>>& made) {
    std::vector<const std::vector<std::uint8_t>*> backgrounds;
    for (int k = 0; k < plat::kBackgroundCount; ++k)
        for (std::size_t i = 0; i < assets.size(); ++i)
            if (assets[i].id == plat::kBackgroundIds[k]) backgrounds.push_back(&made[i]);
    return backgrounds;
}

}  // namespace

int main(int argc, char** argv) {
    const bool plain = argc == 3 && std::strcmp(argv[1], "--plain") == 0;
    if (argc != 2 && !plain) {
        std::fprintf(stderr, "usage: assetgen [--plain] OUT_DIR\n");
        return 2;
    }
    const std::string dir = std::string(argv[argc - 1]) + "/";
    const std::vector<plat::BuiltinAsset> assets = plat::AllBuiltinAssets();
    const std::vector<std::vector<std::uint8_t>> made = MakeAll(assets);
    const bool ok = plain ? WritePlainFiles(dir, assets, made)
                          : WriteRcadTable(dir + "rcad.bin", assets, made) &&
                                WriteFile(dir + "settings_thumbs.rgb", ShrinkBackgrounds(Backgrounds(assets, made)));
    if (!ok) {
        std::fprintf(stderr, "assetgen: cannot write to %s\n", dir.c_str());
        return 1;
    }
    return 0;
}
