#include "models/FishClassList.h"

#include "models/FishAmago.h"
#include "models/FishAngel.h"
#include "models/FishAngelS.h"
#include "models/FishAsiaArowana.h"
#include "models/FishBenizake.h"
#include "models/FishBlueTang.h"
#include "models/FishModel01.h"
#include "models/FishModel02.h"
#include "models/FishModel03.h"
#include "models/FishModel04.h"

// The model classes of src/models/, one line each in species-table order, as
//     add(FishModel::Amago, &FishAmagoClass());
// with the class's description made by DescribeFishClass<CFishAmago>. The
// program's library links only what is referred to, so a class that is not
// listed here never swims.
void RegisterBuiltInFishClasses(const std::function<void(FishModel, const FishClassInfo*)>& add) {
    add(FishModel::Angel, &FishAngelClass());
    add(FishModel::BlueTang, &FishBlueTangClass());
    add(FishModel::Amago, &FishAmagoClass());
    add(FishModel::Model02, &FishModel02Class());
    add(FishModel::Benizake, &FishBenizakeClass());
    add(FishModel::Model01, &FishModel01Class());
    add(FishModel::AngelS, &FishAngelSClass());
    add(FishModel::AsiaArowana, &FishAsiaArowanaClass());
    add(FishModel::Model03, &FishModel03Class());
    add(FishModel::Model04, &FishModel04Class());
}

void InstallBuiltInFishClasses() {
    RegisterBuiltInFishClasses([](FishModel model, const FishClassInfo* cls) { RegisterFishClass(model, cls); });
}
