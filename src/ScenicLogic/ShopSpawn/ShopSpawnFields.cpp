// The field lists of ShopSpawn's records: the keys their JSON reads and writes use, in order.
#include "Common/Json/JsonFields.h"
#include "Engine/ObjectReference.h"
#include "ScenicLogic/ShopSpawn/ObjectSpawnAnimatorController.h"
#include "ScenicLogic/ShopSpawn/ShopSpawnController.h"
#include "ScenicLogic/ShopSpawn/ShopSpawnsController.h"

namespace TW::RH::ScenicLogic::ShopSpawn {

// The list is built on the first call, and later calls return a reference to the same object.
const Json::Fields<ObjectSpawnAnimatorController>& ObjectSpawnAnimatorController::JsonFields() {
  using namespace Json;
  // Only the duration comes from data; the recorded scale, the tween manager and the tween are
  // runtime state and stay out.
  static const auto fields =
      MakeFields<ObjectSpawnAnimatorController>(Field("duration", &ObjectSpawnAnimatorController::duration));
  return fields;
}

const Json::Fields<ShopSpawnController>& ShopSpawnController::JsonFields() {
  using namespace Json;
  using C = ShopSpawnController;
  // The strings are the data's keys, independent of the member names: renaming a member leaves
  // existing data readable, while changing a string does not. The injected services, the
  // connection and the made merchant are left out.
  static const auto fields = MakeFields<C>(
      Field("shopSpawnType", &C::shopSpawnType),
      Field("spawnAnimatorController", &C::spawnAnimatorController),
      Field("shopSpawnWindowTrigger", &C::shopSpawnWindowTrigger), Field("spawnPoint", &C::spawnPoint),
      Field("shopTemplate", &C::shopTemplate), Field("body", &C::body), Field("cost", &C::cost),
      Field("costIcon", &C::costIcon), Field("currencyIcons", &C::currencyIcons));
  return fields;
}

const Json::Fields<ShopSpawnsController>& ShopSpawnsController::JsonFields() {
  using namespace Json;
  // The order of the handles in the data is the order in which stage loads and purchases visit the
  // spots.
  static const auto fields = MakeFields<ShopSpawnsController>(
      Field("shopSpawnControllers", &ShopSpawnsController::shopSpawnControllers));
  return fields;
}

}  // namespace TW::RH::ScenicLogic::ShopSpawn
