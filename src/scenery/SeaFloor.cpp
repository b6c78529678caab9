#include "scenery/SeaFloor.h"

#include "app/ResourceRoad.h"
#include "app/Textures.h"
#include "platform/AssetTable.h"

void CSeaFloor::Init(int, int, int) {
    LoadBuiltinAsset(plat::kWaterId, "Water", [this](const std::string& path) { LoadBmpTexture(path, m_texWater); });
    LoadBuiltinAsset(plat::kLightRayId, "GuangXian",
                     [this](const std::string& path) { LoadBmpTexture(path, m_texLightRay); });
    LoadBuiltinAsset(plat::kLightSpotsId, "guangban0",
                     [this](const std::string& path) { LoadBmpTexture(path, m_texLightSpots); });
}

void CSeaFloor::DrawFrame(int, bool, bool, int, int) {}
