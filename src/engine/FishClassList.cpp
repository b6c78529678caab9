#include "engine/FishClassList.h"

// The model classes of src/models/, one line each in species-table order, as
//     add(FishModel::Amago, &kFishAmagoClass);
// with the class's description made by DescribeFishClass<CFishAmago>. The
// program's library links only what is referred to, so a class that is not
// listed here never swims. None is written yet.
void RegisterBuiltInFishClasses(const std::function<void(FishModel, const FishClassInfo*)>& add) {
    static_cast<void>(add);
}
