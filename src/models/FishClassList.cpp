/*
 * Lists each built-in model class for the engine's species table. Described<T> builds one
 * FishClassInfo per class on its first call and hands out the same pointer afterwards, so the list
 * can be walked any number of times without rebuilding descriptions. RegisterBuiltInFishClasses
 * only feeds (model, info) pairs to the caller's callback, one call per line in the order written.
 * InstallBuiltInFishClasses supplies the callback that enters each pair in the engine.
 */
#include "models/FishClassList.h"

#include "engine/FishClass.h"
#include "models/FishAmago.h"
#include "models/FishAngel.h"
#include "models/FishAngelS.h"
#include "models/FishAsiaArowana.h"
#include "models/FishBenizake.h"
#include "models/FishBlueTang.h"
#include "models/FishDemeKin.h"
#include "models/FishBora.h"
#include "models/FishGuppyBlueGrass.h"
#include "models/FishHariyoM.h"
#include "models/FishKazika.h"
#include "models/FishKihada.h"
#include "models/FishManta.h"
#include "models/FishModel01.h"
#include "models/FishModel02.h"
#include "models/FishModel03.h"
#include "models/FishModel04.h"
#include "models/FishModel05.h"
#include "models/FishModel06.h"
#include "models/FishModel07.h"
#include "models/FishModel08.h"
#include "models/FishModel10.h"
#include "models/FishModel11.h"
#include "models/FishModel09.h"
#include "models/FishNeonTetra.h"
#include "models/FishOikawa.h"
#include "models/FishRantyu.h"
#include "models/FishShovelNose.h"
#include "models/FishZatou.h"

namespace {

// The one description of class T the species arrays share.
template <class T>
const FishClassInfo* Described(const char* name) {
    // The function-local static is built once per instantiation of T, on first use, and C++ makes
    // that first initialization thread-safe. A later call with a different name for the same T
    // still returns the first description.
    static const FishClassInfo info = DescribeFishClass<T>(name);
    // The pointer stays valid for the rest of the program, so callers may keep it after
    // registration.
    return &info;
}

}  // namespace

// The model classes of src/models/, one line each in species-table order.
// The program's library links only what is referred to, so a class that is
// not listed here never swims.
void RegisterBuiltInFishClasses(const std::function<void(FishModel, const FishClassInfo*)>& add) {
    // Each model enum value appears once here. Listing one twice would hand the callback a second
    // pair for it, and what that does depends on the callback.
    add(FishModel::Angel, Described<CFishAngel>("CFishAngel"));
    add(FishModel::GuppyBlueGrass, Described<CFishGuppyBlueGrass>("CFishGuppyBlueGrass"));
    add(FishModel::HariyoM, Described<CFishHariyoM>("CFishHariyoM"));
    add(FishModel::BlueTang, Described<CFishBlueTang>("CFishBlueTang"));
    add(FishModel::Kihada, Described<CFishKihada>("CFishKihada"));
    add(FishModel::Kazika, Described<CFishKazika>("CFishKazika"));
    add(FishModel::Amago, Described<CFishAmago>("CFishAmago"));
    add(FishModel::Manta, Described<CFishManta>("CFishManta"));
    add(FishModel::Model02, Described<CFishModel02>("CFishModel02"));
    add(FishModel::Benizake, Described<CFishBenizake>("CFishBenizake"));
    add(FishModel::Model01, Described<CFishModel01>("CFishModel01"));
    add(FishModel::AngelS, Described<CFishAngelS>("CFishAngelS"));
    add(FishModel::Model07, Described<CFishModel07>("CFishModel07"));
    add(FishModel::AsiaArowana, Described<CFishAsiaArowana>("CFishAsiaArowana"));
    add(FishModel::Model03, Described<CFishModel03>("CFishModel03"));
    add(FishModel::Model05, Described<CFishModel05>("CFishModel05"));
    add(FishModel::Model06, Described<CFishModel06>("CFishModel06"));
    add(FishModel::Model08, Described<CFishModel08>("CFishModel08"));
    add(FishModel::Model10, Described<CFishModel10>("CFishModel10"));
    add(FishModel::Model11, Described<CFishModel11>("CFishModel11"));
    add(FishModel::Model04, Described<CFishModel04>("CFishModel04"));
    add(FishModel::Model09, Described<CFishModel09>("CFishModel09"));
    add(FishModel::Oikawa, Described<CFishOikawa>("CFishOikawa"));
    add(FishModel::NeonTetra, Described<CFishNeonTetra>("CFishNeonTetra"));
    add(FishModel::Zatou, Described<CFishZatou>("CFishZatou"));
    add(FishModel::ShovelNose, Described<CFishShovelNose>("CFishShovelNose"));
    add(FishModel::Rantyu, Described<CFishRantyu>("CFishRantyu"));
    add(FishModel::DemeKin, Described<CFishDemeKin>("CFishDemeKin"));
    add(FishModel::Bora, Described<CFishBora>("CFishBora"));
}

void InstallBuiltInFishClasses() {
    // The lambda captures nothing and forwards every pair unchanged, so the engine receives
    // exactly the sequence the list above produces.
    RegisterBuiltInFishClasses([](FishModel model, const FishClassInfo* cls) { RegisterFishClass(model, cls); });
}
