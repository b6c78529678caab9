#include "scenery/BubbleEmitter.h"

#include <algorithm>

#include "app/ResourceRoad.h"
#include "app/Textures.h"
#include "platform/AssetTable.h"

bool CBubbleEmitter::Init(int count) {
    m_nCount = std::max(0, std::min(count, 1000));
    LoadBuiltinAsset(plat::kParticle1Id, "Particle1",
                     [this](const std::string& path) { LoadBmpTexture(path, m_texBubble1); });
    LoadBuiltinAsset(plat::kParticle2Id, "Particle2",
                     [this](const std::string& path) { LoadBmpTexture(path, m_texBubble2); });
    LoadBuiltinAsset(plat::kLightRayId, "GuangXian",
                     [this](const std::string& path) { LoadBmpTexture(path, m_texLightRay); });
    return true;
}

void CBubbleEmitter::Render(int count, bool, int) {
    m_nCount = std::max(0, std::min(count, 1000));
}
