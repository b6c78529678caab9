#pragma once

#include "engine/FishArray.h"

// The model classes of the tank, in the order of the species table.
enum class FishModel : unsigned char {
    Angel, TurquoiseDiscus, DemeKin, GuppyBlueGrass, HariyoM, RedDevil, BlueTang, Kihada,
    Kazika, Amago, Manta, Model02, Benizake, Model01, AngelS, Model07, AsiaArowana, Model03,
    Model05, Model06, Model08, Model10, Model11, Model12, Model13, Model04, Bora, MedakaF,
    Manbou, Koi, Namazu, Oikawa, NeonTetra, Zatou, ShovelNose, Sharksucker, RedBetta, Rantyu,
    Model09,
    Count
};

constexpr int kSpeciesTableSize = 150;

// One species: its model class, the first argument of its Draw (the variant,
// or the kind of the 25-kind classes) and, for the composite class, the
// plant texture ("cao" index) passed as its extra texture.
struct SpeciesEntry {
    FishModel model;
    int variant;
    int caoTexture;  // -1: none
};

const SpeciesEntry& GetSpecies(int species);

// The Draw arguments of a species, with texCao the 18 plant textures.
DrawArgs SpeciesDrawArgs(int species, const unsigned texCao[18]);

// The model classes that exist. A species whose class is not registered
// gets no fish. RegisterFishClass returns the class it replaces.
const FishClassInfo* FindFishClass(FishModel model);
const FishClassInfo* RegisterFishClass(FishModel model, const FishClassInfo* cls);

// The tank bounds the population code places fish in and bounds them by.
struct TankBounds {
    float minX = -85.0f;
    float maxX = 85.0f;
    float minY = -22.0f;
    float maxY = 30.0f;
    float minZ = -50.0f;
    float maxZ = 0.0f;
};

// Resizes a species' array to count (nothing while its class does not
// exist), then for every fish of it draws its placement numbers, puts the
// fish not yet placed (x exactly 0) on the sea floor (g_floorGrid) and gives
// every fish its swim box. Species 100..149 draw their placement numbers a
// second time.
void PopulateSpecies(CFishArray& fish, int species, int count, const TankBounds& tank);
