#pragma once

#include "Image.h"
#include "skins/SkinLook.h"

// The skin painters of the fish model classes, one per class, each painting
// a species' look into its class's skin layout (src/models/<Class>Mesh.h).
namespace assetgen {

// The class skins carry more detail than the generic one: the layouts pack
// many small parts (an eye may be a few dozen pixels across).
constexpr int kClassSkinWidth = 512;
constexpr int kClassSkinHeight = 256;

Image PaintAmagoSkin(const SkinLook& look);
Image PaintAngelSkin(const SkinLook& look);
Image PaintAngelSSkin(const SkinLook& look);
Image PaintAsiaArowanaSkin(const SkinLook& look);
Image PaintBenizakeSkin(const SkinLook& look);
Image PaintBlueTangSkin(const SkinLook& look);
Image PaintDemeKinSkin(const SkinLook& look);
Image PaintGuppyBlueGrassSkin(const SkinLook& look);
Image PaintHariyoMSkin(const SkinLook& look);
Image PaintKazikaSkin(const SkinLook& look);
Image PaintKihadaSkin(const SkinLook& look);
Image PaintMantaSkin(const SkinLook& look);
Image PaintModel01Skin(const SkinLook& look);
Image PaintModel02Skin(const SkinLook& look);
Image PaintModel03Skin(const SkinLook& look);
Image PaintModel04Skin(const SkinLook& look);
Image PaintModel05Skin(const SkinLook& look);
Image PaintModel06Skin(const SkinLook& look);
Image PaintModel07Skin(const SkinLook& look);
Image PaintBoraSkin(const SkinLook& look);
Image PaintModel08Skin(const SkinLook& look);
Image PaintModel10Skin(const SkinLook& look);
Image PaintModel11Skin(const SkinLook& look);
Image PaintModel09Skin(const SkinLook& look);
Image PaintNeonTetraSkin(const SkinLook& look);
Image PaintOikawaSkin(const SkinLook& look);
Image PaintRantyuSkin(const SkinLook& look);
Image PaintShovelNoseSkin(const SkinLook& look);
Image PaintZatouSkin(const SkinLook& look);

}  // namespace assetgen
